// Measures how long the autosave of a design with 40 photo-sized fabric images keeps Chromium's
// main thread busy: the sum of all main-thread tasks from the autosave timer firing until the
// save and the library merge are done, read from a Chromium trace, plus long tasks seen by the page.
// Usage: node bench/model/autosave-driver.mjs   (after BENCH_PAGE=model vite build -c bench/vite.config.ts)
import { launchChromium, serveBenchPage } from '../shared/bench-page.mjs';

const ROUNDS = Number(process.env.ROUNDS ?? 5);
const BUDGET_MS = 50;
const SCENARIOS = ['first', 'wall-change', 'new-fabric'];

/** Main-thread task time between the scenario's start and end marks, in ms, and the longest task. */
function mainThreadBusy(events, scenario) {
  const start = events.find((e) => e.name === `${scenario}:start`);
  const end = events.find((e) => e.name === `${scenario}:end`);
  if (!start || !end) throw new Error(`marks of ${scenario} not in the trace`);
  const tasks = events.filter(
    (e) =>
      e.pid === start.pid &&
      e.tid === start.tid &&
      e.ph === 'X' &&
      e.name === 'RunTask' &&
      e.ts + e.dur >= start.ts &&
      e.ts <= end.ts,
  );
  return {
    busy: tasks.reduce((n, e) => n + e.dur, 0) / 1000,
    longest: Math.max(0, ...tasks.map((e) => e.dur)) / 1000,
    tasks: tasks.length,
  };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serveBenchPage('model');
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  const results = Object.fromEntries(SCENARIOS.map((s) => [s, []]));
  let imageBytes = 0;
  const copies = [];
  for (let round = 0; round < ROUNDS; round++) {
    // A fresh page per round: the page keeps what it knows is stored, and each round starts from an empty device.
    await page.goto(`${server.url}/`);
    await page.waitForFunction(() => document.title === 'ready');
    ({ imageBytes } = await page.evaluate(() => window.bench.prepare()));
    copies.push(await page.evaluate(() => window.bench.copyCost()));
    for (const scenario of SCENARIOS) {
      await browser.startTracing(page, {
        categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing'],
      });
      const seen = await page.evaluate((s) => window.bench.run(s), scenario);
      const trace = JSON.parse((await browser.stopTracing()).toString());
      results[scenario].push({ ...mainThreadBusy(trace.traceEvents ?? trace, scenario), ...seen });
    }
  }
  console.log(
    `autosave of a design with 40 JPEG fabric images of 1200 x 900 (${(imageBytes / 1e6).toFixed(1)} MB of data URLs), ${ROUNDS} rounds, medians:`,
  );
  // The budget holds for the autosave of a design whose images are stored; the first save of 40
  // new images must copy each image once to the worker, so it is reported against one plain copy.
  let worst = 0;
  for (const scenario of SCENARIOS) {
    const r = results[scenario];
    const busy = median(r.map((x) => x.busy));
    if (scenario !== 'first') worst = Math.max(worst, busy);
    console.log(
      `  ${scenario.padEnd(12)} main thread busy ${busy.toFixed(1).padStart(6)} ms in ${median(r.map((x) => x.tasks))} tasks, longest task ${median(r.map((x) => x.longest)).toFixed(1)} ms, wall-clock ${median(r.map((x) => x.ms)).toFixed(0)} ms, long tasks seen by the page: ${Math.max(...r.map((x) => x.longTasks))}`,
    );
  }
  console.log(
    `  for scale: one structuredClone of the 40 images on this machine takes ${median(copies).toFixed(1)} ms`,
  );
  if (worst >= BUDGET_MS) {
    console.log(`FAIL: the autosave keeps the main thread busy ${worst.toFixed(1)} ms (budget ${BUDGET_MS} ms)`);
    process.exitCode = 1;
  } else {
    console.log(
      `ok: the autosave of a design whose images are stored keeps the main thread busy ${worst.toFixed(1)} ms at most (budget ${BUDGET_MS} ms)`,
    );
  }
} finally {
  await browser.close();
  await server.stop();
}
