#!/usr/bin/env node
// The page in the hand, beside a floor page in the same run (the intro screen as one picture
// that fills the screen's width, the least a page that shows it can do), in headless chromium
// with phone emulation (touch, mobile, dense screens):
// - the lay-out: on each device, the board cell a game shows, in CSS pixels, against the cell
//   of the whole picture fit to the screen (as the floor page shows it, and as the page did
//   before a game upright had a lay-out of its own), and the smallest target a finger taps;
// - with the CPU four times slower: the longest main-thread task while a stage is dealt and
//   revealed, a piece placed and a line cleared (the floor: its longest task while it loads),
//   and each animation's length against its nominal length;
// - on a slow mobile network (150 ms, 1.6 Mbit/s, CPU 4x), a tap as soon as the intro shows:
//   the time from the tap to the progress sign, and to a board the player can play.
// Build the page first (scripts/web). Medians of PELBO_MEASURE_LOADS runs (3).
import { execFileSync } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';

import { kRoot, kSite, launchBrowser } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/static_server.mjs';

const kLoads = Number(process.env.PELBO_MEASURE_LOADS ?? 3);
// PELBO_MEASURE_ONLY=layout,cpu,network picks the parts measured (all by default).
const only = process.env.PELBO_MEASURE_ONLY?.split(',');
const wanted = (part) => !only || only.includes(part);
const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 };
const median = (values) => {
  const known = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  return known.length ? known[known.length >> 1] : NaN;
};
const kDevices = [
  ['320x568', 320, 568, 2], ['360x740', 360, 740, 3], ['390x844', 390, 844, 3], ['412x915', 412, 915, 2.625],
  ['844x390', 844, 390, 3], ['768x1024', 768, 1024, 2], ['1024x768', 1024, 768, 2],
];
const kUserAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';
// The nominal length of each animation, in ms, by the size of its frames (table of timings).
const kAnimations = { reveal: 64 * 35, slide: 6 * 25, burst: 9 * 15 };

// ---- the floor page: the intro as one lossless WebP, as wide as the screen ----
const floor = resolve(kSite, '../floor-phone');
await mkdir(floor, { recursive: true });
execFileSync('cwebp', ['-quiet', '-lossless', '-exact', '-z', '9', join(kRoot, 'assets/pictures/picIntro.png'), '-o', join(floor, 'intro.webp')]);
await writeFile(join(floor, 'index.html'), '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">' +
  '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Pelbo Colors</title>' +
  '<style>html,body{margin:0;background:#000}img{display:block;width:100vw;max-width:calc(150vh);margin:auto}</style></head>' +
  '<body><img src="intro.webp" width="600" height="400" alt="Pelbo Colors"></body></html>\n');

const server = await serve(kSite, { '/floor/': floor });
const chromium = await launchBrowser();

async function open(device, { slow = false, cpu = 1, fresh = false } = {}) {
  const [, width, height, ratio] = device;
  // A context of its own: a stage kept by an earlier page would come back instead of the intro.
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') console.log(`  (page: ${m.text()})`); });
  const cdp = await page.createCDPSession();
  await page.emulate({ viewport: { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
                                   isLandscape: width > height }, userAgent: kUserAgent });
  if (fresh) {
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  }
  if (slow) await cdp.send('Network.emulateNetworkConditions', kSlowNetwork);
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  // Long tasks and the animations' frames, from the page's first script on.
  await page.evaluateOnNewDocument(() => {
    // A player who has seen the guide: a tap on the intro starts a game.
    window.PelboGuideSeen = true;
    window.pelboLong = [];
    new PerformanceObserver((list) => { for (const e of list.getEntries()) window.pelboLong.push([performance.now(), e.duration]); })
      .observe({ type: 'longtask', buffered: true });
    window.pelboFrames = [];
    const hook = setInterval(() => {
      if (typeof PelboPage === 'undefined' || !PelboPage.putPixels) return;
      clearInterval(hook);
      const put = PelboPage.putPixels;
      PelboPage.putPixels = function (heap, rgba, x, y, w, h) {
        window.pelboFrames.push([performance.now(), x, y, w, h]);
        return put.apply(this, arguments);
      };
    }, 1);
  });
  return { page, close: () => context.close() };
}
const probe = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())));
const waitFor = (page, check, timeout = 60000) => page.waitForFunction(
  `(${check})(JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())))`, { timeout, polling: 50 });
