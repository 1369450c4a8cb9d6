#!/usr/bin/env node
// The web page's size and speed: the whole download, gzip-compressed as a server would send
// it, and the time from navigation to the first intro frame in headless chromium (the
// median of several fresh loads). Beside them, the desktop program's own size when built.
// Build the page first (scripts/web). Goal: under 3 MB and under 1 s.
import { readdir, readFile, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { kRoot, kSite, launchBrowser } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/static_server.mjs';

const kLoads = 7;
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

let raw = 0, packed = 0;
for (const name of (await readdir(kSite)).sort()) {
  const bytes = await readFile(join(kSite, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`  ${name.padEnd(24)} ${String(bytes.length).padStart(9)} B  gzip ${String(gz).padStart(9)} B`);
}
console.log(`web page download: ${mb(packed)} gzip (${mb(raw)} as files)`);

const desktop = join(process.env.PELBO_DESKTOP_BUILD ?? join(kRoot, 'build'), 'pelbo-colors');
const desktopSize = await stat(desktop).then((s) => s.size, () => 0);
if (desktopSize > 0) {
  const gz = gzipSync(await readFile(desktop), { level: 9 }).length;
  console.log(`desktop program: ${mb(gz)} gzip (${mb(desktopSize)}), plus the music module and the system's SDL2 and libopenmpt`);
}

const server = await serve(kSite);
const chromium = await launchBrowser();
const times = [];
try {
  for (let i = 0; i < kLoads; i++) {
    // A new incognito-like context each time: nothing cached from the load before.
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 860 });
    await page.goto(server.url);
    await page.waitForFunction(() => PelboPage.firstFrame > 0, { timeout: 15000 });
    times.push(await page.evaluate(() => ({
      program: performance.getEntriesByName(new URL('pelbo-colors.wasm', location.href).href)[0]?.responseEnd ?? 0,
      ready: PelboPage.runtimeReady,
      first: PelboPage.firstFrame,
    })));
    await context.close();
  }
} finally {
  await chromium.close();
  await server.close();
}
const median = (values) => Math.round(values.sort((a, b) => a - b)[values.length >> 1]);
const firsts = times.map((t) => t.first);
console.log(`first intro frame after navigation: median ${median([...firsts])} ms ` +
            `(${firsts.map(Math.round).join(', ')} ms over ${kLoads} fresh loads)`);
console.log(`  of which: program downloaded at ${median(times.map((t) => t.program))} ms, compiled and ` +
            `started at ${median(times.map((t) => t.ready))} ms, pictures decoded and intro drawn in ` +
            `${median(times.map((t) => t.first - t.ready))} ms (medians)`);
