// The page's service worker: every file of the page is kept on the first visit, so the game
// opens and plays with no network. The build writes the version (a digest of every file's
// content) and the list of files into this file; a new build is thus a new worker, found on
// the next visit, whose cache fills completely before it takes over (a download that breaks
// off leaves the old version in charge) and which then drops the old cache.
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = `pelbo-colors-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // All or nothing; fresh from the server, not from the browser's HTTP cache. A failed
    // install leaves no half-filled cache behind, and the next visit tries again.
    try {
      await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })));
    } catch (e) {
      await caches.delete(kCache);
      throw e;
    }
    await self.skipWaiting();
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
