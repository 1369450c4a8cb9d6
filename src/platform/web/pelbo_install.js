// Makes the page an app a phone can install and open without a network: the service worker
// (service-worker.js, written by the build with the list of the page's files) keeps every
// file of the page. Browsers offer service workers only to secure origins (https, localhost).
// A new build's worker waits until it has every file it needs (a download that breaks off
// leaves the old one in charge); the intro then says a new version is ready, and the next
// time the game comes back to the intro the page asks it to take over, and loads again once
// it has (the browser waits until the old worker is idle: its background download of the
// offline copy may hold it until the next visit). A game in play is never cut short, and the
// intro holds no stage that a new load could lose.
'use strict';

// Whether a new version waits (the page's tests read it).
const PelboInstall = { newVersion: false };

if ('serviceWorker' in navigator && window.isSecureContext) {
  const note = Object.assign(document.createElement('p'), { id: 'update', hidden: true, textContent:
    'A new version is ready: it starts the next time you come back to this screen.' });
  note.setAttribute('role', 'status');
  note.style.cssText = 'position:absolute;z-index:1;left:0;right:0;top:calc(0.5em + env(safe-area-inset-top, 0px));' +
                       'margin:0;text-align:center;font:16px sans-serif;color:#fff;text-shadow:0 0 4px #000;pointer-events:none;';
  document.body.appendChild(note);
  let waiting = null, wasInGame = PelboPage.game.inGame;
  const show = () => { note.hidden = !waiting || PelboPage.game.inGame; };
  function take() {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
    waiting.postMessage({ cmd: 'take-over' });
  }
  // A worker that is ready while an older one runs this page: a new version.
  function offer(worker) {
    if (!navigator.serviceWorker.controller) return;
    waiting = worker;
    PelboInstall.newVersion = true;
    show();
  }
  PelboPage.watchGame((game) => {
    if (waiting && wasInGame && !game.inGame) take();
    wasInGame = game.inGame;
    show();
  });

  // The first visit's own downloads come first: the worker fills its cache only once the
  // intro shows and the pictures the game asked for by then have come, so that it never
  // competes with them on a slow network (and finds most files in the browser's cache).
  // The page's scripts come after the intro, often after the page's load event.
  const loaded = document.readyState === 'complete' ? Promise.resolve()
    : new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
  loaded.then(async () => {
    while (!PelboPage.firstFrame) await new Promise((resolve) => setTimeout(resolve, 250));
    if (typeof PelboPictures === 'object') await PelboPictures.idle();
    const registration = await navigator.serviceWorker.register('service-worker.js').catch((e) => {
      console.info('Pelbo Colors: the page will not work offline:', e.message);
      return null;
    });
    if (!registration) return;
    if (registration.waiting) offer(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => { if (worker.state === 'installed') offer(worker); });
    });
  });
}