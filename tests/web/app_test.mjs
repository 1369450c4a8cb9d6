// The page as an app: installable, opens and plays with the network off after one visit
// (which keeps what it fetched and what the game needs to start) and keeps every file after
// the second, takes a new build on the next visit (and keeps the old one when the new one does not
// download whole), is silent while hidden, and comes back to the stage it was left on after
// the browser discards it (a screenshot of the stage come back goes to PELBO_SHOTS, by
// default build-web/shots). Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { cp, mkdir, mkdtemp, readFile, rename, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative, resolve, sep } from 'node:path';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import { kRoot, kSite, launchBrowser } from './browser.mjs';
import { placeBesideStartStone, probe, sleep, waitForGame, waitForIntro, waitForStage, seenGuide } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kStoredStage = 'pelbo-colors-stage';
const kShots = process.env.PELBO_SHOTS ?? resolve(kSite, '..', 'shots');

let chromium;
const problems = [];

// context: a browser context of its own (an empty cache: a first visit), else the default one;
// seen: where the page's errors go.
async function newPage(context = chromium.browser, seen = problems) {
  const page = await seenGuide(await context.newPage());
  page.on('console', (m) => { if (m.type() === 'error') seen.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => seen.push(`page: ${e.message}`));
  await page.setViewport({ width: 1301, height: 857 });
  return page;
}

// The page's caches: their names, and the files and bytes each keeps.
const cached = (page) => page.evaluate(async () => {
  const all = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    const entries = await cache.keys();
    let bytes = 0;
    for (const request of entries) bytes += (await (await cache.match(request)).arrayBuffer()).byteLength;
    all[name] = { files: entries.map((r) => new URL(r.url).pathname), bytes };
  }
  return all;
});

// The files the service worker lists, with whether the game needs each to start.
const listed = async (site) => JSON.parse((await readFile(join(site, 'service-worker.js'), 'utf8'))
  .match(/^const kFiles = (\[[^]*?\n\]);/m)[1]);

const activeWorker = (page) => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration?.active?.state === 'activated';
}, { timeout: 20000, polling: 200 });

