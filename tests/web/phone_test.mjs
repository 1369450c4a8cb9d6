// The page on phones and tablets, emulated in chromium (touch, mobile, dense screens): the
// intro whole, a game upright laid out in parts with a board a finger can play and targets
// at least 44 CSS pixels, nothing inside the screen's safe areas, nothing off the screen or
// on top of anything else; the whole game played by touch, through the page's own controls
// where there are no keys, which act on a completed tap and ask before a game is thrown away.
// Screenshots of each device go to PELBO_SHOTS (build-web/shots by default) for a person to
// look at. Build the page first (scripts/web).
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { kSite, launchBrowser } from './browser.mjs';
import { cellBesideStartStone, pageSpot, probe, sleep, waitForGame, waitForIntro, waitForStage, seenGuide } from './game_page.mjs';
import { serve } from './static_server.mjs';

const kShots = process.env.PELBO_SHOTS ?? resolve(kSite, '..', 'shots');
const kTarget = 44;  // CSS pixels: the least a finger hits surely

// Each device and the least board cell (CSS pixels) it must show in a game: the goals for
// phones upright, and elsewhere the size the page gave before phones had a lay-out of their own.
const kDevices = [
  { name: 'phone-320x568', width: 320, height: 568, ratio: 2, touch: true, cell: 38 },
  { name: 'phone-360x740', width: 360, height: 740, ratio: 3, touch: true, cell: 44 },
  { name: 'phone-390x844', width: 390, height: 844, ratio: 3, touch: true, cell: 44 },
  { name: 'phone-412x915', width: 412, height: 915, ratio: 2.625, touch: true, cell: 44 },
  { name: 'phone-844x390', width: 844, height: 390, ratio: 3, touch: true, cell: 46.8 },
  { name: 'phone-480x320', width: 480, height: 320, ratio: 2, touch: true, cell: 33.2 },
  { name: 'tablet-768x1024', width: 768, height: 1024, ratio: 2, touch: true, cell: 61.4 },
  { name: 'tablet-1024x768', width: 1024, height: 768, ratio: 2, touch: true, cell: 72 },
  { name: 'desktop-1280x800', width: 1280, height: 800, ratio: 1, touch: false, cell: 96 },
];
// Insets of a phone with a notch and a home bar, upright and on its side.
const kInsetsUpright = { top: 47, bottom: 34, left: 0, right: 0 };
const kInsetsOnItsSide = { top: 0, bottom: 21, left: 47, right: 47 };

const emulation = (d) => ({
  viewport: { width: d.width, height: d.height, deviceScaleFactor: d.ratio, isMobile: d.touch, hasTouch: d.touch,
              isLandscape: d.width > d.height },
  userAgent: d.touch
    ? 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36'
    : 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
});

// Everything the page shows, in CSS pixels: the views of the image (with the scale of each),
// the visible controls and the hint; the board cell; the page's scroll size.
const shown = (page) => page.evaluate(() => {
  const r = devicePixelRatio;
  const box = (e) => { const b = e.getBoundingClientRect(); return { left: b.left, top: b.top, right: b.right, bottom: b.bottom }; };
  const views = PelboLayout.views().map((v) => ({
    name: v.name, scale: v.width / v.w / r,
    left: v.left / r, top: v.top / r, right: (v.left + v.width) / r, bottom: (v.top + v.height) / r }));
  const controls = [...document.querySelectorAll('.page-control')].filter((b) => b.offsetParent !== null)
    .map((b) => ({ name: b.id, ...box(b) }));
  const hint = document.getElementById('hint');
  // The controls folded behind More, shown or not.
  const folded = [...document.querySelectorAll('#control-menu .page-control')].filter((b) => !b.hidden).map((b) => b.id);
  return { views, controls, folded, hint: hint.hidden ? null : { name: 'hint', ...box(hint) }, cell: PelboLayout.cell(),
           scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight };
});

