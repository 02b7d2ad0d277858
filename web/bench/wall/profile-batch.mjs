#!/usr/bin/env node
// CPU profiles of the wall table's two changes to many blocks at once in the built application:
// the undo of a 36-block batch on the stored photo wall of the given side (three runs, as the
// table times it), and Photo Mosaic "Apply to Wall" at 60 x 45. Prints each one's input-to-frame
// time (the mosaic's until its picture settles), the main thread's phases, its longest tasks and
// the functions with the most self and total time. Build unminified first so that names survive:
// `vite build --minify false --outDir /tmp/x` and APP_DIST=/tmp/x.
// Usage: node bench/wall/profile-batch.mjs [side=40] [top=25] [undo|mosaic|both=both]
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { designInputs } from './app-design.mjs';
import { interactions, traced } from './app-measures.mjs';
import { mosaicApply } from './table-app-extras.mjs';
import { appTarget } from './table-targets.mjs';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';
import { phases, print, summarise } from './profile-summary.mjs';

const side = Number(process.argv[2] ?? 40);
const TOP = Number(process.argv[3] ?? 25);
const WHICH = process.argv[4] ?? 'both';
const APP_PORT = Number(process.env.WALL_PROFILE_PORT ?? 4475);
const PAGE_PORT = APP_PORT + 1;
const TIMELINE = ['devtools.timeline', 'disabled-by-default-devtools.timeline'];
const EMPTY = Array.from({ length: 10 }, (_, c) => [3, c]);

const INSIDE = [
  'FunctionCall',
  'FireAnimationFrame',
  'EventDispatch',
  'UpdateLayoutTree',
  'Layout',
  'Paint',
  'Commit',
  'Layerize',
  'PrePaint',
  'HitTest',
  'TimerFire',
  'GPUTask',
];

/**
 * The main thread's tasks over 8 ms, in order: start after the first one's, duration, and the two
 * phases that took most of it (letters: F function call, A animation frame, E event, S style, L
 * layout, P paint, C commit, Y layerize, R pre-paint, H hit test, T timer).
 */
function longTasks(events) {
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  if (!main) return '';
  const on = events.filter((e) => e.ph === 'X' && e.tid === main.tid && e.pid === main.pid);
  const tasks = on.filter((e) => e.name === 'RunTask' && e.dur > 8000);
  const letter = {
    FireAnimationFrame: 'A',
    EventDispatch: 'E',
    UpdateLayoutTree: 'S',
    Layerize: 'Y',
    PrePaint: 'R',
    HitTest: 'H',
    TimerFire: 'T',
    GPUTask: 'G',
  };
  const t0 = tasks[0]?.ts ?? 0;
  return tasks
    .map((t) => {
      const sums = new Map();
      for (const e of on) {
        if (!INSIDE.includes(e.name) || e.ts < t.ts || e.ts + e.dur > t.ts + t.dur) continue;
        const k = letter[e.name] ?? e.name[0];
        sums.set(k, (sums.get(k) ?? 0) + e.dur / 1000);
      }
      const top = [...sums].sort((a, b) => b[1] - a[1]).slice(0, 2);
      return `${((t.ts - t0) / 1000).toFixed(0)}+${(t.dur / 1000).toFixed(0)}(${top.map(([k, v]) => `${k}${v.toFixed(0)}`).join(' ')})`;
    })
    .join(' ');
}

function report(name, figures, events, profiles, runs) {
  console.log(`\n${name}: ${figures.map((t) => t.toFixed(0)).join(' ')} ms`);
  console.log(`  main thread per run (ms): ${phases(events, runs)}`);
  console.log(`  main-thread tasks over 8 ms (start+duration, ms): ${longTasks(events)}`);
  const self = new Map();
  const total = new Map();
  for (const p of profiles) {
    const s = summarise(p);
    for (const [k, v] of s.self) self.set(k, (self.get(k) ?? 0) + v);
    for (const [k, v] of s.total) total.set(k, (total.get(k) ?? 0) + v);
  }
  print('self (ms, all runs)', self, TOP);
  print('total (ms), components (capitalised functions)', total, TOP, (k) => /^[A-Z]\w+ /.test(k));
  print('total (ms), the rest', total, TOP, (k) => !/^[A-Z]\w+ /.test(k));
}

/**
 * The table's undo, profiled from the key press until just before its own autosave is due (the
 * batch's autosave is let finish first: `UNDO_WAIT` ms, 2500 unless set, 800 as the table).
 */
async function undoRuns(browser, base, photos) {
  const app = await appTarget(browser, { base, side, photos, empty: EMPTY });
  const { page } = app;
  await page.waitForTimeout(2000);
  const events = [];
  const profiles = [];
  const figures = [];
  for (let i = 0; i < 3; i++) {
    await app.batch();
    await page.waitForTimeout(Number(process.env.UNDO_WAIT ?? 2500));
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
    const run = await traced(browser, page, 'undo', async () => {
      await cdp.send('Profiler.start');
      await page.keyboard.press('Control+z');
      await page.waitForTimeout(400);
      profiles.push((await cdp.send('Profiler.stop')).profile);
    });
    await cdp.detach();
    figures.push(...interactions(run, ['keydown', 'keyup', 'keypress']));
    events.push(...run);
    await page.waitForTimeout(1500);
  }
  report(`undo of 36 blocks at ${side} x ${side}`, figures, events, profiles, 3);
  await app.close();
}

async function mosaicRun(browser, base, photo) {
  // The apply is profiled from the click until its picture settles, as the table measures it.
  let cdp;
  let profile;
  const path = `${tmpdir()}/wall-mosaic-${process.pid}.json`;
  const ms = await mosaicApply(browser, base, photo, {
    before: async (page) => {
      cdp = await page.context().newCDPSession(page);
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
      await browser.startTracing(page, { path, categories: TIMELINE });
      await cdp.send('Profiler.start');
    },
    after: async () => {
      ({ profile } = await cdp.send('Profiler.stop'));
      await browser.stopTracing();
    },
  });
  const trace = JSON.parse(readFileSync(path, 'utf8'));
  rmSync(path, { force: true });
  const events = trace.traceEvents ?? trace;
  report('mosaic apply at 60 x 45', [ms], events, [profile], 1);
}

const servers = [];
try {
  servers.push(await serveApp(APP_PORT, process.env.APP_DIST ?? 'dist'));
  servers.push(await serveBenchPage('wall', PAGE_PORT));
  const browser = await launchChromium();
  const { photos } = await designInputs(browser, PAGE_PORT);
  const base = `http://127.0.0.1:${APP_PORT}`;
  if (WHICH !== 'mosaic') await undoRuns(browser, base, photos);
  if (WHICH !== 'undo') await mosaicRun(browser, base, photos[0]);
  await browser.close();
} finally {
  await stopServers(...servers);
}
