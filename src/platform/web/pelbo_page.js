// The page's half of the web platform: the canvas, the page's input as a queue the game
// takes from, the sleep a wait wakes from, and the sound (Web Audio for the effects,
// libopenmpt in an audio worklet for the music: pelbo_music.worklet.js). The game's half
// is web_platform.cpp.
'use strict';

const PelboPage = (() => {
  const { width: kWidth, height: kHeight } = PelboFacts.image;
  const { keyOther: kKeyOther } = PelboFacts;
  const { key: kKey, mouseDown: kMouseDown, mouseMove: kMouseMove, hidden: kHidden, visible: kVisible } = PelboFacts.events;
  const kKeySpace = PelboFacts.key('Space');
  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d');
  const queue = [];
  let wake = null;

  // The folder of the page, where the music module lies beside it (a name in the game's own
  // file system: a folder such as /100%/ that is no escaped name is taken as it is).
  const path = (() => {
    try { return decodeURIComponent(location.pathname); } catch { return location.pathname; }
  })();
  const folder = path.slice(0, path.lastIndexOf('/')) || '/';

  let over = false;  // the game has ended: nothing takes events any more
  let inGame = false;  // the game is in a game, not on the intro (gameState)

  function push(event) {
    event.touch ??= false;
    if (over) return;
    // A run of pointer moves is one move: only where the pointer now is matters.
    const last = queue[queue.length - 1];
    if (event.kind === kMouseMove && last && last.kind === kMouseMove) queue.pop();
    queue.push(event);
    if (wake) wake();
  }

  function ratio() { return window.devicePixelRatio || 1; }

  // A pointer position as the image pixel it falls on (-1, -1 off the image's views), taken
  // at the centre of the device pixel it is in; touch for a finger or a pen.
  function pointer(kind, e, button) {
    const r = ratio();
    const at = PelboLayout.toImage(Math.floor(e.clientX * r) + 0.5, Math.floor(e.clientY * r) + 0.5) ?? { x: -1, y: -1 };
    return { kind, key: 0, button, x: at.x, y: at.y, touch: e.pointerType === 'touch' || e.pointerType === 'pen' };
  }

  // Key codes as the game knows them, the browser's keyCode (letters by their upper-case
  // code whatever Shift or Caps Lock say), for the keys the game takes: the codes of its
  // table of key bindings (PelboFacts), from the game's start. Until then every key is
  // queued for it (a key pressed while the page loads acts once the game runs; the game
  // drops those it does not take), and the browser keeps its own use of each.
  let gameKeys = null;
  function keyCode(e) { return !gameKeys || gameKeys.has(e.keyCode) ? e.keyCode : 0; }

  // ---- sound ----
  let audio = null;  // the AudioContext, made at the first key or click as browsers require
  // No sound before the player's first key, click or touch, even where the browser would
  // allow it (an installed app may let a page play at once): the context waits for it.
  let gestured = false;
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

  // The audio graph and the music player, made ahead of the first key or click where the
  // loader asks for them; the context stays suspended until that key, as browsers require.
  // Whatever fails here, the page plays on: silent without Web Audio, and with the music on
  // the page's own thread where there is no audio worklet (a page that is not a secure
  // context has none).
  let soundless = false;
  function prepareAudio() {
    if (soundless || audio) return;
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (typeof Context !== 'function') {
        soundless = true;
        console.warn('Pelbo Colors: this browser offers no Web Audio, so the game plays without sound');
        return;
      }
      audio = new Context();
      if (!gestured) Promise.resolve(audio.suspend()).catch(() => {});
    } catch (e) {
      soundless = true;
      audio = null;
      console.warn('Pelbo Colors: sound cannot start, so the game plays without it:', e);
      return;
    }
    playerTime.then(startMusicPlayer).then(connectMusic).catch((e) => console.warn('Pelbo Colors: no music player:', e));
  }

  // Sound starts at the first key or click, as browsers require.
  function startAudio() {
    gestured = true;
    prepareAudio();
    if (!audio || audio.state !== 'suspended') return;
    try {
      Promise.resolve(audio.resume()).catch(() => {});
    } catch (e) {
      console.warn('Pelbo Colors: sound cannot resume:', e);
    }
  }

  function startMusicPlayer() {
    if (audio.audioWorklet && typeof AudioWorkletNode === 'function') {
      return audio.audioWorklet.addModule('pelbo_music.worklet.js').then(
        () => new AudioWorkletNode(audio, 'pelbo-music',
                                   { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2] }));
    }
    if (typeof audio.createScriptProcessor !== 'function') {
      return Promise.reject(new Error('neither an audio worklet nor a script processor'));
    }
    console.info(isSecureContext ? 'Pelbo Colors: no audio worklet here: the music plays on the page\'s thread'
                                 : 'Pelbo Colors: the page is not served from a secure origin (https or localhost), so ' +
                                   'it has no audio worklet: the music plays on the page\'s thread');
    return import('./pelbo_music_script.js').then((m) => m.startScriptMusic(audio));
  }

  function connectMusic(node) {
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
  }

  // The browser brings an effect to its own rate with a band-limited resampler, which rings a
  // little before the first sample; a wave that starts at once has that ringing cut off, and the
  // cut spreads mirror images over the band (the 5,500 Hz knock: -58 dB). A few frames of
  // silence on either side leave room for it (-67 dB). Returns the bytes unchanged when they are
  // not a plain RIFF WAVE with a format and a data chunk.
  const kWavePadFrames = 32;
  function padWave(bytes) {
    const v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 12 || v.getUint32(0) !== 0x52494646 || v.getUint32(8) !== 0x57415645) return bytes;
    let at = 12, block = 0, silence = 0, dataAt = -1, dataLength = 0;
    while (at + 8 <= bytes.length) {
      const id = v.getUint32(at), length = v.getUint32(at + 4, true);
      if (id === 0x666d7420 && length >= 16 && at + 24 <= bytes.length) {  // 'fmt '
        block = v.getUint16(at + 20, true);
        silence = v.getUint16(at + 22, true) === 8 ? 128 : 0;  // 8-bit samples are unsigned
      }
      if (id === 0x64617461) {  // 'data'
        dataAt = at + 8;
        dataLength = Math.min(length, bytes.length - dataAt);
        break;
      }
      at += 8 + length + (length & 1);
    }
    if (dataAt < 0 || block === 0) return bytes;
    const pad = kWavePadFrames * block;
    const out = new Uint8Array(dataAt + dataLength + 2 * pad);
    out.set(bytes.subarray(0, dataAt));
    out.fill(silence, dataAt, dataAt + pad);
    out.set(bytes.subarray(dataAt, dataAt + dataLength), dataAt + pad);
    out.fill(silence, dataAt + pad + dataLength);
    const o = new DataView(out.buffer);
    o.setUint32(4, out.length - 8, true);
    o.setUint32(dataAt - 4, dataLength + 2 * pad, true);
    return out;
  }

  function playWave(bytes) {
    if (!audio) return;
    // One voice: a new effect cuts off the one still playing, and one still decoding.
    const serial = ++effectSerial;
    if (effect) { effect.stop(); effect = null; }
    audio.decodeAudioData(padWave(bytes).buffer).then((buffer) => {
      if (serial !== effectSerial) return;
      effect = audio.createBufferSource();
      effect.buffer = buffer;
      effect.connect(audio.destination);
      effect.start();
      PelboPage.effectsStarted++;
    }).catch(() => {});
  }

  // The game starts at once on a first key or tap: its program runs and has every picture
  // it asked for (else the page shows its progress sign at once).
  // (Events that came before this script are handled while it runs, before PelboPage is set.)
  let running = false;  // the program has drawn its first frame
  const gameReady = () => running && typeof PelboPictures === 'object' && !PelboPictures.waiting();

  // ---- input ----
  // The event reaches the game first; sound starting (or failing to) can never hold it back.
  function onKeyDown(e) {
    const code = keyCode(e);
    // A held key repeats; one press is one action (holding M must not flicker the music).
    if (code !== 0 && !e.repeat) {
      if (!inGame && code === kKeySpace) PelboLayout.firstInput(!gameReady());
      // The browser keeps its shortcuts (Ctrl+R and the like); plain keys belong to the game.
      if (gameKeys && !e.ctrlKey && !e.metaKey && !e.altKey) e.preventDefault();
      push({ kind: kKey, key: code, button: 0, x: 0, y: 0 });
    } else if (gameKeys && !e.repeat) {
      // Any other key only closes the guide; the browser keeps its use of it.
      push({ kind: kKey, key: kKeyOther, button: 0, x: 0, y: 0 });
    }
    startAudio();
  }
  window.addEventListener('keydown', onKeyDown);
  // Pointer events serve mouse, finger and pen alike: a tap acts at once, and a cancelled
  // pointerdown brings no emulated mouse events after it, so nothing acts twice. The page's
  // own controls (pelbo_controls.js) take their taps themselves.
  const onControls = (e) => e.target instanceof Element && e.target.closest('.page-control, #colour-marks, #vibration');
  let fingersDown = 0;
  function onPointerDown(e) {
    if (e.pointerType !== 'mouse') fingersDown++;
    if (e.button <= 2 && !onControls(e)) {
      e.preventDefault();
      if (!inGame) PelboLayout.firstInput(!gameReady());
      push(pointer(kMouseDown, e, e.button + 1));
    }
    startAudio();
  }
  window.addEventListener('pointerdown', onPointerDown);
  // What came before this script, in order.
  for (const e of PelboLayout.takeEarlyEvents()) (e.type === 'keydown' ? onKeyDown : onPointerDown)(e);
  window.addEventListener('pointermove', (e) => { if (!onControls(e)) push(pointer(kMouseMove, e, 0)); });
  const pointerUp = (e) => {
    if (e.pointerType === 'mouse') return;
    fingersDown = Math.max(0, fingersDown - 1);
    // A browser lets a page open a tab only while handling a finger's release, not its touch.
    if (fingersDown === 0 && pendingUrl) {
      window.open(pendingUrl, '_blank', 'noopener');
      pendingUrl = null;
    }
    startAudio();  // a finger's release counts as the gesture that lets sound start
  };
  window.addEventListener('pointerup', pointerUp);
  window.addEventListener('pointercancel', pointerUp);
  let pendingUrl = null;

  // Sound stops while the page is hidden (another tab, the phone locked, another app) and
  // comes back with it: the context is held, so the music goes on from where it was.
  // The game hears of it too: a hidden page may be discarded, so it keeps its stage.
  document.addEventListener('visibilitychange', () => {
    push({ kind: document.hidden ? kHidden : kVisible, key: 0, button: 0, x: 0, y: 0 });
    if (!audio || !gestured) return;
    try {
      Promise.resolve(document.hidden ? audio.suspend() : audio.resume()).catch(() => {});
    } catch (e) {
      console.warn('Pelbo Colors: sound cannot follow the page:', e);
    }
  });
  window.addEventListener('pagehide', () => push({ kind: kHidden, key: 0, button: 0, x: 0, y: 0 }));
  window.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- the views ----
  // The game draws into the one canvas; where the lay-out shows parts of the image on their
  // own (PelboLayout in index.html), each is a canvas of its own, copied from it as it changes.
  const viewCanvases = new Map();  // view name -> its canvas
  let partViews = [];              // the views other than the whole canvas: [{ view, canvas, context }]
  function copyToViews(x, y, w, h) {
    for (const { view: v, context } of partViews) {
      const x0 = Math.max(x, v.x), y0 = Math.max(y, v.y);
      const x1 = Math.min(x + w, v.x + v.w), y1 = Math.min(y + h, v.y + v.h);
      if (x1 > x0 && y1 > y0) context.drawImage(canvas, x0, y0, x1 - x0, y1 - y0, x0 - v.x, y0 - v.y, x1 - x0, y1 - y0);
    }
  }
  function viewCanvas(view) {
    let part = viewCanvases.get(view.name);
    if (!part) {
      part = Object.assign(document.createElement('canvas'), { className: 'view', width: view.w, height: view.h, hidden: true });
      part.dataset.view = view.name;
      canvas.after(part);
      viewCanvases.set(view.name, part);
    }
    return part;
  }
  // The views a game shows, made while the intro waits for the player: making a canvas and its
  // first drawing are slow on a slow phone, and the first stage has enough to do.
  function prepareGameViews() {
    for (const view of PelboLayout.gameViews() ?? []) {
      const part = viewCanvas(view);
      if (part.hidden) part.getContext('2d').drawImage(canvas, view.x, view.y, view.w, view.h, 0, 0, view.w, view.h);
    }
  }
  function showViews(views) {
    const whole = views.length === 1 && views[0].name === 'whole';
    const shown = PelboLayout.shown();
    if (whole) {
      const v = views[0];
      PelboLayout.place(canvas, v.left, v.top, v.width, v.height);
    }
    canvas.style.visibility = whole && shown ? 'visible' : 'hidden';
    partViews = whole ? [] : views.map((view) => {
      const part = viewCanvas(view);
      PelboLayout.place(part, view.left, view.top, view.width, view.height);
      return { view, canvas: part, context: part.getContext('2d') };
    });
    const wanted = new Set(partViews.map((p) => p.canvas));
    for (const part of viewCanvases.values()) part.hidden = !shown || !wanted.has(part);
    copyToViews(0, 0, kWidth, kHeight);
  }
  PelboLayout.onViews = showViews;

  // ---- presenting ----
  // A task of its own, soon: a message to the page itself comes before any timer.
  const tasks = [];
  const channel = new MessageChannel();
  channel.port1.onmessage = () => tasks.shift()?.();
  function soon(task) {
    tasks.push(task);
    channel.port2.postMessage(0);
  }
  let pending = null;  // the rectangle the game has presented since the last flush
  let pixels = null;   // where the game's image lies: { heap, rgba }
  let onPresented = [];  // waiting for the pending rectangle to be on the page
  function flush() {
    const waiting = onPresented;
    onPresented = [];
    waiting.forEach((resolve) => soon(resolve));
    if (!pending) return;
    const { x0, y0, x1, y1 } = pending;
    pending = null;
    // The program's memory may have grown since: its current view of it.
    const heap = typeof Module === 'object' && Module.HEAPU8 ? Module.HEAPU8 : pixels.heap;
    const image = new ImageData(new Uint8ClampedArray(heap.buffer, pixels.rgba, kWidth * kHeight * 4), kWidth, kHeight);
    screen.putImageData(image, 0, 0, x0, y0, x1 - x0, y1 - y0);
    copyToViews(x0, y0, x1 - x0, y1 - y0);
  }
  PelboLayout.layOut();

  const gameWatchers = [];

  return {
    folder,
    music,
    prepareAudio,
    deferMusicPlayer(promise) { playerTime = promise; },
    playWave,
    takeEvent() { return queue.shift(); },
    // Resolves after ms milliseconds, or sooner when the page queues an event.
    // The game's step always runs in a task of its own, never inside the event that woke it:
    // the page's thread comes back to the browser between the two.
    sleep(ms) {
      return new Promise((resolve) => {
        if (queue.length) { soon(resolve); return; }
        const timer = setTimeout(done, ms);
        function done() { clearTimeout(timer); wake = null; soon(resolve); }
        wake = done;
      });
    },
    // The game has started: from now on the page takes the game's keys from the browser.
    gameStarted() { gameKeys = new Set(Object.values(PelboFacts.keys)); },
    // Queues a key press as if typed (the page's controls and game controllers stand in for keys).
    // byPlayer: the player's own press (a control, a controller), which lets sound start.
    pressKey(code, byPlayer = true) {
      push({ kind: kKey, key: code, button: 0, x: 0, y: 0 });
      if (byPlayer) startAudio();
    },
    // ?colour-marks in the address starts with the marks on, as the desktop's --colour-marks;
    // ?colour-marks=0 (false, off, no) leaves them off.
    asksColourMarks() {
      const marks = new URLSearchParams(location.search).get('colour-marks');
      return marks !== null && !/^(0|false|off|no)$/i.test(marks.trim());
    },
    // The game's state as the page's controls show it: each watcher is told now and on every change.
    gameState(game, musicOn, soundOn, colourMarks, vibrationOn, progress, continueStage) {
      PelboPage.game = { inGame: game, musicOn, soundOn, colourMarks, vibrationOn, progress, continueStage };
      inGame = game;
      PelboLayout.setInGame(inGame);
      gameWatchers.forEach((watch) => watch(PelboPage.game));
    },
    watchGame(watch) {
      gameWatchers.push(watch);
      watch(PelboPage.game);
    },
    game: { inGame: false, musicOn: true, soundOn: true, colourMarks: false, vibrationOn: true, progress: false, continueStage: 1 },
    // Opens a web address in a new tab; during a finger's touch, at its release.
    openUrl(url) {
      if (fingersDown > 0) pendingUrl = url;
      else window.open(url, '_blank', 'noopener');
    },
    audioState: () => (audio ? audio.state : 'none'),
    // The game presents the rectangle x, y, w x h of its image (rgba in the program's memory
    // heap). It goes on the page in a task of its own once the game's step is over: the
    // canvas's work does not lengthen the step, and the presents of one step are one.
    putPixels(heap, rgba, x, y, w, h) {
      if (!pending) {
        pending = { x0: x, y0: y, x1: x + w, y1: y + h };
        soon(flush);
      } else {
        pending.x0 = Math.min(pending.x0, x);
        pending.y0 = Math.min(pending.y0, y);
        pending.x1 = Math.max(pending.x1, x + w);
        pending.y1 = Math.max(pending.y1, y + h);
      }
      pixels = { heap, rgba };
      // A whole new screen in a game: the stage is on the screen.
      if (w === kWidth && h === kHeight && inGame) PelboLayout.stageShown();
    },
    // Resolves once what the game has presented so far is on the page (for the page's tests,
    // which read the canvas).
    presented() { return new Promise((resolve) => (pending ? onPresented.push(resolve) : resolve())); },
    showCanvas() {
      flush();  // the canvas shows with its picture on it
      running = true;
      if (!PelboPage.firstFrame) {
        (window.requestIdleCallback ?? setTimeout)(prepareGameViews);
        PelboPage.firstFrame = performance.now();
        PelboLayout.introDone();
      }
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
    // The player has seen the guide, so a first game starts without it: set before the page's
    // scripts (window.PelboGuideSeen) by what keeps the player's record; the page's tests set it.
    guideSeen: window.PelboGuideSeen === true,
    runtimeReady: 0,  // milliseconds from navigation to the program compiled and loaded
    firstFrame: 0,  // milliseconds from navigation to the first intro frame on the page
    effectsStarted: 0,  // sound effects that reached the loudspeakers
  };
})();
