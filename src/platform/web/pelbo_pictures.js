// The pictures the program does not carry: they lie in pictures/ beside the page and are
// fetched in the background, a few at a time in the order the game asks for them, so the
// most urgent get the network first. Lossless pictures come as WebP, which the browser
// decodes exactly, and are handed over as RGBA pixels; the JPEG backdrops are handed over
// as files for the game's own decoder, since JPEG decoders round differently and the game
// shows the same pixels everywhere. The game's half is SuppliedPicture in web_platform.cpp.
'use strict';

const PelboPictures = (() => {
  const { missing: kMissing, pixels: kPixels, file: kFile } = PelboFacts.pictureKinds;
  // Enough that each request's round trip hides behind the others' bytes on a slow network.
  const kAtOnce = 4;
  const kRetryDelays = [500, 1500, 4000, 10000];  // between tries at a picture that did not come
  const pictures = new Map();  // file name as the game knows it -> promise of the picture
  // [name, start] not yet fetching: those the game waits for, in the order it asked, before
  // those it will soon need.
  const urgent = [], ahead = [];
  const running = new Set();   // names being fetched
  const needed = new Set();    // names the game has waited for
  let idleWaiters = [];
  let beyondIntro, askedBeyond = false;
  const askedBeyondIntro = new Promise((resolve) => { beyondIntro = () => { askedBeyond = true; resolve(); }; });

  // Where a picture lies, by the name of the file the program would carry.
  function source(name) {
    if (name.endsWith('.jpg')) return { url: `pictures/${name}`, kind: kFile };
    return { url: `pictures/${name.replace(/\.[a-z]+$/, '')}.webp`, kind: kPixels };
  }

  // source: a blob of the file, or the page's own picture element.
  async function pixelsOf(source) {
    const bitmap = await createImageBitmap(source, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(bitmap.width, bitmap.height)
      : Object.assign(document.createElement('canvas'), { width: bitmap.width, height: bitmap.height });
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    return { kind: kPixels, width: canvas.width, height: canvas.height, size: data.length, data };
  }

  // While a picture cannot be had, the page says so; the game waits for it and goes on
  // once the network gives it.
  let note = null;
  const failing = new Set();
  function showTrouble() {
    if (!failing.size) {
      note?.remove();
      note = null;
      return;
    }
    if (!note) {
      note = document.createElement('p');
      note.id = 'network-trouble';
      note.style.cssText = 'position:absolute;left:0;right:0;top:1em;margin:0;text-align:center;' +
                           'font:16px sans-serif;color:#ccc;';
      document.body.appendChild(note);
    }
    note.textContent = 'Pelbo Colors is waiting for the network to fetch its pictures.';
  }

  // A copy that came but is not the picture (a host's page in its place, a file cut short, a
  // file of another build) is fetched once more past every cache; after that the picture is
  // given up, and the page says so: the game shows another backdrop pair for a lost one, and
  // otherwise goes back to the intro.
  const reloaded = new Set();  // names fetched again past the caches
  const lost = new Set();
  let lostNote = null;
  function giveUp(name, why) {
    lost.add(name);
    console.warn(`Pelbo Colors: ${source(name).url} cannot be used (${why}); it is given up`);
    failing.delete(name);
    showTrouble();
    if (!lostNote) {
      lostNote = document.createElement('p');
      lostNote.id = 'picture-trouble';
      lostNote.style.cssText = 'position:absolute;left:0;right:0;bottom:1em;margin:0;text-align:center;' +
                               'font:16px sans-serif;color:#ccc;';
      lostNote.textContent = 'Pelbo Colors cannot show some of its pictures: the network hands over something ' +
                             'else (a sign-in page?). Reload the page to try again.';
      document.body.appendChild(lostNote);
    }
  }
  const kLost = { kind: kMissing, width: 0, height: 0, size: 0, data: null };

  async function fetchPicture(name) {
    const { url, kind } = source(name);
    for (let attempt = 0; ; attempt++) {
      let answered = false;
      try {
        // The page shows the intro screen from its own picture before any script has come.
        const shown = name === 'picIntro.qoi' && attempt === 0 && !reloaded.has(name) ? document.getElementById('intro') : null;
        let picture;
        if (shown) {
          await shown.decode();
          picture = await pixelsOf(shown);
        } else {
          const response = await fetch(url, reloaded.has(name) ? { cache: 'reload' } : {});
          if (!response.ok) throw new Error(`HTTP ${response.status}`);
          answered = true;
          picture = kind === kPixels ? await pixelsOf(await response.blob()) : await fileOf(response);
        }
        failing.delete(name);
        showTrouble();
        return picture;
      } catch (error) {
        if (answered) {
          // The bytes came and are no picture: no use waiting for the network.
          if (reloaded.has(name)) {
            giveUp(name, error.message || 'not a picture');
            return kLost;
          }
          reloaded.add(name);
          console.warn(`Pelbo Colors: ${url} is not a picture (${error.message}); fetching it again`);
          continue;
        }
        console.warn(`Pelbo Colors: ${url} cannot be fetched (${error.message}); trying again`);
        failing.add(name);
        showTrouble();
        await new Promise((resolve) => setTimeout(resolve, kRetryDelays[Math.min(attempt, kRetryDelays.length - 1)]));
      }
    }
  }

  async function fileOf(response) {
    const data = new Uint8Array(await response.arrayBuffer());
    return { kind: kFile, width: 0, height: 0, size: data.length, data };
  }

  // While the game waits for a picture, those it only asked for ahead do not start: on a
  // slow network they would share the bandwidth with it.
  function pump() {
    const waitedFor = () => urgent.length > 0 || [...running].some((name) => needed.has(name));
    while (running.size < kAtOnce && (urgent.length || (ahead.length && !waitedFor()))) {
      const [name, start] = urgent.length ? urgent.shift() : ahead.shift();
      running.add(name);
      fetchPicture(name).then(start).finally(() => {
        running.delete(name);
        pump();
      });
    }
    if (running.size === 0 && !urgent.length && !ahead.length) {
      const waiters = idleWaiters;
      idleWaiters = [];
      waiters.forEach((resolve) => resolve());
    }
  }

  // The picture's promise, queued behind those needed now (needed now) or behind all (ahead
  // of need).
  function request(name, now) {
    if (now) needed.add(name);
    let picture = pictures.get(name);
    if (!picture) {
      if (name !== 'picIntro.qoi') beyondIntro();
      picture = new Promise((start) => (now ? urgent : ahead).push([name, start]));
      pictures.set(name, picture);
      pump();
    } else if (now) {
      const queued = ahead.findIndex(([n]) => n === name);
      if (queued >= 0) urgent.push(...ahead.splice(queued, 1));
    }
    return picture;
  }

  const done = new Map();  // name -> the picture, once it is here

  return {
    // Starts fetching a picture the game will soon need.
    ahead(name) { request(name, false); },
    // Resolves to { kind, width, height, size, data } once the picture is here (kind 0: it is
    // given up).
    take(name) { return request(name, true).then((picture) => { done.set(name, picture); return picture; }); },
    // The game cannot use the copy of `name` it was handed (why): true when it is fetched
    // again past every cache (take it again), false when it is given up.
    refuse(name, why) {
      if (reloaded.has(name) || lost.has(name)) {
        if (!lost.has(name)) giveUp(name, why);
        return false;
      }
      console.warn(`Pelbo Colors: ${source(name).url} cannot be used (${why}); fetching it again`);
      reloaded.add(name);
      pictures.delete(name);
      done.delete(name);
      needed.delete(name);
      return true;
    },
    // Copies a picture already taken into the program's memory at out.
    copy(name, heap, out) {
      const picture = done.get(name);
      if (picture?.data) heap.set(picture.data, out);
    },
    // Resolves once the game has asked for a picture other than the intro screen: it asks
    // for the first stage's just after the intro's first frame.
    askedBeyondIntro: () => askedBeyondIntro,
    // True while a picture asked for is still coming, or before the game has asked for the
    // first stage's: a game started now would wait for the network.
    waiting: () => running.size > 0 || urgent.length > 0 || ahead.length > 0 || !askedBeyond,
    // Resolves once nothing is being fetched or waits to be.
    idle() {
      return new Promise((resolve) => {
        idleWaiters.push(resolve);
        pump();
      });
    },
  };
})();
