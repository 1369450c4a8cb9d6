// What the player feels on the page: the game asks for a short vibration of the phone (a
// refusal, a lighter one on a placement) and a rumble of the controllers (a refusal); the
// browser gives them where it can (navigator.vibrate, a gamepad's vibration actuator). The
// Vibration switch, beside the Colour marks switch, sends V, as the key does, and shows
// whether the game has vibration on.
'use strict';

(() => {
  const kV = PelboFacts.key('V');

  PelboPage.vibrate = (ms) => {
    // Some browsers have no vibration, and some refuse it until the page has been touched.
    if (typeof navigator.vibrate === 'function') {
      try { navigator.vibrate(ms); } catch { /* refused: the mark on the screen is enough */ }
    }
  };
  PelboPage.rumble = (ms) => {
    for (const pad of (navigator.getGamepads ? navigator.getGamepads() : [])) {
      const actuator = pad?.vibrationActuator;
      if (!actuator || typeof actuator.playEffect !== 'function') continue;
      actuator.playEffect('dual-rumble', { duration: ms, strongMagnitude: 0.4, weakMagnitude: 0.7 }).catch(() => {});
    }
  };

  // ---- the switch, made as the Colour marks switch is (pelbo_gamepad.js) ----
  const marks = document.getElementById('colour-marks');
  const inStrip = marks?.classList.contains('page-control');
  const button = document.createElement('button');
  button.id = 'vibration';
  button.type = 'button';
  button.tabIndex = -1;  // never the keyboard's focus: space and Enter belong to the game
  button.title = 'Vibration on a refusal and a placement, and the controller\'s rumble (V)';
  if (inStrip) {
    button.className = 'page-control';
    // Its words are its spoken name too ("Vibrate on"), with aria-pressed for its state.
    button.append('Vibrate ', Object.assign(document.createElement('span'), { className: 'state' }));
  } else {
    button.textContent = 'Vibration';
    button.style.cssText = 'position:fixed;top:4px;z-index:2;font:12px sans-serif;padding:2px 6px;' +
      'color:#ddd;background:rgba(0,0,0,0.6);border:1px solid #888;border-radius:4px;cursor:pointer;';
  }
  function show(game) {
    button.setAttribute('aria-pressed', String(game.vibrationOn));
    if (inStrip) button.querySelector('.state').textContent = game.vibrationOn ? 'on' : 'off';
    else button.style.borderColor = game.vibrationOn ? '#ffd600' : '#888';
  }
  // The press is the switch's alone: the game must not take it for a click on the board.
  for (const kind of ['pointerdown', 'mousedown']) {
    button.addEventListener(kind, (e) => { e.stopPropagation(); e.preventDefault(); });
  }
  button.addEventListener('click', (e) => { e.stopPropagation(); PelboPage.pressKey(kV); });
  PelboPage.watchGame(show);
  if (marks) {
    marks.after(button);
  } else {
    document.body.appendChild(button);
  }
  // Beside the Colour marks switch in the top right corner, to its left.
  if (!inStrip) {
    const place = () => { button.style.right = `${(marks ? marks.offsetWidth : 0) + 10}px`; };
    place();
    addEventListener('resize', place);
  }
})();