const waitForIntro = (page) => page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 120000 });
async function tapImage(page, x, y) {
  const spot = await page.evaluate((x, y) => {
    const r = devicePixelRatio;
    const v = PelboLayout.views().find((v) => x >= v.x && y >= v.y && x < v.x + v.w && y < v.y + v.h);
    return { x: (v.left + (x - v.x + 0.5) * v.width / v.w) / r, y: (v.top + (y - v.y + 0.5) * v.height / v.h) / r };
  }, x, y);
  await page.touchscreen.tap(spot.x, spot.y);
}

// In the page: the longest task in each action's window [what, from, to], and the lengths of
// the animations in them, from the frames the page presented.
function summarize(windows) {
  const longest = (from, to) => Math.max(0, ...window.pelboLong.filter(([t]) => t >= from && t < to).map(([, d]) => d));
  // The reveal: from a stage's first whole screen to the frame that shows its last cell (the
  // bottom left; a frame that comes late is not shown, the next shows its cells too).
  const reveal = (from) => {
    const frames = window.pelboFrames.filter(([t]) => t >= from);
    const stage = frames.findIndex(([, , , w, h]) => w === 600 && h === 400);
    const last = frames.slice(stage + 1).find(([, x, y, w, h]) => x <= 28 && y <= 371 && x + w > 28 && y + h > 371);
    return stage >= 0 && last ? last[0] - frames[stage][0] : NaN;
  };
  // An animation's run of frames, each presenting a rectangle that test accepts: from its first
  // to its last, plus one step (the last frame shows for a step too).
  const run = (from, to, test, step) => {
    const frames = window.pelboFrames.filter(([t]) => t >= from && t < to);
    const first = frames.findIndex(([, x, y, w, h]) => test(x, y, w, h));
    if (first < 0) return NaN;
    let last = first;
    while (last + 1 < frames.length && test(...frames[last + 1].slice(1))) last++;
    return frames[last][0] - frames[first][0] + step;
  };
  const of = (kind) => windows.filter(([what]) => what === kind);
  // The slide: the preview area, until the board is drawn again.
  const slides = of('placement').map(([, from, to]) => run(from, to, (x, y, w, h) => x === 457 && y === 121 && w === 128 && h === 82, 25));
  // The burst: a whole row or column of cells.
  const bursts = windows.filter(([what]) => what !== 'placement' && what !== 'deal and reveal')
    .map(([, from, to]) => run(from, to, (x, y, w, h) => (w >= 390 && h <= 48) || (h >= 390 && w <= 48), 15))
    .filter((ms) => !Number.isNaN(ms));
  return { actions: windows.map(([what, from, to]) => [what, longest(from, to)]),
           longest: Math.max(0, ...windows.map(([, from, to]) => longest(from, to))),
           reveal: reveal(windows[0][1]), slides, bursts };
}

