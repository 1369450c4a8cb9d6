// The page on phones and tablets, emulated in chromium (touch, mobile, dense screens): the
// whole picture on every screen, centred and as large as fits, with nothing wider than the
// screen; the whole game played by touch, through the page's own controls where there are
// no keys. Screenshots of each device go to PELBO_SHOTS (build-web/shots by default) for a
// person to look at. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { cellBesideStartStone, pageSpot, probe, sleep, waitForGame, waitForIntro, waitForStage, seenGuide } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kShots = process.env.PELBO_SHOTS ?? resolve(kSite, '..', 'shots');

// Each device, and where the picture must lie on it (CSS pixels: left, top, width, height).
// On a touch screen the page's controls keep a strip of 64 CSS pixels beside the picture or
// below it, whichever leaves it larger; the picture is enlarged by whole device pixels where that
// fills four fifths of the limiting side, else as large as fits in 3:2.
const kDevices = [
  { name: 'phone-portrait-390x844', width: 390, height: 844, ratio: 3, touch: true, want: [0, 260, 390, 260] },
  { name: 'phone-portrait-360x740', width: 360, height: 740, ratio: 3, touch: true, want: [0, 218, 360, 240] },
  { name: 'phone-small-320x480', width: 320, height: 480, ratio: 2, touch: true, want: [10, 108, 300, 200] },
  { name: 'phone-small-landscape-480x320', width: 480, height: 320, ratio: 2, touch: true, want: [0, 21.5, 415.5, 277] },
  { name: 'phone-landscape-844x390', width: 844, height: 390, ratio: 3, touch: true, want: [292 / 3, 0, 585, 390] },
  { name: 'tablet-portrait-820x1180', width: 820, height: 1180, ratio: 2, touch: true, want: [0.5, 285, 819, 546] },
  { name: 'desktop-1280x800', width: 1280, height: 800, ratio: 1, touch: false, want: [40, 0, 1200, 800] },
];

const emulation = (d) => ({
  viewport: { width: d.width, height: d.height, deviceScaleFactor: d.ratio, isMobile: d.touch, hasTouch: d.touch,
              isLandscape: d.width > d.height },
  userAgent: d.touch
    ? 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36'
    : 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
});

const placement = (page) => page.evaluate(() => {
  const box = document.getElementById('screen').getBoundingClientRect();
  return [box.left, box.top, box.width, box.height];
});

// What lies outside the screen: the page's scroll size against the viewport, and every
// visible control's rectangle.
const overflow = (page) => page.evaluate(() => {
  const controls = [...document.querySelectorAll('.page-control')].filter((b) => b.offsetParent !== null)
    .map((b) => { const r = b.getBoundingClientRect(); return [b.id, r.left, r.top, r.right, r.bottom]; });
  return { innerWidth, innerHeight, scrollWidth: document.documentElement.scrollWidth,
           scrollHeight: document.documentElement.scrollHeight, controls };
});

let server, chromium;
const problems = [];

