#!/usr/bin/env node
// The table's mode-tab figure (ten tabs, away from the wall and back in turn, input to the next
// presented frame) for two builds of the app and the canvas reference page, in one browser and in
// rounds taken in turn, so that a before/after pair meets the same load. The full table measures
// one build at a time, and a busy machine moves its figures more than a change to the tabs does.
// Usage: BEFORE=<dist folder> AFTER=<dist folder> node bench/wall/tab-pair.mjs [side=20]
//   ROUNDS (3); ports WALL_APP_BENCH_PORT (4474, the second build on +1) and WALL_BENCH_PORT (4472).
import { loadavg } from 'node:os';
import { designInputs } from './app-design.mjs';
import { appTarget, referenceTarget } from './table-targets.mjs';
import { tabTimings } from './table-measures.mjs';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';

const side = Number(process.argv[2] ?? 20);
const ROUNDS = Number(process.env.ROUNDS ?? 3);
const med = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const APP_PORT = Number(process.env.WALL_APP_BENCH_PORT ?? 4474);
const PAGE_PORT = Number(process.env.WALL_BENCH_PORT ?? 4472);
const servers = [];
try {
  servers.push(await serveBenchPage('wall', PAGE_PORT));
  servers.push(await serveApp(APP_PORT, process.env.BEFORE));
  servers.push(await serveApp(APP_PORT + 1, process.env.AFTER));
  const browser = await launchChromium();
  const { photos } = await designInputs(browser, PAGE_PORT);
  const before = await appTarget(browser, { base: `http://127.0.0.1:${APP_PORT}`, side, photos, empty: [] });
  const after = await appTarget(browser, { base: `http://127.0.0.1:${APP_PORT + 1}`, side, photos, empty: [] });
  const canvas = await referenceTarget(browser, {
    base: `http://127.0.0.1:${PAGE_PORT}`,
    kind: 'canvas',
    side,
    photos,
    empty: [],
    cell: after.cell,
    box: after.box,
  });
  const targets = { canvas, before, after };
  const all = { canvas: [], before: [], after: [] };
  console.log(
    `${side} x ${side}, load ${loadavg()
      .map((x) => x.toFixed(1))
      .join(' ')}`,
  );
  for (let r = 0; r < ROUNDS; r++) {
    for (const [name, t] of Object.entries(targets)) {
      await t.page.bringToFront();
      await t.page.waitForTimeout(500);
      const times = await tabTimings(browser, t.page);
      all[name].push(...times);
      console.log(
        `  round ${r + 1} ${name}: median ${med(times).toFixed(0)} ms (${times.map((x) => x.toFixed(0)).join(' ')})`,
      );
    }
  }
  for (const [name, times] of Object.entries(all))
    console.log(`${name}: median of ${times.length} ${med(times).toFixed(1)} ms`);
  console.log(
    `load after ${loadavg()
      .map((x) => x.toFixed(1))
      .join(' ')}`,
  );
  await browser.close();
} finally {
  await stopServers(...servers);
}
