// Traces one first load (or, with "click", one click) of a stored photo wall of the given side and
// prints the trace's time summed by thread and event: where a slow load or click spends it.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { injectFakeHost, launchChromium, serveApp } from '../shared/bench-page.mjs';
import { drawPhotos, PHOTOS, photoWall, REGION_IDS, seedInPage } from './app-design.mjs';
const side = Number(process.argv[2] ?? 10);
const PORT = Number(process.env.WALL_PROFILE_PORT ?? 4475);
// APP_WEB: the web folder of another build to trace (its dist is served).
process.chdir(process.env.APP_WEB ?? process.cwd());
const APP = `http://127.0.0.1:${PORT}`;
const server = await serveApp(PORT, resolve(process.cwd(), 'dist'));
const browser = await launchChromium();
try {
  const ctx = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const page = await ctx.newPage();
  page.on('pageerror', (e) => console.log('PAGEERROR', e.message));
  page.on('console', (m) => m.type() === 'error' && console.log('CONSOLE', m.text().slice(0, 200)));
  // A device that already skipped the cloud-backup prompt, which would cover the wall.
  await injectFakeHost(page);
  await page.route(`${APP}/seed`, (r) => r.fulfill({ contentType: 'text/html', body: '<title>s</title>' }));
  await page.goto(`${APP}/seed`);
  const photos = await page.evaluate(drawPhotos, PHOTOS);
  const wallText = JSON.stringify(photoWall(side, side, REGION_IDS));
  await page.evaluate(seedInPage, {
    wallText,
    metas: photos.map((_, i) => ({ id: `photo-${i}`, name: `P${i}` })),
    images: Object.fromEntries(photos.map((p, i) => [`photo-${i}`, p])),
  });
  // PROFILE_TRACE: where the trace is written (each developer's own file on a shared machine).
  const path = process.env.PROFILE_TRACE ?? '/tmp/w13/trace.json';
  const click = process.argv[4] === 'click';
  if (click) {
    await page.goto(`${APP}/`);
    await page.waitForFunction((n) => document.querySelectorAll('.quilt-block').length >= n, side * side, {
      timeout: 120000,
    });
    // PROFILE_SETTLE_MS: how long the wall settles (photos copied, first raster done) before the click.
    await page.waitForTimeout(Number(process.env.PROFILE_SETTLE_MS ?? 4000));
  }
  await browser.startTracing(page, {
    path,
    categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'cc'],
  });
  if (click) {
    // region 5 of the "double-nine-patch": the second square of its top-left nine-patch
    const cell = await page.locator('.wall-cell[data-row="1"][data-col="1"] .quilt-block').boundingBox();
    const box = cell && {
      x: cell.x + cell.width * (50 / 300) - 1,
      y: cell.y + cell.height * (16.67 / 300) - 1,
      width: 2,
      height: 2,
    };
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await page.goto(`${APP}/`);
    await page.waitForFunction((n) => document.querySelectorAll('.quilt-block').length >= n, side * side, {
      timeout: 120000,
    });
  }
  await page.waitForTimeout(Number(process.argv[3] ?? 3000));
  await browser.stopTracing();
  const ev = JSON.parse(readFileSync(path, 'utf8')).traceEvents;
  const names = new Map();
  for (const e of ev) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const sums = new Map();
  for (const e of ev) {
    if (e.ph !== 'X' || !e.dur) continue;
    const k = `${names.get(`${e.pid}:${e.tid}`) ?? e.tid} | ${e.name}`;
    sums.set(k, (sums.get(k) ?? 0) + e.dur / 1000);
  }
  for (const [k, v] of [...sums].sort((a, b) => b[1] - a[1]).slice(0, 40)) console.log(v.toFixed(0).padStart(8), k);
} finally {
  await browser.close();
  await server.stop();
}
