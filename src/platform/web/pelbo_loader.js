// Loads the page in the order a player needs it, so that a slow network shows the intro
// at once: first the intro screen, which the page's HTML shows as a picture of its own (the
// program's first frame replaces it pixel for pixel); once its bytes are in, the page's
// scripts, the program, compiled while it downloads, and the music module; then, as the
// game asks for them, its other pictures (pelbo_pictures.js); last the music player.
'use strict';

const PelboLoader = (() => {
  const intro = document.getElementById('intro');
  const loader = { introShown: 0, programStarted: 0 };

  // The page runs this once the intro is on the screen (or will not come: the program then
  // fetches it again itself), with the program already asked for (index.html).
  // The program will want the intro's pixels first: they are read from the page's picture
  // while the program downloads.
  PelboPictures.take('picIntro.qoi');
  intro?.decode().then(() => { loader.introShown = performance.now(); }, () => {});
  const programFetch = window.PelboProgramFetch ?? fetch('pelbo-colors.wasm');
  // The playground is the first picture every game asks for, and the largest: it comes as soon
  // as the program's bytes are in, while the program compiles and starts, so the network
  // does not stand idle until the program asks (nor takes bandwidth from the program first).
  // The browser notes a download's timing once its last byte is in: no second copy is read.
  new PerformanceObserver((list, observer) => {
    if (!list.getEntries().some((entry) => entry.name.endsWith('/pelbo-colors.wasm'))) return;
    observer.disconnect();
    PelboPictures.ahead('picPlayground.png');
  }).observe({ type: 'resource', buffered: true });

  async function instantiate(imports) {
    try {
      return await WebAssembly.instantiateStreaming(programFetch, imports);
    } catch (error) {
      // A host that does not say application/wasm: compile once the download is whole.
      console.warn(`Pelbo Colors: compiling after the download (${error.message})`);
      const response = await fetch('pelbo-colors.wasm');
      if (!response.ok) throw new Error(`pelbo-colors.wasm: HTTP ${response.status}`);
      return WebAssembly.instantiate(await response.arrayBuffer(), imports);
    }
  }

  // The music module lies beside the page; the game reads it from the same folder in its
  // own file system, so it is there before the game starts.
  const music = fetch('PelboColors.snd').then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);

  let started;
  const programStarted = new Promise((resolve) => { started = resolve; });
  // The music player comes after the first stage's pictures, which the game asks for once it
  // shows the intro: a player who starts at once needs them first, and one who reads the
  // intro first gets both before the key.
  const playerTime = programStarted.then(() => PelboPictures.askedBeyondIntro()).then(() => PelboPictures.idle());
  PelboPage.deferMusicPlayer(playerTime);
  playerTime.then(() => PelboPage.prepareAudio());

  window.Module = {
    instantiateWasm(imports, receive) {
      instantiate(imports).then((result) => receive(result.instance, result.module), (error) => {
        console.error(`Pelbo Colors: the program cannot be loaded (${error.message})`);
      });
      return {};
    },
    onRuntimeInitialized() {
      PelboPage.runtimeReady = performance.now();
      loader.programStarted = PelboPage.runtimeReady;
      started();
    },
    preRun: [() => {
      Module.addRunDependency('music');
      music.then((bytes) => {
        if (bytes) {
          Module.FS.mkdirTree(PelboPage.folder);
          Module.FS.writeFile(`${PelboPage.folder}/PelboColors.snd`, new Uint8Array(bytes));
        }
        Module.removeRunDependency('music');
      });
    }],
  };
  return loader;
})();
