// The page and the program agree: the shipped page carries none of the tests' probes (the
// tests' page does), both carry the game's facts (PelboFacts) inline, and every key of the
// game's table, typed as a browser types it, reaches the game with the code the facts give
// and does what the game does with it. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { kShippedSite, kSite, launchBrowser } from './browser.mjs';
import { cellBesideStartStone, probe, seenGuide, waitForGame, waitForIntro, waitForStage } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kProbes = ['pelbo_test_probe', 'pelbo_test_picture', 'pelbo_test_picture_size', 'pelbo_test_backdrop'];

// The program's exports, as the browser would see them, without running it.
const wasmExports = async (site) => WebAssembly.Module.exports(
  new WebAssembly.Module(await readFile(join(site, 'pelbo-colors.wasm')))).map((e) => e.name);

describe('the page and the program agree', () => {
  test('the shipped page has no test probes, the tests\' page has them, and both the game\'s facts', async () => {
    const shipped = await wasmExports(kShippedSite), tested = await wasmExports(kSite);
    for (const name of ['pelbo_step', 'pelbo_stage_record']) {
      assert.ok(shipped.includes(name) && tested.includes(name), `${name} is exported by both`);
    }
    for (const name of kProbes) {
      assert.ok(!shipped.includes(name), `the shipped program exports no ${name}`);
      assert.ok(tested.includes(name), `the tests' program exports ${name}`);
      assert.ok(!(await readFile(join(kShippedSite, 'pelbo-colors.js'), 'utf8')).includes(name),
                `the shipped glue names no ${name}`);
    }
    for (const site of [kShippedSite, kSite]) {
      const html = await readFile(join(site, 'index.html'), 'utf8');
      // Inline, before the lay-out script that reads it at once.
      assert.ok(html.indexOf('const PelboFacts') >= 0, `${site}: the facts are in index.html`);
      assert.ok(html.indexOf('const PelboFacts') < html.indexOf('const PelboLayout'), `${site}: before the lay-out`);
      assert.ok(!html.includes('<!-- pelbo_facts.js -->'), `${site}: the marker is replaced`);
    }
  });

  describe('every key of the game\'s table', () => {
    let server, chromium, page;
    const problems = [];
    before(async () => {
      server = await serve(kSite);
      chromium = await launchBrowser();
      page = await seenGuide(await chromium.browser.newPage());
      page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
      page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
      // Every key code the page hands the program, in order.
      await page.evaluateOnNewDocument(() => {
        window.keysTaken = [];
        const watch = setInterval(() => {
          if (typeof PelboPage !== 'object') return;
          clearInterval(watch);
          const take = PelboPage.takeEvent;
          PelboPage.takeEvent = () => {
            const e = take();
            if (e && e.kind === PelboFacts.events.key) window.keysTaken.push(e.key);
            return e;
          };
        }, 1);
      });
      await page.setViewport({ width: 1200, height: 800 });
      await page.goto(server.url);
      await waitForIntro(page);
    });
    after(async () => {
      await chromium?.close();
      await server?.close();
    });

    const facts = () => page.evaluate(() => ({ keys: PelboFacts.keys, keyOther: PelboFacts.keyOther }));
    const ready = () => waitForGame(page, (s) => s.inputReady);
    // Types the browser's key; resolves once the program has taken the code `code`.
    async function type(key, code) {
      const taken = await page.evaluate(() => window.keysTaken.length);
      await page.keyboard.press(key);
      await page.waitForFunction((n, c) => window.keysTaken.slice(n).includes(c), { timeout: 5000 }, taken, code);
    }
    // Switches: the key turns the probe's field over, and back.
    const switchKey = (field) => async (key, code) => {
      for (let turn = 0; turn < 2; ++turn) {
        const was = (await probe(page))[field];
        await type(key, code);
        await waitForGame(page, new Function('s', `return s.${field} === ${!was}`));
      }
    };
    const guideKey = async (key, code, { keyOther }) => {
      await type(key, code);
      await waitForGame(page, (s) => s.guideOpen);
      // Any other key closes it.
      await type('KeyZ', keyOther);
      await waitForGame(page, (s) => !s.guideOpen);
    };
    // A cursor key after the first (which shows the cursor) moves it a cell that way.
    const cursorKey = (dc, dr) => async (key, code) => {
      let s = await probe(page);
      if (!s.cursor[2]) {
        await type(key, code);
        s = await waitForGame(page, (t) => t.cursor[2]).then(() => probe(page));
      }
      const [col, row] = s.cursor;
      const to = [Math.min(Math.max(col + dc, 0), 7), Math.min(Math.max(row + dr, 0), 7)];
      assert.ok(to[0] !== col || to[1] !== row, 'the test starts away from the edge it moves to');
      await type(key, code);
      await waitForGame(page, new Function('s', `return s.cursor[0] === ${to[0]} && s.cursor[1] === ${to[1]}`));
    };

    // The browser's key for each of the game's keys (by its name in the game's table), and
    // what it does, in the order they are typed: on the intro, then in a game.
    const kCases = [
      ['M', 'KeyM', switchKey('musicOn')],
      ['S', 'KeyS', switchKey('soundOn')],
      ['C', 'KeyC', switchKey('colourMarks')],
      ['V', 'KeyV', switchKey('vibrationOn')],
      ['G', 'KeyG', switchKey('gentleDeal')],
      ['H', 'KeyH', guideKey],
      ['F1', 'F1', guideKey],
      ['Space', 'Space', async (key, code) => {
        await type(key, code);
        await waitForStage(page);
      }],
      ['Right', 'ArrowRight', cursorKey(1, 0)],
      ['Left', 'ArrowLeft', cursorKey(-1, 0)],
      ['Down', 'ArrowDown', cursorKey(0, 1)],
      ['Up', 'ArrowUp', cursorKey(0, -1)],
      // Enter lays the piece on the cursor's cell: the cursor is moved beside the start stone first.
      ['Return', 'Enter', async (key, code, known) => {
        const cell = cellBesideStartStone(await probe(page));
        for (;;) {
          const [col, row] = (await probe(page)).cursor;
          if (col === cell.col && row === cell.row) break;
          const [name, arrow] = col < cell.col ? ['Right', 'ArrowRight'] : col > cell.col ? ['Left', 'ArrowLeft']
            : row < cell.row ? ['Down', 'ArrowDown'] : ['Up', 'ArrowUp'];
          await type(arrow, known.keys[name]);
          await waitForGame(page, new Function('s', `return s.cursor[0] !== ${col} || s.cursor[1] !== ${row}`));
        }
        await type(key, code);
        await waitForGame(page, new Function('s', `return s.board[${cell.row}][${cell.col}][1] !== 0`));
      }],
      // X sets the piece in hand aside: the next one comes into hand.
      ['X', 'KeyX', async (key, code) => {
        await ready();
        const { next } = await probe(page);
        await type(key, code);
        await waitForGame(page, new Function('s', `return s.inputReady && s.current[0] === ${next[0]} && s.current[1] === ${next[1]}`));
      }],
      // R is RESET: the stage again from its start, the start stone alone on the board.
      ['R', 'KeyR', async (key, code) => {
        await ready();
        await type(key, code);
        await waitForGame(page, (s) => s.inputReady && s.current[1] !== 0 &&
                                       s.board.flat().filter(([, hue]) => hue !== 0).length === 1);
      }],
      // Q is QUIT, Escape back: both to the intro.
      ['Q', 'KeyQ', async (key, code) => {
        await ready();
        await type(key, code);
        await waitForGame(page, (s) => !s.inGame);
      }],
      ['Escape', 'Escape', async (key, code, known) => {
        await type('Space', known.keys.Space);
        await waitForStage(page);
        await type(key, code);
        await waitForGame(page, (s) => !s.inGame);
      }],
    ];

    test('the page\'s facts name exactly the keys this test types', async () => {
      assert.deepEqual(Object.keys((await facts()).keys).sort(), kCases.map(([name]) => name).sort());
    });

    for (const [name, key, act] of kCases) {
      test(`${name} (the browser's ${key}) reaches the game and acts`, async () => {
        const known = await facts();
        await ready();
        await act(key, known.keys[name], known);
      });
    }

    test('the page reported no error', () => assert.deepEqual(problems, []));
  });
});
