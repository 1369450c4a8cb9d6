// The tests' server answers as a real static host: a file's precompressed twin with its
// encoding, validators on every answer, 304 when the browser's copy is the file as it is,
// and a new validator once the file changes.
import assert from 'node:assert/strict';
import { mkdtemp, rm, utimes, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliCompressSync } from 'node:zlib';

import { serve } from './static_server.mjs';

describe('the tests\' static server', () => {
  let folder, server;
  const get = (path, headers = {}) => fetch(new URL(path, server.url), { headers, decompress: false });
  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'pelbo-server-'));
    await writeFile(join(folder, 'index.html'), '<!DOCTYPE html><title>page</title>\n');
    await writeFile(join(folder, 'game.js'), 'let x = 1;\n'.repeat(50));
    await writeFile(join(folder, 'game.js.br'), brotliCompressSync('let x = 1;\n'.repeat(50)));
    server = await serve(folder);
  });
  after(async () => {
    await server.close();
    await rm(folder, { recursive: true, force: true });
  });

  test('each answer names its type, encoding, cache rule and validators; each twin has its own', async () => {
    const cases = [
      // path, Accept-Encoding, Content-Type, Content-Encoding
      ['/', 'gzip, br', 'text/html; charset=utf-8', null],
      ['/game.js', 'gzip, deflate, br', 'text/javascript; charset=utf-8', 'br'],
      ['/game.js', 'gzip', 'text/javascript; charset=utf-8', null],
    ];
    const etags = new Set();
    for (const [path, accept, type, encoding] of cases) {
      const response = await get(path, { 'Accept-Encoding': accept });
      const what = `${path} (${accept})`;
      assert.equal(response.status, 200, what);
      assert.equal(response.headers.get('content-type'), type, what);
      assert.equal(response.headers.get('content-encoding'), encoding, what);
      assert.equal(response.headers.get('vary'), 'Accept-Encoding', what);
      assert.equal(response.headers.get('cache-control'), 'no-cache', what);
      assert.match(response.headers.get('etag') ?? '', /^"[^"]+"$/, what);
      assert.ok(Number.isFinite(Date.parse(response.headers.get('last-modified'))), what);
      etags.add(response.headers.get('etag'));
      await response.arrayBuffer();
    }
    assert.equal(etags.size, cases.length, 'one validator per file sent');
    assert.equal((await get('/missing.js')).status, 404);
  });

  test('the browser\'s copy is answered 304 while it is the file as it is, 200 once it changed', async () => {
    const first = await get('/game.js', { 'Accept-Encoding': 'br' });
    const etag = first.headers.get('etag'), modified = first.headers.get('last-modified');
    const body = Buffer.from(await first.arrayBuffer());
    const later = new Date(Date.parse(modified) + 5000).toUTCString();
    const earlier = new Date(Date.parse(modified) - 5000).toUTCString();
    const cases = [
      [{ 'If-None-Match': etag }, 304],
      [{ 'If-None-Match': `"other", W/${etag}` }, 304],
      [{ 'If-None-Match': '*' }, 304],
      [{ 'If-None-Match': '"other"', 'If-Modified-Since': later }, 200],  // the ETag decides
      [{ 'If-Modified-Since': modified }, 304],
      [{ 'If-Modified-Since': earlier }, 200],
      [{ 'If-Modified-Since': 'not a date' }, 200],
    ];
    for (const [headers, status] of cases) {
      const response = await get('/game.js', { 'Accept-Encoding': 'br', ...headers });
      const answer = Buffer.from(await response.arrayBuffer());
      assert.equal(response.status, status, JSON.stringify(headers));
      assert.equal(response.headers.get('etag'), etag, JSON.stringify(headers));
      assert.deepEqual(answer, status === 304 ? Buffer.alloc(0) : body, JSON.stringify(headers));
    }
    // The twin rebuilt, with another time: the old validator no longer matches.
    await writeFile(join(folder, 'game.js.br'), brotliCompressSync('let x = 2;\n'.repeat(50)));
    const future = new Date(Date.now() + 60000);
    await utimes(join(folder, 'game.js.br'), future, future);
    const changed = await get('/game.js', { 'Accept-Encoding': 'br', 'If-None-Match': etag });
    assert.equal(changed.status, 200);
    assert.notEqual(changed.headers.get('etag'), etag);
  });
});
