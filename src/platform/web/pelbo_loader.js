// Loads the page in the order a player needs it, so that a slow network shows the intro
// at once: first the intro screen, painted on the canvas from a small lossless picture the
// browser decodes itself; then the program, compiled while it downloads, and the music
// module; then, as the game asks for them, its other pictures (pelbo_pictures.js); last the
// music player. The program's own first frame replaces the painted intro pixel for pixel.
'use strict';

const PelboLoader = (() => {
  const kWidth = 600, kHeight = 400;
  const canvas = document.getElementById('screen');
  const loader = { introShown: 0, programStarted: 0 };

  // The canvas placed as the program will place it (FitOnPage in page_fit.cpp): whole, centred,
  // by a whole number of device pixels where that fills four fifths of the limiting side,
  // otherwise as large as fits in steps of 3 x 2 device pixels.
  function place() {
    if (PelboPage.firstFrame) return;
    const area = PelboPage.pictureArea();
    const w = Math.max(area.width, 3), h = Math.max(area.height, 2);
    const whole = Math.min(Math.floor(w / kWidth), Math.floor(h / kHeight));
    let fw, fh;
    if (whole >= 1 && (kWidth * whole * 5 >= w * 4 || kHeight * whole * 5 >= h * 4)) {
      fw = kWidth * whole;
      fh = kHeight * whole;
    } else {
      const step = Math.min(Math.floor(w / 3), Math.floor(h / 2));
      fw = 3 * step;
      fh = 2 * step;
    }
    PelboPage.placeCanvas(area.x + Math.floor((w - fw) / 2), area.y + Math.floor((h - fh) / 2), fw, fh);
  }

  function paintIntro(picture) {
    if (PelboPage.firstFrame || picture.kind !== 1) return;  // the program came first, or no picture
    canvas.getContext('2d').putImageData(new ImageData(picture.data, picture.width, picture.height), 0, 0);
    place();
    addEventListener('resize', place);
    canvas.style.visibility = 'visible';
    loader.introShown = performance.now();
  }

  // The intro first and alone: what else comes shares the network only once it is shown.
  const introPainted = PelboPictures.take('picIntro.qoi').then(paintIntro).catch(() => {});

  async function instantiate(imports) {
    await introPainted;
    try {
      return await WebAssembly.instantiateStreaming(fetch('pelbo-colors.wasm'), imports);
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
  const music = introPainted.then(() => fetch('PelboColors.snd'))
    .then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);

  let started;
  const programStarted = new Promise((resolve) => { started = resolve; });
  // The music player comes after the pictures the game has asked for by then.
  const playerTime = programStarted.then(() => new Promise((resolve) => setTimeout(resolve, 0)))
    .then(() => PelboPictures.idle());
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
