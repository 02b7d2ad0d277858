#!/usr/bin/env node
// Cut list and assembly guide speed in Chromium: a 40 x 40 wall of a 49-region block, every
// region assigned. Times opening each dialog and its recompute after a setting change, from the
// render call to the commit with style and layout done (median and worst of many).
// Needs the page built: node_modules/.bin/vite build -c bench/vite.config.ts with BENCH_PAGE=sewing
import { launchChromium, median, ms, serveBenchPage } from '../shared/bench-page.mjs';

const PORT = Number(process.env.SEWING_BENCH_PORT ?? 4479);
const RUNS = 15;
const BUDGET_MS = 100;

const CASES = [
  ['cut list: open', 'openCutList', null],
  ['cut list: Cut Size / Finished Size', 'switchView', 'openCutList'],
  ['cut list: Straight grain / Bias', 'switchBinding', 'openCutList'],
  ['cut list: wall changed (sashing)', 'cutListWallChange', 'openCutList'],
  ['assembly guide: open', 'openAssembly', null],
  ['assembly guide: wall changed (sashing)', 'assemblyWallChange', 'openAssembly'],
];

const server = await serveBenchPage('sewing', PORT);
const browser = await launchChromium();
let failed = false;
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
  await page.goto(`http://127.0.0.1:${PORT}/index.html`);
  await page.waitForFunction(() => '__sewingBench' in window);
  const info = { regions: await page.evaluate(() => window.__sewingBench.regions) };
  console.log(`${info.regions} assigned regions (40 x 40 blocks of 49)`);
  console.log('| case | commit (median) | with style and layout (median) | worst |');
  console.log('|---|---|---|---|');
  for (const [name, fn, before] of CASES) {
    if (before) await page.evaluate((b) => window.__sewingBench[b](), before);
    for (let i = 0; i < 3; i++) await page.evaluate((f) => window.__sewingBench[f](), fn);
    const times = [];
    const commits = [];
    for (let i = 0; i < RUNS; i++) {
      times.push(await page.evaluate((f) => window.__sewingBench[f](), fn));
      commits.push(await page.evaluate(() => window.__sewingBench.lastCommit()));
    }
    const worst = Math.max(...times);
    if (median(times) > BUDGET_MS) failed = true;
    console.log(`| ${name} | ${ms(median(commits))} | ${ms(median(times))} | ${ms(worst)} |`);
  }
  const complete = [];
  for (let i = 0; i < 5; i++) complete.push(await page.evaluate(() => window.__sewingBench.assemblyComplete()));
  console.log(`assembly guide, open until every step is listed: ${ms(median(complete))} (median of 5)`);
  const counts = await page.evaluate(() => window.__sewingBench.counts());
  console.log(`assembly steps listed: ${counts.steps}`);
} finally {
  await browser.close();
  await server.stop();
}
if (failed) {
  console.log(`a median over ${BUDGET_MS} ms`);
  process.exitCode = 1;
}
