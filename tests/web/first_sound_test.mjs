// No sound before the player's first key, click or touch, even where the browser would let
// the page play at once (an installed app may; here chromium's autoplay policy is off): the
// music player is made ahead, but stays silent until then. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { sleep, waitForIntro } from './game_page.mjs';
import { serve } from './static_server.mjs';

let server, chromium;
before(async () => {
  server = await serve(kSite);
  chromium = await launchBrowser(['--autoplay-policy=no-user-gesture-required']);
});
after(async () => {
  await chromium?.close();
  await server?.close();
});

test('silent until the first key, though the browser would allow sound at once', async () => {
  const page = await chromium.browser.newPage();
  try {
    await page.setViewport({ width: 1200, height: 800 });
    await page.goto(server.url);
    await waitForIntro(page);
    // The player is made ahead of the first key, and the intro's music asked for.
    await page.waitForFunction(() => PelboPage.music.state().ready && PelboPage.music.state().wanted, { timeout: 30000 });
    await sleep(1500);
    const before = await page.evaluate(() => PelboPage.music.state());
    assert.equal(before.context, 'suspended');
    assert.equal(before.progress, 0, 'not a block of music rendered');
    // The first key (S twice: sound off and on again) lets it play.
    await page.keyboard.press('KeyS');
    await page.keyboard.press('KeyS');
    await page.waitForFunction(() => PelboPage.music.state().context === 'running' && PelboPage.music.state().progress > 0,
                               { timeout: 8000 });
  } finally {
    await page.close();
  }
});
