// How the web page loads, in headless chromium: the intro shown from the page's own
// picture before the program runs and replaced by the program's identical frame; every
// picture the game holds equal to its source file pixel for pixel; the first stage's
// backdrop pair fetched while the intro shows; a picture that does not come at first
// waited for, with a note, and the game going on once it comes; precompressed twins that
// are their files; from a key or tap while the game waits for its files, a sign of the bytes
// coming. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { kRoot, kSite, launchBrowser } from './browser.mjs';
import { serve } from './static_server.mjs';
import { seenGuide, sleep } from './game_page.mjs';

const kPictures = join(kRoot, 'assets/pictures');
let server, chromium;

// A page whose requests pass through hold(url): a promise that lets the request go on when
// it resolves (true) or fails it (false). Sources of the pictures are served under source/.
async function openPage(hold = () => true) {
  // A context of its own: no service worker or cache of an earlier page answers for the network.
  const context = await chromium.browser.createBrowserContext();
  const page = await seenGuide(await context.newPage());
  page.once('close', () => context.close().catch(() => {}));
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  const requests = [];
  page.on('requestfinished', (r) => requests.push(new URL(r.url()).pathname));
  await page.setRequestInterception(true);
  page.on('request', async (r) => {
    const path = new URL(r.url()).pathname;
    if (path.startsWith('/source/')) {
      r.respond({ status: 200, contentType: 'image/png', body: await readFile(join(kPictures, path.slice(8))) });
    } else if (await hold(path)) {
      r.continue();
    } else {
      r.abort('connectionfailed');
    }
  });
  await page.setViewport({ width: 1280, height: 860 });
  return { page, problems, requests };
}

// The largest channel difference between the canvas and a source picture, over a rectangle.
const canvasAgainstSource = (page, file, x, y, w, h) => page.evaluate(async (file, x, y, w, h) => {
  const picture = new Image();
  picture.src = `source/${file}`;
  await picture.decode();
  const scratch = Object.assign(document.createElement('canvas'), { width: picture.width, height: picture.height });
  scratch.getContext('2d').drawImage(picture, 0, 0);
  const want = scratch.getContext('2d').getImageData(x, y, w, h).data;
  await PelboPage.presented();
  const got = document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data;
  let worst = 0;
  for (let i = 0; i < want.length; i++) worst = Math.max(worst, Math.abs(want[i] - got[i]));
  return worst;
}, file, x, y, w, h);

const inGameDealt = () => {
  const state = JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe()));
  return state.inGame && state.current[1] !== 0;
};

