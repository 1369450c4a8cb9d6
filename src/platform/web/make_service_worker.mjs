// Writes the page's service worker into the site folder: the template with the list of
// every file the folder holds (whatever the build put there), each with the digest the
// worker checks it against and whether the game needs it to start, and a version that
// changes whenever any file's name or content does. Usage: node make_service_worker.mjs SITE
import { createHash } from 'node:crypto';
import { readFile, readdir, writeFile } from 'node:fs/promises';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kWorker = 'service-worker.js';
// Precompressed twins are the server's business: the browser asks for the plain name.
const kSkipped = /\.(gz|br)$|(^|\/)\./;
// Not needed to open and play a stage: the backdrops but the first pair (each stage draws a
// pair, and offline the worker stands in one at hand for one it lacks: the first pair is
// always at hand), the icons, the install sheet's screenshots, the licence.
const kLater = /^pictures\/picBackB?[1-9]|^icon-|^screenshot-|\.LICENSE$/;

const site = process.argv[2];
if (!site) {
  console.error('usage: make_service_worker.mjs SITE-FOLDER');
  process.exit(2);
}

const files = (await readdir(site, { recursive: true, withFileTypes: true }))
  .filter((entry) => entry.isFile())
  .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name)).split(sep).join('/'))
  .filter((file) => file !== kWorker && !kSkipped.test(file))
  .sort();
const template = await readFile(join(dirname(fileURLToPath(import.meta.url)), 'service_worker.template.js'), 'utf8');
const entries = [];
for (const file of files) {
  const bytes = await readFile(join(site, file));
  entries.push({ url: file, integrity: `sha256-${createHash('sha256').update(bytes).digest('base64')}`,
                 start: !kLater.test(file) });
}
// The worker's own code and list count too: a new worker is a new version.
const version = createHash('sha256').update(template).update(JSON.stringify(entries)).digest('hex').slice(0, 16);
// './' is the page as the address bar names it.
const page = entries.find((entry) => entry.url === 'index.html');
if (page) entries.unshift({ ...page, url: './' });
await writeFile(join(site, kWorker), template.replace('@VERSION@', version)
  .replace('@FILES@', () => `[\n${entries.map((entry) => `  ${JSON.stringify(entry)}`).join(',\n')}\n]`));
console.log(`web: the service worker keeps ${entries.length} addresses (${entries.filter((e) => e.start).length} ` +
            `needed to start), version ${version}`);
