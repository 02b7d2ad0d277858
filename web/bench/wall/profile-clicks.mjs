#!/usr/bin/env node
// CPU profiles of the wall table's clicks in the built application: select, clear (right-click),
// place and rotate on the stored photo wall of the given side, five of each, each kind profiled
// apart (CDP Profiler, 100 us samples). Prints each click's input-to-frame time and, per kind, the
// functions with the most self time and the components and functions with the most total time.
// Build unminified first so that names survive: `vite build --minify false --outDir /tmp/x` and
// APP_DIST=/tmp/x. Needs the bench page (bench/wall/dist) for the template's region boxes.
// PROFILE_CLICKS sets the clicks of each kind (5; at most 10) and PROFILE_REST_MS a rest traced
// after them (0), to see where the autosave's write lands once the user stops.
// PROFILE_KINDS=tab profiles mode tabs, away from Design and back, apart.
// Usage: node bench/wall/profile-clicks.mjs [side=20] [top=25]
import { designInputs } from './app-design.mjs';
import { interactions, POINTER, regionPoint, traced } from './app-measures.mjs';
import { appTarget } from './table-targets.mjs';
import { cellCentre } from './table-measures.mjs';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';
import { PHASES, phases, print, summarise } from './profile-summary.mjs';

const side = Number(process.argv[2] ?? 20);
const TOP = Number(process.argv[3] ?? 25);
const APP_PORT = Number(process.env.WALL_PROFILE_PORT ?? 4475);
const PAGE_PORT = APP_PORT + 1;
const EMPTY = Array.from({ length: 10 }, (_, c) => [3, c]);
const pause = (page, ms) => page.waitForTimeout(ms);
const CLICKS = Math.min(10, Number(process.env.PROFILE_CLICKS ?? 5));
const REST_MS = Number(process.env.PROFILE_REST_MS ?? 0);

/**
 * The renderer main thread's tasks over 15 ms: when each began after the click before it, how
 * long it ran and what ran it (an input, a timer, an idle callback): where the autosave lands.
 */
function longTasks(events) {
  const main = new Set();
  for (const e of events) if (e.ph === 'M' && e.args?.name === 'CrRendererMain') main.add(`${e.pid}:${e.tid}`);
  const onMain = events.filter((e) => e.ph === 'X' && main.has(`${e.pid}:${e.tid}`));
  const clicks = events
    .filter((e) => e.name === 'EventTiming' && e.ph === 'b' && e.args?.data?.type === 'pointerdown')
    .map((e) => e.ts)
    .sort((a, b) => a - b);
  const RUNNERS = ['EventDispatch', 'FireIdleCallback', 'TimerFire', 'FireAnimationFrame', 'RunMicrotasks'];
  const out = [];
  for (const t of onMain.filter((e) => e.name === 'RunTask' && e.dur > 15_000)) {
    const inside = onMain.filter((e) => e.ts >= t.ts && e.ts < t.ts + t.dur && RUNNERS.includes(e.name));
    const ran = [...new Set(inside.map((e) => (e.name === 'EventDispatch' ? e.args?.data?.type : e.name)))];
    const k = clicks.findLastIndex((c) => c <= t.ts);
    const at = k < 0 ? 'before the first click' : `click ${k + 1} +${((t.ts - clicks[k]) / 1000).toFixed(0)} ms`;
    out.push(`${at}: ${(t.dur / 1000).toFixed(0)} ms (${ran.join(', ') || 'other'})`);
  }
  return out;
}

/** Sums the second profile summary into the first. */
function merge(into, from) {
  for (const k of ['self', 'total']) for (const [f, v] of from[k]) into[k].set(f, (into[k].get(f) ?? 0) + v);
}

/**
 * Profiles the clicks of `steps` ({ at, button, before? }); each step's `before` runs outside the
 * trace and the profile, so a step can be one direction of a pair (a mode tab away and back).
 */
