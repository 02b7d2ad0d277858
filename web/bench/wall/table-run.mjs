#!/usr/bin/env node
// The wall's figures beside both references, in one run (figures of record: docs/bench-wall.md).
// For each wall size (WALL_TABLE_SIZES, default 20,40) the same photo design (app-design.mjs:
// "double-nine-patch", forty 1200 x 900 JPEG photos, ten empty cells in row 3 to place blocks on)
// is opened in the built application (desktop mode, stored on the device) and drawn by the canvas
// and the plain SVG reference pages (ref-shell.ts) at the application's cell size and wall box.
// Each input is timed from the input to the next presented frame (EventTiming); the first render
// until every photo is drawn is read from the presented frames (frames.mjs). Then, in the
// application only: Photo Mosaic "Apply to Wall" at 60 x 45, the coach turned on at 40 x 40 and
// the desktop window beside Chromium (window-run.mjs, when the host is built). WALL_TABLE_SIZES=
// (empty) with WALL_TABLE_NO_EXTRAS=1 measures the desktop window alone.
// Needs `vite build` (dist) and the bench page (bench/wall/dist); see scripts/bench.d/wall.sh.
import { execFile } from 'node:child_process';
import { loadavg } from 'node:os';
import { promisify } from 'node:util';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { designInputs } from './app-design.mjs';
import { rendererMemory, scrolling } from './app-measures.mjs';
import { appTarget, referenceTarget } from './table-targets.mjs';
import { coachOn, mosaicApply } from './table-app-extras.mjs';
import {
  clearTimings,
  placeTimings,
  regionTargets,
  rotateTimings,
  selectTimings,
  tabTimings,
  undoTiming,
} from './table-measures.mjs';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';
import { printTable } from './table-report.mjs';
import { chromiumFigures, PROBE, windowFigures } from './window-run.mjs';
import { existsSync } from 'node:fs';

const run = promisify(execFile);
const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const APP_PORT = Number(process.env.WALL_APP_BENCH_PORT ?? 4474);
const PAGE_PORT = Number(process.env.WALL_BENCH_PORT ?? 4472);
// The machine's load while measuring: these figures move with it.
const load = () =>
  loadavg()
    .map((x) => x.toFixed(1))
    .join(' ');
const SIZES = (process.env.WALL_TABLE_SIZES ?? '20,40').split(',').filter(Boolean).map(Number);
const DIST = process.env.WALL_APP_DIST ?? 'dist';
export const EMPTY = Array.from({ length: 10 }, (_, c) => [3, c]);

/** Every figure of one target, whose page is open and drawn. */
async function figures(browser, t, geometry) {
  const row = { first: t.first, memory: await rendererMemory(browser) };
  const targets = await regionTargets(t.page, geometry);
  row.select = await selectTimings(browser, t.page, targets);
  row.clear = await clearTimings(browser, t.page, targets);
  row.place = await placeTimings(browser, t.page, EMPTY, t.chooseTemplate);
  row.rotate = await rotateTimings(browser, t.page, geometry);
  row.tab = await tabTimings(browser, t.page);
  row.undo = await undoTiming(browser, t.page, t.batch);
  row.scroll = await scrolling(t.page);
  return row;
}

async function measureSide(browser, side, photos, geometry, cycle) {
  const out = { side };
  const app = await appTarget(browser, { base: `http://127.0.0.1:${APP_PORT}`, side, photos, empty: EMPTY });
  out.app = await figures(browser, app, geometry);
  out.box = app.box;
  await app.close();
  for (const kind of ['canvas', 'svg']) {
    const ref = await referenceTarget(browser, {
      base: `http://127.0.0.1:${PAGE_PORT}`,
      kind,
      side,
      photos,
      empty: EMPTY,
      cell: app.cell,
      box: app.box,
    });
    out[kind] = await figures(browser, ref, geometry);
    await ref.close();
  }
  console.log(`(${side} x ${side} measured in cycle ${cycle})`);
  return out;
}

/** The collaboration benchmark's case of a partner applying the 20 x 20 photo design (its own cloud stack). */
async function partnerApply() {
  try {
    const { stdout } = await run('node', ['bench/collab/run.mjs'], {
      cwd: WEB,
      env: { ...process.env, COLLAB_BENCH_ONLY: 'apply', COLLAB_APP_PORT: String(APP_PORT + 2), COLLAB_APP_DIST: DIST },
      timeout: 600_000,
    });
    return /20 x 20 wall with 40 photos applied by the partner: (.*)/.exec(stdout)?.[1] ?? 'n/a';
  } catch (e) {
    return `not measured (${String(e.message).split('\n')[0]})`;
  }
}

/** The 20 x 20 photo wall in the desktop window (WebKitGTK under Xvfb) and in Chromium, one after the other. */
async function desktopWindow(browser) {
  if (!existsSync(PROBE)) {
    console.log('\ndesktop window: not measured (build the host: make host)');
    return;
  }
  const before = load();
  const chromium = await chromiumFigures(browser, `http://127.0.0.1:${APP_PORT}`, 20, EMPTY);
  const window = await windowFigures(browser, PROBE, 20, EMPTY);
  console.log(`\n20 x 20 photo wall, the same page script in both (load average ${before} before, ${load()} after)`);
  console.log('| figure | desktop window (WebKitGTK, Xvfb) | Chromium | window / Chromium |');
  console.log('|---|---|---|---|');
  const row = (name, w, c) =>
    console.log(`| ${name} | ${w.toFixed(0)} ms | ${c.toFixed(0)} ms | ${(w / c).toFixed(1)}x |`);
  row('fully drawn, from navigation', window.drawn, chromium.drawn);
  row('mode tab back to Design, click to next frame (median of 5)', window.back, chromium.back);
  row('mode tab away from Design (median of 5)', window.away, chromium.away);
}

const servers = [];
let failed = false;
try {
  servers.push(await serveApp(APP_PORT, DIST));
  servers.push(await serveBenchPage('wall', PAGE_PORT));
  const browser = await launchChromium();
  const { geometry, photos } = await designInputs(browser, PAGE_PORT);
  for (const side of SIZES) {
    const before = load();
    const r = await measureSide(browser, side, photos, geometry, 1);
    printTable(r, { before, after: load(), chromium: browser.version() });
  }
  const extras = {};
  if (!process.env.WALL_TABLE_NO_EXTRAS) {
    extras.mosaic = await mosaicApply(browser, `http://127.0.0.1:${APP_PORT}`, photos[0]);
    extras.coach = await coachOn(browser, { base: `http://127.0.0.1:${APP_PORT}`, side: 40, photos });
    console.log(`\nin the application only (load average ${load()}):`);
    console.log(
      `| Photo Mosaic "Apply to Wall" at 60 x 45, until the wall's picture settles | ${extras.mosaic.toFixed(0)} ms |`,
    );
    console.log(
      `| coach turned on at 40 x 40: input to next frame / longest task within 3 s | ${extras.coach.frame.toFixed(0)} ms / ${extras.coach.task.toFixed(0)} ms |`,
    );
    console.log(`| a collaboration partner applying a 20 x 20 photo design | ${await partnerApply()} |`);
  }
  if (!process.env.WALL_TABLE_NO_WINDOW) await desktopWindow(browser);
  await browser.close();
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await stopServers(...servers);
}
process.exit(failed ? 1 : 0);