const rows = [];
try {
  // ---- the lay-out ----
  for (const device of wanted('layout') ? kDevices : []) {
    const { page, close } = await open(device);
    await page.goto(`${server.url}floor/`);
    const floorCell = await page.$eval('img', (img) => img.getBoundingClientRect().width / 600 * 48);
    await page.goto(server.url);
    await waitForIntro(page);
    const wholeCell = await page.evaluate(() => PelboLayout.cell());
    await tapImage(page, 300, 250);
    await waitFor(page, (s) => s.inGame && s.inputReady && s.current[1] !== 0);
    const game = await page.evaluate(() => {
      const r = devicePixelRatio, targets = { hand: 46, reset: 34, quit: 34 };
      const sizes = PelboLayout.views().filter((v) => targets[v.name]).map((v) => targets[v.name] * v.width / v.w / r);
      const controls = [...document.querySelectorAll('.page-control')].filter((b) => b.offsetParent)
        .map((b) => Math.min(b.offsetWidth, b.offsetHeight));
      return { cell: PelboLayout.cell(), target: Math.min(...sizes, ...controls) };
    });
    rows.push({ device: device[0], floorCell, wholeCell, ...game });
    console.log(`${device[0]}: cell ${game.cell.toFixed(1)} px (whole picture ${wholeCell.toFixed(1)}, floor ${floorCell.toFixed(1)}); smallest target ${game.target.toFixed(1)} px`);
    await close();
  }
  console.log('\n| device | board cell, CSS px | whole picture (before) | floor page | smallest target |');
  console.log('|---|---|---|---|---|');
  for (const r of rows) {
    console.log(`| ${r.device} | ${r.cell.toFixed(1)} | ${r.wholeCell.toFixed(1)} | ${r.floorCell.toFixed(1)} | ${r.target.toFixed(1)} |`);
  }

  // ---- a slow CPU: long tasks by action and the animations' lengths ----
  const slowRuns = [];
  for (let run = 0; run < kLoads && wanted('cpu'); run++) {
    const { page, close } = await open(kDevices[1], { cpu: 4 });
    await page.goto(`${server.url}floor/`, { waitUntil: 'load' });
    await new Promise((r) => setTimeout(r, 500));
    const floorLongest = await page.evaluate(() => Math.max(0, ...window.pelboLong.map(([, d]) => d)));
    await page.goto(server.url);
    await waitForIntro(page);
    await page.evaluate(() => PelboPictures.idle());
    await new Promise((r) => setTimeout(r, 1000));
    const windows = [];  // [action, from, to] by the page's clock
    const now = () => page.evaluate(() => performance.now());
    let from = await now();
    await tapImage(page, 300, 250);
    await waitFor(page, (s) => s.inGame && s.inputReady && s.current[1] !== 0);
    await page.evaluate(() => PelboPictures.idle());
    windows.push(['deal and reveal', from, await now()]);
    await new Promise((r) => setTimeout(r, 1000));
    // Pieces laid beside the start stone until a line clears or twelve are down.
    for (let i = 0; i < 12; i++) {
      const s = await probe(page);
      const start = s.board.flat().findIndex(([shape, hue]) => hue === 1 && shape === 0);
      if (start < 0) break;
      const free = [];
      for (let row = 0; row < 8; row++) for (let col = 0; col < 8; col++) if (s.board[row][col][1] === 0) free.push([col, row]);
      free.sort(([c1, r1], [c2, r2]) => (Math.abs(c1 - start % 8) + Math.abs(r1 - (start >> 3))) -
                                       (Math.abs(c2 - start % 8) + Math.abs(r2 - (start >> 3))));
      const [col, row] = free[0];
      const laid = s.board.flat().filter(([, hue]) => hue !== 0).length;
      from = await now();
      await tapImage(page, 3 + col * 49 + 24, 3 + row * 49 + 24);
      await new Promise((r) => setTimeout(r, 1200));
      const after = (await probe(page)).board.flat().filter(([, hue]) => hue !== 0).length;
      windows.push([after < laid ? 'line clear' : after > laid ? 'placement' : 'refused piece', from, await now()]);
    }
    const played = await page.evaluate(summarize, windows);
    // A won stage: the stage kept with every cell covered and one piece missing from a row of
    // pieces like the one in hand; the page comes back to it, and the tap fills the row.
    const record = (await page.evaluate(() => Module.UTF8ToString(Module._pelbo_stage_record()))).split(' ');
    // The pieces in hand as the game holds them (a record taken inside a step may be the stage's start).
    const hand = await probe(page);
    record.splice(7, 4, ...hand.current.map(String), ...hand.next.map(String));
    const [shape, hue] = hand.current.map(String);
    const cells = 17;  // the fields before the board: magic, version, stages, flags, hand, tray
    for (let i = 0; i < 64; i++) record.splice(cells + 3 * i, 3, ...(i >= 1 && i < 8 ? [shape, hue, '1'] : ['0', '0', '1']));
    // Set from another page of the site: leaving the game keeps its own stage.
    await page.goto(`${server.url}manifest.webmanifest`);
    await page.evaluate((record) => localStorage.setItem('pelbo-colors-stage', JSON.stringify({ saved: Date.now(), record })),
                        record.join(' '));
    await page.goto(server.url);
    await waitForIntro(page);
    await waitFor(page, (s) => s.inGame && s.inputReady && s.current[1] !== 0 && s.board[0][1][1] !== 0);
    await page.evaluate(() => PelboPictures.idle());
    await new Promise((r) => setTimeout(r, 1000));
    from = await now();
    await tapImage(page, 3 + 24, 3 + 24);
    await waitFor(page, (s) => s.stageIndex === 1 && s.inputReady && s.current[1] !== 0);
    const won = await page.evaluate(summarize, [['won stage: clear, wipe, next stage, reveal, deal', from, await now()]]);
    const seen = { actions: [...played.actions, ...won.actions], longest: Math.max(played.longest, won.longest),
                   reveal: played.reveal, stageReveal: won.reveal, slides: played.slides, bursts: [...played.bursts, ...won.bursts] };
    slowRuns.push({ floorLongest, ...seen });
    console.log(`CPU 4x, run ${run + 1}: longest task ${Math.round(seen.longest)} ms (floor ${Math.round(floorLongest)}); ` +
                seen.actions.map(([what, ms]) => `${what} ${Math.round(ms)}`).join(', '));
    console.log(`  reveal ${Math.round(seen.reveal)} ms, at the next stage ${Math.round(seen.stageReveal)} ms ` +
                `(nominal ${kAnimations.reveal}); slides ${seen.slides.map(Math.round).join(' ')} ms ` +
                `(nominal ${kAnimations.slide}); bursts ${seen.bursts.map(Math.round).join(' ')} ms (nominal ${kAnimations.burst})`);
    await close();
  }

  // ---- a slow network: an early tap ----
  const early = [];
  for (let run = 0; run < kLoads && wanted('network'); run++) {
    const { page, close } = await open(kDevices[2], { slow: true, cpu: 4, fresh: true });
    const floorStart = Date.now();
    await page.goto(`${server.url}floor/`, { waitUntil: 'load' });
    const floorIntro = Date.now() - floorStart;
    await page.goto(server.url, { waitUntil: 'domcontentloaded', timeout: 120000 });
    // The tap as soon as the intro picture is in; the page notes when the sign shows and when
    // the board takes taps, by its own clock.
    await page.evaluate(() => new Promise((resolve) => {
      const intro = document.getElementById('intro');
      if (!intro || intro.complete) resolve(); else intro.addEventListener('load', resolve, { once: true });
    }));
    // The tap's moment is the browser's, as the touch came in (the event's time stamp), and the
    // sign's the first frame after the page showed it (a long task in between holds both back).
    await page.evaluate(() => {
      window.pelboEarly = {};
      addEventListener('pointerdown', (e) => { window.pelboEarly.tap ??= e.timeStamp; }, { capture: true, once: true });
      const p = document.getElementById('progress');
      new MutationObserver((_, observer) => {
        if (p.hidden) return;
        observer.disconnect();
        window.pelboEarly.shown = performance.now();
        requestAnimationFrame(() => { window.pelboEarly.sign = performance.now(); });
      }).observe(p, { attributes: true });
      const look = setInterval(() => {
        const s = typeof Module === 'object' && Module._pelbo_test_probe && JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe()));
        if (s && s.inGame && s.inputReady && s.current[1] !== 0) { window.pelboEarly.playable = performance.now(); clearInterval(look); }
      }, 10);
    });
    await page.touchscreen.tap(195, 300);
    let seen = {};
    for (const until = Date.now() + 120000; !seen.playable && Date.now() < until;) {
      await new Promise((r) => setTimeout(r, 500));
      seen = await page.evaluate(() => window.pelboEarly);
    }
    const tapped = seen.tap ?? NaN, sign = seen.sign ?? NaN, playable = seen.playable ?? NaN;
    early.push({ sign: sign - tapped, playable: playable - tapped, floorIntro });
    console.log(`slow network, run ${run + 1}: tap to progress sign ${Math.round(sign - tapped)} ms, to a playable board ` +
                `${Math.round(playable - tapped)} ms (floor page loads in ${floorIntro} ms)`);
    await close();
  }

  const m = (list, key) => Math.round(median(list.map((r) => r[key])));
  console.log('\n| measure | Pelbo Colors | floor page | goal |');
  console.log('|---|---|---|---|');
  console.log(`| longest main-thread task, CPU 4x, in play | ${m(slowRuns, 'longest')} ms | ${m(slowRuns, 'floorLongest')} ms (loading) | 50 ms |`);
  // Each action's longest task: the worst of its kind in a run, the median over the runs.
  const kinds = [...new Set(slowRuns.flatMap((r) => r.actions.map(([what]) => what)))];
  for (const kind of kinds) {
    const worst = slowRuns.map((r) => Math.max(...r.actions.filter(([what]) => what === kind).map(([, ms]) => ms)));
    console.log(`| longest task, CPU 4x: ${kind} | ${Math.round(median(worst))} ms | - | 50 ms |`);
  }
  console.log(`| the reveal's length, CPU 4x | ${m(slowRuns, 'reveal')} ms | - | ${kAnimations.reveal} ms +-10 % |`);
  console.log(`| the reveal's length at the next stage, CPU 4x | ${m(slowRuns, 'stageReveal')} ms | - | ${kAnimations.reveal} ms +-10 % |`);
  const all = (key) => slowRuns.flatMap((r) => r[key]);
  console.log(`| a slide's length, CPU 4x | ${Math.round(median(all('slides')))} ms | - | ${kAnimations.slide} ms +-10 % |`);
  console.log(`| a burst's length, CPU 4x | ${Math.round(median(all('bursts')))} ms | - | ${kAnimations.burst} ms +-10 % |`);
  console.log(`| early tap to progress sign, slow network | ${m(early, 'sign')} ms | - | 100 ms |`);
  console.log(`| early tap to a playable board, slow network | ${m(early, 'playable')} ms | ${m(early, 'floorIntro')} ms (whole page) | - |`);
  console.log(`(medians of ${kLoads} runs)`);
} finally {
  await chromium.close();
  await server.close();
}
