// Game controllers and the colour marks switch on the page. A controller's buttons and left
// stick reach the game as the keys that do the same (pelbo_page.js queues them), read from
// the Gamepad API on every frame while one is connected; controllers come and go as they are
// plugged in. The switch sends C, as the key does, and shows whether the game has the marks on.
'use strict';

(() => {
  const kLeft = PelboFacts.key('Left'), kUp = PelboFacts.key('Up'), kRight = PelboFacts.key('Right');
  const kDown = PelboFacts.key('Down'), kC = PelboFacts.key('C');
  // The standard mapping's buttons, each as the key it stands for (the game's controller map).
  const kButtonKeys = new Map(PelboFacts.pad.buttons.map(({ button, key }) => [button, key]));
  // A stick leans past this, and rests again within the smaller value: one step per lean.
  const { leanIn: kLeanIn, leanOut: kLeanOut } = PelboFacts.pad;

  const pads = new Map();  // gamepad index -> { pressed: Set of buttons, x, y }

  // ---- the switch ----
  // With a finger it is one of the page's controls, in their strip; with a mouse, a small
  // switch in the top right corner.
  const inStrip = matchMedia('(pointer: coarse)').matches && document.getElementById('controls');
  const button = document.createElement('button');
  button.id = 'colour-marks';
  button.type = 'button';
  button.tabIndex = -1;  // never the keyboard's focus: space and Enter belong to the game
  button.title = 'Mark every piece with the first letter of its colour (C)';
  if (inStrip) {
    button.className = 'page-control';
    button.append('Marks', Object.assign(document.createElement('span'), { className: 'state' }));
  } else {
    button.textContent = 'Colour marks';
    button.style.cssText = 'position:fixed;top:4px;right:4px;z-index:2;font:12px sans-serif;padding:2px 6px;' +
      'color:#ddd;background:rgba(0,0,0,0.6);border:1px solid #888;border-radius:4px;cursor:pointer;';
  }
  function show(game) {
    button.setAttribute('aria-pressed', String(game.colourMarks));
    if (inStrip) button.querySelector('.state').textContent = game.colourMarks ? 'on' : 'off';
    else button.style.borderColor = game.colourMarks ? '#ffd600' : '#888';
  }
  const switchMarks = () => PelboPage.pressKey(kC);
  // The press is the switch's alone: the game must not take it for a click on the board.
  for (const kind of ['pointerdown', 'mousedown']) {
    button.addEventListener(kind, (e) => { e.stopPropagation(); e.preventDefault(); });
  }
  button.addEventListener('click', (e) => { e.stopPropagation(); switchMarks(); });
  PelboPage.watchGame(show);
  (inStrip || document.body).appendChild(button);

  // ---- controllers ----

  function lean(value, was) {
    if (value >= kLeanIn) return 1;
    if (value <= -kLeanIn) return -1;
    return Math.abs(value) < kLeanOut ? 0 : was;
  }

  // The browser's controllers: a browser that forbids them (a permissions policy makes
  // getGamepads throw) or lists them oddly has none this frame.
  function connectedPads() {
    const list = navigator.getGamepads ? navigator.getGamepads() : [];
    if (list && typeof list[Symbol.iterator] !== 'function') throw new TypeError('getGamepads() gave no list');
    return Array.from(list ?? []).filter((pad) => pad && pad.connected);
  }

  function readPad(pad) {
    const buttons = Array.from(pad.buttons ?? []), axes = Array.from(pad.axes ?? []);
    let state = pads.get(pad.index);
    if (!state) {
      // Buttons already down when a controller arrives do not count as presses.
      state = { pressed: new Set(), x: 0, y: 0 };
      buttons.forEach((b, i) => { if (b?.pressed) state.pressed.add(i); });
      pads.set(pad.index, state);
    }
    for (const [index, code] of kButtonKeys) {
      const down = !!buttons[index]?.pressed;
      if (down && !state.pressed.has(index)) PelboPage.pressKey(code);
      if (down) state.pressed.add(index); else state.pressed.delete(index);
    }
    const x = lean(Number(axes[0]) || 0, state.x), y = lean(Number(axes[1]) || 0, state.y);
    if (x !== state.x && x !== 0) PelboPage.pressKey(x < 0 ? kLeft : kRight);
    if (y !== state.y && y !== 0) PelboPage.pressKey(y < 0 ? kUp : kDown);
    state.x = x;
    state.y = y;
  }

  let warned = false;
  function poll() {
    const seen = new Set();
    let failed = false;
    try {
      for (const pad of connectedPads()) {
        seen.add(pad.index);
        readPad(pad);
      }
    } catch (e) {
      // One frame's trouble does not end the controllers: the next frame reads them again.
      failed = true;
      if (!warned) console.warn('Pelbo Colors: the controllers cannot be read this time:', e);
      warned = true;
    }
    if (!failed) for (const index of [...pads.keys()]) if (!seen.has(index)) pads.delete(index);
    // No controller, no frame-by-frame work: polling starts again when one connects.
    polling = failed || seen.size > 0;
    if (polling) requestAnimationFrame(poll);
  }
  let polling = false;
  function startPolling() {
    if (polling) return;
    polling = true;
    requestAnimationFrame(poll);
  }
  window.addEventListener('gamepadconnected', startPolling);
  // A controller the browser already shows (one used on an earlier page) needs no new event.
  try {
    if (connectedPads().length) startPolling();
  } catch { /* none to be read now: a connection still starts the polling */ }
})();
