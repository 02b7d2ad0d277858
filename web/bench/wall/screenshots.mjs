#!/usr/bin/env node
// Screenshots of the three wall layouts on the benchmark page, for a look by eye:
// straight with sashing and borders, brick, and on-point with a setting fabric.
// Needs the page built (BENCH_PAGE=wall vite build -c bench/vite.config.ts). Writes PNGs to the folder given
// (default: test-results/wall-screenshots).
import { mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, serveBenchPage } from '../shared/bench-page.mjs';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const OUT = resolve(process.argv[2] ?? resolve(WEB, 'test-results', 'wall-screenshots'));
const PORT = Number(process.env.WALL_SHOTS_PORT ?? 4474);
const SHOTS = {
  'straight-sashing-borders':
    'rows=4&cols=5&w=1100&h=820&sashing=2&sashingFabric=fab-5&cornerFabric=fab-0&border=3&borderFabric=fab-1&inner=1.5&innerFabric=fab-3',
  brick: 'layout=brick&rows=4&cols=5&w=1100&h=820',
  'on-point': 'layout=on-point&rows=3&cols=4&w=1000&h=760&setting=fab-4',
};

const server = await serveBenchPage('wall', PORT);
try {
  mkdirSync(OUT, { recursive: true });
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: { width: 1180, height: 980 } });
  for (const [name, query] of Object.entries(SHOTS)) {
    await page.goto(`http://127.0.0.1:${PORT}/index.html?${query}`);
    await page.locator('.design-wall-canvas').waitFor();
    await page.waitForTimeout(500);
    await page.locator('.shots-wall-box').screenshot({ path: resolve(OUT, `wall-${name}.png`) });
    console.log(resolve(OUT, `wall-${name}.png`));
  }
  await browser.close();
} finally {
  await server.stop();
}
