// The web page in a real browser (Debian's chromium, headless): it loads cleanly, shows the
// intro, starts a stage on space, places a piece on a click, switches the music with M and
// goes back to the intro on Escape. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { serve } from './static_server.mjs';
import { seenGuide } from './game_page.mjs';

const kViewport = { width: 1301, height: 857 };  // the picture enlarged twice, off centre by odd pixels
const kCell = 49, kBoardLeft = 3;       // board cells in image pixels

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let server, chromium, page;
const problems = [];  // console errors, page errors and failed requests

// The game's own view of itself, through the page's read-only test probe.
const probe = () => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())));
const music = () => page.evaluate(() => PelboPage.music.state());

// Canvas pixels of an image rectangle, as RGBA bytes.
// What the game has presented reaches the canvas in a task of its own, just after its step.
const canvasPixels = (x, y, w, h) => page.evaluate(async (x, y, w, h) => {
  await PelboPage.presented();
  return Array.from(document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data);
}, x, y, w, h);

// The largest difference of any colour channel between the canvas and a picture file of the
// page's folder, over an image rectangle (the browser decodes the picture on its own).
const differenceFromPicture = (file, x, y, w, h) => page.evaluate(async (file, x, y, w, h) => {
  const picture = new Image();
  picture.src = file;
  await picture.decode();
  const scratch = document.createElement('canvas');
  scratch.width = picture.width;
  scratch.height = picture.height;
  const context = scratch.getContext('2d');
  context.drawImage(picture, 0, 0);
  const want = context.getImageData(x, y, w, h).data;
  await PelboPage.presented();
  const got = document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data;
  let worst = 0;
  for (let i = 0; i < want.length; i++) worst = Math.max(worst, Math.abs(want[i] - got[i]));
  return worst;
}, file, x, y, w, h);

// Where an image pixel lies on the page, in CSS pixels: through the canvas's placement.
const pageSpot = (x, y, on = page) => on.evaluate((x, y) => {
  const box = document.getElementById('screen').getBoundingClientRect();
  return { x: box.left + (x + 0.5) * box.width / 600, y: box.top + (y + 0.5) * box.height / 400 };
}, x, y);

// The intro's parts that neither scroll nor light up under the pointer: above the link and
// between it and the scrolling band.
async function assertIntroShown() {
  assert.equal(await differenceFromPicture('intro.png', 0, 0, 600, 50), 0);
  assert.equal(await differenceFromPicture('intro.png', 0, 64, 600, 310), 0);
}

