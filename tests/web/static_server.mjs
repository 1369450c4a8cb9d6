// A small static web server on 127.0.0.1 for the page's tests and measurements, serving as
// a real host does: the MIME types a browser insists on (application/wasm for streaming
// compilation, JavaScript for module scripts), a file's precompressed twin (.br, else .gz)
// with its Content-Encoding when the browser accepts that encoding, and validators (ETag,
// Last-Modified) that let the browser's cache and the service worker ask again for 304.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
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

// The page's file names carry no build, so every file may be kept but is checked before each
// use: an answer of 304 costs a few hundred bytes, and a page never mixes two builds' files.
export const kCacheControl = 'no-cache';

// One ETag per file as sent (each twin has its own), as nginx makes them.
const etagOf = (info) => `"${Math.trunc(info.mtimeMs).toString(16)}-${info.size.toString(16)}"`;

// Whether the browser's copy (named by its validators) is the file as it is now.
export function unchanged(headers, etag, modified) {
  const match = headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').map((tag) => tag.trim().replace(/^W\//, '')).some((tag) => tag === '*' || tag === etag);
  }
  const since = Date.parse(headers['if-modified-since'] ?? '');
  return Number.isFinite(since) && Math.floor(modified.getTime() / 1000) * 1000 <= since;
}

function accepted(header) {
  return new Set(String(header ?? '').split(',').map((part) => part.split(';')[0].trim()).filter(Boolean));
}

// Serves root on a free port; resolves to { url, close, sent, wire, busy, unreachable }: sent()
// is the body bytes sent so far, wire() every byte sent (headers too), busy() the number of
// answers still being sent; unreachable(true) drops every request unanswered, as a network
// that is down (for the service worker too, which the page's offline mode does not cover). mounts maps a path prefix such as
// '/floor/' to another folder served beside root. pace(path), when given, may return
// { latency, bytesPerSecond } to send that file as a slow network would (for requests the
// browser's own network emulation does not see). answer(path, request), when given, may return
// { status, type, body } to answer a request in the file's place (a captive portal's page, a
// file cut short), or null to serve the file.
export function serve(root, mounts = {}, { pace, answer } = {}) {
  let sent = 0, busy = 0, closedWire = 0, down = false;
  const sockets = new Set();
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const server = createServer(async (request, response) => {
    if (down) {
      request.socket.destroy();
      return;
    }
    busy++;
    response.on('close', () => busy--);
    const send = async (status, headers, body) => {
      const slow = body && request.method !== 'HEAD' ? pace?.(request.url) : null;
      if (slow) await sleep(slow.latency);
      response.writeHead(status, headers);
      sent += body && request.method !== 'HEAD' ? body.length : 0;
      if (slow) {
        const chunk = Math.ceil(slow.bytesPerSecond / 20);
        for (let at = 0; at < body.length; at += chunk) {
          response.write(body.subarray(at, at + chunk));
          await sleep(50);
        }
        response.end();
        return;
      }
      response.end(request.method === 'HEAD' ? undefined : body ?? undefined);
    };
    // A % that escapes nothing (a folder named /100%/) stands for itself.
    const raw = new URL(request.url, 'http://localhost').pathname;
    let path = raw;
    try { path = decodeURIComponent(raw); } catch { /* taken as it is */ }
    const answered = answer?.(path, request);
    if (answered) {
      send(answered.status ?? 200, { 'Content-Type': answered.type ?? 'text/html; charset=utf-8', 'Cache-Control': kCacheControl,
                                     'Content-Length': answered.body.length }, answered.body);
      return;
    }
    const mount = Object.keys(mounts).find((prefix) => path.startsWith(prefix));
    const base = normalize(mount ? mounts[mount] : root);
    const rest = mount ? path.slice(mount.length - 1) : path;
    const file = normalize(join(base, rest.endsWith('/') ? `${rest}index.html` : rest));
    if (!file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    const headers = { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
                      'Cache-Control': kCacheControl, 'Vary': 'Accept-Encoding' };
    // A file's precompressed twin when the browser takes its encoding, else the file itself.
    const wanted = accepted(request.headers['accept-encoding']);
    const choices = [...kEncodings.filter(([encoding]) => wanted.has(encoding)), [null, '']];
    for (const [encoding, suffix] of choices) {
      const info = await stat(file + suffix).catch(() => null);
      if (!info?.isFile()) continue;
      const modified = new Date(Math.trunc(info.mtimeMs));
      Object.assign(headers, { 'ETag': etagOf(info), 'Last-Modified': modified.toUTCString() },
                    encoding ? { 'Content-Encoding': encoding } : {});
      if (unchanged(request.headers, headers.ETag, modified)) {
        send(304, headers, null);
        return;
      }
      const body = await readFile(file + suffix);
      send(200, { ...headers, 'Content-Length': body.length }, body);
      return;
    }
    response.writeHead(404).end();
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => { closedWire += socket.bytesWritten; sockets.delete(socket); });
  });
  const wire = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, closedWire);
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, sent: () => sent, wire, busy: () => busy,
                unreachable: (flag) => { down = flag; }, close: () => new Promise((done) => {
        server.closeAllConnections?.();
        server.close(done);
      }) });
    });
  });
}
