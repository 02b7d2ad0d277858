#!/usr/bin/env node
// Export speed in Chromium, through the real exports of the benchmark page:
//  - a 10 x 10 "bear-paw" wall (33 regions a block) with a 1200 x 900 photo in every region:
//    Export PNG and Export PDF, from the call to the download (median of 3);
//  - a 200 x 200 wall of one-region blocks: Export PNG at the bounded size, and the main-thread
//    tasks over 100 ms (only the final encode may be one).
// Needs the page built: BENCH_PAGE=export node_modules/.bin/vite build -c bench/vite.config.ts
import { launchChromium, median, serveBenchPage } from '../shared/bench-page.mjs';

const PORT = Number(process.env.EXPORT_BENCH_PORT ?? 4473);
const RUNS = 3;

const serve = () => serveBenchPage('export', PORT);

async function once(browser, design, kind) {
  const page = await browser.newPage({ acceptDownloads: true });
  await page.goto(`http://127.0.0.1:${PORT}/index.html`);
  await page.waitForFunction(() => '__exportBench' in window);
  const download = page.waitForEvent('download', { timeout: 120_000 });
  const run = await page.evaluate(([d, k]) => window.__exportBench.run(d, k), [design, kind]);
  const file = await download;
  run.file = file.suggestedFilename();
  await page.close();
  return run;
}

const server = await serve();
try {
  const browser = await launchChromium();
  const rows = [];
  for (const [design, kind, budget, runs] of [
    ['bearPaw', 'png', 1000, RUNS],
    ['bearPaw', 'pdf', 2000, RUNS],
    ['big', 'png', 10000, 1],
  ]) {
    const all = [];
    for (let i = 0; i < runs; i++) all.push(await once(browser, design, kind));
    const ms = median(all.map((r) => r.ms));
    const longest = all.flatMap((r) => r.longTasks);
    rows.push({
      design,
      kind,
      ms: Math.round(ms),
      budget,
      longTasks: all[all.length - 1].longTasks,
      file: all[0].file,
    });
    console.log(
      `${design} ${kind}: ${Math.round(ms)} ms (budget ${budget} ms) ${ms < budget ? 'ok' : 'OVER'}; ` +
        `tasks over 100 ms: ${longest.length ? longest.map((t) => `${t.ms} ms at ${t.start}`).join(', ') : 'none'}`,
    );
  }
  await browser.close();
  if (process.env.EXPORT_BENCH_JSON) console.log(JSON.stringify(rows));
} finally {
  await server.stop();
}
