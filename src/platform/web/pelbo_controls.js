// The page's own controls for touch screens, where there are no keys: a new game, a game at
// the stage reached, back to the intro, music on and off, sound on and off, full screen.
// They sit in a strip beside the picture or below it, whichever leaves the picture larger,
// and show only where the main pointer is coarse (a finger); keys and the mouse work as
// ever everywhere.
'use strict';

(() => {
  const kKeyEnter = 13, kKeySpace = 32, kKeyEscape = 27, kKeyM = 77, kKeyS = 83;
  const coarse = PelboLayout.coarse;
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
  buttons.resume.append('Stage', Object.assign(document.createElement('span'), { className: 'state' }));
  buttons.play.after(buttons.resume);

  // The strip follows the picture's lay-out (the page keeps room for it: PelboLayout in
  // index.html): to the right of it or below it, centred.
  PelboPage.onLayOut = () => {
    strip.hidden = !coarse.matches;
    strip.classList.toggle('beside', PelboLayout.beside());
  };
  coarse.addEventListener('change', () => PelboPage.relayOut());

  function show(game) {
    buttons.intro.disabled = !game.inGame;
    buttons.play.querySelector('.state').textContent = game.inGame ? 'again' : 'start';
    buttons.resume.hidden = game.inGame || !(game.continueStage > 1);
    buttons.resume.querySelector('.state').textContent = String(game.continueStage);
    buttons.resume.setAttribute('aria-label', `Continue at stage ${game.continueStage}`);
    for (const [button, on] of [[buttons.music, game.musicOn], [buttons.sound, game.soundOn]]) {
      button.setAttribute('aria-pressed', on ? 'true' : 'false');
      button.querySelector('.state').textContent = on ? 'on' : 'off';
    }
  }
  PelboPage.watchGame(show);

  // ---- full screen, in landscape where the browser allows it ----
  const fullScreenOffered = document.fullscreenEnabled && document.documentElement.requestFullscreen;
  buttons.full.hidden = !fullScreenOffered;
  async function toggleFullScreen() {
    if (document.fullscreenElement) {
      await document.exitFullscreen().catch(() => {});
      return;
    }
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      // Only some browsers, and only in full screen, let a page turn the screen.
      await screen.orientation?.lock?.('landscape').catch(() => {});
    } catch (e) {
      console.info('Pelbo Colors: full screen refused:', e.message);
    }
  }
  document.addEventListener('fullscreenchange', () => {
    const full = !!document.fullscreenElement;
    buttons.full.setAttribute('aria-pressed', full ? 'true' : 'false');
    buttons.full.querySelector('.state').textContent = full ? 'leave' : 'enter';
    // Leaving full screen gives the orientation back to the phone.
    if (!full) screen.orientation?.unlock?.();
  });

  // A control acts on its pointerdown, at once, as a key would; the game's pointer handling
  // leaves these alone.
  const actions = new Map([
    [buttons.play, () => PelboPage.pressKey(kKeySpace)],
    [buttons.resume, () => { if (!PelboPage.game.inGame) PelboPage.pressKey(kKeyEnter); }],
    [buttons.intro, () => { if (PelboPage.game.inGame) PelboPage.pressKey(kKeyEscape); }],
    [buttons.music, () => PelboPage.pressKey(kKeyM)],
    [buttons.sound, () => PelboPage.pressKey(kKeyS)],
    [buttons.full, toggleFullScreen],
  ]);
  for (const [button, act] of actions) {
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      if (!button.disabled) act();
    });
  }
  PelboPage.relayOut();
})();
