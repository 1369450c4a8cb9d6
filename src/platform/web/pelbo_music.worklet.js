// The music's audio worklet: the module renders on the audio thread (pelbo_music_renderer.js).
import libopenmptPromise from './libopenmpt.worklet.js';
import { MusicRenderer } from './pelbo_music_renderer.js';

const ready = libopenmptPromise();

class PelboMusic extends AudioWorkletProcessor {
  constructor() {
    super();
    this.renderer = null;
    this.port.onmessage = (e) => ready.then((openmpt) => {
      this.renderer ??= new MusicRenderer(openmpt, sampleRate, (message) => this.port.postMessage(message));
      this.renderer.command(e.data);
    });
  }

  process(inputs, outputs) {
    if (this.renderer) {
      const [left, right] = outputs[0];
      this.renderer.render(left, right);
    }
    return true;
  }
}

registerProcessor('pelbo-music', PelboMusic);
