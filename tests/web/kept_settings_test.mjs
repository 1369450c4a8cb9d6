// Settings and the stage reached kept in the page's storage from visit to visit: M, S, C
// and G come back after a reload; a stage reached is offered, Enter or the touch control
// "continue" starts there; a damaged or refused storage gives the defaults with one note on
// the console, and the game plays on. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { probe, seenGuide, waitForGame, waitForIntro } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kKey = 'pelbo-colors-settings';
const kPhone = {
  viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

let server, chromium;

// A page in a browser context of its own (a stage kept when another test's page closed in a
// game would come back in it), with the notes the game leaves on the console about its settings.
async function open({ phone = false, storage = null } = {}) {
  const page = await seenGuide(await (await chromium.browser.createBrowserContext()).newPage());
  const notes = [], problems = [];
  page.on('console', (m) => { if (/settings/.test(m.text())) notes.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  if (phone) await page.emulate(kPhone);
  if (storage !== null) {
    // Set before the page's scripts run, as an earlier visit would have left it.
    await page.evaluateOnNewDocument((key, text) => localStorage.setItem(key, text), kKey, storage);
  }
  await page.goto(server.url);
  await waitForIntro(page);
  await waitForGame(page, (s) => !s.inGame && s.inputReady);
  return { page, notes, problems };
}

describe('settings kept in the page', () => {
  before(async () => {
    server = await serve(kSite);
    chromium = await launchBrowser();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('M, S, C and G survive a revisit', async () => {
    const { page, notes, problems } = await open();
    const fresh = await probe(page);
    assert.deepEqual([fresh.musicOn, fresh.soundOn, fresh.colourMarks, fresh.gentleDeal], [true, true, false, false]);
    for (const key of ['KeyM', 'KeyS', 'KeyC', 'KeyG']) await page.keyboard.press(key);
    await waitForGame(page, (s) => !s.musicOn && !s.soundOn && s.colourMarks && s.gentleDeal);
    const kept = await page.evaluate((key) => localStorage.getItem(key), kKey);
    assert.match(kept, /^music off$/m);
    assert.match(kept, /^gentle-deal on$/m);

    await page.reload();
    await waitForIntro(page);
    await waitForGame(page, (s) => !s.inGame && s.inputReady);
    const back = await probe(page);
    assert.deepEqual([back.musicOn, back.soundOn, back.colourMarks, back.gentleDeal], [false, false, true, true]);
    assert.deepEqual(problems, []);
    assert.deepEqual(notes, [], 'nothing to say about settings that work');
    await page.close();
  });

  test('a stage reached is offered: Enter starts there, space at the first', async () => {
    const { page } = await open({ storage: 'pelbo-colors settings 1\nstage-reached 7\n' });
    assert.equal((await probe(page)).stageReached, 6);
    await page.keyboard.press('Enter');
    await waitForGame(page, (s) => s.inGame && s.inputReady && s.stageIndex === 6 && s.current[1] !== 0, 15000);
    await page.keyboard.press('Space');
    await waitForGame(page, (s) => s.inGame && s.inputReady && s.stageIndex === 0 && s.current[1] !== 0, 15000);
    await page.close();
  });

  test('on a phone the control "continue" shows the stage on the intro only, and starts there', async () => {
    const { page } = await open({ phone: true, storage: 'pelbo-colors settings 1\nstage-reached 4\n' });
    const control = () => page.$eval('#control-continue', (b) => ({ hidden: b.hidden, text: b.textContent }));
    assert.deepEqual(await control(), { hidden: false, text: 'Continuestage 4' });
    const box = await page.$eval('#control-continue', (b) => { const r = b.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; });
    await page.touchscreen.tap(box[0] + box[2] / 2, box[1] + box[3] / 2);
    await waitForGame(page, (s) => s.inGame && s.inputReady && s.stageIndex === 3 && s.current[1] !== 0, 15000);
    assert.equal((await control()).hidden, true, 'no offer during a game');
    await page.close();
  });

  test('damaged or refused storage: the defaults, one note, and the game plays on', async () => {
    for (const [what, setUp] of [
      ['damaged', { storage: 'music sometimes' }],
      ['refused', { storage: null, refuse: true }],
    ]) {
      const page = await seenGuide(await (await chromium.browser.createBrowserContext()).newPage());
      const notes = [], problems = [];
      page.on('console', (m) => { if (/settings/.test(m.text())) notes.push(m.text()); });
      page.on('pageerror', (e) => problems.push(e.message));
      await page.evaluateOnNewDocument((key, text, refuse) => {
        if (refuse) {
          // Storage switched off for the site: every use of it throws.
          for (const name of ['getItem', 'setItem']) {
            Storage.prototype[name] = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
          }
        } else {
          localStorage.setItem(key, text);
        }
      }, kKey, setUp.storage ?? '', !!setUp.refuse);
      await page.goto(server.url);
      await waitForIntro(page);
      await waitForGame(page, (s) => !s.inGame && s.inputReady);
      const state = await probe(page);
      assert.deepEqual([state.musicOn, state.soundOn, state.stageReached], [true, true, 0], what);
      await page.keyboard.press('KeyM');
      await page.keyboard.press('Space');
      await waitForGame(page, (s) => s.inGame && s.inputReady && !s.musicOn && s.current[1] !== 0, 15000);
      assert.equal(notes.length, 1, `${what}: ${notes.join(' | ')}`);
      assert.deepEqual(problems, [], what);
      await page.close();
    }
  });
});
