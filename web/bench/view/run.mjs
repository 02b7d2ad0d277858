#!/usr/bin/env node
// View, snapshot and device-project speed in Chromium. Prints, for a 20 x 20 wall of 33-region
// blocks with a fabric photo in every region: the time from a zoom step (the "+"/"-" buttons) and
// a pan step (middle-button drag) to the next frame and how often the wall rendered meanwhile;
// for a design with 40 JPEG photos of 1200 x 900: "Save Snapshot" time and heap growth, and the
// longest main-thread task (the page's long-task entries) while that design is saved as a device project (on the real storage,
// read back and compared). Needs the page built: BENCH_PAGE=view node_modules/.bin/vite build -c bench/vite.config.ts
import { loadavg } from 'node:os';
import { launchChromium, serveBenchPage } from '../shared/bench-page.mjs';

const STEPS = 40;
const ROUNDS = 5;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs) => Math.max(...xs);

const server = await serveBenchPage('view');
// Heap figures need the collector at hand and memory figures that are not rounded.
const browser = await launchChromium(['--js-flags=--expose-gc', '--enable-precise-memory-info']);
let failed = false;
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
  await page.goto(`${server.url}/`);
  await page.waitForFunction(() => '__viewBench' in window && document.querySelector('.wall-cell'));
  const idle = [];
  for (let i = 0; i < STEPS; i++) idle.push(await page.evaluate(() => window.__viewBench.idleStep()));
  const zoom = [];
  const pan = [];
  for (let i = 0; i < STEPS; i++) zoom.push(await page.evaluate((n) => window.__viewBench.zoomStep(n), i));
  await page.evaluate(() => window.__viewBench.startPan());
  for (let i = 0; i < STEPS; i++) pan.push(await page.evaluate(() => window.__viewBench.panStep()));
  await page.evaluate(() => window.__viewBench.endPan());
  const bytes = await page.evaluate(() => window.__viewBench.preparePhotos());
  const copy = await page.evaluate(() => window.__viewBench.copyCost());
  const snaps = [];
  const saves = [];
  for (let round = 0; round < ROUNDS; round++) {
    snaps.push(await page.evaluate(() => window.__viewBench.saveSnapshot()));
    saves.push(await page.evaluate(() => window.__viewBench.saveProject()));
  }
  const line = (name, runs) =>
    `  ${name.padEnd(10)} work: median ${median(runs.map((r) => r.syncMs)).toFixed(1)} ms; to the next frame: median ${median(runs.map((r) => r.ms)).toFixed(1)} ms, worst ${worst(runs.map((r) => r.ms)).toFixed(1)} ms; wall renders: ${runs.reduce((n, r) => n + r.wallRenders, 0)}`;
  console.log(
    `machine load average ${loadavg()
      .map((x) => x.toFixed(1))
      .join(' / ')} (1, 5, 15 min)`,
  );
  console.log(`view steps around a 20 x 20 wall of 33-region blocks with fabric photos, ${STEPS} steps each:`);
  console.log(line('no change', idle));
  console.log(line('zoom step', zoom));
  console.log(line('pan step', pan));
  console.log(
    `design with 40 JPEG photos of 1200 x 900 (${(bytes / 1e6).toFixed(1)} MB of data URLs), ${ROUNDS} rounds:`,
  );
  console.log(
    `  Save Snapshot: median ${median(snaps.map((s) => s.syncMs)).toFixed(1)} ms of work, ${median(snaps.map((s) => s.ms)).toFixed(1)} ms to the next frame, heap growth median ${(median(snaps.map((s) => s.heapBytes)) / 1024).toFixed(0)} KiB, worst ${(worst(snaps.map((s) => s.heapBytes)) / 1024).toFixed(0)} KiB`,
  );
  console.log(
    `  device project save: median ${median(saves.map((s) => s.ms)).toFixed(0)} ms, longest main-thread task (0 when none passed 50 ms) median ${median(saves.map((s) => s.longest)).toFixed(1)} ms, worst ${worst(saves.map((s) => s.longest)).toFixed(1)} ms; read back whole: ${saves.every((s) => s.readBack)}`,
  );
  console.log(`  for scale: one plain copy of the 40 images took ${copy.toFixed(0)} ms here`);
  failed = [...zoom, ...pan].some((r) => r.wallRenders > 0) || saves.some((s) => !s.readBack);
} finally {
  await browser.close();
  await server.stop();
}
if (failed) {
  console.error('FAIL: the wall rendered during a view step, or a saved project did not read back whole');
  process.exit(1);
}
