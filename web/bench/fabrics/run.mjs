#!/usr/bin/env node
// Fabric photo speed in Chromium:
//  1. one 4000 x 3000 photo downscaled, named (photo worker) and measured, on the benchmark page;
//  2. ten such photos chosen at once through the application's file chooser, until all ten are
//     named fabrics in the Fabrics panel, with the progress shown meanwhile.
// Needs the benchmark page (BENCH_PAGE=fabrics vite build -c bench/vite.config.ts) and the app (vite build).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';

const BENCH_PORT = Number(process.env.FABRIC_BENCH_PORT ?? 4493);
const APP_PORT = Number(process.env.FABRIC_APP_PORT ?? 4494);
const RUNS = 7;
const ONE_BUDGET_MS = 300;
const TASK_BUDGET_MS = 50;
const TEN_BUDGET_MS = 2000;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function onePhoto(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${BENCH_PORT}/index.html`);
  await page.waitForFunction(() => '__fabricBench' in window);
  await page.evaluate(() => window.__fabricBench.once(4000, 3000, 20)); // warm-up: workers start
  const runs = [];
  for (let i = 0; i < RUNS; i++)
    runs.push(await page.evaluate((h) => window.__fabricBench.once(4000, 3000, h), i * 40));
  await page.close();
  return runs;
}

async function tenPhotos(browser) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await page.goto(`http://127.0.0.1:${BENCH_PORT}/index.html`);
  await page.waitForFunction(() => '__fabricBench' in window);
  const encoded = await page.evaluate(async () => {
    const out = [];
    for (let i = 0; i < 10; i++) {
      const blob = await window.__fabricBench.fabricPhoto(4000, 3000, i * 36);
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let text = '';
      for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
      out.push(btoa(text));
    }
    return out;
  });
  // Written to files, so the chooser hands them over as a file dialog would.
  const dir = mkdtempSync(join(tmpdir(), 'fabric-bench-'));
  const files = encoded.map((b, i) => {
    const path = join(dir, `stash-${i + 1}.jpg`);
    const buffer = Buffer.from(b, 'base64');
    writeFileSync(path, buffer);
    return { path, bytes: buffer.length };
  });
  await page.goto(`http://127.0.0.1:${APP_PORT}/`);
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
  await page.evaluate(() => {
    window.__longTasks = [];
    new PerformanceObserver((l) => window.__longTasks.push(...l.getEntries().map((e) => e.duration))).observe({
      type: 'longtask',
    });
  });
  await page.getByRole('button', { name: '+ Add Fabric' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: /From Files/ }).click();
  // FABRIC_TRACE=<file> keeps a timeline of the ten photos arriving, to find what holds the page.
  const trace = process.env.FABRIC_TRACE;
  if (trace) await browser.startTracing(page, { path: trace, categories: ['devtools.timeline', 'v8.execute'] });
  const cpu = process.env.FABRIC_PROFILE ? await page.context().newCDPSession(page) : null;
  if (cpu) {
    await cpu.send('Profiler.enable');
    await cpu.send('Profiler.start');
  }
  const start = Date.now();
  await (await chooser).setFiles(files.map((f) => f.path));
  const progressSeen = await page
    .locator('.fabric-intake-progress')
    .waitFor({ timeout: 1000 })
    .then(
      () => true,
      () => false,
    );
  await page.waitForFunction(
    () =>
      [...document.querySelectorAll('.fabric-library > .fabric-grid .fabric-name')].filter(
        (n) => !n.textContent.startsWith('stash-'),
      ).length === 10,
    undefined,
    { timeout: 30_000, polling: 'raf' },
  );
  const ms = Date.now() - start;
  if (trace) await browser.stopTracing();
  if (cpu) writeFileSync(process.env.FABRIC_PROFILE, JSON.stringify((await cpu.send('Profiler.stop')).profile));
  const longest = await page.evaluate(() => Math.max(0, ...window.__longTasks));
  const sizeBytes = files.reduce((s, f) => s + f.bytes, 0);
  await page.close();
  rmSync(dir, { recursive: true, force: true });
  return { ms, longest, progressSeen, sizeBytes };
}

const bench = await serveBenchPage('fabrics', BENCH_PORT);
const app = await serveApp(APP_PORT, process.env.FABRIC_APP_DIST ?? 'dist');
const browser = await launchChromium();
try {
  const runs = await onePhoto(browser);
  const ms = runs.map((r) => r.ms);
  const tasks = runs.map((r) => r.longestTaskMs);
  const first = runs[0];
  const pageMeasure = runs.map((r) => r.pageMeasureMs);
  console.log(`Chromium ${browser.version()}, ${RUNS} runs`);
  console.log('| case | median | worst | longest main-thread task (worst) |');
  console.log('|---|---|---|---|');
  console.log(
    `| one 4000 x 3000 photo: downscaled to ${first.size.join(' x ')}, named "${first.name}" (${first.color}), measured | ${median(ms).toFixed(0)} ms | ${Math.max(...ms).toFixed(0)} ms | ${Math.max(...tasks).toFixed(0)} ms |`,
  );
  console.log(
    `| the coach measuring a stored 1200 x 900 photo on the page (no worker) | ${median(pageMeasure).toFixed(0)} ms | ${Math.max(...pageMeasure).toFixed(0)} ms | |`,
  );
  const ten = await tenPhotos(browser);
  console.log(
    `| ten 4000 x 3000 photos (${(ten.sizeBytes / 1e6).toFixed(1)} MB) chosen at once, until all ten are named fabrics | ${ten.ms} ms | | ${ten.longest.toFixed(0)} ms |`,
  );
  console.log(`progress shown while they were added: ${ten.progressSeen ? 'yes' : 'NO'}`);
  console.log(
    `one photo: ${median(ms) < ONE_BUDGET_MS ? 'within' : 'OVER'} ${ONE_BUDGET_MS} ms; main-thread tasks: ${Math.max(...tasks) <= TASK_BUDGET_MS ? 'within' : 'OVER'} ${TASK_BUDGET_MS} ms; ten photos: ${ten.ms < TEN_BUDGET_MS ? 'within' : 'OVER'} ${TEN_BUDGET_MS} ms`,
  );
} finally {
  await browser.close();
  await stopServers(bench, app);
}
