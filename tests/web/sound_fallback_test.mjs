// The page where sound is missing or limited: every key and click still reaches the game,
// the first key acts, and the music plays wherever the browser offers a way.
// - no Web Audio at all (switched off by policy or an extension): the game plays silent;
// - only the prefixed webkitAudioContext (older browsers): sound as usual through it;
// - served over plain http from a host that is not localhost: not a secure context, so no
//   audio worklet; the music plays through a script processor on the page's thread.
// Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { pageSpot, placeBesideStartStone, probe, sleep, waitForGame, waitForIntro, waitForStage, seenGuide } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kHost = 'pelbo-box.test';  // a LAN name, mapped to the test server on 127.0.0.1

const kCases = [
  {
    name: 'no Web Audio: the game plays silent',
    prepare: () => { delete window.AudioContext; delete window.webkitAudioContext; },
    sound: false,
  },
  {
    name: 'only the prefixed webkitAudioContext: sound through it',
    prepare: () => { window.webkitAudioContext = window.AudioContext; delete window.AudioContext; },
    sound: true,
  },
  {
    name: 'a page that is not a secure context: the music without an audio worklet',
    host: kHost,
    sound: true,
    insecure: true,
  },
];

const musicState = (page) => page.evaluate(() => PelboPage.music.state());

let server, chromium;

describe('sound missing or limited', () => {
  before(async () => {
    server = await serve(kSite);
    chromium = await launchBrowser([`--host-resolver-rules=MAP ${kHost} 127.0.0.1`]);
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  for (const c of kCases) {
    test(c.name, async () => {
      const page = await seenGuide(await chromium.browser.newPage());
      const problems = [], notes = [];
      page.on('console', (m) => {
        if (m.type() === 'error') problems.push(`console: ${m.text()}`);
        else if (m.text().startsWith('Pelbo Colors:')) notes.push(m.text());
      });
      page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
      try {
        await page.setViewport({ width: 1301, height: 857 });
        if (c.prepare) await page.evaluateOnNewDocument(c.prepare);
        const url = c.host ? server.url.replace('127.0.0.1', c.host) : server.url;
        await page.goto(url);
        await waitForIntro(page);
        assert.equal(await page.evaluate(() => isSecureContext), !c.insecure);

        // The very first key starts a stage.
        await page.keyboard.press('Space');
        await waitForGame(page, (s) => s.inGame, 2000);
        await waitForStage(page);

        // A click places the piece in hand beside the start stone.
        const { before: held, after: placed, cell } = await placeBesideStartStone(page, (x, y) => page.mouse.click(x, y));
        assert.deepEqual(placed.board[cell.row][cell.col], held.current);
        await sleep(800);  // the next piece slides in

        // M and S keep toggling.
        for (const [key, field] of [['KeyM', 'musicOn'], ['KeyS', 'soundOn']]) {
          await page.keyboard.press(key);
          await waitForGame(page, new Function('s', `return !s.${field}`), 2000);
          await page.keyboard.press(key);
          await waitForGame(page, new Function('s', `return s.${field}`), 2000);
        }
        // Escape goes back to the intro.
        await page.keyboard.press('Escape');
        await waitForGame(page, (s) => !s.inGame, 2000);

        const music = await musicState(page);
        if (c.sound) {
          await page.waitForFunction(() => PelboPage.music.state().progress > 3, { timeout: 8000 });
          assert.equal((await musicState(page)).context, 'running');
          assert.ok(await page.evaluate(() => PelboPage.effectsStarted) > 0, 'an effect was heard');
        } else {
          assert.equal(music.context, 'none');
          assert.equal(music.ready, false);
          assert.equal(await page.evaluate(() => PelboPage.effectsStarted), 0);
          assert.equal(notes.filter((n) => /Web Audio/.test(n)).length, 1, notes.join('\n'));
        }
        if (c.insecure) {
          assert.ok(notes.some((n) => /secure origin/.test(n)), notes.join('\n'));
          // M stops the script-processor music too: its reports stop.
          await page.keyboard.press('KeyM');
          await sleep(400);
          const off = (await musicState(page)).progress;
          await sleep(500);
          assert.equal((await musicState(page)).progress, off, 'no music renders after M');
          await page.keyboard.press('KeyM');
          await page.waitForFunction((p) => PelboPage.music.state().progress > p + 2, { timeout: 5000 }, off);
        }
        assert.deepEqual(problems, []);
      } finally {
        await page.close();
      }
    });
  }
});