async function profiled(browser, page, name, steps) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  const sums = { self: new Map(), total: new Map() };
  const times = [];
  const all = [];
  const tasks = [];
  // Steps without a `before` share one trace, as the table takes them.
  const runs = steps.some((s) => s.before) ? steps.map((s) => [s]) : [steps];
  for (const run of runs) {
    await run[0].before?.();
    let profile;
    const events = await traced(browser, page, name, async () => {
      await cdp.send('Profiler.start');
      for (const { at, button } of run) {
        await page.mouse.move(at.x, at.y);
        await pause(page, 150);
        await page.mouse.click(at.x, at.y, { button });
        await pause(page, 300);
      }
      await pause(page, REST_MS);
      ({ profile } = await cdp.send('Profiler.stop'));
    });
    times.push(...interactions(events, POINTER));
    all.push(...events.filter((e) => e.ph === 'M' || (e.ph === 'X' && PHASES.includes(e.name))));
    tasks.push(...longTasks(events));
    merge(sums, summarise(profile));
  }
  await cdp.detach();
  console.log(`\n${name}: ${times.map((t) => t.toFixed(0)).join(' ')} ms`);
  console.log(`  main thread per click (ms): ${phases(all, steps.length)}`);
  print('self (ms, all clicks)', sums.self, TOP);
  // Components are named with a capital; the rest are the hooks and helpers worth seeing.
  print('total (ms), components (capitalised functions)', sums.total, TOP, (k) => /^[A-Z]\w+ /.test(k));
  print('total (ms), the autosave', sums.total, TOP, (k) =>
    /^(writeDesignRecords|saveCurrentDesign|mergeGlobalFabrics) /.test(k),
  );
  console.log('  main-thread tasks over 15 ms');
  for (const line of tasks) console.log(`    ${line}`);
}

const clicksAt = (points, button = 'left') => points.map((at) => ({ at, button }));

async function centre(locator) {
  const box = await locator.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/** Five mode tabs away from Design to Finish, then five back, each direction profiled apart. */
async function profileTabs(browser, page) {
  const tabs = page.locator('.mode-tab');
  const design = await centre(tabs.nth(0));
  const finish = await centre(tabs.nth(1));
  const go = (at) => async () => {
    await page.mouse.click(at.x, at.y);
    await pause(page, 400);
  };
  await profiled(
    browser,
    page,
    'tab away',
    Array.from({ length: 5 }, () => ({ at: finish, before: go(design) })),
  );
  await profiled(
    browser,
    page,
    'tab back',
    Array.from({ length: 5 }, () => ({ at: design, before: go(finish) })),
  );
  await go(design)();
}

const servers = [];
try {
  servers.push(await serveApp(APP_PORT, process.env.APP_DIST ?? 'dist'));
  servers.push(await serveBenchPage('wall', PAGE_PORT));
  const browser = await launchChromium();
  const { geometry, photos } = await designInputs(browser, PAGE_PORT);
  const app = await appTarget(browser, { base: `http://127.0.0.1:${APP_PORT}`, side, photos, empty: EMPTY });
  const { page } = app;
  await pause(page, 2000);
  // PROFILE_KINDS, a comma-separated list of select, clear, place, rotate, tab (all but tab when unset).
  const kinds = new Set((process.env.PROFILE_KINDS ?? 'select,clear,place,rotate').split(','));
  const targets = [];
  for (let i = 0; i < CLICKS; i++) targets.push(await regionPoint(page, geometry, i % 3, (i * 2) % 5, 4 + i));
  if (kinds.has('tab')) await profileTabs(browser, page);
  if (kinds.has('select')) await profiled(browser, page, 'select', clicksAt(targets));
  if (kinds.has('clear')) await profiled(browser, page, 'clear', clicksAt(targets, 'right'));
  if (kinds.has('place')) {
    await app.chooseTemplate();
    const cells = [];
    for (const [r, c] of EMPTY.slice(0, CLICKS)) cells.push(await cellCentre(page, r, c));
    await profiled(browser, page, 'place', clicksAt(cells));
  }
  if (kinds.has('rotate')) {
    await page.mouse.click(...Object.values(await regionPoint(page, geometry, 1, 1, 6)));
    await pause(page, 400);
    const at = await centre(page.locator('button[title="Rotate 90 degrees"]').first());
    await profiled(browser, page, 'rotate', clicksAt(Array(CLICKS).fill(at)));
  }
  await app.close();
  await browser.close();
} finally {
  await stopServers(...servers);
}
