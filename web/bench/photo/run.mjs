#!/usr/bin/env node
// Photo tools speed in Chromium (figures of record: docs/bench-photo.md):
//  1. region detection from 200 seams and a mosaic recompute at width 60, on the benchmark page;
//  2. in the app: a 4000 x 3000 JPEG chosen in the mosaic until its first grid and palette show,
//     on the trace board until the board shows it, in Pattern Match until the photo shows, each
//     with its longest main-thread task; "Apply to Wall" at 60 x 45 until the wall shows it; a
//     pointer move over a 200-line board until the next frame.
// Needs the benchmark page (BENCH_PAGE=photo vite build -c bench/vite.config.ts) and the app (vite build).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';

const BENCH_PORT = Number(process.env.PHOTO_BENCH_PORT ?? 4495);
const APP_PORT = Number(process.env.PHOTO_APP_PORT ?? 4496);
const RUNS = 9;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function pureWork(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${BENCH_PORT}/index.html`);
  await page.waitForFunction(() => '__photoBench' in window);
  await page.evaluate(() => {
    window.__photoBench.regions();
    window.__photoBench.mosaic();
  });
  const regions = [];
  const mosaic = [];
  for (let i = 0; i < RUNS; i++) {
    regions.push(await page.evaluate(() => window.__photoBench.regions()));
    mosaic.push(await page.evaluate(() => window.__photoBench.mosaic()));
  }
  const count = await page.evaluate(() => window.__photoBench.regionCount());
  await page.close();
  return { regions, mosaic, count };
}

async function phonePhoto(browser, dir) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${BENCH_PORT}/index.html`);
  const base64 = await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(4000, 3000);
    const ctx = canvas.getContext('2d');
    for (let i = 0; i < 400; i++) {
      ctx.fillStyle = `hsl(${(i * 37) % 360} 60% ${30 + (i % 5) * 10}%)`;
      ctx.fillRect((i % 20) * 200, Math.floor(i / 20) * 150, 200, 150);
    }
    const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
    return btoa(text);
  });
  await page.close();
  const path = join(dir, 'phone.jpg');
  writeFileSync(path, Buffer.from(base64, 'base64'));
  return path;
}

async function watchTasks(page) {
  await page.evaluate(() => {
    window.__longTasks = [];
    new PerformanceObserver((l) => window.__longTasks.push(...l.getEntries().map((e) => e.duration))).observe({
      type: 'longtask',
    });
  });
}
const longest = (page) => page.evaluate(() => Math.max(0, ...window.__longTasks));

async function choose(page, control, path) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByText(control, { exact: true }).locator('visible=true').click();
  const start = Date.now();
  await (await chooser).setFiles(path);
  return start;
}

async function openTool(page, name) {
  await page.goto(`http://127.0.0.1:${APP_PORT}/`);
  if (name === 'Photo Mosaic') await page.getByRole('button', { name, exact: true }).click();
  else {
    await page.getByRole('tab', { name: 'Finish' }).click();
    await page.getByRole('button', { name }).click();
  }
  await watchTasks(page);
}

async function mosaicReady(browser, path) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openTool(page, 'Photo Mosaic');
  const start = await choose(page, 'Drop a photo here or click to upload', path);
  await page.getByText(/^Color Palette/).waitFor();
  const ms = Date.now() - start;
  const task = await longest(page);
  await page.getByLabel('Grid Width').fill('60');
  await page.getByText('Mosaic (60x45)').waitFor();
  await page.waitForTimeout(400);
  const apply = page.getByRole('button', { name: 'Apply to Wall (60x45)' });
  const applyStart = Date.now();
  await apply.click();
  await page.locator('.size-display', { hasText: '45 × 60' }).waitFor({ timeout: 60_000 });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const applyMs = Date.now() - applyStart;
  await page.close();
  return { ms, task, applyMs };
}

async function tracerReady(browser, path, mode) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openTool(page, 'Trace Pattern');
  if (mode === 'trace') await page.getByRole('button', { name: 'Trace', exact: true }).click();
  const start = await choose(page, 'Click to upload a block photo', path);
  if (mode === 'trace') await page.locator('[data-testid="trace-board"] image').waitFor();
  else await page.getByAltText('Uploaded block').waitFor();
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  const ms = Date.now() - start;
  const task = await longest(page);
  let moveMs = null;
  if (mode === 'trace') {
    const box = await page.getByTestId('trace-board').boundingBox();
    for (let i = 0; i < 200; i++) {
      const x = box.x + 10 + (i % 20) * 29;
      const y = box.y + 10 + Math.floor(i / 20) * 58;
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 25, y + 40);
      await page.mouse.up();
    }
    const drawn = await page.locator('.tracer-count').textContent();
    if (drawn !== '200 lines') throw new Error(`the board took ${drawn} of 200 strokes`);
    const moves = [];
    for (let i = 0; i < RUNS; i++) {
      moves.push(
        await page.evaluate(
          ({ x, y }) =>
            new Promise((done) => {
              const board = document.querySelector('[data-testid="trace-board"]');
              const start = performance.now();
              board.dispatchEvent(new PointerEvent('pointermove', { clientX: x, clientY: y, bubbles: true }));
              requestAnimationFrame(() => done(performance.now() - start));
            }),
          { x: box.x + 100 + i * 37, y: box.y + 300 },
        ),
      );
    }
    moveMs = median(moves);
  }
  await page.close();
  return { ms, task, moveMs };
}

const dir = mkdtempSync(join(tmpdir(), 'photo-bench-'));
const bench = await serveBenchPage('photo', BENCH_PORT);
const app = await serveApp(APP_PORT, process.env.PHOTO_APP_DIST ?? 'dist');
const browser = await launchChromium();
try {
  const pure = await pureWork(browser);
  const path = await phonePhoto(browser, dir);
  const mosaic = await mosaicReady(browser, path);
  const board = await tracerReady(browser, path, 'trace');
  const match = await tracerReady(browser, path, 'match');
  console.log(`Chromium ${browser.version()}, ${RUNS} runs of the pure work`);
  console.log('| case | time | longest main-thread task | budget |');
  console.log('|---|---|---|---|');
  console.log(
    `| regions from 200 seams (${pure.count} regions), median | ${median(pure.regions).toFixed(1)} ms | | 20 ms |`,
  );
  console.log(
    `| mosaic recompute at width 60 (60 x 45, 32 colours), median | ${median(pure.mosaic).toFixed(1)} ms | | 20 ms |`,
  );
  console.log(
    `| 4000 x 3000 JPEG in the mosaic until grid and palette show | ${mosaic.ms} ms | ${mosaic.task.toFixed(0)} ms | 1000 ms, 50 ms |`,
  );
  console.log(
    `| 4000 x 3000 JPEG on the trace board until the board shows it | ${board.ms} ms | ${board.task.toFixed(0)} ms | 1000 ms, 50 ms |`,
  );
  console.log(
    `| 4000 x 3000 JPEG in Pattern Match until the photo shows | ${match.ms} ms | ${match.task.toFixed(0)} ms | 1000 ms, 50 ms |`,
  );
  console.log(`| "Apply to Wall" at 60 x 45 until the wall shows 45 x 60 | ${mosaic.applyMs} ms | | 2000 ms |`);
  console.log(
    `| pointer move over a 200-line board to the next frame, median | ${board.moveMs.toFixed(1)} ms | | 16 ms |`,
  );
} finally {
  await browser.close();
  await stopServers(bench, app);
  rmSync(dir, { recursive: true, force: true });
}
