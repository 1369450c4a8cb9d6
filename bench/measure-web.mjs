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

const kLoads = 5;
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

const desktop = join(kRoot, 'build', 'pelbo-colors');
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
    times.push(await page.evaluate(() => PelboPage.firstFrame));
    await context.close();
  }
} finally {
  await chromium.close();
  await server.close();
}
times.sort((a, b) => a - b);
console.log(`first intro frame after navigation: median ${Math.round(times[kLoads >> 1])} ms ` +
            `(${times.map(Math.round).join(', ')} ms over ${kLoads} fresh loads)`);
