// The page's half of the web platform: the canvas, the page's input as a queue the game
// takes from, the sleep a wait wakes from, and the sound (Web Audio for the effects,
// libopenmpt in an audio worklet for the music: pelbo_music.worklet.js). The game's half
// is web_platform.cpp.
'use strict';

const PelboPage = (() => {
  const kWidth = 600, kHeight = 400;
  const kKey = 1, kMouseDown = 2, kMouseMove = 3, kResize = 4;
  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d');
  const queue = [];
  let wake = null;

  // The folder of the page, where the music module lies beside it.
  const path = decodeURIComponent(location.pathname);
  const folder = path.slice(0, path.lastIndexOf('/')) || '/';

  let over = false;  // the game has ended: nothing takes events any more

  function push(event) {
    if (over) return;
    // A run of pointer moves is one move: only where the pointer now is matters.
    const last = queue[queue.length - 1];
    if (event.kind === kMouseMove && last && last.kind === kMouseMove) queue.pop();
    queue.push(event);
    if (wake) wake();
  }

  function ratio() { return window.devicePixelRatio || 1; }

  // A pointer position in device pixels, at the centre of the pixel it falls in.
  function pointer(kind, e, button) {
    const r = ratio();
    return { kind, key: 0, button, x: Math.floor(e.clientX * r) + 0.5, y: Math.floor(e.clientY * r) + 0.5 };
  }

  // Key codes as the game knows them: letters by their upper-case code whatever Shift or
  // Caps Lock say, digits, Enter, Escape and space.
  function keyCode(e) {
    const k = e.keyCode;
    if (k === 13 || k === 27 || k === 32 || (k >= 48 && k <= 57) || (k >= 65 && k <= 90)) return k;
    return 0;
  }

  // ---- sound ----
  let audio = null;  // the AudioContext, made at the first key or click as browsers require
  let effect = null, effectSerial = 0;

  const music = {
    wanted: null,     // { bytes, loop } while the game has a playback going
    heard: true,      // background play on
    gain: 1,
    node: null,       // the worklet that renders the module, once it runs
    volume: null,     // its gain node
    plays: 0,         // playbacks started in the worklet
    progress: 0,      // position reports from the worklet: it is rendering
    position: 0,      // seconds into the playing module, as last reported
    play(bytes, loop) { this.wanted = { bytes, loop }; this.send(); },
    stop() {
      this.wanted = null;
      if (this.node) this.node.port.postMessage({ cmd: 'stop' });
    },
    setGain(gain) {
      this.gain = gain;
      if (this.volume) this.volume.gain.value = gain;
    },
    setHeard(heard) {
      this.heard = heard;
      if (this.node) this.node.port.postMessage({ cmd: 'hold', held: !heard });
    },
    send() {
      if (!this.node || !this.wanted) return;
      this.node.port.postMessage({ cmd: 'play', bytes: this.wanted.bytes, loop: this.wanted.loop });
      this.plays++;
    },
    // What the audio graph is doing, for the page's tests.
    state() {
      return { context: audio ? audio.state : 'none', ready: !!this.node, wanted: !!this.wanted,
               plays: this.plays, progress: this.progress, position: this.position, gain: this.gain };
    },
  };

  // The music player loads once the page has what it needs first (pelbo_loader.js says when).
  let playerTime = Promise.resolve();

  // The audio graph and the music player, ahead of the first key or click; the context
  // starts suspended until then, as browsers require.
  function prepareAudio() {
    if (audio) return;
    audio = new AudioContext();
    playerTime.then(() => audio.audioWorklet.addModule('pelbo_music.worklet.js')).then(() => {
      const node = new AudioWorkletNode(audio, 'pelbo-music',
                                        { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2] });
      music.volume = audio.createGain();
      music.volume.gain.value = music.gain;
      node.connect(music.volume).connect(audio.destination);
      node.port.onmessage = (e) => {
        if (e.data.cmd === 'position') {
          music.progress++;
          music.position = e.data.seconds;
        } else {
          console.warn('Pelbo Colors: the music module cannot be played');
        }
      };
      music.node = node;
      music.setHeard(music.heard);
      // Whatever should already be playing starts now, from its beginning.
      music.send();
    }).catch((e) => console.warn('Pelbo Colors: no music player:', e));
  }

  function startAudio() {
    prepareAudio();
    if (audio.state === 'suspended') audio.resume();
  }

  function playWave(bytes) {
    if (!audio) return;
    // One voice: a new effect cuts off the one still playing, and one still decoding.
    const serial = ++effectSerial;
    if (effect) { effect.stop(); effect = null; }
    audio.decodeAudioData(bytes.buffer).then((buffer) => {
      if (serial !== effectSerial) return;
      effect = audio.createBufferSource();
      effect.buffer = buffer;
      effect.connect(audio.destination);
      effect.start();
      PelboPage.effectsStarted++;
    }).catch(() => {});
  }

  // ---- input ----
  window.addEventListener('keydown', (e) => {
    startAudio();
    const code = keyCode(e);
    // A held key repeats; one press is one action (holding M must not flicker the music).
    if (code === 0 || e.repeat) return;
    // The browser keeps its shortcuts (Ctrl+R and the like); plain keys belong to the game.
    if (!e.ctrlKey && !e.metaKey && !e.altKey) e.preventDefault();
    push({ kind: kKey, key: code, button: 0, x: 0, y: 0 });
  });
  window.addEventListener('mousedown', (e) => {
    startAudio();
    if (e.button > 2) return;
    e.preventDefault();
    push(pointer(kMouseDown, e, e.button + 1));
  });
  window.addEventListener('mousemove', (e) => push(pointer(kMouseMove, e, 0)));
  window.addEventListener('contextmenu', (e) => e.preventDefault());
  const resized = () => push({ kind: kResize, key: 0, button: 0, x: 0, y: 0 });
  window.addEventListener('resize', resized);
  // A change of pixel density alone (another screen, a zoom) fires no resize on its own.
  (function watchDensity() {
    matchMedia(`(resolution: ${ratio()}dppx)`).addEventListener('change', () => {
      resized();
      watchDensity();
    }, { once: true });
  })();

  return {
    folder,
    music,
    prepareAudio,
    deferMusicPlayer(promise) { playerTime = promise; },
    playWave,
    takeEvent() { return queue.shift(); },
    // Resolves after ms milliseconds, or sooner when the page queues an event.
    sleep(ms) {
      return new Promise((resolve) => {
        if (queue.length) { resolve(); return; }
        const timer = setTimeout(done, ms);
        function done() { clearTimeout(timer); wake = null; resolve(); }
        wake = done;
      });
    },
    viewport() {
      const r = ratio();
      return { width: Math.round(window.innerWidth * r), height: Math.round(window.innerHeight * r), ratio: r };
    },
    // Places the canvas at (x, y) device pixels, enlarged by a whole number of device pixels.
    placeCanvas(x, y, scale) {
      const r = ratio();
      canvas.style.left = `${x / r}px`;
      canvas.style.top = `${y / r}px`;
      canvas.style.width = `${kWidth * scale / r}px`;
      canvas.style.height = `${kHeight * scale / r}px`;
    },
    putPixels(heap, rgba, x, y, w, h) {
      const image = new ImageData(new Uint8ClampedArray(heap.buffer, rgba, kWidth * kHeight * 4), kWidth, kHeight);
      screen.putImageData(image, 0, 0, x, y, w, h);
    },
    showCanvas() {
      canvas.style.visibility = 'visible';
      if (!PelboPage.firstFrame) PelboPage.firstFrame = performance.now();
    },
    setIcon(heap, rgba, w, h) {
      const icon = document.createElement('canvas');
      icon.width = w;
      icon.height = h;
      icon.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(heap.slice(rgba, rgba + w * h * 4)), w, h), 0, 0);
      document.getElementById('icon').href = icon.toDataURL('image/png');
    },
    // The game has ended (Escape on the intro): the page says so and offers a new start.
    ended() {
      over = true;
      queue.length = 0;
      document.getElementById('ended').style.display = 'block';
    },
    runtimeReady: 0,  // milliseconds from navigation to the program compiled and loaded
    firstFrame: 0,  // milliseconds from navigation to the first intro frame on the page
    effectsStarted: 0,  // sound effects that reached the loudspeakers
  };
})();
