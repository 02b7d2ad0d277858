#!/usr/bin/env node
// The on-point wall at a quilter's size in the built application: a stored side x side on-point
// design of "double-nine-patch" (49 regions) with forty 1200 x 900 JPEG photos. Prints the first
// load (cells shown, and every photo in view drawn), a select click (input to the next frame, the
// trace's EventTiming), the page's DOM nodes and the renderer's memory.
// Usage: node bench/wall/onpoint-run.mjs [side]; WALL_APP_DIST names another build to compare,
// WALL_LAYOUT another layout ("straight", "brick") measured the same way.
import { loadavg } from 'node:os';
import { drawPhotos, openSeeded, PHOTOS, TEMPLATE } from './app-design.mjs';
import { cellBox, firstLoad, interactions, POINTER, rendererMemory, traced } from './app-measures.mjs';
import { launchChromium, serveApp } from '../shared/bench-page.mjs';

const PORT = Number(process.env.WALL_ONPOINT_BENCH_PORT ?? 4476);
const APP = `http://127.0.0.1:${PORT}`;
const SIDE = Number(process.argv[2] ?? 40);
const DIST = process.env.WALL_APP_DIST ?? 'dist';
const LAYOUT = process.env.WALL_LAYOUT ?? 'on-point';

const median = (xs) => (xs.length ? [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] : Number.NaN);

/** Reloads and times until every photo is decoded and drawn from, and the next frame is presented. */
async function fullyDrawn(page) {
  await page.goto(`${APP}/`);
  await page.waitForFunction(
    (n) => Number(document.querySelector('.design-wall-canvas')?.getAttribute('data-photos-ready')) >= n,
    PHOTOS,
    { timeout: 180_000, polling: 100 },
  );
  return page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())))),
  );
}

/** Ten clicks at the centres of blocks in view, each selecting a region of another block. */
async function selectClicks(browser, page) {
  const points = [];
  for (let i = 0; i < 10; i++) {
    const b = await cellBox(page, i % 3, (i * 2) % 5).boundingBox();
    points.push({ x: b.x + b.width / 2, y: b.y + b.height / 2 });
  }
  await page.waitForTimeout(500);
  const events = await traced(browser, page, 'onpoint-select', async () => {
    for (const t of points) {
      await page.mouse.click(t.x, t.y);
      await page.waitForTimeout(300);
    }
  });
  return interactions(events, POINTER);
}

const server = await serveApp(PORT, DIST);
let failed = false;
try {
  const browser = await launchChromium();
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const maker = await context.newPage();
  await maker.goto('about:blank');
  const photos = await maker.evaluate(drawPhotos, PHOTOS);
  await maker.close();
  const { page } = await openSeeded(context, `${APP}/seed-page-of-the-on-point-bench`, SIDE, photos, [], LAYOUT);
  const cells = (await firstLoad(page, SIDE * SIDE)).ms;
  const drawn = await fullyDrawn(page);
  await page.waitForTimeout(2000);
  const memory = await rendererMemory(browser);
  const dom = await page.evaluate(() => document.getElementsByTagName('*').length);
  const wallDom = await page.evaluate(
    () => document.querySelector('.design-wall-canvas').getElementsByTagName('*').length,
  );
  const select = await selectClicks(browser, page);
  await browser.close();
  console.log(`${LAYOUT} ${SIDE} x ${SIDE} "${TEMPLATE}", ${PHOTOS} photos, build ${DIST}, Chromium`);
  console.log(
    `load average ${loadavg()
      .map((x) => x.toFixed(2))
      .join(' ')}`,
  );
  console.log(
    '| cells shown | every photo drawn | select (median / worst) | DOM nodes (page / wall) | renderer memory |',
  );
  console.log('|---|---|---|---|---|');
  console.log(
    `| ${cells.toFixed(0)} ms | ${drawn.toFixed(0)} ms | ${median(select).toFixed(0)} / ${Math.max(...select).toFixed(0)} ms | ${dom} / ${wallDom} | ${memory} MB |`,
  );
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await server.stop();
}
process.exit(failed ? 1 : 0);
