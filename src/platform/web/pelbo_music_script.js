// The music where the page has no audio worklet (a page served over plain http from another
// host than localhost is not a secure context, and browsers offer worklets only to those):
// the same libopenmpt build renders on the page's own thread, into a script processor node.
// It answers the same commands as the worklet, through a port of the same shape.
import libopenmptPromise from './libopenmpt.worklet.js';
import { MusicRenderer } from './pelbo_music_renderer.js';

// Enough to ride over the page's own work between two blocks (about 90 ms at 44.1 kHz).
const kBlockFrames = 4096;

// Resolves to a node-like player: { port: { postMessage, onmessage }, connect(node) }.
export async function startScriptMusic(audio) {
  const openmpt = await libopenmptPromise();
  const processor = audio.createScriptProcessor(kBlockFrames, 0, 2);
  const port = { onmessage: null, postMessage: null };
  // Reports reach the page as the worklet's do: as message events, one task later.
  const renderer = new MusicRenderer(openmpt, audio.sampleRate,
                                     (data) => setTimeout(() => port.onmessage?.({ data }), 0));
  port.postMessage = (data) => renderer.command(data);
  processor.onaudioprocess = (e) => renderer.render(e.outputBuffer.getChannelData(0), e.outputBuffer.getChannelData(1));
  return { port, connect: (node) => processor.connect(node) };
}