describe('the web page loads', () => {
  before(async () => {
    server = await serve(kSite);
    chromium = await launchBrowser();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('the page shows the intro from its own picture before the program has come; the program\'s first frame takes its place unchanged', async () => {
    let release;
    const program = new Promise((resolve) => { release = resolve; });
    const { page, problems } = await openPage((path) => (path.endsWith('.wasm') ? program : true));
    const box = (id) => page.evaluate((id) => {
      const r = document.getElementById(id)?.getBoundingClientRect();
      return r && { x: r.x, y: r.y, width: r.width, height: r.height };
    }, id);
    try {
      await page.goto(server.url);
      await page.waitForFunction(() => typeof PelboLoader === 'object' && PelboLoader.introShown > 0, { timeout: 15000 });
      assert.equal(await page.evaluate(() => PelboPage.firstFrame), 0, 'the program has not run');
      // Placed as the program places its canvas: twice its size, centred in 1280 x 860.
      const placed = await box('intro');
      assert.deepEqual(placed, { x: 40, y: 30, width: 1200, height: 800 });
      // All but the scroll band, which scrolls once the program runs.
      const clip = { ...placed, height: placed.height * 375 / 400 };
      const before = await page.screenshot({ clip });
      release(true);
      await page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
      assert.equal(await box('intro'), undefined, 'the page\'s picture is gone');
      assert.deepEqual(await box('screen'), placed);
      assert.equal(await canvasAgainstSource(page, 'picIntro.png', 0, 0, 600, 375), 0);
      assert.ok(Buffer.compare(await page.screenshot({ clip }), before) === 0, 'the screen looks the same');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('the intro is painted before any script has come; the scripts and the program are asked for once the intro\'s bytes are in', async () => {
    const held = (release) => new Promise((resolve) => { release.go = () => resolve(true); });
    // First load: every script held back.
    const scripts = {};
    const scriptsHeld = held(scripts);
    const first = await openPage((path) => (path.endsWith('.js') ? scriptsHeld : true));
    try {
      // The page is not loaded while its scripts are missing.
      const loaded = first.page.goto(server.url);
      // Polled at each frame the page draws: a script that held back drawing would time out.
      await first.page.waitForFunction(() => document.getElementById('intro').complete, { polling: 'raf', timeout: 10000 });
      assert.equal(await first.page.evaluate(() => typeof PelboPage), 'undefined', 'no script has run');
      scripts.go();
      await loaded;
      await first.page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
    } finally {
      await first.page.close();
    }
    // Second load: the intro's bytes held back.
    const asked = [];
    const intro = {};
    const introHeld = held(intro);
    const second = await openPage((path) => {
      asked.push(path);
      return path === '/pictures/picIntro.webp' ? introHeld : true;
    });
    try {
      await second.page.goto(server.url, { waitUntil: 'domcontentloaded' });
      await new Promise((resolve) => setTimeout(resolve, 500));
      const program = ['/pelbo-colors.js', '/pelbo-colors.wasm', '/PelboColors.snd'];
      assert.deepEqual(asked.filter((p) => p.endsWith('.js') || program.includes(p)), [],
                       'nothing of the program, not even the page\'s scripts, before the intro');
      intro.go();
      await second.page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
      assert.deepEqual(program.filter((p) => !asked.includes(p)), [], 'the program once the intro is in');
      assert.deepEqual(second.problems, []);
    } finally {
      await second.page.close();
    }
  });

  test('every picture the game holds is its source, pixel for pixel; the stage\'s backdrops came ahead of the key', async () => {
    const { page, problems, requests } = await openPage();
    try {
      await page.goto(server.url);
      await page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
      // The game asks for the stage's backdrops just after its first frame: once it has, and
      // every picture asked for by then is in, the key comes.
      for (let i = 0; i < 100 && !requests.some((r) => r.startsWith('/pictures/picBack')); i++) {
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      await page.evaluate(() => PelboPictures.idle());
      const fetchedBeforeKey = [...requests];
      await page.keyboard.press('Space');
      await page.waitForFunction(inGameDealt, { timeout: 15000 });
      const backdrop = await page.evaluate(() => Module._pelbo_test_backdrop());
      for (const file of [`picBack${backdrop}.jpg`, `picBackB${backdrop}.jpg`]) {
        assert.ok(fetchedBeforeKey.includes(`/pictures/${file}`), `${file} fetched before the key`);
        // The game decodes the very file the desktop carries, with the same decoder.
        assert.deepEqual(await readFile(join(kSite, 'pictures', file)), await readFile(join(kPictures, file)));
      }
      // [the probe's number, index, source file, first mask row (masks are snapped to pure
      // black and white when decoded, as on the desktop) or -1]
      const pictures = [[0, 0, 'picIntro.png', -1], [1, 0, 'picPlayground.png', -1], [2, 0, 'sprHit.png', 36],
                        ...Array.from({ length: 9 }, (_, i) => [3, i, `sprSymbolSet${i}.png`, i === 0 ? 0 : -1])];
      for (const [which, index, file, maskRows] of pictures) {
        const worst = await page.evaluate(async (which, index, file, maskRows) => {
          const at = Module._pelbo_test_picture(which, index);
          if (!at) return `${file} is not held`;
          const [w, h] = [Module._pelbo_test_picture_size(0), Module._pelbo_test_picture_size(1)];
          const picture = new Image();
          picture.src = `source/${file}`;
          await picture.decode();
          if (picture.width !== w || picture.height !== h) return `${file} is ${w} x ${h} in the game`;
          const scratch = Object.assign(document.createElement('canvas'), { width: w, height: h });
          scratch.getContext('2d').drawImage(picture, 0, 0);
          const want = scratch.getContext('2d').getImageData(0, 0, w, h).data;
          const held = Module.HEAPU32.subarray(at >> 2, (at >> 2) + w * h);
          let worst = 0;
          for (let i = 0; i < w * h; i++) {
            let [r, g, b] = [want[4 * i], want[4 * i + 1], want[4 * i + 2]];
            if (maskRows >= 0 && Math.floor(i / w) >= maskRows) r = g = b = r + g + b >= 384 ? 255 : 0;
            const p = held[i];
            worst = Math.max(worst, Math.abs(((p >> 16) & 255) - r), Math.abs(((p >> 8) & 255) - g), Math.abs((p & 255) - b));
          }
          return worst;
        }, which, index, file, maskRows);
        assert.equal(worst, 0, `${file}`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('a picture that does not come at first is waited for with a note, and the stage starts once it comes', async () => {
    let failures = 0;
    const { page, problems } = await openPage((path) => {
      if (path !== '/pictures/picPlayground.webp' || failures >= 2) return true;
      failures++;
      return false;
    });
    try {
      await page.goto(server.url);
      await page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
      await page.waitForSelector('#network-trouble', { timeout: 5000 });
      await page.keyboard.press('Space');
      await page.waitForFunction(inGameDealt, { timeout: 20000 });
      assert.equal(await page.$('#network-trouble'), null, 'the note is gone');
      assert.equal(failures, 2);
      // The failed requests are the browser's own complaints; nothing else went wrong.
      assert.deepEqual(problems.filter((p) => !p.includes('ERR_CONNECTION_FAILED')), []);
    } finally {
      await page.close();
    }
  });

  test('a key while the stage\'s pictures are coming shows the progress sign in its own event; it counts the bytes and goes when the stage shows', async () => {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const { page, problems } = await openPage((path) => (/^\/pictures\/picBack/.test(path) ? released.then(() => true) : true));
    try {
      await page.goto(server.url);
      await page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 15000 });
      await page.evaluate(() => {
        const sign = document.getElementById('progress');
        window.seen = { counts: [] };
        // After the page's own handler, in the same event.
        addEventListener('keydown', () => { window.seen.inEvent ??= !sign.hidden; });
        new MutationObserver(() => window.seen.counts.push(sign.querySelector('.count').textContent))
          .observe(sign, { subtree: true, childList: true, characterData: true });
      });
      await page.keyboard.press('Space');
      assert.equal(await page.evaluate(() => window.seen.inEvent), true, 'the sign shows in the key\'s own event');
      await sleep(300);
      assert.equal(await page.evaluate(inGameDealt), false, 'the stage waits for its pictures');
      release();
      await page.waitForFunction(inGameDealt, { timeout: 20000 });
      assert.equal(await page.$eval('#progress', (p) => p.hidden), true, 'the sign is gone');
      const counts = await page.evaluate(() => window.seen.counts);
      assert.ok(new Set(counts).size > 1, `the count moved with the bytes: ${counts}`);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('each precompressed twin is its file, compressed', async () => {
    const names = await readdir(kSite, { recursive: true });
    const twins = names.filter((n) => /\.(br|gz)$/.test(n));
    assert.ok(twins.some((n) => n === 'pelbo-colors.wasm.br') && twins.some((n) => n === 'index.html.gz'));
    for (const twin of twins) {
      const packed = await readFile(join(kSite, twin));
      const unpacked = twin.endsWith('.br') ? brotliDecompressSync(packed) : gunzipSync(packed);
      assert.deepEqual(unpacked, await readFile(join(kSite, twin.slice(0, -3))), twin);
    }
  });
});
