#!/usr/bin/env node
// Quilt coach and palette speed in Chromium (figures of record: docs/bench-coach.md).
// Needs the benchmark page: BENCH_PAGE=coach vite build -c bench/vite.config.ts.
import { launchChromium, serveBenchPage } from '../shared/bench-page.mjs';

const RUNS = 30;

const ms = (x) => `${x.toFixed(x < 10 ? 2 : 0)} ms`;
const within = (x, budget) => (x < budget ? 'within' : 'OVER');

const server = await serveBenchPage('coach');
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.goto(`${server.url}/`);
  await page.waitForFunction(() => '__coachBench' in window);
  const tips = await page.evaluate((n) => window.__coachBench.tipsRuns(n), RUNS);
  const ops = await page.evaluate((n) => window.__coachBench.wallOperationRuns(n), RUNS);
  const m = await page.evaluate(() => window.__coachBench.measuring());
  const photo = await page.evaluate(() => window.__coachBench.fromPhoto(5));
  const med = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const photoMs = photo.runs.map((r) => r.ms);
  const photoLongest = Math.max(...photo.runs.map((r) => r.longest));
  console.log(
    `Chromium ${browser.version()}, load average at start: ${(await import('node:os')).loadavg()[0].toFixed(1)}`,
  );
  console.log('| case | median | best | worst | longest main-thread task | target |');
  console.log('|---|---|---|---|---|---|');
  console.log(
    `| local tips and signature, 40 x 40 wall of 49-region blocks, 40 measured fabrics | ${ms(med(tips))} | ${ms(Math.min(...tips))} | ${ms(Math.max(...tips))} | | under 2 ms: ${within(med(tips), 2)} |`,
  );
  console.log(
    `| a wall change with the coach on: render and coach work before the next frame (coach hook only, no wall view) | ${ms(med(ops))} | ${ms(Math.min(...ops))} | ${ms(Math.max(...ops))} | | under 16 ms: ${within(med(ops), 16)} |`,
  );
  console.log(
    `| measuring pass, 40 different 1200 x 900 photos (${m.measured} measured) | ${ms(m.freshMs)} | | | ${ms(m.freshLongest)} | under 2 s, tasks under 50 ms: ${within(m.freshMs, 2000)}, ${within(m.freshLongest, 50.01)} |`,
  );
  console.log(`| measuring pass, all 40 cached | ${ms(m.cachedMs)} | | | | under 10 ms: ${within(m.cachedMs, 10)} |`);
  console.log(
    `| palette hue cache for the 40 photos | ${ms(m.hueMs)} | | | ${ms(m.hueLongest)} | under 1 s: ${within(m.hueMs, 1000)} |`,
  );
  console.log(
    `| From Photo, 4000 x 3000 JPEG (${(photo.bytes / 1e6).toFixed(1)} MB), ${photo.runs[0].colours} colours | ${ms(med(photoMs))} | ${ms(Math.min(...photoMs))} | ${ms(Math.max(...photoMs))} | ${ms(photoLongest)} | under 500 ms, tasks under 50 ms: ${within(med(photoMs), 500)}, ${within(photoLongest, 50.01)} |`,
  );
} finally {
  await browser.close();
  await server.stop();
}
