#!/usr/bin/env node
// Offline start in Chromium: the built app served once with its worker in control, the server
// stopped, then "/" reloaded: the time until the design wall shows (best and median of 7).
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { chromium } from '@playwright/test';

const DIST = join(process.cwd(), 'dist');
const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
};

const server = createServer(async (req, res) => {
  const path = normalize(new URL(req.url ?? '/', 'http://x').pathname).replace(/^(\.\.[/\\])+/, '');
  let file = join(DIST, path === '/' ? 'index.html' : path);
  let body;
  try {
    body = await readFile(file);
  } catch {
    file = join(DIST, 'index.html');
    body = await readFile(file);
  }
  res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', vary: 'Origin' });
  res.end(body);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
await page.goto(url);
await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
await page.reload();
await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
await page.locator('.design-wall-canvas').waitFor();
server.closeAllConnections();
await new Promise((r) => server.close(r));
const times = [];
for (let i = 0; i < 7; i++) {
  const t = Date.now();
  await page.reload({ waitUntil: 'commit' });
  await page.locator('.design-wall-canvas').waitFor();
  times.push(Date.now() - t);
}
times.sort((a, b) => a - b);
console.log(`offline reload of / until the wall shows: best ${times[0]} ms, median ${times[3]} ms (7 runs)`);
await browser.close();
