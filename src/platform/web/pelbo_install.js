// Makes the page an app a phone can install and open without a network: the service worker
// (service-worker.js, written by the build with the list of the page's files) keeps every
// file of the page. Browsers offer service workers only to secure origins (https, localhost).
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext) {
  // After the page has loaded: the first visit's own downloads come first.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js')
      .catch((e) => console.info('Pelbo Colors: the page will not work offline:', e.message));
  });
}
