#!/usr/bin/env node
// The web page's loading, beside a floor page in the same run: the floor is a static page
// that shows the intro screen as one lossless WebP picture, the least any page that shows
// the intro can fetch. Both are served by the tests' server (precompressed files, real MIME
// types, validators) and loaded fresh (new browser context, cache off) in headless chromium, unthrottled
// and on a slow mobile network (150 ms round trip, 1.6 Mbit/s down, 0.75 up, the CPU slowed
// four times). For each: the time from navigation to the first intro frame (a visible
// canvas mostly lit, or a loaded picture covering the screen) and the bytes crossing the
// wire before it; for ours also the whole first visit's bytes, and, with space pressed as
// soon as the intro shows, the time from the key to the stage's first frame, to the board
// dealt, and to the music's first block; and the time to the program's own first frame.
// The whole first visit's bytes are measured twice: as a real player's first visit (a fresh
// context, its empty browser cache on, every byte the server sends, the service worker's and
// the worklets' too, until the worker is in place and the network quiet), and with the cache
// off as the timed loads are (each download the worker makes then crosses the wire again).
// Medians of PELBO_MEASURE_LOADS fresh loads (5). Build the page first (scripts/web);
// PELBO_WEB_BUILD picks another build folder, and PELBO_MEASURE_BEFORE=folder measures
// another build's site folder in the same run beside them (an older build, to compare;
// several folders, separated by ':', are measured in turn, each named by its build folder). PELBO_MEASURE_PATIENT=1 presses space only once the
// network has been quiet for two seconds instead, as a player who reads the intro first.
import { execFileSync } from 'node:child_process';
import { mkdir, readdir, readFile, stat, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { kRoot, kShippedSite, kSite, launchBrowser } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/static_server.mjs';

const kLoads = Number(process.env.PELBO_MEASURE_LOADS ?? 5);
const kPatient = process.env.PELBO_MEASURE_PATIENT === '1';
const kb = (bytes) => `${Math.round(bytes / 1000)} KB`;
const median = (values) => {
  const known = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  return known.length ? known[known.length >> 1] : NaN;
};

export const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 };
export const kSlowCpu = 4;

