#!/usr/bin/env node
// Offline start in Chromium: the built app served once with its worker in control, the server
// stopped, then "/" reloaded: the time until the design wall shows (best and median of 7).
import { launchChromium, serveApp } from '../shared/bench-page.mjs';

const server = await serveApp();
const url = `${server.url}/`;
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
await page.goto(url);
await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
await page.reload();
await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
await page.locator('.design-wall-canvas').waitFor();
await server.stop();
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
