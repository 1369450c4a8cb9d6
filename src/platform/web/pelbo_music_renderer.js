// Renders the playing module with libopenmpt (compiled to WebAssembly, as the npm package
// chiptune3 ships it), at the audio context's rate and with libopenmpt's own defaults, as
// the desktop's audio callback does. Shared by the audio worklet and by the script-processor
// player that stands in where the page has no worklet. Commands come from pelbo_page.js:
// play (the module's bytes, looping or not), stop, and hold (background play off: nothing
// advances). Every tenth of a second of music it reports where the module is.
const kChunk = 128;  // frames rendered per libopenmpt call

export class MusicRenderer {
  // report(message) carries { cmd: 'position', seconds } and { cmd: 'error' } back to the page.
  constructor(openmpt, rate, report) {
    this.openmpt = openmpt;
    this.rate = rate;
    this.report = report;
    this.module = 0;
    this.held = false;
    this.sinceReport = 0;
    this.left = 0;
    this.right = 0;
  }

  command(message) {
    if (message.cmd === 'play') this.play(message.bytes, message.loop);
    else if (message.cmd === 'stop') this.stop();
    else if (message.cmd === 'hold') this.held = message.held;
  }

  play(bytes, loop) {
    this.stop();
    const openmpt = this.openmpt;
    const data = new Uint8Array(bytes);
    const file = openmpt._malloc(data.length);
    openmpt.HEAPU8.set(data, file);
    // libopenmpt keeps its own copy of what it loads.
    this.module = openmpt._openmpt_module_create_from_memory(file, data.length, 0, 0, 0);
    openmpt._free(file);
    if (!this.module) {
      this.report({ cmd: 'error' });
      return;
    }
    openmpt._openmpt_module_set_repeat_count(this.module, loop ? -1 : 0);
    if (!this.left) {
      this.left = openmpt._malloc(4 * kChunk);
      this.right = openmpt._malloc(4 * kChunk);
    }
  }

  stop() {
    if (!this.module) return;
    this.openmpt._openmpt_module_destroy(this.module);
    this.module = 0;
  }

  // Fills the two channels (Float32Arrays of one length); silence where nothing plays.
  render(left, right) {
    if (!this.module || this.held) {
      left.fill(0);
      right.fill(0);
      return;
    }
    const openmpt = this.openmpt;
    let done = 0;
    while (done < left.length) {
      const want = Math.min(kChunk, left.length - done);
      const frames = openmpt._openmpt_module_read_float_stereo(this.module, this.rate, want, this.left, this.right);
      left.set(openmpt.HEAPF32.subarray(this.left >> 2, (this.left >> 2) + frames), done);
      right.set(openmpt.HEAPF32.subarray(this.right >> 2, (this.right >> 2) + frames), done);
      done += frames;
      // Fewer frames than asked: the end of a module played without loop; the rest is silence.
      if (frames < want) break;
    }
    left.fill(0, done);
    right.fill(0, done);
    this.sinceReport += done;
    if (done > 0 && this.sinceReport >= this.rate / 10) {
      this.sinceReport = 0;
      this.report({ cmd: 'position', seconds: openmpt._openmpt_module_get_position_seconds(this.module) });
    }
  }
}