// ---- the files ----
const walk = async (dir, prefix = '') => (await Promise.all((await readdir(dir, { withFileTypes: true })).map(
  (e) => (e.isDirectory() ? walk(join(dir, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`])))).flat();
// The files as shipped; the loads below are timed on the tests' page, which reads the game
// through the tests' probe.
const files = (await walk(kShippedSite)).filter((f) => !/\.(br|gz)$/.test(f)).sort();
let raw = 0, gz = 0, br = 0;
for (const name of files) {
  const bytes = await readFile(join(kShippedSite, name));
  const g = gzipSync(bytes, { level: 9 }).length;
  const b = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  raw += bytes.length; gz += g; br += b;
  console.log(`  ${name.padEnd(30)} ${String(bytes.length).padStart(9)} B  gzip ${String(g).padStart(9)}  brotli ${String(b).padStart(9)}`);
}
console.log(`the site folder: ${kb(raw)} as files, ${kb(gz)} gzip, ${kb(br)} brotli (not all of it is fetched)`);

const desktop = join(process.env.PELBO_DESKTOP_BUILD ?? join(kRoot, 'build'), 'pelbo-colors');
const desktopSize = await stat(desktop).then((s) => s.size, () => 0);
if (desktopSize > 0) {
  const g = gzipSync(await readFile(desktop), { level: 9 }).length;
  console.log(`desktop program: ${kb(g)} gzip (${kb(desktopSize)}), plus the music module and the system's SDL2 and libopenmpt`);
}

// ---- the floor page: the intro screen as one lossless WebP, precompressed like ours ----
const floor = resolve(kSite, '../floor');
await mkdir(floor, { recursive: true });
execFileSync('cwebp', ['-quiet', '-lossless', '-exact', '-z', '9', join(kRoot, 'assets/pictures/picIntro.png'),
                       '-o', join(floor, 'intro.webp')]);
const floorHtml = '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>Pelbo Colors</title>' +
  '<style>html,body{margin:0;background:#000}</style></head>' +
  '<body><img src="intro.webp" width="600" height="400" alt="Pelbo Colors"></body></html>\n';
await writeFile(join(floor, 'index.html'), floorHtml);
await writeFile(join(floor, 'index.html.gz'), gzipSync(floorHtml, { level: 9 }));
await writeFile(join(floor, 'index.html.br'), brotliCompressSync(floorHtml));

// ---- one fresh load ----
// In the page from its first script on: the moment the intro shows, by the same rule for
// both pages; the moment the first key goes down, the stage's first frame after it.
function watchPage() {
  const shown = () => {
    for (const img of document.images) {
      if (img.complete && img.naturalWidth >= 600 && img.getBoundingClientRect().width >= 600 &&
          getComputedStyle(img).visibility === 'visible') return true;
    }
    for (const canvas of document.querySelectorAll('canvas')) {
      const box = canvas.getBoundingClientRect();
      if (box.width < 600 || getComputedStyle(canvas).visibility !== 'visible') continue;
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let lit = 0;
      for (let i = 0; i < data.length; i += 4 * 97) if (data[i] + data[i + 1] + data[i + 2] > 24) lit++;
      if (lit * 4 * 97 > data.length / 2) return true;
    }
    return false;
  };
  window.pelboMeasure = { shown: 0, key: 0, stage: 0, dealt: 0, music: 0, program: 0 };
  const m = window.pelboMeasure;
  const look = () => {
    if (shown()) {
      m.shown = performance.now();
      window.pelboShown?.();
    } else {
      requestAnimationFrame(look);
    }
  };
  requestAnimationFrame(look);
  addEventListener('keydown', () => {
    if (m.key) return;
    m.key = performance.now();
    m.reportsAtKey = typeof PelboPage === 'undefined' ? 0 : PelboPage.music.progress;
  }, true);
  // The stage's first frame: the first whole-screen present after the key once the game has
  // begun (the playground the reveal starts on; the program's own intro frame, which may come
  // after an early key, is not it); the board dealt:
  // the current piece in hand; the music: its first rendered block after the key (the worklet
  // reports its position after every tenth of a second of sound it renders).
  const hook = setInterval(() => {
    if (typeof PelboPage === 'undefined' || !PelboPage.putPixels) return;
    clearInterval(hook);
    const put = PelboPage.putPixels;
    PelboPage.putPixels = function (heap, rgba, x, y, w, h) {
      if (m.key && !m.stage && w === 600 && h === 400 && Module._pelbo_test_probe &&
          JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inGame) m.stage = performance.now();
      return put.apply(this, arguments);
    };
  }, 1);
  const poll = setInterval(() => {
    if (!m.program && typeof PelboPage !== 'undefined' && PelboPage.firstFrame) m.program = PelboPage.firstFrame;
    if (!m.key || typeof Module === 'undefined' || !Module._pelbo_test_probe) return;
    if (!m.dealt && JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).current[1] !== 0) {
      m.dealt = performance.now();
    }
    const music = PelboPage.music.state();
    if (!m.music && music.progress > m.reportsAtKey) m.music = performance.now() - 100;
    if (m.dealt && m.music) clearInterval(poll);
  }, 10);
}

async function load(browser, url, { slow, play, cacheOn = false }) {
  const sentAtStart = server.sent(), wireAtStart = server.wire();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: !cacheOn });
  if (slow) {
    await cdp.send('Network.emulateNetworkConditions', kSlowNetwork);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: kSlowCpu });
  }
  const bytes = new Map();  // request id -> bytes on the wire so far
  const inFlight = new Set();
  let lastActivity = Date.now();
  cdp.on('Network.requestWillBeSent', (e) => { inFlight.add(e.requestId); lastActivity = Date.now(); });
  cdp.on('Network.dataReceived', (e) => {
    bytes.set(e.requestId, (bytes.get(e.requestId) ?? 0) + e.encodedDataLength);
    lastActivity = Date.now();
  });
  const finished = (e) => {
    if (e.encodedDataLength !== undefined) bytes.set(e.requestId, Math.max(bytes.get(e.requestId) ?? 0, e.encodedDataLength));
    inFlight.delete(e.requestId);
    lastActivity = Date.now();
  };
  cdp.on('Network.loadingFinished', finished);
  cdp.on('Network.loadingFailed', finished);
  // Quiet: nothing in flight in the page's log or at the server (the worklet's files) for two seconds.
  const quiet = () => inFlight.size === 0 && server.busy() === 0 && Date.now() - lastActivity >= 2000;
  const watchServer = setInterval(() => { if (server.busy()) lastActivity = Date.now(); }, 50);
  const total = () => [...bytes.values()].reduce((a, b) => a + b, 0);
  let bytesBeforeShown = 0;
  await page.exposeFunction('pelboShown', () => { bytesBeforeShown = total(); });
  await page.evaluateOnNewDocument(watchPage);
  await page.setViewport({ width: 1280, height: 860 });
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  const said = [];
  page.on('console', (m) => said.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => said.push(`error: ${e}`));
  await page.waitForFunction(() => window.pelboMeasure?.shown > 0, { timeout: 120000, polling: 20 }).catch((e) => {
    console.log(said.join('\n'));
    throw e;
  });
  const result = { shown: await page.evaluate(() => window.pelboMeasure.shown) };
  if (play) {
    // A patient player waits until the page has fetched what it fetches ahead.
    while (kPatient && !quiet()) await new Promise((r) => setTimeout(r, 100));
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.pelboMeasure.dealt > 0 && window.pelboMeasure.music > 0,
                               { timeout: 120000, polling: 50 }).catch(() => {});
    const m = await page.evaluate(() => window.pelboMeasure);
    Object.assign(result, { stage: m.stage - m.key, dealt: m.dealt - m.key, music: m.music - m.key, program: m.program });
  }
  // The whole visit: until the service worker (if the page has one) is in place and nothing
  // has crossed the wire for two seconds.
  if (play) {
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker?.getRegistration();
      return registration?.active && !registration.installing && !registration.waiting;
    }, { timeout: 120000, polling: 250 }).catch(() => console.log('  (no service worker took over)'));
  }
  while (!quiet()) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 200));
  clearInterval(watchServer);
  result.before = Math.max(bytesBeforeShown, 1);
  // Worklets fetch outside the page's own network log: the server counts everything.
  result.visit = Math.max(total(), server.sent() - sentAtStart);
  // With the cache on, the page's log misses the worker's downloads: the server counts them.
  result.wire = server.wire() - wireAtStart;
  await context.close();
  return result;
}