describe('the page as an app', () => {
  let server;
  before(async () => {
    server = await serve(kSite);
    chromium = await launchBrowser();
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('the manifest is whole and the page installable', async () => {
    const page = await newPage();
    try {
      await page.goto(server.url);
      await waitForIntro(page);
      const manifest = JSON.parse(await readFile(join(kSite, 'manifest.webmanifest'), 'utf8'));
      assert.equal(manifest.name, 'Pelbo Colors');
      assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
      assert.equal(manifest.orientation, 'any', 'a phone plays upright as well');
      assert.ok(manifest.id && manifest.description);
      // A narrow and a wide screenshot for the install sheet, each of the size it claims.
      assert.deepEqual(manifest.screenshots.map((shot) => shot.form_factor).sort(), ['narrow', 'wide']);
      for (const shot of manifest.screenshots) {
        const size = await page.evaluate(async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return `${image.naturalWidth}x${image.naturalHeight}`;
        }, shot.src);
        assert.equal(size, shot.sizes, shot.src);
      }
      // Each icon is a PNG of the size it claims; one is maskable.
      for (const icon of manifest.icons) {
        const size = await page.evaluate(async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return `${image.naturalWidth}x${image.naturalHeight}`;
        }, icon.src);
        assert.equal(size, icon.sizes, icon.src);
      }
      assert.deepEqual(manifest.icons.map((i) => i.sizes + ' ' + i.purpose).sort(),
                       ['192x192 any', '512x512 any', '512x512 maskable']);
      const cdp = await page.createCDPSession();
      const { errors } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      await activeWorker(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('after one visit the page opens and plays with the network off; after two it keeps every file', async () => {
    const context = await chromium.browser.createBrowserContext();
    const seen = [];  // a file that cannot come offline is meant to fail here
    const page = await newPage(context, seen);
    page.on('console', (m) => { if (/cannot be fetched/.test(m.text())) seen.push(m.text()); });
    const offline = async (flag) => {
      server.unreachable(flag);
      await page.setOfflineMode(flag);
    };
    const playOffline = async () => {
      await offline(true);
      await page.reload();
      await waitForIntro(page);
      await page.keyboard.press('Space');
      await waitForStage(page);
      await page.waitForFunction(() => PelboPage.music.state().progress > 3, { timeout: 8000 });
      await page.keyboard.press('Escape');
      await waitForGame(page, (s) => !s.inGame);
      await offline(false);
    };
    // When the page registers its worker: what it fetched by then, the install finds.
    await page.evaluateOnNewDocument(() => {
      const register = ServiceWorkerContainer.prototype.register;
      ServiceWorkerContainer.prototype.register = function (...args) {
        window.pelboRegistered ??= performance.now();
        return register.apply(this, args);
      };
    });
    try {
      await page.goto(server.url);
      await waitForIntro(page);
      await activeWorker(page);
      const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => entry.responseEnd < window.pelboRegistered)
        .map((entry) => new URL(entry.name)).filter((url) => url.origin === location.origin).map((url) => url.pathname));
      assert.ok(fetched.some((path) => path.startsWith('/pictures/')), `${fetched}`);
      const files = await listed(kSite);
      const first = await cached(page);
      const names = Object.keys(first);
      assert.equal(names.length, 1);
      const kept = new Set(first[names[0]].files);
      const missing = (urls) => urls.map((url) => (url === './' ? '/' : `/${url}`)).filter((path) => !kept.has(path));
      assert.deepEqual(missing(files.filter((file) => file.start).map((file) => file.url)), [], 'what the game needs to start');
      assert.ok(files.some((file) => !file.start), 'some files wait for the second visit');
      assert.deepEqual(fetched.filter((path) => !kept.has(path) && path !== '/service-worker.js'), [], 'what the page fetched');
      console.log(`a first visit keeps ${kept.size} of ${files.length} addresses, ${first[names[0]].bytes} bytes`);
      await playOffline();
      // Offline, a backdrop pair fetched from the network but not kept yet still comes (from the
      // browser's cache, as a later stage's pair fetched after the install does); a
      // backdrop never fetched comes as one that is kept; a file never fetched (the music
      // player's licence) does not come.
      const twin = (path) => path.replace(/picBack(B?)(\d+)/, (_, veiled, pair) => `picBack${veiled ? '' : 'B'}${pair}`);
      const backdrops = missing(files.map((file) => file.url).filter((url) => /^pictures\/picBack\d/.test(url)));
      const later = [backdrops[0], backdrops.find((path) => path !== backdrops[0] && path !== twin(backdrops[0])),
                     ...missing(['libopenmpt.worklet.LICENSE'])];
      assert.equal(later.filter(Boolean).length, 3, `${later}`);
      const fetchedLater = await page.evaluate((urls) => Promise.all(urls.map((url) => fetch(url).then((r) => r.arrayBuffer())))
        .then(([b]) => b.byteLength), [later[0], twin(later[0])]);
      await offline(true);
      await page.reload();
      await waitForIntro(page);
      const sizes = await page.evaluate((urls) => Promise.all(urls.map((url) => fetch(url).then(
        (r) => r.arrayBuffer().then((b) => b.byteLength), () => 0))), later);
      const { size: neverFetched } = await stat(join(kSite, later[1]));
      assert.equal(sizes[0], fetchedLater, `${later[0]}`);
      assert.ok(sizes[1] > 0 && sizes[1] !== neverFetched, `${later[1]}: ${sizes[1]} bytes`);
      assert.equal(sizes[2], 0, `${later[2]}`);
      await offline(false);

      // The second visit completes the offline copy in the background.
      await page.reload();
      await waitForIntro(page);
      await page.waitForFunction(async (name, count) => (await (await caches.open(name)).keys()).length === count,
                                 { timeout: 30000, polling: 200 }, names[0], files.length);
      const { readdir } = await import('node:fs/promises');
      const site = (await readdir(kSite, { recursive: true, withFileTypes: true }))
        .filter((entry) => entry.isFile())
        .map((entry) => relative(kSite, join(entry.parentPath ?? entry.path, entry.name)).split(sep).join('/'))
        .filter((f) => f !== 'service-worker.js' && !/\.(gz|br)$/.test(f));
      const second = await cached(page);
      assert.deepEqual(Object.keys(second), names, 'the same version');
      assert.deepEqual(second[names[0]].files.filter((f) => f !== '/').map((f) => f.slice(1)).sort(), site.sort(),
                       'every file of the page');
      await playOffline();
      assert.deepEqual(seen.filter((problem) => !/Failed to load resource/.test(problem)), []);
    } finally {
      await offline(false);
      await context.close();
    }
  });

  test('a new build is taken on the next visit, only once it has downloaded whole', async () => {
    // A site of its own, changed between visits as a new build would be.
    const folder = await mkdtemp(join(tmpdir(), 'pelbo-site-'));
    const own = await serve(folder);
    let page = await newPage();
    const makeWorker = () => execFileSync(process.execPath, [resolve(kRoot, 'src/platform/web/make_service_worker.mjs'), folder]);
    try {
      // Without the precompressed twins, which would otherwise stand for the files changed below.
      await cp(kSite, folder, { recursive: true, filter: (file) => !/\.(br|gz)$/.test(file) });
      await page.goto(own.url);
      await waitForIntro(page);
      await activeWorker(page);
      const [first] = Object.keys(await cached(page));

      // A build whose files do not all arrive (the changed one, which no cache holds): the old
      // version stays in charge, whole.
      await writeFile(join(folder, 'pelbo_controls.js'), `${await readFile(join(kSite, 'pelbo_controls.js'), 'utf8')}\n// 2\n`);
      makeWorker();
      await rename(join(folder, 'pelbo_controls.js'), join(folder, 'pelbo_controls.js.away'));
      await page.reload();
      await waitForIntro(page);
      // The new worker tries and fails: asked to try now, it is given up (redundant) once its
      // install has failed and dropped what it had kept.
      await page.evaluate(() => new Promise((resolve, reject) => {
        setTimeout(() => reject(new Error('no new worker was tried')), 20000);
        navigator.serviceWorker.getRegistration().then((registration) => {
          const watch = (worker) => worker?.addEventListener('statechange', () => {
            if (worker.state === 'redundant') resolve();
          });
          watch(registration.installing);
          registration.addEventListener('updatefound', () => watch(registration.installing));
          registration.update().catch(() => {});
        });
      }));
      assert.deepEqual(Object.keys(await cached(page)), [first]);
      await page.setOfflineMode(true);
      await page.reload();
      await waitForIntro(page);
      await page.setOfflineMode(false);

      // The same build, whole: it waits while a page of the old one is open...
      await rename(join(folder, 'pelbo_controls.js.away'), join(folder, 'pelbo_controls.js'));
      await page.reload();
      await waitForIntro(page);
      await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed',
                                 { timeout: 20000, polling: 200 });
      assert.ok(Object.keys(await cached(page)).includes(first), 'the running page keeps its files');
      assert.doesNotMatch(await page.evaluate(() => fetch('pelbo_controls.js').then((r) => r.text())), /\/\/ 2\n$/);
      // ...the intro says it is ready, and a game goes on undisturbed by it...
      await page.waitForSelector('#update', { visible: true, timeout: 5000 });
      await page.keyboard.press('Space');
      await waitForStage(page);
      assert.equal(await page.$eval('#update', (note) => note.hidden), true, 'no note over a game');
      await placeBesideStartStone(page, (x, y) => page.mouse.click(x, y));
      await sleep(1000);
      assert.equal((await probe(page)).inGame, true, 'the game went on');
      // ...and is taken at the next visit at the latest, the old cache gone.
      await page.close();
      page = await newPage();
      await page.goto(own.url);
      await waitForIntro(page);
      await page.waitForFunction(async (first) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== first;
      }, { timeout: 20000, polling: 200 }, first);
      await page.reload();
      await waitForIntro(page);
      assert.match(await page.evaluate(() => fetch('pelbo_controls.js').then((r) => r.text())), /\/\/ 2\n$/);
    } finally {
      await page.setOfflineMode(false);
      await page.close();
      await own.close();
      await rm(folder, { recursive: true, force: true });
    }
  });

  test('hidden, the page is silent; back in view, the music goes on', async () => {
    const page = await newPage();
    const other = await seenGuide(await chromium.browser.newPage());
    await page.bringToFront();
    try {
      await page.goto(server.url);
      await waitForIntro(page);
      await page.keyboard.press('KeyS');  // any key lets sound start
      await page.keyboard.press('KeyS');
      await page.waitForFunction(() => PelboPage.music.state().progress > 3, { timeout: 8000 });

      await other.bringToFront();
      await page.waitForFunction(() => document.hidden && PelboPage.audioState() === 'suspended', { timeout: 3000 });
      const hidden = (await page.evaluate(() => PelboPage.music.state())).progress;
      await sleep(800);
      assert.equal((await page.evaluate(() => PelboPage.music.state())).progress, hidden, 'no music while hidden');

      await page.bringToFront();
      await page.waitForFunction((p) => PelboPage.audioState() === 'running' && PelboPage.music.state().progress > p + 2,
                                 { timeout: 5000 }, hidden);
    } finally {
      await other.close();
      await page.close();
    }
  });

  test('a page discarded while the player thinks comes back to its stage and board', async () => {
    let page = await newPage();
    const other = await seenGuide(await chromium.browser.newPage());
    await page.bringToFront();
    try {
      await page.goto(server.url);
      await waitForIntro(page);
      await page.keyboard.press('Space');
      await waitForStage(page);
      await placeBesideStartStone(page, (x, y) => page.mouse.click(x, y));
      await sleep(800);
      await page.keyboard.press('KeyM');  // the settings come back too
      await waitForGame(page, (s) => !s.musicOn);
      const left = await probe(page);
      assert.equal(left.board.flat().filter(([, hue]) => hue !== 0).length, 2);

      // In view, nothing is kept; hidden, the stage is.
      assert.equal(await page.evaluate((k) => localStorage.getItem(k), kStoredStage), null);
      await other.bringToFront();
      await page.waitForFunction((k) => localStorage.getItem(k) !== null, { timeout: 3000 }, kStoredStage);
      await page.close();

      page = await newPage();
      await page.bringToFront();
      await page.goto(server.url);
      await waitForIntro(page);
      const back = await probe(page);
      assert.equal(back.inGame, true);
      assert.equal(back.inputReady, true);
      for (const field of ['board', 'current', 'next', 'musicOn', 'soundOn']) assert.deepEqual(back[field], left[field], field);
      await mkdir(kShots, { recursive: true });
      await page.screenshot({ path: `${kShots}/resumed-1301x857.png` });
      // The player goes on: a click places the piece in hand.
      await placeBesideStartStone(page, (x, y) => page.mouse.click(x, y));
      // Back in the intro, a hidden page keeps nothing.
      await page.keyboard.press('Escape');
      await waitForGame(page, (s) => !s.inGame);
      await other.bringToFront();
      await sleep(300);
      assert.equal(await page.evaluate((k) => localStorage.getItem(k), kStoredStage), null);
      assert.deepEqual(problems, []);
    } finally {
      await other.close();
      await page.close();
    }
  });

  test('hidden while an action runs, the stage is kept at once; back, it is set up again', async () => {
    let page = await newPage();
    const other = await chromium.browser.newPage();
    await page.bringToFront();
    try {
      await page.goto(server.url);
      await waitForIntro(page);
      await page.keyboard.press('Space');
      await waitForGame(page, (s) => s.inGame && !s.inputReady);  // the stage's reveal runs
      await other.bringToFront();
      // Kept as the page is hidden, in the same turn: whenever the page is first seen hidden
      // (a busy machine may take its time), the stage is stored already, while the reveal
      // would still run for seconds.
      const kept = await page.waitForFunction((k) => document.hidden && (localStorage.getItem(k) ?? 'nothing kept'),
                                              { timeout: 20000, polling: 20 }, kStoredStage);
      const stored = await kept.jsonValue();
      assert.notEqual(stored, 'nothing kept', 'hidden during the reveal, the stage was not kept at once');
      assert.match(JSON.parse(stored).record, /^PelboColors-stage /);
      await page.close();

      page = await newPage();
      await page.bringToFront();
      await page.goto(server.url);
      await waitForIntro(page);
      await waitForStage(page);
      assert.deepEqual(problems, []);
    } finally {
      await other.close();
      await page.close();
    }
  });

  test('one stage is kept for all tabs: a tab on the intro never erases it', async () => {
    // A context of its own: a stage kept by an earlier test's page would come back in it.
    const context = await chromium.browser.createBrowserContext();
    const playing = await newPage(context);
    const intro = await newPage(context);
    const other = await context.newPage();
    try {
      await intro.bringToFront();
      await intro.goto(server.url);
      await waitForIntro(intro);
      // The intro's tab has started its program (and so looked for a kept stage) before it
      // goes to the background, where a busy machine could hold its start back.
      await intro.waitForFunction(() => typeof Module === 'object' && typeof Module._pelbo_test_probe === 'function' &&
                                        JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())).inputReady,
                                  { timeout: 20000, polling: 50 });
      await playing.bringToFront();
      await playing.goto(server.url);
      await waitForIntro(playing);
      await playing.keyboard.press('Space');
      await waitForStage(playing);
      const left = await probe(playing);
      await intro.bringToFront();  // the game's tab hidden: its stage is kept
      await intro.waitForFunction((k) => localStorage.getItem(k) !== null, { timeout: 3000 }, kStoredStage);
      await other.bringToFront();
      await sleep(200);
      await intro.bringToFront();  // back in view, the tab on the intro leaves it be
      await sleep(300);
      const stored = await intro.evaluate((k) => localStorage.getItem(k), kStoredStage);
      assert.notEqual(stored, null, 'still kept');
      await playing.close();
      const back = await newPage(context);
      await back.bringToFront();
      await back.goto(server.url);
      await waitForIntro(back);
      await waitForStage(back);
      assert.deepEqual((await probe(back)).board, left.board);
      await back.close();
    } finally {
      await other.close();
      await intro.close();
      if (!playing.isClosed()) await playing.close();
      await context.close();
    }
  });

  test('a kept stage whose pictures are slow comes back, and space does not replace it', async () => {
    const slow = await serve(kSite, {}, { pace: (url) => (/\/pictures\/(picBack|sprSymbol)/.test(url) ? { latency: 2500, bytesPerSecond: 1e6 } : null) });
    const context = await chromium.browser.createBrowserContext();
    const page = await newPage(context);
    const version = execFileSync('sed', ['-n', 's/^project(PelboColors VERSION \\([0-9.]*\\).*/\\1/p',
                                         resolve(kRoot, 'CMakeLists.txt')]).toString().trim();
    const board = ' 0 0 0'.repeat(27) + ' 3 2 1' + ' 0 0 0'.repeat(36);
    try {
      await page.goto(slow.url);
      await waitForIntro(page);
      await page.evaluate((k, v) => localStorage.setItem(k, v), kStoredStage, JSON.stringify({
        saved: Date.now(), record: `PelboColors-stage ${version} 9 0 3 -1 -1 1 2 3 1 0 0 0 0 0 0${board} end` }));
      // Every picture from the slow network again, none from the browser's cache.
      const cdp = await page.createCDPSession();
      await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
      await page.reload();
      await waitForIntro(page);
      await page.keyboard.press('Space');
      await sleep(200);
      await page.keyboard.press('Space');
      await waitForGame(page, (s) => s.inGame && s.inputReady, 20000);
      await sleep(500);
      const state = await probe(page);
      assert.deepEqual(state.current, [1, 2], 'the kept pieces in hand');
      assert.deepEqual(state.board[3][3], [3, 2], 'the kept board');
      assert.equal(state.board.flat().filter(([, hue]) => hue !== 0).length, 1);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      await slow.close();
    }
  });

  test('the offline copy serves a backdrop pair whole and only this build\'s files', async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await newPage(context, []);
    const site = await readFile(join(kSite, 'pictures/picBack5.jpg'));
    let foreign = false;  // the server hands over another build's picBack7.jpg
    const own = await serve(kSite, {}, { answer: (p) => (foreign && p === '/pictures/picBack7.jpg' ? { type: 'image/jpeg', body: site } : null) });
    const size = async (name) => (await stat(join(kSite, 'pictures', name))).size;
    try {
      await page.goto(own.url);
      await waitForIntro(page);
      await activeWorker(page);
      await page.reload();
      await waitForIntro(page);
      // A copy broken off half way: pair 8's veiled half kept, its plain half not.
      const name = (await page.evaluate(() => caches.keys()))[0];
      await page.evaluate(async (name) => {
        const cache = await caches.open(name);
        await cache.delete('pictures/picBack8.jpg');
        await cache.put('pictures/picBackB8.jpg', await fetch('pictures/picBackB8.jpg', { cache: 'no-store' }));
      }, name);
      foreign = true;
      await page.evaluate(async (name) => (await caches.open(name)).delete('pictures/picBack7.jpg'), name);
      const got = await page.evaluate(() => fetch('pictures/picBack7.jpg', { cache: 'no-store' }).then((r) => r.arrayBuffer(), () => null)
        .then((b) => b?.byteLength ?? 0));
      assert.notEqual(got, site.length, 'another build\'s file is not passed on');
      // Nothing of pair 8's plain half in the browser's cache either.
      await (await page.createCDPSession()).send('Network.clearBrowserCache');
      own.unreachable(true);
      await page.setOfflineMode(true);
      const pair = await page.evaluate(() => Promise.all(['pictures/picBackB8.jpg', 'pictures/picBack8.jpg']
        .map((url) => fetch(url, { cache: 'no-store' }).then((r) => r.arrayBuffer()).then((b) => b.byteLength))));
      const pairs = [];
      for (let i = 0; i < 10; i++) pairs.push([await size(`picBackB${i}.jpg`), await size(`picBack${i}.jpg`)]);
      assert.ok(pairs.some(([veiled, plain]) => veiled === pair[0] && plain === pair[1]), `${pair}: halves of one pair`);
    } finally {
      own.unreachable(false);
      await page.setOfflineMode(false);
      await context.close();
      await own.close();
    }
  });

  test('a stored stage that is damaged, old or from another version gives the intro', async () => {
    const record = (version) => `PelboColors-stage ${version} 9 0 3 -1 -1 1 2 3 1 0 0 0 0 0 0` + ' 0 0 0'.repeat(64) + ' end';
    const version = execFileSync('sed', ['-n', 's/^project(PelboColors VERSION \\([0-9.]*\\).*/\\1/p',
                                         resolve(kRoot, 'CMakeLists.txt')]).toString().trim();
    const cases = [
      ['not JSON', 'garbage{'],
      ['a cut record', JSON.stringify({ saved: Date.now(), record: record(version).slice(0, 60) })],
      ['values out of range', JSON.stringify({ saved: Date.now(), record: record(version).replace(' 9 0 3 ', ' 9 12 3 ') })],
      ['older than a day', JSON.stringify({ saved: Date.now() - 25 * 3600 * 1000, record: record(version) })],
      ['dated in the future', JSON.stringify({ saved: Date.now() + 48 * 3600 * 1000, record: record(version) })],
      ['another version', JSON.stringify({ saved: Date.now(), record: record('1.0.0.1') })],
    ];
    // The record itself is good: it is taken as it is.
    const page = await newPage();
    const notes = [];
    page.on('console', (m) => { if (/stored stage/.test(m.text())) notes.push(m.text()); });
    try {
      await page.goto(server.url);
      await waitForIntro(page);
      await page.evaluate((k, v) => localStorage.setItem(k, v), kStoredStage,
                          JSON.stringify({ saved: Date.now(), record: record(version) }));
      await page.reload();
      await waitForIntro(page);
      assert.equal((await probe(page)).inGame, true, 'a good record resumes');
      assert.deepEqual(notes, []);
      await page.keyboard.press('Escape');
      await waitForGame(page, (s) => !s.inGame);

      for (const [name, stored] of cases) {
        notes.length = 0;
        await page.evaluate((k, v) => localStorage.setItem(k, v), kStoredStage, stored);
        await page.reload();
        await waitForIntro(page);
        await sleep(200);
        assert.equal((await probe(page)).inGame, false, name);
        assert.equal(notes.length, 1, `${name}: ${notes}`);
        assert.equal(await page.evaluate((k) => localStorage.getItem(k), kStoredStage), null, `${name}: dropped`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
});