// The parts of a tall lay-out a finger taps, by view: the image pixels of the target in it
// (the current piece's slot, the buttons: the inside of each rectangle without its edges).
const kTargets = { hand: [46, 46], reset: [96, 34], quit: [72, 34] };

// Checks the lay-out: on the screen and out of its safe-area insets, nothing on top of
// anything else, every target a finger's size.
function checkLayOut(s, device, insets, where) {
  const safe = { left: insets.left, top: insets.top, right: device.width - insets.right, bottom: device.height - insets.bottom };
  assert.ok(s.scrollWidth <= device.width && s.scrollHeight <= device.height, `${where}: nothing wider or taller than the screen`);
  const all = [...s.views, ...s.controls, ...(s.hint ? [s.hint] : [])];
  for (const b of all) {
    assert.ok(b.left >= safe.left - 0.5 && b.top >= safe.top - 0.5 && b.right <= safe.right + 0.5 && b.bottom <= safe.bottom + 0.5,
              `${where}: ${b.name} (${[b.left, b.top, b.right, b.bottom].map(Math.round)}) lies in the safe area ${JSON.stringify(safe)}`);
  }
  const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
  const solid = [...s.views, ...s.controls];  // the hint may lie over the picture, never over a control
  for (let i = 0; i < all.length; ++i) {
    for (let j = i + 1; j < all.length; ++j) {
      if (all[i].name === 'hint' && !all[j].name.startsWith('control') && all[j].name !== 'colour-marks') continue;
      if (all[j].name === 'hint' && !all[i].name.startsWith('control') && all[i].name !== 'colour-marks') continue;
      assert.ok(apart(all[i], all[j]), `${where}: ${all[i].name} and ${all[j].name} overlap`);
    }
  }
  assert.ok(solid.length > 0);
  for (const c of s.controls) {
    assert.ok(c.right - c.left >= kTarget && c.bottom - c.top >= kTarget, `${where}: ${c.name} is a finger's size`);
  }
  for (const v of s.views) {
    const target = kTargets[v.name];
    if (target) assert.ok(Math.min(...target) * v.scale >= kTarget - 0.01, `${where}: ${v.name}'s target is ${Math.min(...target) * v.scale} px`);
  }
}

let server, chromium;
const problems = [];

