// The web page with a game controller, through a stubbed navigator.getGamepads: Start
// begins a game, Y and the page's switch turn the colour marks on and off, the d-pad and the
// left stick move the board cursor, A places the piece on its cell, X sets the next one
// aside, the controller can be unplugged and plugged in again, Back goes to the title.
// The arrow keys show the cursor too. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { serve } from './static_server.mjs';
import { seenGuide } from './game_page.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Standard mapping.
const kA = 0, kX = 2, kY = 3, kBack = 8, kStart = 9, kUp = 12, kDown = 13, kLeft = 14, kRight = 15;

let server, chromium, page;
const problems = [];

const probe = () => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())));
const until = (predicate, arg) => page.waitForFunction(predicate, { timeout: 15000 }, arg);

// A button held for a few frames, then let go; the page reads the controller every frame.
async function press(index) {
  await page.evaluate((i) => { window.testPads[0].buttons[i].pressed = true; }, index);
  await sleep(120);
  await page.evaluate((i) => { window.testPads[0].buttons[i].pressed = false; }, index);
  await sleep(120);
}
async function lean(axis, value) {
  await page.evaluate((a, v) => { window.testPads[0].axes[a] = v; }, axis, value);
  await sleep(120);
  await page.evaluate((a) => { window.testPads[0].axes[a] = 0; }, axis);
  await sleep(120);
}

describe('the web page with a game controller', () => {
  before(async () => {
    server = await serve(kSite);
    chromium = await launchBrowser();
    page = await seenGuide(await chromium.browser.newPage());
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
    // The controller the page will see: one standard pad, moved by the test.
    await page.evaluateOnNewDocument(() => {
      const pad = () => ({ index: 0, id: 'Pelbo test controller', connected: true, mapping: 'standard',
                           buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
                           axes: [0, 0, 0, 0] });
      window.newTestPad = pad;
      window.testPads = [pad()];
      // window.testFault, while set, makes the browser's list go wrong in that way.
      const faults = {
        throws: () => { throw new DOMException('Use of gamepads is not allowed', 'SecurityError'); },
        'not a list': () => ({ 0: window.testPads[0] }),
        'a pad without buttons or axes': () => [{ index: 0, id: 'odd', connected: true, mapping: '' }],
      };
      Object.defineProperty(Navigator.prototype, 'getGamepads',
                            { configurable: true, value: () => (faults[window.testFault] ?? (() => window.testPads.slice()))() });
    });
    await page.setViewport({ width: 1300, height: 860 });
    await page.goto(server.url);
    await until(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0);
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('Start begins a game', async () => {
    await press(kStart);
    await until(() => {
      const s = JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe()));
      return s.inGame && s.inputReady && s.current[1] !== 0;
    });
    await sleep(500);
    assert.equal((await probe()).colourMarks, false, 'marks are off unless asked for');
  });

  test('Y and the page switch turn the colour marks on and off, and the switch shows it', async () => {
    const pressed = () => page.$eval('#colour-marks', (b) => b.getAttribute('aria-pressed'));
    assert.equal(await pressed(), 'false');
    await press(kY);
    await until(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).colourMarks);
    assert.equal(await pressed(), 'true');
    const board = (await probe()).board;
    await page.click('#colour-marks');
    await until(() => !JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).colourMarks);
    assert.equal(await pressed(), 'false');
    await page.keyboard.press('KeyC');
    await until(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).colourMarks);
    assert.equal(await pressed(), 'true', 'the switch follows the C key');
    assert.deepEqual((await probe()).board, board, 'the switch is no click on the game');
  });

  test('the d-pad and the stick move the cursor, and A places the piece on its cell', async () => {
    const before = await probe();
    const row = before.board.findIndex((cells) => cells.some(([shape, hue]) => hue === 1 && shape === 0));
    const col = before.board[row].findIndex(([shape, hue]) => hue === 1 && shape === 0);
    // Beside the start stone any piece is taken.
    const [tc, tr] = [[col - 1, row], [col + 1, row], [col, row - 1], [col, row + 1]]
      .find(([c, r]) => c >= 0 && c < 8 && r >= 0 && r < 8);
    await press(kUp);
    assert.equal((await probe()).cursor[2], true, 'the first press shows the cursor');
    for (let guard = 0; guard < 10 && (await probe()).cursor[0] !== tc; guard++) {
      await lean(0, (await probe()).cursor[0] > tc ? -1 : 1);
    }
    for (let guard = 0; guard < 10 && (await probe()).cursor[1] !== tr; guard++) {
      await press((await probe()).cursor[1] > tr ? kUp : kDown);
    }
    assert.deepEqual((await probe()).cursor, [tc, tr, true]);
    await press(kA);
    await until(([c, r]) => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).board[r][c][1] !== 0, [tc, tr]);
    const placed = await probe();
    assert.deepEqual(placed.board[tr][tc], before.current);
    assert.deepEqual(placed.current, before.next);
    await sleep(800);
  });

  test('X sets the piece in hand aside', async () => {
    const before = await probe();
    await press(kX);
    await sleep(800);
    const after = await probe();
    assert.deepEqual(after.current, before.next, 'the next piece came into hand');
    assert.deepEqual(after.board, before.board, 'nothing went on the board');
  });

  test('the arrow keys move the cursor too', async () => {
    const before = (await probe()).cursor;
    await page.keyboard.press(before[0] > 0 ? 'ArrowLeft' : 'ArrowRight');
    await sleep(200);
    assert.equal((await probe()).cursor[0], before[0] > 0 ? before[0] - 1 : before[0] + 1);
  });

  test('unplugged and plugged in again, Back goes to the title', async () => {
    await page.evaluate(() => { window.testPads = []; });
    await sleep(200);
    // Plugged in again, a controller is announced, as browsers do.
    await page.evaluate(() => {
      window.testPads = [window.newTestPad()];
      window.dispatchEvent(new Event('gamepadconnected'));
    });
    await sleep(200);
    await press(kBack);
    await until(() => !JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inGame);
    assert.deepEqual(problems, []);
  });

  test('a reading of the controllers that goes wrong once does not end them', async () => {
    for (const fault of ['throws', 'not a list', 'a pad without buttons or axes']) {
      const marks = (await probe()).colourMarks;
      await page.evaluate((f) => { window.testFault = f; }, fault);
      await sleep(150);
      await page.evaluate(() => { delete window.testFault; });
      await press(kY);
      await until((m) => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).colourMarks !== m, marks)
        .catch(() => assert.fail(`${fault}: the controller is dead`));
    }
    assert.deepEqual(problems, []);
  });
});

describe('the colour marks asked for in the address', () => {
  test('?colour-marks turns them on; =0, =false and =off leave them off', async () => {
    const own = await serve(kSite);
    const browser = await launchBrowser();
    try {
      for (const [query, on] of [['?colour-marks', true], ['?colour-marks=1', true], ['?colour-marks=0', false],
                                 ['?colour-marks=false', false], ['?colour-marks=off', false]]) {
        const tab = await browser.browser.newPage();
        await tab.goto(own.url + query);
        await tab.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 20000 });
        await sleep(300);
        const state = await tab.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())));
        assert.equal(state.colourMarks, on, query);
        await tab.close();
      }
    } finally {
      await browser.close();
      await own.close();
    }
  });
});
