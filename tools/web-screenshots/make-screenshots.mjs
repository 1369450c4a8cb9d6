#!/usr/bin/env node
// The app's screenshots for an install sheet (manifest.webmanifest), made from the game
// itself: the built page (scripts/web) in headless chromium, a first stage dealt with a piece
// laid, on a phone held upright (narrow, 360 x 740 CSS pixels at density 2) and on a wide
// screen (600 x 400 at density 2). Writes assets/web/screenshot-narrow.png and
// screenshot-wide.png. The deal is random: run it again for another.
import { resolve } from 'node:path';

import { kRoot, kSite, launchBrowser } from '../../tests/web/browser.mjs';
import { placeBesideStartStone, waitForIntro, waitForStage } from '../../tests/web/game_page.mjs';
import { serve } from '../../tests/web/static_server.mjs';

const kShots = [
  ['narrow', { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
  ['wide', { width: 600, height: 400, deviceScaleFactor: 2, isMobile: false, hasTouch: false }],
];

const server = await serve(kSite);
const chromium = await launchBrowser();
try {
  for (const [name, viewport] of kShots) {
    // A context of its own: the page kept by the one before (left in play) is not resumed.
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(server.url);
    await waitForIntro(page);
    await page.keyboard.press('Space');
    await waitForStage(page);
    await page.evaluate(() => PelboPictures.idle());
    await new Promise((r) => setTimeout(r, 1500));  // the deal settles
    await placeBesideStartStone(page, (x, y) => (viewport.hasTouch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)));
    await new Promise((r) => setTimeout(r, 1000));
    // The game alone: the mouse's small colour marks switch is the page's, not the game's.
    if (!viewport.hasTouch) await page.$eval('#colour-marks', (b) => { b.style.display = 'none'; });
    const path = resolve(kRoot, 'assets/web', `screenshot-${name}.png`);
    await page.screenshot({ path });
    console.log(`screenshots: ${path}`);
    await context.close();
  }
} finally {
  await chromium.close();
  await server.close();
}
