// A small static web server on 127.0.0.1 for the page's tests and measurements, serving as
// a real host does: the MIME types a browser insists on (application/wasm for streaming
// compilation, JavaScript for module scripts), and a file's precompressed twin (.br, else
// .gz) with its Content-Encoding when the browser accepts that encoding.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

export const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.webmanifest': 'application/manifest+json',
  '.webp': 'image/webp',
  '.snd': 'application/octet-stream',
};

// The encodings the server looks for beside a file, best first.
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

function accepted(header) {
  return new Set(String(header ?? '').split(',').map((part) => part.split(';')[0].trim()).filter(Boolean));
}

// Serves root on a free port; resolves to { url, close, sent, busy }: sent() is the body bytes
// sent so far, busy() the number of answers still being sent. mounts maps a path prefix such as
// '/floor/' to another folder served beside root. pace(path), when given, may return
// { latency, bytesPerSecond } to send that file as a slow network would (for requests the
// browser's own network emulation does not see).
export function serve(root, mounts = {}, { pace } = {}) {
  let sent = 0, busy = 0;
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const server = createServer(async (request, response) => {
    const send = async (status, headers, body) => {
      const slow = body && request.method !== 'HEAD' ? pace?.(request.url) : null;
      if (slow) await sleep(slow.latency);
      response.writeHead(status, headers);
      sent += body && request.method !== 'HEAD' ? body.length : 0;
      if (slow) {
        busy++;
        const chunk = Math.ceil(slow.bytesPerSecond / 20);
        for (let at = 0; at < body.length; at += chunk) {
          response.write(body.subarray(at, at + chunk));
          await sleep(50);
        }
        busy--;
        response.end();
        return;
      }
      response.end(request.method === 'HEAD' ? undefined : body);
    };
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const mount = Object.keys(mounts).find((prefix) => path.startsWith(prefix));
    const base = normalize(mount ? mounts[mount] : root);
    const rest = mount ? path.slice(mount.length - 1) : path;
    const file = normalize(join(base, rest.endsWith('/') ? `${rest}index.html` : rest));
    if (!file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    const headers = { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
                      'Cache-Control': 'no-store', 'Vary': 'Accept-Encoding' };
    const wanted = accepted(request.headers['accept-encoding']);
    for (const [encoding, suffix] of kEncodings) {
      if (!wanted.has(encoding)) continue;
      const body = await readFile(file + suffix).catch(() => null);
      if (body) {
        send(200, { ...headers, 'Content-Encoding': encoding, 'Content-Length': body.length }, body);
        return;
      }
    }
    try {
      const body = await readFile(file);
      send(200, { ...headers, 'Content-Length': body.length }, body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, sent: () => sent, busy: () => busy, close: () => new Promise((done) => {
        server.closeAllConnections?.();
        server.close(done);
      }) });
    });
  });
}
