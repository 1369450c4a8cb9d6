// The page's pictures when the network hands over something else: a host's HTML page in a
// picture's place, a file cut short, a picture of another size. Never fatal: the page fetches
// it again past the caches, then gives it up; a lost backdrop pair gives way to another, a
// stage that cannot be shown leaves for the intro, which works on, with the page's message.
// Also: a wait for a picture takes Escape, and a page in a folder named /100%/ plays.
// Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { seenGuide, sleep, waitForGame, waitForIntro, waitForStage } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kPortal = Buffer.from('<!DOCTYPE html><html><body><form>Sign in to the network</form></body></html>');

let chromium;
before(async () => { chromium = await launchBrowser(); });
after(async () => { await chromium?.close(); });

// A page of its own, on a server that answers by answer(path, count) (count: how often that
// path was asked for, this time included; null serves the file); resolves to
// { page, problems, asked, close }.
async function open(answer, { path = '/', mounts, pace } = {}) {
  const asked = new Map();
  const server = await serve(kSite, mounts, {
    pace,
    answer: (p) => {
      asked.set(p, (asked.get(p) ?? 0) + 1);
      return answer?.(p, asked.get(p)) ?? null;
    },
  });
  const context = await chromium.browser.createBrowserContext();
  const page = await seenGuide(await context.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  await page.setViewport({ width: 1300, height: 860 });
  await page.goto(new URL(path, server.url).href);
  await waitForIntro(page);
  return { page, problems, asked, close: async () => { await context.close(); await server.close(); } };
}

describe('pictures that are not what they should be', () => {
  test('a stage whose pictures cannot be had leaves for the intro, which works on, and the page says why', async () => {
    const other = await readFile(join(kSite, 'pictures/sprSymbolSet1.webp'));
    for (const [what, answer] of [
      ['every backdrop a sign-in page', (p) => (/^\/pictures\/picBack/.test(p) ? { body: kPortal } : null)],
      ['the hit strip of another size', (p) => (p === '/pictures/sprHit.webp' ? { type: 'image/webp', body: other } : null)],
    ]) {
      const { page, problems, asked, close } = await open(answer);
      try {
        await page.keyboard.press('Space');
        await page.waitForSelector('#picture-trouble', { visible: true, timeout: 20000 })
          .catch(async () => assert.fail(`${what}: no note; ${await page.evaluate(() => document.body.innerText)}`));
        await waitForGame(page, (s) => !s.inGame && s.inputReady, 20000);
        const again = [...asked].filter(([p, n]) => /^\/pictures\//.test(p) && n >= 2);
        assert.ok(again.length > 0, `${what}: fetched again`);
        assert.deepEqual(problems, [], what);
        // The intro works on: Escape ends the game as it does.
        await page.keyboard.press('Escape');
        await page.waitForSelector('#ended', { visible: true, timeout: 5000 });
      } finally {
        await close();
      }
    }
  });

  test('a backdrop cut short on its way is fetched again past the caches and the stage plays', async () => {
    const { page, problems, asked, close } = await open((p, count) => {
      if (!/^\/pictures\/picBack/.test(p) || count > 1) return null;
      return { type: 'image/jpeg', body: Buffer.alloc(3000, 0xff) };
    });
    try {
      await page.keyboard.press('Space');
      await waitForStage(page);
      const shown = await page.evaluate(() => Module._pelbo_test_backdrop());
      assert.ok(asked.get(`/pictures/picBackB${shown}.jpg`) >= 2 || asked.get(`/pictures/picBack${shown}.jpg`) >= 2);
      assert.equal(await page.$('#picture-trouble'), null);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('a wait for pictures listens', () => {
  test('Escape leaves a stage whose pictures are slow to come at once', async () => {
    const { page, problems, close } = await open(null, {
      pace: (url) => (/\/pictures\/picBack/.test(url) ? { latency: 6000, bytesPerSecond: 1e6 } : null),
    });
    try {
      await page.keyboard.press('Space');
      await waitForGame(page, (s) => s.inGame);
      await sleep(300);
      const waiting = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())));
      assert.equal(waiting.inputReady, false, 'the stage waits for its backdrops');
      const pressed = Date.now();
      await page.keyboard.press('Escape');
      await waitForGame(page, (s) => !s.inGame, 3000);
      assert.ok(Date.now() - pressed < 3000);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});

describe('a page in a folder whose name holds a %', () => {
  test('/100%/ opens and plays', async () => {
    const { page, problems, close } = await open(null, { path: '/100%/', mounts: { '/100%/': kSite } });
    try {
      await page.keyboard.press('Space');
      await waitForStage(page);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
});
