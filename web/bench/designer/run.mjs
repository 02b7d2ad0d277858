#!/usr/bin/env node
// Block tool speed in Chromium: region finding for the designer's Star start with forty slanted
// lines (budget 50 ms), the sewing order of the largest built-in block and of a designer block of
// 144 one-cell regions (20 ms each; the slanted drawing's pieces for comparison), opening the block
// studio (300 ms), and each pointer move while drawing a line, from the input to the next frame
// (16 ms). Medians and worst of many runs.
// Needs the page built: node_modules/.bin/vite build -c bench/vite.config.ts with BENCH_PAGE=designer
import { launchChromium, median, ms, serveBenchPage } from '../shared/bench-page.mjs';

const PORT = Number(process.env.DESIGNER_BENCH_PORT ?? 4483);
const RUNS = 21;
const CASES = [
  ['designer preview: Star + 40 slanted lines', 'preview', 50],
  ['sewing order: the largest built-in block', 'sewingOrderLargest', 20],
  ['sewing order: designer block of 144 one-cell regions', 'sewingOrderCells', 20],
  ['sewing order: the Star + 40 slanted lines pieces', 'sewingOrderDrawn', null],
  ['block studio: open', 'openStudio', 300],
];

/** Presses on the designer board and drags across it: each move's input time to the next frame. */
async function drawingMoves(page) {
  await page.evaluate(() => window.__designerBench.openStudio());
  const box = await page.locator('.designer-svg').boundingBox();
  await page.evaluate(() => {
    window.__moves = [];
    document.querySelector('.designer-svg').addEventListener('pointermove', (e) => {
      const input = e.timeStamp;
      requestAnimationFrame(() => setTimeout(() => window.__moves.push(performance.now() - input), 0));
    });
  });
  await page.mouse.move(box.x + 10, box.y + 10);
  await page.mouse.down();
  for (let i = 1; i <= 60; i++) {
    await page.mouse.move(box.x + 10 + i * ((box.width - 20) / 60), box.y + 10 + i * ((box.height - 20) / 90));
    await page.waitForTimeout(20);
  }
  await page.mouse.up();
  await page.waitForTimeout(100);
  return page.evaluate(() => window.__moves.slice(5));
}

const server = await serveBenchPage('designer', PORT);
const browser = await launchChromium();
let failed = false;
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
  await page.goto(`http://127.0.0.1:${PORT}/index.html`);
  await page.waitForFunction(() => '__designerBench' in window);
  const info = await page.evaluate(() => window.__designerBench.info());
  console.log(
    `${info.lines} lines drawn give ${info.pieces} pieces; largest block: ${info.largest} (${info.largestPieces} pieces); grid: ${info.cells} cells`,
  );
  console.log('| case | median | worst | budget |');
  console.log('|---|---|---|---|');
  for (const [name, fn, budget] of CASES) {
    for (let i = 0; i < 3; i++) await page.evaluate((f) => window.__designerBench[f](), fn);
    const times = [];
    for (let i = 0; i < RUNS; i++) times.push(await page.evaluate((f) => window.__designerBench[f](), fn));
    if (budget !== null && median(times) > budget) failed = true;
    console.log(
      `| ${name} | ${ms(median(times))} | ${ms(Math.max(...times))} | ${budget === null ? '-' : `${budget} ms`} |`,
    );
  }
  const moves = await drawingMoves(page);
  if (median(moves) > 16) failed = true;
  console.log(
    `| designer: pointer move while drawing, to the next frame | ${ms(median(moves))} | ${ms(Math.max(...moves))} | 16 ms |`,
  );
} finally {
  await browser.close();
  await server.stop();
}
if (failed) {
  console.log('a median over its budget');
  process.exitCode = 1;
}
