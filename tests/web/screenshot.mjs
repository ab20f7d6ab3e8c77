// A picture of one part of kiris.html showing a beam file, at a given width,
// for the README: node tests/web/screenshot.mjs BEAM.toml WIDTH OUT.png [SELECTOR]
// (SELECTOR the part pictured, the whole page by default).
import { readFileSync } from 'node:fs';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [beam, width, out, selector = 'body'] = process.argv.slice(2);
const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const page = pathToFileURL(resolve(process.env.KIRIS_PAGE || join(root, 'build/web/kiris.html')));
const asRoot = process.getuid && process.getuid() === 0;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true, args: asRoot ? ['--no-sandbox'] : [],
});
// Twice the pixels of the width, as a phone's screen has them.
const tab = await browser.newPage({ viewport: { width: Number(width), height: 800 }, deviceScaleFactor: 2 });
await tab.goto(page.href + '#beam=' + encodeURIComponent(readFileSync(beam, 'utf8')));
await tab.waitForSelector('body[data-ready="true"]');
await tab.locator(selector).screenshot({ path: out });
await browser.close();
