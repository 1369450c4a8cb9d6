// The page's service worker: every file of the page is kept on the first visit, so the game
// opens and plays with no network. The build writes the version (a digest of every file's
// content and of this worker) and the list of files into this file; a new build is thus a
// new worker, found on the next visit. Its cache fills completely before it may take over
// (a download that breaks off leaves the old version in charge), and it takes over only once
// no page of the old version is open, so a running game never gets files of two builds
// (its music player is fetched later, at the first key); it then drops the old cache.
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = `pelbo-colors-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // All or nothing; checked with the server, never taken unasked from the browser's HTTP
    // cache (which may hold another build's file; an unchanged one costs no download). A
    // failed install leaves no half-filled cache behind, and the next visit tries again.
    try {
      await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'no-cache' })));
    } catch (e) {
      await caches.delete(kCache);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('pelbo-colors-') && name !== kCache) await caches.delete(name);
    }
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const kept = await caches.match(request, { cacheName: kCache, ignoreSearch: true });
    return kept ?? fetch(request);
  })());
});
