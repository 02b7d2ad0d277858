#!/usr/bin/env node
// The wall at real sizes, in the built application (desktop mode with a fake host bridge):
// stored designs of "double-nine-patch" with forty 1200 x 900 JPEG fabric photos, 6 x 6 to
// 40 x 40. Measures first load of the stored design, clicks from input to the next frame (the
// trace's EventTiming), adding a fabric, undo of a 36-block batch, scrolling, autosave
// main-thread time, renderer memory and a reload; and the plain SVG floor page beside it.
// Needs `vite build` (dist) and the bench page (bench/wall/dist) built; see scripts/bench.d/wall.sh.
import { designInputs, openSeeded, PHOTOS, TEMPLATE } from './app-design.mjs';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';
import {
  clickTimings,
  fabricsAdded,
  firstLoad,
  rendererMemory,
  scrolling,
  undoBatch,
  autosaveTask,
} from './app-measures.mjs';

const APP_PORT = Number(process.env.WALL_APP_BENCH_PORT ?? 4474);
const PAGE_PORT = Number(process.env.WALL_BENCH_PORT ?? 4472);
const APP = `http://127.0.0.1:${APP_PORT}`;
const SIZES = (process.env.WALL_APP_SIZES ?? '6,10,20,40').split(',').map(Number);
// Another build of the application (an earlier commit's, say) to compare in the same conditions.
const DIST = process.env.WALL_APP_DIST ?? 'dist';
const SEED_PAGE = `${APP}/seed-page-of-the-wall-bench`;

function startApp() {
  return serveApp(APP_PORT, DIST);
}

async function floorRun(browser, side, photos, cell) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  await page.goto(`http://127.0.0.1:${PAGE_PORT}/index.html?floor=1`);
  await page.waitForFunction(() => '__floor' in window);
  const r = await page.evaluate(([s, p, t, c]) => window.__floor(s, p, t, c), [side, photos, TEMPLATE, cell]);
  await page.close();
  return r;
}

const median = (xs) => (xs.length ? [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] : Number.NaN);
const f = (x) => (Number.isFinite(x) ? `${x.toFixed(0)} ms` : 'n/a');

async function measureSize(browser, side, photos, geometry) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const { page, wallChars } = await openSeeded(context, SEED_PAGE, side, photos);
  const row = { side, wallChars };
  row.load = await firstLoad(page, side * side);
  row.reload = await firstLoad(page, side * side);
  row.cell = await page.locator('.design-wall-canvas').getAttribute('data-cell-size');
  row.memory = await rendererMemory(browser);
  row.dom = await page.evaluate(() => document.getElementsByTagName('*').length);
  row.clicks = await clickTimings(browser, page, geometry);
  row.addFabric = await fabricsAdded(page, photos);
  row.undo = await undoBatch(browser, page, side);
  if (side >= 20) row.scroll = await scrolling(page);
  row.autosave = await autosaveTask(browser, page, geometry);
  await context.close();
  row.floor = await floorRun(browser, side, photos, Number(row.cell));
  return row;
}

function report(rows, version) {
  console.log(
    `wall in the application: "${TEMPLATE}" (49 regions), ${PHOTOS} JPEG photos 1200 x 900, three a block; Chromium ${version}`,
  );
  console.log(
    '| wall | first load (to frame) | reload | plain SVG floor | DOM nodes | renderer memory | stored wall text |',
  );
  console.log('|---|---|---|---|---|---|---|');
  for (const r of rows) {
    console.log(
      `| ${r.side} x ${r.side} | ${f(r.load.ms)} | ${f(r.reload.ms)} | ${f(r.floor.ms)} (${r.floor.patterns} patterns) | ${r.dom} | ${r.memory} MB | ${(r.wallChars / 1e6).toFixed(2)} M chars |`,
    );
  }
  console.log(
    '\n| wall | select (median / worst) | clear one region | mode tab | add a fabric | undo 36-block batch | autosave task | scroll frames over 33 ms |',
  );
  console.log('|---|---|---|---|---|---|---|---|');
  for (const r of rows) {
    const c = r.clicks;
    console.log(
      `| ${r.side} x ${r.side} | ${f(median(c.select))} / ${f(Math.max(...c.select))} | ${f(median(c.clear))} | ${f(median(c.tab))} | ${f(median(r.addFabric))} | ${f(r.undo)} | ${f(r.autosave)} | ${r.scroll ? `${r.scroll.over} of ${r.scroll.frames} (${r.scroll.percent.toFixed(1)} %)` : '-'} |`,
    );
  }
}

const app = await startApp();
const bench = await serveBenchPage('wall', PAGE_PORT);
let failed = false;
try {
  const browser = await launchChromium();
  const { geometry, photos } = await designInputs(browser, PAGE_PORT);
  console.log(
    `photos: ${photos.length}, data address ${(median(photos.map((p) => p.length)) / 1000).toFixed(0)} K chars each (median)`,
  );
  // Each wall is reported once measured: a 40 x 40 wall on a busy machine takes many minutes.
  for (const side of SIZES) report([await measureSize(browser, side, photos, geometry)], browser.version());
  await browser.close();
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await stopServers(app, bench);
}
process.exit(failed ? 1 : 0);