const others = (process.env.PELBO_MEASURE_BEFORE ?? '').split(':').filter(Boolean).map((folder, i) => {
  const site = resolve(folder);
  const name = site.split('/').slice(-2)[site.endsWith('/site') ? 0 : 1];
  return { name, site, mount: `/other${i}/` };
});
const mounts = { '/floor/': floor };
for (const o of others) mounts[o.mount] = o.site;
// The music player's worklet fetches its code outside the page's network emulation: on the
// slow network the server sends those files at its pace itself.
let slowWorklets = false;
const server = await serve(kSite, mounts, {
  pace: (path) => (slowWorklets && /worklet|pelbo_music_renderer/.test(path)
    ? { latency: kSlowNetwork.latency, bytesPerSecond: kSlowNetwork.downloadThroughput } : null),
});
const pages = [['floor page', `${server.url}floor/`, false]];
for (const o of others) pages.push([others.length === 1 ? 'before' : o.name, `${server.url}${o.mount.slice(1)}`, true]);
pages.push(['Pelbo Colors', server.url, true]);
const chromium = await launchBrowser();
const rows = [];
try {
  for (const slow of [false, true]) {
    slowWorklets = slow;
    for (const [name, url, play] of pages) {
      const runs = [];
      for (let i = 0; i < kLoads; i++) runs.push(await load(chromium.browser, url, { slow, play }));
      const column = (key) => runs.map((r) => r[key]);
      // The player's first visit, the browser's cache on: its bytes alone.
      const real = [];
      if (play) for (let i = 0; i < kLoads; i++) real.push((await load(chromium.browser, url, { slow, play, cacheOn: true })).wire);
      rows.push({ network: slow ? 'slow mobile' : 'unthrottled', name, runs, real: median(real),
                  shown: median(column('shown')), before: median(column('before')), visit: median(column('visit')),
                  stage: median(column('stage')), dealt: median(column('dealt')), music: median(column('music')),
                  program: median(column('program')) });
      const r = rows[rows.length - 1];
      console.log(`${r.network.padEnd(12)} ${name.padEnd(13)} first intro frame ${column('shown').map(Math.round).join(', ')} ms`);
      if (play) {
        console.log(`${''.padEnd(26)} program's first frame ${column('program').map(Math.round).join(', ')} ms, ` +
                    `key to board dealt ${column('dealt').map(Math.round).join(', ')} ms`);
        console.log(`${''.padEnd(26)} first visit, cache on ${real.map(kb).join(', ')}; cache off ${column('visit').map(kb).join(', ')}`);
      }
    }
  }
} finally {
  await chromium.close();
  await server.close();
}

const ms = (v) => (Number.isFinite(v) ? `${Math.round(v)} ms` : '-');
console.log('\n| network | page | first intro frame | against the floor | bytes before it | first visit (cache on) | first visit (cache off) | key to stage frame | key to board dealt | key to music | program\'s first frame |');
console.log('|---|---|---|---|---|---|---|---|---|---|---|');
for (const r of rows) {
  const floorRow = rows.find((f) => f.network === r.network && f.name === 'floor page');
  console.log(`| ${r.network} | ${r.name} | ${ms(r.shown)} | ${(r.shown / floorRow.shown).toFixed(2)}x | ${kb(r.before)} | ` +
              `${Number.isFinite(r.real) ? kb(r.real) : '-'} | ${kb(r.visit)} | ${ms(r.stage)} | ${ms(r.dealt)} | ${ms(r.music)} | ${ms(r.program)} |`);
}
console.log(`(medians of ${kLoads} fresh loads each; space pressed ${kPatient ? 'once the network is quiet' : 'as soon as the intro shows'}; ` +
            'times and the cache-off visit with the browser cache off, the cache-on visit counted at the server, headers too)');
for (const [name, site] of [...others.map((o) => [others.length === 1 ? 'before' : o.name, o.site]), ['Pelbo Colors', kSite]]) {
  const wasm = join(site, 'pelbo-colors.wasm');
  const [plain, packed] = await Promise.all([stat(wasm), stat(`${wasm}.br`)].map((p) => p.then((s) => s.size, () => NaN)));
  console.log(`${name}: pelbo-colors.wasm ${kb(plain)}, ${kb(packed)} brotli`);
}