async function openOn(device) {
  const page = await seenGuide(await chromium.browser.newPage());
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`${device.name}: console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`${device.name}: page: ${e.message}`));
  await page.emulate(emulation(device));
  await page.goto(server.url);
  await waitForIntro(page);
  return page;
}

const controlState = (page, id) => page.$eval(`#${id}`, (b) => [b.getAttribute('aria-pressed'), b.disabled]);
async function tapControl(page, id) {
  const box = await page.$eval(`#${id}`, (b) => { const r = b.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  await page.touchscreen.tap(box[0] + box[2] / 2, box[1] + box[3] / 2);
}

describe('phones and tablets', () => {
  before(async () => {
    await mkdir(kShots, { recursive: true });
    server = await serve(kSite);
    chromium = await launchBrowser();
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  for (const device of kDevices) {
    test(`${device.name}: the whole picture, centred, nothing wider than the screen`, async () => {
      const page = await openOn(device);
      try {
        await page.waitForFunction((want) => {
          const box = document.getElementById('screen').getBoundingClientRect();
          return [box.left, box.top, box.width, box.height].every((v, i) => Math.abs(v - want[i]) < 0.01);
        }, { timeout: 3000 }, device.want).catch(() => {});
        const rect = await placement(page);
        rect.forEach((v, i) => assert.ok(Math.abs(v - device.want[i]) < 0.01, `${rect} against ${device.want}`));
        const o = await overflow(page);
        assert.equal(o.innerWidth, device.width, 'the layout is as wide as the screen');
        assert.equal(o.innerHeight, device.height);
        assert.ok(o.scrollWidth <= device.width && o.scrollHeight <= device.height, JSON.stringify(o));
        assert.ok(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= device.width + 0.01 &&
                  rect[1] + rect[3] <= device.height + 0.01);
        // The page's controls (play, intro, guide, music, sound, full screen, colour marks,
        // vibration): on touch screens only, all on the screen and off the picture.
        assert.equal(o.controls.length, device.touch ? 8 : 0, JSON.stringify(o.controls));
        for (const [id, left, top, right, bottom] of o.controls) {
          assert.ok(left >= 0 && top >= 0 && right <= device.width && bottom <= device.height, `${id} on the screen`);
          const apart = right <= rect[0] || left >= rect[0] + rect[2] || bottom <= rect[1] || top >= rect[1] + rect[3];
          assert.ok(apart, `${id} off the picture`);
        }
        console.log(`${device.name}: canvas ${rect.map((v) => +v.toFixed(2)).join(', ')} in ${device.width} x ${device.height}`);
        await page.screenshot({ path: `${kShots}/${device.name}.png` });
      } finally {
        await page.close();
      }
    });
  }

  test('a phone plays by touch: a tap starts, a tap places, the controls switch and go back', async () => {
    const device = kDevices[0];
    const page = await openOn(device);
    try {
      await page.evaluate(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
      });
      // The intro's link opens the home page (at the finger's release, as browsers allow).
      let spot = await pageSpot(page, 300, 57);
      await page.touchscreen.tap(spot.x, spot.y);
      await sleep(300);
      assert.deepEqual(await page.evaluate(() => window.opened), [['https://www.pelbocolors.org/', '_blank', 'noopener']]);
      assert.equal((await probe(page)).inGame, false, 'a tap on the link starts no game');

      // A tap anywhere else on the intro starts a game, at once and once.
      spot = await pageSpot(page, 300, 250);
      await page.touchscreen.tap(spot.x, spot.y);
      await waitForGame(page, (s) => s.inGame, 1000);
      await waitForStage(page);
      assert.equal((await probe(page)).board.flat().filter(([, hue]) => hue !== 0).length, 1, 'only the start stone');
      assert.deepEqual(await controlState(page, 'control-intro'), [null, false], 'Intro is offered in a game');

      // A tap on a cell beside the start stone places the piece in hand there, once the deal
      // has settled (it may still be fetching the pieces' pictures, or picking the next piece).
      await page.evaluate(() => PelboPictures.idle());
      await waitForStage(page);
      let held = await probe(page);
      for (let seen = null; JSON.stringify(held) !== seen; held = await probe(page)) {
        seen = JSON.stringify(held);
        await sleep(300);
      }
      const cell = cellBesideStartStone(held);
      spot = await pageSpot(page, cell.x, cell.y);
      await page.touchscreen.tap(spot.x, spot.y);
      await waitForGame(page, new Function('s', `return s.board[${cell.row}][${cell.col}][1] !== 0`), 3000);
      const placed = await probe(page);
      assert.deepEqual(placed.board[cell.row][cell.col], held.current);
      assert.deepEqual(placed.current, held.next, 'one tap, one piece');
      await sleep(800);
      await page.screenshot({ path: `${kShots}/${device.name}-playing.png` });

      // Music and sound switch off and on, and show it.
      for (const [id, field] of [['control-music', 'musicOn'], ['control-sound', 'soundOn']]) {
        await tapControl(page, id);
        await waitForGame(page, new Function('s', `return !s.${field}`), 2000);
        await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-pressed') === 'false', {}, id);
        await tapControl(page, id);
        await waitForGame(page, new Function('s', `return s.${field}`), 2000);
        await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-pressed') === 'true', {}, id);
      }
      // Intro goes back to the intro; there it is not offered (Escape there would end the game).
      await tapControl(page, 'control-intro');
      await waitForGame(page, (s) => !s.inGame, 2000);
      await page.waitForFunction(() => document.getElementById('control-intro').disabled);
      await tapControl(page, 'control-intro');
      await sleep(300);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('ended')).display), 'none');
      // Play starts a game from the intro too.
      await tapControl(page, 'control-play');
      await waitForGame(page, (s) => s.inGame, 1000);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('full screen on request, and back', async () => {
    const page = await openOn(kDevices[2]);
    try {
      await tapControl(page, 'control-full');
      await page.waitForFunction(() => !!document.fullscreenElement, { timeout: 3000 });
      assert.deepEqual(await controlState(page, 'control-full'), ['true', false]);
      await tapControl(page, 'control-full');
      await page.waitForFunction(() => !document.fullscreenElement, { timeout: 3000 });
      assert.deepEqual(await controlState(page, 'control-full'), ['false', false]);
      const rect = await placement(page);
      kDevices[2].want.forEach((v, i) => assert.ok(Math.abs(rect[i] - v) < 0.01, `${rect} after full screen`));
    } finally {
      await page.close();
    }
  });
});