describe('the web page', () => {
  before(async () => {
    server = await serve(kSite);
    chromium = await launchBrowser();
    page = await seenGuide(await chromium.browser.newPage());
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`request: ${r.url()} ${r.failure()?.errorText}`));
    page.on('response', (r) => { if (r.status() >= 400) problems.push(`response: ${r.status()} ${r.url()}`); });
    // The intro picture, for comparing, beside the page under a name of the test's own.
    await page.setRequestInterception(true);
    const { readFile } = await import('node:fs/promises');
    const intro = await readFile(new URL('../../assets/pictures/picIntro.png', import.meta.url));
    page.on('request', (r) => (r.url().endsWith('/intro.png')
      ? r.respond({ status: 200, contentType: 'image/png', body: intro }) : r.continue()));
    await page.setViewport(kViewport);
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('loads with no error and shows the intro', async () => {
    await page.goto(server.url);
    await page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
    await assertIntroShown();
    assert.equal((await probe()).inGame, false);
    assert.deepEqual(problems, []);
  });

  test('space starts a stage; the first key starts the music', async () => {
    await page.keyboard.press('Space');
    // The stage is set up and dealt with animations; the pieces in hand come last.
    await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).current[1] !== 0,
                               { timeout: 15000 });
    await sleep(500);
    const state = await probe();
    assert.equal(state.inGame, true);
    assert.equal(state.board.flat().filter(([, hue]) => hue !== 0).length, 1, 'only the start stone');
    await page.waitForFunction(() => PelboPage.music.state().progress > 3, { timeout: 5000 });
    assert.equal((await music()).context, 'running');
  });

  // Clicks the middle of an empty board cell beside the start stone (which takes any piece);
  // resolves to the game's state before and after, once the piece is on the board.
  async function placeBesideStartStone(side) {
    const before = await probe();
    const row = before.board.findIndex((cells) => cells.some(([shape, hue]) => hue === 1 && shape === 0));
    const col = before.board[row].findIndex(([shape, hue]) => hue === 1 && shape === 0);
    const [tc, tr] = [[col - 1, row], [col + 1, row], [col, row - 1], [col, row + 1]]
      .filter(([c, r]) => c >= 0 && c < 8 && r >= 0 && r < 8 && before.board[r][c][1] === 0)[side];
    const cell = [kBoardLeft + tc * kCell + 4, kBoardLeft + tr * kCell + 4, kCell - 8, kCell - 8];
    const pixelsBefore = await canvasPixels(...cell);
    const spot = await pageSpot(kBoardLeft + tc * kCell + 24, kBoardLeft + tr * kCell + 24);
    await page.mouse.click(spot.x, spot.y);
    // The piece lands at once; the next one comes into hand once it has slid there.
    await page.waitForFunction((c, r, next) => {
      const s = JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe()));
      return s.board[r][c][1] !== 0 && s.current[0] === next[0] && s.current[1] === next[1];
    }, { timeout: 5000 }, tc, tr, before.next);
    const placed = await probe();
    assert.deepEqual(placed.board[tr][tc], before.current);
    assert.deepEqual(placed.current, before.next, 'the next piece came into hand');
    // Drawn once its slide is over: a next piece like the current one does not say when.
    await page.waitForFunction(async (x, y, w, h, was) => {
      await PelboPage.presented();
      const now = document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data;
      return now.some((v, i) => v !== was[i]);
    }, { timeout: 5000, polling: 50 }, ...cell, pixelsBefore);
    await sleep(800);  // the new next piece is drawn and slides in
  }
  const effectsStarted = () => page.evaluate(() => PelboPage.effectsStarted);

  test('a click beside the start stone places the current piece there, with its sound', async () => {
    const effects = await effectsStarted();
    await placeBesideStartStone(0);
    await page.waitForFunction((n) => PelboPage.effectsStarted > n, { timeout: 3000 }, effects);
  });

  test('after S the next piece is placed in silence', async () => {
    await page.keyboard.press('KeyS');
    const effects = await effectsStarted();
    await placeBesideStartStone(0);
    await sleep(500);
    assert.equal(await effectsStarted(), effects);
    await page.keyboard.press('KeyS');
  });

  test('M switches the music off and on again from its beginning', async () => {
    const playing = await music();
    await page.keyboard.press('KeyM');
    await sleep(300);  // reports already on their way still arrive
    const off = await music();
    await sleep(500);
    assert.equal(off.wanted, false);
    assert.equal((await music()).progress, off.progress, 'the worklet renders nothing');

    await page.keyboard.press('KeyM');
    await page.waitForFunction((p) => PelboPage.music.state().progress > p + 3, { timeout: 5000 }, off.progress);
    const on = await music();
    assert.equal(on.wanted, true);
    assert.equal(on.plays, playing.plays + 1);
    assert.ok(on.position < off.position, `restarted at ${on.position} s, was at ${off.position} s`);
  });

  test('Escape returns to the intro', async () => {
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inGame);
    await sleep(200);
    await assertIntroShown();
    assert.deepEqual(problems, []);
  });

  test('Escape while a stage is set up gives way at once; a new stage then starts afresh', async () => {
    const inGame = () => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inGame;
    for (let round = 0; round < 3; round++) {
      await page.keyboard.press('Space');
      await sleep(300 + 200 * round);  // the board is being revealed, cell by cell
      assert.equal((await probe()).inputReady, false, 'still setting up');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inGame,
                                 { timeout: 1000 });
      await sleep(100);
      await assertIntroShown();
    }
    await page.keyboard.press('Space');
    await page.waitForFunction(inGame, { timeout: 1000 });
    await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inputReady,
                               { timeout: 10000 });
    await sleep(600);  // the pieces in hand are dealt
    const state = await probe();
    assert.equal(state.board.flat().filter(([, hue]) => hue !== 0).length, 1, 'only the start stone');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inGame);
    assert.deepEqual(problems, []);
  });

  test('the picture follows the page\'s size: whole, centred, as large as fits', async () => {
    const placement = () => page.evaluate(() => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return [box.left, box.top, box.width, box.height];
    });
    // Enlarged by a whole number where that fills four fifths of the limiting side, else by
    // the largest 3:2 size; a page smaller than the picture shows it whole, made smaller.
    for (const [width, height, want] of [[1301, 857, [50, 28, 1200, 800]], [1900, 1250, [50, 25, 1800, 1200]],
                                         [1799, 1199, [1, 0, 1797, 1198]], [700, 450, [50, 25, 600, 400]],
                                         [500, 300, [25, 0, 450, 300]]]) {
      await page.setViewport({ width, height });
      await page.waitForFunction((want) => {
        const box = document.getElementById('screen').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height].join() === want.join();
      }, { timeout: 3000 }, want).catch(() => {});
      assert.deepEqual(await placement(), want, `${width} x ${height}`);
    }
    await page.setViewport(kViewport);
  });

  test('on a dense screen, a click on the intro\'s link opens the home page in a new tab', async () => {
    // Two device pixels to a CSS pixel: the picture is enlarged four times in device pixels.
    const dense = await seenGuide(await chromium.browser.newPage());
    try {
      await dense.setViewport({ ...kViewport, deviceScaleFactor: 2 });
      await dense.goto(server.url);
      await dense.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
      assert.equal(await dense.evaluate(() => document.getElementById('screen').getBoundingClientRect().left), 50.5);
      await dense.evaluate(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
      });
      // The link takes the pixels right of x = 232 and below y = 52: the first pixels
      // outside, then the first inside.
      for (const [x, y] of [[232, 57], [300, 52], [233, 57]]) {
        const spot = await pageSpot(x, y, dense);
        await dense.mouse.click(spot.x, spot.y);
      }
      await sleep(300);
      assert.deepEqual(await dense.evaluate(() => window.opened),
                       [['https://www.pelbocolors.org/', '_blank', 'noopener']]);
    } finally {
      await dense.close();
    }
  });

  test('Escape on the intro ends the game, and the page says so', async () => {
    await page.keyboard.press('Escape');
    await page.waitForSelector('#ended', { visible: true, timeout: 5000 });
    assert.deepEqual(problems, []);
  });
});
