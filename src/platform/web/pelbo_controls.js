// The page's own controls for touch screens, where there are no keys: a new game, a game at
// the stage reached (on the intro), back to the intro, music on and off, sound on and off,
// full screen. They are the buttons of #controls in index.html, in the order shown (a new
// control is one more button there, or one a script appends); the lay-out (PelboLayout) places them and sizes them for a finger,
// and shows them only where the main pointer is coarse. Keys and the mouse work as ever.
'use strict';

(() => {
  const kKeyEnter = PelboFacts.key('Return'), kKeySpace = PelboFacts.key('Space');
  const kKeyEscape = PelboFacts.key('Escape'), kKeyM = PelboFacts.key('M'), kKeyS = PelboFacts.key('S');
  const kAskFor = 3000;  // milliseconds a control that asks waits for its second tap
  const strip = document.getElementById('controls');
  const buttons = {
    play: document.getElementById('control-play'),
    intro: document.getElementById('control-intro'),
    music: document.getElementById('control-music'),
    sound: document.getElementById('control-sound'),
    full: document.getElementById('control-full'),
  };
  // Continue at the highest stage reached (Enter on the intro): beside "play", shown on the
  // intro once a game has gone past the first stage.
  buttons.resume = Object.assign(document.createElement('button'), { id: 'control-continue', className: 'page-control',
                                                                      tabIndex: -1, hidden: true });
  buttons.resume.append('Continue', Object.assign(document.createElement('span'), { className: 'state' }));
  buttons.play.after(buttons.resume);

  // More: on the narrowest screens the controls that do not fit in the strip's one line fold
  // into a menu beside More, the line's last place (the lay-out says how many:
  // PelboLayout.onFold); More opens and closes it, and a control chosen there, or a tap
  // elsewhere, closes it.
  buttons.more = Object.assign(document.createElement('button'), { id: 'control-more', className: 'page-control',
                                                                    tabIndex: -1, hidden: true });
  buttons.more.append('More', Object.assign(document.createElement('span'), { className: 'state' }, { textContent: '…' }));
  strip.append(buttons.more);
  const menu = Object.assign(document.createElement('div'), { id: 'control-menu', hidden: true });
  strip.after(menu);
  function fold(count, box) {
    // Every control but More, in order: those in the strip, then those folded.
    const all = [...strip.children].filter((c) => c !== buttons.more).concat([...menu.children]);
    const shown = all.filter((c) => !c.hidden);
    const from = count > 0 && count <= shown.length ? all.indexOf(shown[shown.length - count]) : all.length;
    if (all.slice(from).some((c, i) => menu.children[i] !== c) || menu.childElementCount !== all.length - from) {
      for (const c of all.slice(0, from)) buttons.more.before(c);
      menu.append(...all.slice(from));
    }
    if (buttons.more.hidden !== (from === all.length)) buttons.more.hidden = from === all.length;
    if (buttons.more.hidden) menu.hidden = true;
    if (box) menu.style.setProperty('--control', `${box.size}px`);
    if (!menu.hidden) placeMenu();
  }
  // The menu in a row beside More: above it in a strip along the bottom, to its left in a
  // strip down the side; within the screen.
  function placeMenu() {
    const more = buttons.more.getBoundingClientRect(), gap = 6;
    const count = [...menu.children].filter((c) => !c.hidden).length;
    const width = count * (more.width + gap) + gap, height = more.height + 2 * gap;
    const side = strip.offsetHeight > strip.offsetWidth;
    const left = side ? more.left - width : more.right + gap - width, top = side ? more.top - gap : more.top - height;
    Object.assign(menu.style, { left: `${Math.max(0, left)}px`, top: `${Math.max(0, Math.min(top, innerHeight - height))}px`,
                                width: `${width}px`, height: `${height}px` });
  }
  PelboLayout.onFold = fold;
  const closeMenu = () => { menu.hidden = true; };
  // A control chosen in the menu acts first (its own handlers), then the menu closes: after
  // the click, which a touch screen sends a moment after the finger lifts; closed at the lift,
  // the menu would be gone before a control that acts on the click (vibration) got it.
  menu.addEventListener('click', () => setTimeout(closeMenu, 0), true);
  addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target) && !buttons.more.contains(e.target)) closeMenu();
  }, true);

  // A control's words: the first line, and the second in the bold state colour. Its spoken
  // name is the same words, as no label replaces them.
  function say(button, first, second) {
    button.firstChild.textContent = first;
    button.querySelector('.state').textContent = second;
  }

  function show(game) {
    buttons.intro.disabled = !game.inGame;
    buttons.resume.hidden = game.inGame || !(game.continueStage > 1);
    say(buttons.resume, 'Continue', `stage ${game.continueStage}`);
    for (const [button, on] of [[buttons.music, game.musicOn], [buttons.sound, game.soundOn]]) {
      button.setAttribute('aria-pressed', on ? 'true' : 'false');
      button.querySelector('.state').textContent = on ? 'on' : 'off';
    }
    // A game with progress asks again; one without, or the intro, needs no question.
    if (!game.progress) asking.forEach((_, button) => stopAsking(button));
  }

  // ---- asking once: a control that would throw a game away acts only on a second tap ----
  const asking = new Map();  // button -> [its words, the timer that gives up asking]
  function stopAsking(button) {
    const [words, timer] = asking.get(button) ?? [];
    if (!words) return;
    clearTimeout(timer);
    asking.delete(button);
    button.classList.remove('asking');
    say(button, ...words);
  }
  function askFirst(button, act) {
    return () => {
      if (!PelboPage.game.inGame || !PelboPage.game.progress || asking.has(button)) {
        stopAsking(button);
        act();
        return;
      }
      asking.set(button, [[button.firstChild.textContent, button.querySelector('.state').textContent],
                          setTimeout(() => stopAsking(button), kAskFor)]);
      button.classList.add('asking');
      say(button, 'Tap again', 'to confirm');
    };
  }
  PelboPage.watchGame(show);

  // ---- full screen where the browser allows it ----
  const fullScreenOffered = document.fullscreenEnabled && document.documentElement.requestFullscreen;
  buttons.full.hidden = !fullScreenOffered;
  async function toggleFullScreen() {
    if (document.fullscreenElement) {
      await document.exitFullscreen().catch(() => {});
      return;
    }
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
    } catch (e) {
      console.info('Pelbo Colors: full screen refused:', e.message);
    }
  }
  document.addEventListener('fullscreenchange', () => {
    const full = !!document.fullscreenElement;
    buttons.full.setAttribute('aria-pressed', full ? 'true' : 'false');
    say(buttons.full, full ? 'Leave' : 'Full', 'screen');
  });

  // A control acts on a completed tap: a press that is released on it. A touch that only
  // starts there (a thumb swiping up from the screen's edge) or leaves it does nothing. The
  // game's pointer handling leaves the controls alone.
  const actions = new Map([
    [buttons.play, askFirst(buttons.play, () => PelboPage.pressKey(kKeySpace))],
    [buttons.resume, () => { if (!PelboPage.game.inGame) PelboPage.pressKey(kKeyEnter); }],
    [buttons.intro, askFirst(buttons.intro, () => { if (PelboPage.game.inGame) PelboPage.pressKey(kKeyEscape); })],
    [buttons.music, () => PelboPage.pressKey(kKeyM)],
    [buttons.sound, () => PelboPage.pressKey(kKeyS)],
    [buttons.full, toggleFullScreen],
    [buttons.more, () => {
      menu.hidden = !menu.hidden;
      if (!menu.hidden) placeMenu();
    }],
  ]);
  const pressed = new Map();  // pointerId -> the button it went down on
  const inside = (button, e) => {
    const r = button.getBoundingClientRect();
    return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
  };
  for (const [button, act] of actions) {
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      pressed.set(e.pointerId, button);
    });
    button.addEventListener('pointerup', (e) => {
      e.preventDefault();
      const down = pressed.get(e.pointerId);
      pressed.delete(e.pointerId);
      if (down === button && !button.disabled && inside(button, e)) act();
    });
  }
  addEventListener('pointerup', (e) => pressed.delete(e.pointerId));
  addEventListener('pointercancel', (e) => pressed.delete(e.pointerId));
  PelboLayout.setControls(strip, document.getElementById('hint'));
})();
