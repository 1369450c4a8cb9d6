#!/usr/bin/env node
// Writes a gzip (.gz) and a brotli (.br) twin beside every file of the site folder that
// compression makes smaller, for static hosts that serve precompressed files (the README
// says how). Pictures already compressed (WebP, JPEG) get none.
import { readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const kSkip = /\.(br|gz|webp|jpg|png)$/;
// A twin must save this share of the file to be worth a host's trouble.
const kWorthIt = 0.95;

async function walk(dir) {
  const entries = await readdir(dir, { withFileTypes: true });
  return (await Promise.all(entries.map((e) => (e.isDirectory() ? walk(join(dir, e.name)) : [join(dir, e.name)])))).flat();
}

const site = process.argv[2];
if (!site) {
  console.error('usage: precompress.mjs SITE_FOLDER');
  process.exit(2);
}
for (const file of await walk(site)) {
  if (kSkip.test(file)) continue;
  const bytes = await readFile(file);
  const twins = [
    ['.gz', gzipSync(bytes, { level: 9 })],
    ['.br', brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } })],
  ];
  for (const [suffix, packed] of twins) {
    if (packed.length < bytes.length * kWorthIt) await writeFile(file + suffix, packed);
    else await rm(file + suffix, { force: true });
  }
}
