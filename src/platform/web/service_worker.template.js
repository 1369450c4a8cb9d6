// The page's service worker: it keeps the page's files so that the game opens and plays with
// no network. The build writes the version (a digest of every file's content and of this
// worker) and the list of files, each with the digest of its content, into this file; a new
// build is thus a new worker, found on the next visit. It takes over once no page of the old
// version is open, or when a page asks it to at its intro, which then loads again: a running
// game never gets files of two builds (its music player is fetched later, at the first key);
// it then drops the old cache.
//
// A first visit should download no more than the game itself: the install keeps what the
// page has fetched already (taken from the browser's HTTP cache, no download) and downloads
// only what the game needs to start ('start' files) that the page has not fetched yet. The
// rest (the backdrop pairs the page has not used, the icons) comes at the next visit, in the
// background. The start files come all or nothing (a download that breaks off leaves the old
// version in charge), and every file kept or passed on from the network is checked against its
// digest, so a copy of another build (or a host's page in its place), in the HTTP cache or on
// the server, never reaches this build's program. A backdrop pair is kept whole or not at all,
// and served from one pair: the game never shows one pair's veiled half over another's.
const kVersion = '@VERSION@';
const kFiles = @FILES@;  // [{ url, integrity, start }]
const kCache = `pelbo-colors-${kVersion}`;

// Resolves to the HTTP cache's copy of the file when it is this build's, else to null.
const fromHttpCache = (file) =>
  fetch(new Request(file.url, { cache: 'only-if-cached', mode: 'same-origin', integrity: file.integrity }))
    .then((response) => (response.ok ? response : null), () => null);

// The server's copy (a 304 when the HTTP cache's is still good), rejected unless it is this build's.
async function fromServer(file) {
  const response = await fetch(new Request(file.url, { cache: 'no-cache', integrity: file.integrity }));
  if (!response.ok) throw new Error(`${file.url}: HTTP ${response.status}`);
  return response;
}

// A backdrop file's pair number and its twin's address; null for any other file.
function backdropPair(url) {
  const match = url.match(/^pictures\/picBack(B?)(\d+)\.jpg$/);
  return match ? { pair: match[2], twin: `pictures/picBack${match[1] ? '' : 'B'}${match[2]}.jpg` } : null;
}
const listedFile = (href) => kFiles.find((f) => new URL(f.url, self.location).href === href);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Every download in before anything is kept: a failed install leaves no half-filled cache
    // behind, and the next visit tries again.
    try {
      const found = await Promise.all(kFiles.map(async (file) =>
        [file.url, (await fromHttpCache(file)) ?? (file.start ? await fromServer(file) : null)]));
      // Half a backdrop pair waits for its twin, to be kept with it.
      const at = new Set(found.filter(([, response]) => response).map(([url]) => url));
      const whole = found.filter(([url, response]) => response && (!backdropPair(url) || at.has(backdropPair(url).twin)));
      const kept = await Promise.allSettled(whole
        .map(([url, response]) => cache.put(url, response)));
      const failed = kept.find((result) => result.status === 'rejected');
      if (failed) throw failed.reason;
    } catch (e) {
      await caches.delete(kCache);
      throw e;
    }
  })());
});

// A new build waits while a page of the old one is open, until the page takes it: the page
// asks once its game is back on the intro (pelbo_install.js).
self.addEventListener('message', (event) => {
  if (event.data?.cmd === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('pelbo-colors-') && name !== kCache) await caches.delete(name);
    }
  })());
});

// The files the install left for later, one at a time so as not to compete with the page;
// tried again at the next visit while any is missing.
let completing = null;
function completeOfflineCopy() {
  completing ??= (async () => {
    const cache = await caches.open(kCache);
    const kept = new Set((await cache.keys()).map((request) => request.url));
    const isKept = (url) => kept.has(new URL(url, self.location).href);
    let whole = true;
    for (const file of kFiles) {
      const pair = backdropPair(file.url);
      if (isKept(file.url) && (!pair || isKept(pair.twin))) continue;
      // A backdrop pair is downloaded whole before either half is kept.
      const group = pair ? kFiles.filter((f) => f.url === file.url || f.url === pair.twin) : [file];
      try {
        const responses = await Promise.all(group.map((f) => fromServer(f)));
        await Promise.all(group.map((f, i) => cache.put(f.url, responses[i])));
        group.forEach((f) => kept.add(new URL(f.url, self.location).href));
      } catch (e) {
        whole = false;
        console.info(`Pelbo Colors: ${file.url} is not kept for offline play yet: ${e.message}`);
      }
    }
    if (!whole) completing = null;
  })();
  return completing;
}

// Each stage draws its backdrop pair at random, and a first visit keeps only the pairs it
// fetched: offline before the copy is whole, a stage whose pair is missing shows a pair at
// hand instead of waiting for a network that is not there. A pair the first visit fetched
// after the install lies in the HTTP cache only.
async function keptBackdrop(path) {
  const wanted = path.match(/\/pictures\/picBack(B?)(\d+)\.jpg$/);
  if (!wanted) return null;
  const cache = await caches.open(kCache);
  const atHand = async (url) => {
    const file = kFiles.find((f) => f.url === url);
    return file ? (await cache.match(url)) ?? (await fromHttpCache(file)) : null;
  };
  // The pair asked for first, whole; then the first whole pair at hand.
  const pairs = [wanted[2], ...kFiles.map((f) => f.url.match(/^pictures\/picBack(\d+)\.jpg$/)?.[1]).filter(Boolean)];
  for (const pair of pairs) {
    const plain = await atHand(`pictures/picBack${pair}.jpg`);
    const veiled = plain && (await atHand(`pictures/picBackB${pair}.jpg`));
    if (plain && veiled) return wanted[1] ? veiled : plain;
  }
  return null;
}

// The kept copy of a listed file; of a backdrop only while its twin is kept too.
async function keptCopy(file) {
  const cache = await caches.open(kCache);
  const pair = backdropPair(file.url);
  if (pair && !(await cache.match(pair.twin))) return null;
  return (await cache.match(file.url)) ?? null;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') event.waitUntil(completeOfflineCopy());
  event.respondWith((async () => {
    const address = new URL(request.url);
    address.search = '';
    const file = listedFile(address.href);
    if (!file) {
      // Not this build's (the page's address with a query is its index.html).
      const kept = await caches.match(request, { cacheName: kCache, ignoreSearch: true });
      return kept ?? fetch(request);
    }
    // Asked past every cache (the page found its copy unusable), the server's copy comes first.
    const fresh = request.cache === 'reload' || request.cache === 'no-store';
    const kept = fresh ? null : await keptCopy(file);
    if (kept) return kept;
    try {
      // Only this build's file reaches this build's program: the digest is checked.
      if (request.mode === 'navigate') return await fetch(request);
      return await fetch(new Request(file.url, { cache: fresh ? 'reload' : 'default', integrity: file.integrity }));
    } catch (e) {
      // Offline before the copy is whole (or the server has another build's file): a file the
      // first visit fetched after the install may still lie in the HTTP cache; a backdrop is
      // stood in for by a whole pair at hand.
      const copy = (backdropPair(file.url) ? null : (await fromHttpCache(file)) ?? (fresh ? await keptCopy(file) : null)) ??
                   (await keptBackdrop(address.pathname));
      if (copy) return copy;
      throw e;
    }
  })());
});
