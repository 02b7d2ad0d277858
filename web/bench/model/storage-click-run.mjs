#!/usr/bin/env node
// The storage time of a click beside the click's own time, in the built application on a stored
// photo wall (49-region blocks, 40 photo fabrics) of 20 x 20 and 40 x 40, in the desktop host (fake
// bridge). Each click is real input (a right-click that clears a region: one change), 5 s apart; its own time
// is the trace's EventTiming duration, input to the next frame. Its storage time is the renderer
// main thread's work from 400 ms to 1,200 ms after it, when the autosave commits the change (the
// page is otherwise idle then), reported as the sum and the longest task; the whole key-value copy
// written once the user rests (1,200 ms to 4,500 ms after) is reported apart. The reference: the
// same windows after clicks that only select a region (no change, nothing stored), which hold
// whatever else the page does after a click (the wall's own work at rest).
// Usage: node bench/model/storage-click-run.mjs   (after vite build, and the wall bench page:
//   BENCH_PAGE=wall vite build -c bench/vite.config.ts)
import { designInputs, openSeeded } from '../wall/app-design.mjs';
import { firstLoad, interactions, POINTER, regionPoint, traced } from '../wall/app-measures.mjs';
import { launchChromium, median, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';
import { loadavg } from 'node:os';

const SIDES = (process.env.STORAGE_SIDES ?? '20,40').split(',').map(Number);
const CLICKS = Number(process.env.STORAGE_CLICKS ?? 10);
const GAP_MS = 5000;
const BUDGET_MS = 8;

/** Main-thread tasks of the renderer between `from` and `to` ms after each click's input of `type`. */
function tasksAfter(events, from, to, type = 'contextmenu') {
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const inputs = events
    .filter((e) => e.name === 'EventTiming' && e.ph === 'b' && e.args?.data?.type === type)
    .map((e) => e.ts)
    .sort((a, b) => a - b);
  return inputs.map((at) => {
    const tasks = events.filter(
      (e) =>
        e.ph === 'X' &&
        e.name === 'RunTask' &&
        e.pid === main?.pid &&
        e.tid === main?.tid &&
        e.ts >= at + from * 1000 &&
        e.ts < at + to * 1000,
    );
    return {
      sum: tasks.reduce((n, e) => n + e.dur, 0) / 1000,
      longest: tasks.reduce((m, e) => Math.max(m, e.dur), 0) / 1000,
    };
  });
}

const f = (x) => x.toFixed(1).padStart(6);

const app = await serveApp(0, process.env.STORAGE_APP_DIST ?? 'dist');
const benchPage = await serveBenchPage('wall');
const browser = await launchChromium();
let worst = 0;
try {
  const { geometry, photos } = await designInputs(browser, new URL(benchPage.url).port);
  console.log(
    `storage per click, ${CLICKS} right-clicks ${GAP_MS} ms apart per wall, load average ${loadavg()
      .map((l) => l.toFixed(1))
      .join(' ')}:`,
  );
  for (const side of SIDES) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const { page, wallChars } = await openSeeded(context, `${app.url}/seed`, side, photos);
    await firstLoad(page, side * side);
    // The start writes the stored design into the design store once, then rests.
    await page.waitForTimeout(4000);
    const targets = [];
    for (let i = 0; i < CLICKS; i++) targets.push(await regionPoint(page, geometry, i % 4, (i * 3) % 7, 4 + i));
    const clicks = (button) =>
      traced(browser, page, `storage-${side}-${button}`, async () => {
        for (const t of targets) {
          await page.mouse.click(t.x, t.y, { button });
          await page.waitForTimeout(GAP_MS);
        }
      });
    const selects = await clicks('left');
    const events = await clicks('right');
    const own = interactions(events, POINTER);
    const commits = tasksAfter(events, 400, 1200);
    const copies = tasksAfter(events, 1200, 4500);
    const idle = tasksAfter(selects, 400, 1200, 'pointerdown');
    const longest = Math.max(...commits.map((c) => c.longest));
    worst = Math.max(worst, median(commits.map((c) => c.longest)));
    console.log(
      `  ${side} x ${side} (${(wallChars / 1e6).toFixed(2)} M characters): click ${f(median(own))} ms (median, input to frame); ` +
        `storage ${f(median(commits.map((c) => c.sum)))} ms main thread, longest task ${f(median(commits.map((c) => c.longest)))} ms ` +
        `(median; worst ${longest.toFixed(1)} ms); whole copy at rest: longest task ${f(median(copies.map((c) => c.longest)))} ms; ` +
        `reference, select clicks (nothing stored): ${f(median(idle.map((c) => c.sum)))} ms main thread, longest task ${f(median(idle.map((c) => c.longest)))} ms`,
    );
    await context.close();
  }
  console.log(
    worst > BUDGET_MS
      ? `FAIL: the storage of a click keeps the main thread busy ${worst.toFixed(1)} ms in one task (budget ${BUDGET_MS} ms)`
      : `ok: the storage of a click takes at most ${worst.toFixed(1)} ms in one main-thread task (median; budget ${BUDGET_MS} ms)`,
  );
} finally {
  await browser.close();
  await stopServers(app, benchPage);
}
