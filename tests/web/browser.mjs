// Debian's chromium, headless, driven by puppeteer-core: no browser is downloaded.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const kBuild = resolve(kRoot, process.env.PELBO_WEB_BUILD ?? 'build-web');
// The page as shipped, and the tests' page: the same with the probes the tests read the game
// through (Module._pelbo_test_*), which the shipped page has not.
export const kShippedSite = resolve(kBuild, 'site');
export const kSite = resolve(kBuild, 'site-test');

// puppeteer-core is installed by scripts/web into the build folder, not beside this file.
const npmRequire = createRequire(resolve(kSite, '../npm/package.json'));
const puppeteer = (await import(pathToFileURL(npmRequire.resolve('puppeteer-core')))).default;

// Launches a fresh browser (its own empty profile), with any further command-line switches;
// resolves to { browser, close }.
export async function launchBrowser(extraArgs = []) {
  const profile = await mkdtemp(join(tmpdir(), 'pelbo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${profile}`, ...extraArgs],
  });
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
