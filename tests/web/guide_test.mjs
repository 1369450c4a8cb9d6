// How to play and the refusal mark on a phone, emulated in chromium: the first tap on the
// intro shows the guide, the next tap closes it and starts the game; the guide's control
// opens it again from the intro. A refused tap marks its cell (with the game's clock held,
// so a busy machine cannot miss the moment) and vibrates; the cell comes back once the
// moment is over; a placement vibrates lighter; with the Vibration switch off, nothing
// vibrates. Screenshots go to PELBO_SHOTS (build-web/shots by default). Build the page
// first (scripts/web).
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { kBoardLeft, kCell, pageSpot, placeBesideStartStone, probe, sleep, waitForGame, waitForIntro, waitForStage } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kShots = process.env.PELBO_SHOTS ?? resolve(kSite, '..', 'shots');
const kPhone = {
  viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

let server, chromium;

// Before the page's own scripts: navigator.vibrate records its calls, and the page's clock
// can be held still (the game reads performance.now) and let go again.
function instrument() {
  window.vibrations = [];
  Object.defineProperty(navigator, 'vibrate', { configurable: true, value: (ms) => { window.vibrations.push(ms); return true; } });
  const now = performance.now.bind(performance);
  let held = null;
  performance.now = () => held ?? now();
  window.holdClock = () => { held = now(); };
  window.releaseClock = () => { held = null; };
}

// The canvas's own pixels of a board cell, as a string to compare.
const cellPixels = (page, col, row) => page.evaluate((x, y) => {
  const data = document.getElementById('screen').getContext('2d').getImageData(x, y, 48, 48).data;
  return Array.from(data).join(',');
}, 4 + kCell * col, 4 + kCell * row);

async function tapImage(page, x, y) {
  const spot = await pageSpot(page, x, y);
  await page.touchscreen.tap(spot.x, spot.y);
}

async function tapControl(page, id) {
  const box = await page.$eval(`#${id}`, (b) => { const r = b.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  await page.touchscreen.tap(box[0] + box[2] / 2, box[1] + box[3] / 2);
}

// An empty cell with no piece beside it: an ordinary piece there touches nothing.
function lonelyCell(state) {
  const piece = (c, r) => c >= 0 && c < 8 && r >= 0 && r < 8 && state.board[r][c][1] !== 0;
  for (let r = 0; r < 8; ++r) {
    for (let c = 0; c < 8; ++c) {
      if (!piece(c, r) && !piece(c - 1, r) && !piece(c + 1, r) && !piece(c, r - 1) && !piece(c, r + 1)) return { col: c, row: r };
    }
  }
  throw new Error('no lonely cell');
}

// Taps a lonely cell with the clock held: resolves to the cell, its pixels before, while
// marked, and the vibrations the tap made.
async function refuse(page) {
  // Once the deal has settled: a tap while it still runs would wait for its end.
  let state = await probe(page);
  for (let seen = null; JSON.stringify(state) !== seen; state = await probe(page)) {
    seen = JSON.stringify(state);
    await sleep(300);
  }
  if (state.current[0] === 0) {
    // The wild key fits anywhere: it goes to the storage bin first.
    await tapImage(page, 481, 145);
    await waitForGame(page, new Function('s', `return s.current.join() !== '${state.current.join()}'`), 5000);
    return refuse(page);
  }
  const cell = lonelyCell(state);
  const plain = await cellPixels(page, cell.col, cell.row);
  const before = await page.evaluate(() => window.vibrations.length);
  await page.evaluate(() => window.holdClock());
  await tapImage(page, kBoardLeft + kCell * cell.col + 24, kBoardLeft + kCell * cell.row + 24);
  await page.waitForFunction((x, y, plain) => Array.from(document.getElementById('screen').getContext('2d')
    .getImageData(x, y, 48, 48).data).join(',') !== plain, { timeout: 5000 }, 4 + kCell * cell.col, 4 + kCell * cell.row, plain);
  const vibrations = await page.evaluate((n) => window.vibrations.slice(n), before);
  return { cell, plain, vibrations };
}

describe('the guide and the refusal mark on a phone', () => {
  before(async () => {
    await mkdir(kShots, { recursive: true });
    server = await serve(kSite);
    chromium = await launchBrowser();
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('the guide shows once before the first game, a refusal is marked and felt', async () => {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    try {
      await page.evaluateOnNewDocument(instrument);
      await page.emulate(kPhone);
      await page.goto(server.url);
      await waitForIntro(page);

      // The first tap on the intro shows the guide in place of a game.
      await tapImage(page, 300, 250);
      await waitForGame(page, (s) => s.guideOpen && !s.inGame, 10000);
      await page.screenshot({ path: `${kShots}/phone-guide.png` });
      // The next tap closes it and starts the game the first tap asked for.
      await tapImage(page, 300, 250);
      await waitForGame(page, (s) => !s.guideOpen && s.inGame, 5000);
      await waitForStage(page);
      await page.evaluate(() => PelboPictures.idle());
      await waitForStage(page);

      // A refused tap: the cell is marked at once and the phone vibrates; once the moment
      // is over the cell is as it was.
      const refused = await refuse(page);
      assert.equal(refused.vibrations.length, 1, `one vibration: ${refused.vibrations}`);
      await page.screenshot({ path: `${kShots}/phone-refusal.png` });
      await page.evaluate(() => window.releaseClock());
      await page.waitForFunction((x, y, plain) => Array.from(document.getElementById('screen').getContext('2d')
        .getImageData(x, y, 48, 48).data).join(',') === plain, { timeout: 5000 },
      4 + kCell * refused.cell.col, 4 + kCell * refused.cell.row, refused.plain);

      // A placement vibrates lighter.
      const count = await page.evaluate(() => window.vibrations.length);
      await placeBesideStartStone(page, (x, y) => page.touchscreen.tap(x, y));
      const placed = await page.evaluate((n) => window.vibrations.slice(n), count);
      assert.equal(placed.length, 1, `one vibration: ${placed}`);
      assert.ok(placed[0] > 0 && placed[0] < refused.vibrations[0], `${placed[0]} lighter than ${refused.vibrations[0]}`);

      // Vibration off: the next refusal is marked but not felt.
      await waitForStage(page);
      await tapControl(page, 'vibration');
      await waitForGame(page, (s) => !s.vibrationOn, 2000);
      assert.equal(await page.$eval('#vibration', (b) => b.getAttribute('aria-pressed')), 'false');
      const silent = await refuse(page);
      assert.deepEqual(silent.vibrations, []);
      await page.evaluate(() => window.releaseClock());

      // Back on the intro, the guide's control opens it; a tap closes it to the intro.
      // A game with pieces laid asks once before it is left: the second tap leaves it.
      await tapControl(page, 'control-intro');
      await tapControl(page, 'control-intro');
      await waitForGame(page, (s) => !s.inGame, 3000);
      await tapControl(page, 'control-guide');
      await waitForGame(page, (s) => s.guideOpen, 3000);
      await tapImage(page, 300, 250);
      await waitForGame(page, (s) => !s.guideOpen, 3000);
      assert.equal((await probe(page)).inGame, false, 'the guide opened from its control leads to no game');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
});