// A page in a browser context of its own: no stage kept by another test's page comes back.
async function openOn(device, insets = null) {
  const page = await seenGuide(await (await chromium.browser.createBrowserContext()).newPage());
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`${device.name}: console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`${device.name}: page: ${e.message}`));
  await page.emulate(emulation(device));
  if (insets) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  }
  await page.goto(server.url);
  await waitForIntro(page);
  return page;
}

async function startGame(page, device) {
  if (device.touch) {
    const spot = await pageSpot(page, 300, 250);
    await page.touchscreen.tap(spot.x, spot.y);
  } else {
    await page.keyboard.press('Space');
  }
  await waitForStage(page);
  await page.evaluate(() => PelboPictures.idle());
  await sleep(300);
}

const controlState = (page, id) => page.$eval(`#${id}`, (b) => [b.getAttribute('aria-pressed'), b.disabled, b.textContent]);
async function controlSpot(page, id) {
  const box = await page.$eval(`#${id}`, (b) => { const r = b.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  return { x: box[0] + box[2] / 2, y: box[1] + box[3] / 2 };
}
// A control folded behind More is reached through it.
async function tapControl(page, id) {
  if (await page.$eval(`#${id}`, (b) => b.closest('#control-menu')?.hidden ?? false)) {
    const more = await controlSpot(page, 'control-more');
    await page.touchscreen.tap(more.x, more.y);
    await page.waitForFunction(() => !document.getElementById('control-menu').hidden, { timeout: 5000 });
  }
  const spot = await controlSpot(page, id);
  await page.touchscreen.tap(spot.x, spot.y);
}

// A game stands still long enough to be tapped: the deal has settled.
async function settled(page) {
  let held = await probe(page);
  for (let seen = null; JSON.stringify(held) !== seen; held = await probe(page)) {
    seen = JSON.stringify(held);
    await sleep(300);
  }
  return held;
}

describe('phones and tablets', () => {
  before(async () => {
    await mkdir(kShots, { recursive: true });
    server = await serve(kSite);
    chromium = await launchBrowser();
  });

  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  for (const device of kDevices) {
    test(`${device.name}: the intro whole, a game with cells of ${device.cell} px or more, targets a finger's size`, async () => {
      const page = await openOn(device);
      try {
        const intro = await shown(page);
        assert.deepEqual(intro.views.map((v) => v.name), ['whole']);
        // New game, intro, guide, music, sound, full screen, and the colour marks' and
        // vibration's switches (continue shows only once a stage past the first is reached),
        // in one line: where they do not fit, the last fold behind More.
        const more = intro.controls.some((c) => c.name === 'control-more');
        assert.equal(intro.controls.length - (more ? 1 : 0) + intro.folded.length, device.touch ? 8 : 0, JSON.stringify(intro));
        assert.equal(more, intro.folded.length > 0, 'More shows exactly when controls are folded');
        if (device.touch) {
          const line = (side) => new Set(intro.controls.map((c) => Math.round(c[side]))).size === 1;
          assert.ok(line('top') || line('left'), 'the controls in one line');
        }
        assert.equal(!!intro.hint, device.touch, 'the page tells a finger to tap');
        if (device.touch) {
          assert.match(await page.$eval('#hint', (h) => h.textContent), /^Tap/);
          // Each control's spoken name is its visible text.
          for (const c of await page.$$eval('.page-control', (all) => all.map((b) => [b.getAttribute('aria-label'), b.textContent]))) {
            assert.deepEqual(c, [null, c[1]]);
          }
        }
        checkLayOut(intro, device, { left: 0, top: 0, right: 0, bottom: 0 }, 'intro');
        await page.screenshot({ path: `${kShots}/${device.name}-intro.png` });

        await startGame(page, device);
        const game = await shown(page);
        checkLayOut(game, device, { left: 0, top: 0, right: 0, bottom: 0 }, 'game');
        assert.ok(game.cell >= device.cell - 0.05, `board cell ${game.cell} px, at least ${device.cell}`);
        if (device.height > device.width && device.width < 600) {
          assert.deepEqual(game.views.map((v) => v.name), ['board', 'stage', 'hand', 'bin', 'reset', 'quit']);
        }
        console.log(`${device.name}: board cell ${game.cell.toFixed(2)} CSS px (${game.views.length} views)`);
        await page.screenshot({ path: `${kShots}/${device.name}-game.png` });
      } finally {
        await page.close();
      }
    });
  }

  test('nothing lies in the safe areas, upright or on its side, on the intro and in a game', async () => {
    for (const [device, insets] of [[kDevices[2], kInsetsUpright], [kDevices[4], kInsetsOnItsSide]]) {
      const page = await openOn(device, insets);
      try {
        checkLayOut(await shown(page), device, insets, `${device.name} intro`);
        await startGame(page, device);
        const game = await shown(page);
        checkLayOut(game, device, insets, `${device.name} game`);
        await page.screenshot({ path: `${kShots}/${device.name}-insets.png` });
      } finally {
        await page.close();
      }
    }
  });

  test('a phone upright plays by touch: a tap starts, a tap places, the controls switch and go back', async () => {
    const device = kDevices[1];
    const page = await openOn(device);
    try {
      await page.evaluate(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
      });
      // The intro's link opens the home page (at the finger's release, as browsers allow).
      let spot = await pageSpot(page, 300, 57);
      await page.touchscreen.tap(spot.x, spot.y);
      await sleep(300);
      assert.deepEqual(await page.evaluate(() => window.opened), [['https://www.pelbocolors.org/', '_blank', 'noopener']]);
      assert.equal((await probe(page)).inGame, false, 'a tap on the link starts no game');

      // A tap anywhere else on the intro starts a game, at once and once.
      await startGame(page, device);
      assert.equal((await probe(page)).board.flat().filter(([, hue]) => hue !== 0).length, 1, 'only the start stone');
      assert.deepEqual((await controlState(page, 'control-intro')).slice(0, 2), [null, false], 'Intro is offered in a game');

      // A tap on a cell beside the start stone, in the board's own view, places the piece in hand there.
      const held = await settled(page);
      const cell = cellBesideStartStone(held);
      spot = await pageSpot(page, cell.x, cell.y);
      await page.touchscreen.tap(spot.x, spot.y);
      // The piece lands at once; the next comes into hand once it has slid there.
      await waitForGame(page, new Function('s', `return s.board[${cell.row}][${cell.col}][1] !== 0 && ` +
                                                `s.current.join() === '${held.next.join()}'`), 3000);
      const placed = await probe(page);
      assert.deepEqual(placed.board[cell.row][cell.col], held.current);
      assert.deepEqual(placed.current, held.next, 'one tap, one piece');
      // A tap on the piece in hand, in the panel's view below the board, throws it into the bin.
      const next = await settled(page);
      spot = await pageSpot(page, 457 + 24, 121 + 24);
      await page.touchscreen.tap(spot.x, spot.y);
      await waitForGame(page, new Function('s', `return s.current.join() === '${next.next.join()}'`), 3000);
      await sleep(800);
      await page.screenshot({ path: `${kShots}/${device.name}-playing.png` });

      // Music and sound switch off and on, and show it.
      for (const [id, field] of [['control-music', 'musicOn'], ['control-sound', 'soundOn']]) {
        await tapControl(page, id);
        await waitForGame(page, new Function('s', `return !s.${field}`), 2000);
        await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-pressed') === 'false', {}, id);
        await tapControl(page, id);
        await waitForGame(page, new Function('s', `return s.${field}`), 2000);
        await page.waitForFunction((id) => document.getElementById(id).getAttribute('aria-pressed') === 'true', {}, id);
      }
      // Intro goes back to the intro, once asked twice (a piece lies on the board); there it
      // is not offered (Escape there would end the game).
      await tapControl(page, 'control-intro');
      await tapControl(page, 'control-intro');
      await waitForGame(page, (s) => !s.inGame, 2000);
      await page.waitForFunction(() => document.getElementById('control-intro').disabled);
      await tapControl(page, 'control-intro');
      await sleep(300);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('ended')).display), 'none');
      // New game starts a game from the intro at once.
      await tapControl(page, 'control-play');
      await waitForGame(page, (s) => s.inGame, 1000);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('on the narrowest phone the controls that do not fit fold behind More, which shows them a finger\'s size', async () => {
    const device = kDevices[0];
    const page = await openOn(device);
    try {
      await startGame(page, device);
      const game = await shown(page);
      assert.ok(game.folded.includes('vibration'), JSON.stringify(game.folded));
      assert.equal(await page.$eval('#control-menu', (m) => m.hidden), true, 'folded until asked');
      await tapControl(page, 'control-more');
      await page.waitForFunction(() => !document.getElementById('control-menu').hidden, { timeout: 5000 });
      const open = await shown(page);
      const menu = open.controls.filter((c) => game.folded.includes(c.name));
      assert.deepEqual(menu.map((c) => c.name), game.folded);
      for (const c of menu) {
        assert.ok(c.right - c.left >= kTarget && c.bottom - c.top >= kTarget, `${c.name} is a finger's size`);
        assert.ok(c.left >= 0 && c.top >= 0 && c.right <= device.width && c.bottom <= device.height, `${c.name} is on the screen`);
      }
      // A control chosen there acts, and the menu closes.
      await tapControl(page, 'vibration');
      await waitForGame(page, (s) => !s.vibrationOn, 5000);
      await page.waitForFunction(() => document.getElementById('control-menu').hidden, { timeout: 5000 });
      await page.screenshot({ path: `${kShots}/${device.name}-game-folded.png` });
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('a control acts only on a tap released on it, never on a swipe that starts there', async () => {
    const page = await openOn(kDevices[0]);
    try {
      const spot = await controlSpot(page, 'control-music');
      // A thumb that lands on Music and swipes up off it.
      const touch = await page.touchscreen.touchStart(spot.x, spot.y);
      await touch.move(spot.x, spot.y - 40);
      await touch.move(spot.x, spot.y - 120);
      await touch.end();
      await sleep(400);
      assert.equal((await probe(page)).musicOn, true, 'the swipe did not switch the music');
      assert.equal((await probe(page)).inGame, false, 'nor start a game');
      await tapControl(page, 'control-music');
      await waitForGame(page, (s) => !s.musicOn, 2000);
    } finally {
      await page.close();
    }
  });

  test('in a stage-3 game, New game and Intro ask once before they throw the game away', async () => {
    const device = kDevices[1];
    let page = await openOn(device);
    try {
      // A stage-3 game: a first stage, kept as a hidden page keeps it, with its stage moved on.
      await startGame(page, device);
      await settled(page);
      await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
      await page.waitForFunction(() => localStorage.getItem('pelbo-colors-stage') !== null, { timeout: 3000 });
      const context = page.browserContext();
      await page.close();  // leaving keeps the stage again: the change comes after, from another page
      page = await context.newPage();
      await page.emulate(emulation(device));
      await page.goto(`${server.url}manifest.webmanifest`);
      await page.evaluate(() => {
        const kept = JSON.parse(localStorage.getItem('pelbo-colors-stage'));
        const fields = kept.record.split(' ');
        fields[3] = '2';  // the stage index: the third stage
        localStorage.setItem('pelbo-colors-stage', JSON.stringify({ saved: Date.now(), record: fields.join(' ') }));
      });
      await page.goto(server.url);
      await waitForIntro(page);
      await waitForGame(page, (s) => s.inGame && s.inputReady);
      await page.waitForFunction(() => PelboPage.game.progress);
      const before = await probe(page);

      for (const id of ['control-play', 'control-intro']) {
        const words = (await controlState(page, id))[2];
        await tapControl(page, id);
        await page.waitForFunction((id) => /Tap again/.test(document.getElementById(id).textContent), { timeout: 3000 }, id);
        await sleep(500);
        assert.deepEqual((await probe(page)).board, before.board, `one tap on ${id} left the game as it was`);
        // Unanswered, the question goes after three seconds.
        await page.waitForFunction((id, words) => document.getElementById(id).textContent === words,
                                   { timeout: 5000 }, id, words);
        await tapControl(page, id);
        await sleep(500);
        assert.deepEqual((await probe(page)).board, before.board, `a tap after the question went asks again (${id})`);
      }
      // Asked and answered: Intro goes back to the intro.
      await tapControl(page, 'control-intro');
      await waitForGame(page, (s) => !s.inGame, 2000);
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });

  test('full screen on request, and back', async () => {
    const device = kDevices[5];
    const page = await openOn(device);
    try {
      const before = (await shown(page)).views;
      await tapControl(page, 'control-full');
      await page.waitForFunction(() => !!document.fullscreenElement, { timeout: 3000 });
      assert.deepEqual((await controlState(page, 'control-full')).slice(0, 2), ['true', false]);
      await tapControl(page, 'control-full');
      await page.waitForFunction(() => !document.fullscreenElement, { timeout: 3000 });
      assert.deepEqual((await controlState(page, 'control-full')).slice(0, 2), ['false', false]);
      assert.deepEqual((await shown(page)).views, before, 'the picture is back where it was');
    } finally {
      await page.close();
    }
  });
});
