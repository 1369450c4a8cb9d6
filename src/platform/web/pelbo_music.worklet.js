// The music's audio worklet: libopenmpt compiled to WebAssembly (as the npm package
// chiptune3 ships it) renders the playing module at the audio context's rate, with
// libopenmpt's own defaults, as the desktop's audio callback does. Commands come from
// pelbo_page.js: play (the module's bytes, looping or not), stop, and hold (background play
// off: nothing advances). Every tenth of a second it reports where the module is.
import libopenmptPromise from './libopenmpt.worklet.js';

const kFrames = 128;  // the render quantum of Web Audio
const kReportEvery = Math.round(sampleRate / 10 / kFrames);

let openmpt = null;
const ready = libopenmptPromise().then((lib) => { openmpt = lib; });

class PelboMusic extends AudioWorkletProcessor {
  constructor() {
    super();
    this.module = 0;
    this.held = false;
    this.blocks = 0;
    this.left = 0;
    this.right = 0;
    this.port.onmessage = (e) => ready.then(() => this.command(e.data));
  }

  command(message) {
    if (message.cmd === 'play') this.play(message.bytes, message.loop);
    else if (message.cmd === 'stop') this.stop();
    else if (message.cmd === 'hold') this.held = message.held;
  }

  play(bytes, loop) {
    this.stop();
    const data = new Uint8Array(bytes);
    const file = openmpt._malloc(data.length);
    openmpt.HEAPU8.set(data, file);
    // libopenmpt keeps its own copy of what it loads.
    this.module = openmpt._openmpt_module_create_from_memory(file, data.length, 0, 0, 0);
    openmpt._free(file);
    if (!this.module) {
      this.port.postMessage({ cmd: 'error' });
      return;
    }
    openmpt._openmpt_module_set_repeat_count(this.module, loop ? -1 : 0);
    if (!this.left) {
      this.left = openmpt._malloc(4 * kFrames);
      this.right = openmpt._malloc(4 * kFrames);
    }
  }

  stop() {
    if (!this.module) return;
    openmpt._openmpt_module_destroy(this.module);
    this.module = 0;
  }

  process(inputs, outputs) {
    if (!this.module || this.held) return true;
    const [left, right] = outputs[0];
    const frames = openmpt._openmpt_module_read_float_stereo(this.module, sampleRate, Math.min(left.length, kFrames),
                                                             this.left, this.right);
    // Fewer frames than asked: the end of a module played without loop; the rest is silence.
    left.set(openmpt.HEAPF32.subarray(this.left >> 2, (this.left >> 2) + frames));
    right.set(openmpt.HEAPF32.subarray(this.right >> 2, (this.right >> 2) + frames));
    if (frames > 0 && ++this.blocks % kReportEvery === 0) {
      this.port.postMessage({ cmd: 'position', seconds: openmpt._openmpt_module_get_position_seconds(this.module) });
    }
    return true;
  }
}

registerProcessor('pelbo-music', PelboMusic);
