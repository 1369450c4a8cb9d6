// The guide's control on touch screens, where there is no H or F1: in the strip of the
// page's controls, on the intro only. It sends H, as the key does; the guide itself is the
// game's, drawn into its picture, and any tap closes it.
'use strict';

(() => {
  const kKeyH = PelboFacts.key('H');
  const strip = document.getElementById('controls');
  if (!strip) return;
  const button = document.createElement('button');
  button.id = 'control-guide';
  button.className = 'page-control';
  button.type = 'button';
  button.tabIndex = -1;  // never the keyboard's focus: space and Enter belong to the game
  // Its words are its spoken name too: "How to play".
  button.append('How to ', Object.assign(document.createElement('span'), { className: 'state' }, { textContent: 'play' }));
  // It acts on a whole tap, released on it: a swipe that only starts here does nothing.
  button.addEventListener('pointerdown', (e) => { e.stopPropagation(); e.preventDefault(); });
  button.addEventListener('click', (e) => {
    e.stopPropagation();
    if (!PelboPage.game.inGame) PelboPage.pressKey(kKeyH);
  });
  // It acts on the intro alone: in a game its place in the strip goes to the others.
  PelboPage.watchGame((game) => { button.hidden = game.inGame; });
  strip.insertBefore(button, document.getElementById('control-music'));
})();
