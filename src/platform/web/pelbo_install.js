// Makes the page an app a phone can install and open without a network: the service worker
// (service-worker.js, written by the build with the list of the page's files) keeps every
// file of the page. Browsers offer service workers only to secure origins (https, localhost).
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext) {
  // The first visit's own downloads come first: the worker fills its cache only once the
  // intro shows and the pictures the game asked for by then have come, so that it never
  // competes with them on a slow network (and finds most files in the browser's cache).
  // The page's scripts come after the intro, often after the page's load event.
  const loaded = document.readyState === 'complete' ? Promise.resolve()
    : new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
  loaded.then(async () => {
    while (!PelboPage.firstFrame) await new Promise((resolve) => setTimeout(resolve, 250));
    if (typeof PelboPictures === 'object') await PelboPictures.idle();
    navigator.serviceWorker.register('service-worker.js')
      .catch((e) => console.info('Pelbo Colors: the page will not work offline:', e.message));
  });
}
