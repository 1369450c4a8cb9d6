// Writes the page's service worker into the site folder: the template with the list of
// every file the folder holds (whatever the build put there) and a version that changes
// whenever any file's name or content does. Usage: node make_service_worker.mjs SITE
import { createHash } from 'node:crypto';
import { readFile, readdir, writeFile } from 'node:fs/promises';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kWorker = 'service-worker.js';
// Precompressed twins are the server's business: the browser asks for the plain name.
const kSkipped = /\.(gz|br)$|(^|\/)\./;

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
// The worker's own code counts too: a new worker is a new version.
const digest = createHash('sha256').update(template);
for (const file of files) {
  digest.update(`${file}\0`);
  digest.update(await readFile(join(site, file)));
}
const version = digest.digest('hex').slice(0, 16);
// './' is the page as the address bar names it.
const urls = ['./', ...files];
await writeFile(join(site, kWorker),
                template.replace('@VERSION@', version).replace('@FILES@', JSON.stringify(urls, null, 2)));
console.log(`web: the service worker keeps ${urls.length} addresses, version ${version}`);
