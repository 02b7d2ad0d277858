#!/usr/bin/env node
// Block-studio speed in Chromium, on a builder block of nine Pinwheel units (72 pieces):
//  - Download Paper Piecing PDF with mirror pages, and Download Print Templates: from the click to
//    the download (median of 3);
//  - with all ten colour families open, a chip click and a region click, and a builder palette
//    click with nine Pinwheel units placed: the click's work until style and layout are done.
// Needs the page built: BENCH_PAGE=blocks node_modules/.bin/vite build -c bench/vite.config.ts
import { execFileSync } from 'node:child_process';
import { launchChromium, median, serveBenchPage } from '../shared/bench-page.mjs';

const PORT = Number(process.env.BLOCKS_BENCH_PORT ?? 4479);
const RUNS = 3;

const serve = () => serveBenchPage('blocks', PORT);

async function openPage(browser) {
  const page = await browser.newPage({ acceptDownloads: true });
  await page.goto(`http://127.0.0.1:${PORT}/index.html`);
  await page.waitForFunction(() => window.__blocksBench?.ready);
  return page;
}

/** Milliseconds from the click to the download, and the file's page count. */
async function download(page, scope, button) {
  const pending = page.waitForEvent('download', { timeout: 60_000 });
  const t0 = Date.now();
  await page.locator(`${scope} button`, { hasText: button }).click();
  const file = await pending;
  const ms = Date.now() - t0;
  const info = execFileSync('pdfinfo', [await file.path()], { encoding: 'utf8' });
  return { ms, pages: Number(/Pages:\s+(\d+)/.exec(info)?.[1]), name: file.suggestedFilename() };
}

const server = await serve();
try {
  const browser = await launchChromium();
  for (const [scope, button, budget, prepare] of [
    [
      '#piecing',
      'Download Paper Piecing PDF',
      1000,
      async (page) => {
        await page.locator('#piecing select').selectOption({ label: 'Nine Pinwheels (72 regions)' });
        await page.locator('#piecing input[type="checkbox"]').check();
      },
    ],
    [
      '#print',
      'Download Print Templates',
      1000,
      async (page) => {
        await page.locator('#print select').selectOption({ label: 'Nine Pinwheels (72 regions)' });
      },
    ],
  ]) {
    const runs = [];
    for (let i = 0; i < RUNS; i++) {
      const page = await openPage(browser);
      await prepare(page);
      // A first download loads the PDF chunk; the figure is the one a quilter waits for after that.
      if (i === 0) runs.push({ ...(await download(page, scope, button)), cold: true });
      else runs.push(await download(page, scope, button));
      await page.close();
    }
    const ms = median(runs.map((r) => r.ms));
    console.log(
      `${button}: ${ms} ms median of ${RUNS} (first ${runs[0].ms} ms) (budget ${budget} ms) ${ms < budget ? 'ok' : 'OVER'}; ` +
        `${runs[0].pages} pages, ${runs[0].name}`,
    );
  }
  const page = await openPage(browser);
  const frames = await page.evaluate(() => window.__blocksBench.frames());
  for (const [what, label] of [
    ['chip', 'chip click, ten families open'],
    ['region', 'region click, 72-region block'],
    ['palette', 'builder palette click, nine Pinwheels'],
  ]) {
    const f = frames[what];
    console.log(
      `${label}: median ${f.median.toFixed(1)} ms, max ${f.max.toFixed(1)} ms, first ${f.first.toFixed(1)} ms ` +
        `(budget 16 ms, median) ${f.median < 16 ? 'ok' : 'OVER'}`,
    );
  }
  console.log(`chips shown: ${frames.chips}`);
  await browser.close();
} finally {
  await server.stop();
}
