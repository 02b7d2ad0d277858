// Traces the table's scroll of a stored photo wall (app-measures.mjs `scrolling`: 40 wheel steps
// down, 40 up) and prints, for the frames that took over 33 ms, where the time went: the events of
// each thread summed inside those frames, and the longest of them one by one. Usage:
// `node bench/wall/profile-scroll.mjs <side> [dist]` (dist: the build to serve, default dist;
// an unminified one names the functions).
import { mkdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchChromium, serveApp } from '../shared/bench-page.mjs';
import { drawPhotos, openSeeded, PHOTOS } from './app-design.mjs';
import { rendererMemory } from './app-measures.mjs';

const side = Number(process.argv[2] ?? 40);
const dist = process.argv[3] ?? 'dist';
const PORT = Number(process.env.WALL_PROFILE_PORT ?? 4475);
const APP = `http://127.0.0.1:${PORT}`;
const LONG_MS = 33;

const server = await serveApp(PORT, resolve(process.cwd(), dist));
const browser = await launchChromium();
try {
  const ctx = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const seedPage = await ctx.newPage();
  const photos = await seedPage.evaluate(drawPhotos, PHOTOS);
  await seedPage.close();
  const { page } = await openSeeded(ctx, `${APP}/seed-scroll`, side, photos);
  await page.goto(`${APP}/`);
  await page.waitForFunction((n) => document.querySelectorAll('.quilt-block').length >= n, side * side, {
    timeout: 240_000,
  });
  await page.waitForTimeout(Number(process.env.PROFILE_SETTLE_MS ?? 6000));
  const wall = await page.locator('.design-wall-canvas').boundingBox();
  await page.mouse.move(wall.x + wall.width / 2, wall.y + wall.height / 2);
  mkdirSync('/tmp/scroll-trace', { recursive: true });
  const path = '/tmp/scroll-trace/trace.json';
  await browser.startTracing(page, {
    path,
    categories: [
      'devtools.timeline',
      'disabled-by-default-devtools.timeline',
      'blink',
      'cc',
      'blink.user_timing',
      'v8',
    ],
  });
  await page.evaluate(() => {
    const tick = () => {
      performance.mark('scroll-frame');
      if (!window.__stopFrames) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  for (const dir of [1, -1]) {
    for (let i = 0; i < 40; i++) {
      await page.mouse.wheel(0, dir * 240);
      await page.waitForTimeout(25);
    }
  }
  await page.evaluate(() => {
    window.__stopFrames = true;
  });
  await browser.stopTracing();
  console.log(`renderer memory ${await rendererMemory(browser)} MB`);
  summarise(JSON.parse(readFileSync(path, 'utf8')).traceEvents);
} finally {
  await browser.close();
  await server.stop();
}

function summarise(ev) {
  const names = new Map();
  for (const e of ev) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const marks = ev
    .filter((e) => e.name === 'scroll-frame' && (e.ph === 'R' || e.ph === 'I' || e.ph === 'n' || e.ph === 'X'))
    .map((e) => e.ts)
    .sort((a, b) => a - b);
  const gaps = [];
  for (let i = 1; i < marks.length; i++)
    if (marks[i] - marks[i - 1] > LONG_MS * 1000) gaps.push([marks[i - 1], marks[i]]);
  console.log(`${marks.length - 1} frames, ${gaps.length} over ${LONG_MS} ms`);
  const inside = (e) => gaps.some(([a, b]) => e.ts < b && e.ts + e.dur > a);
  const sums = new Map();
  const longest = [];
  for (const e of ev) {
    if (e.ph !== 'X' || !e.dur || !inside(e)) continue;
    const thread = names.get(`${e.pid}:${e.tid}`) ?? e.tid;
    const k = `${thread} | ${e.name}`;
    sums.set(k, (sums.get(k) ?? 0) + e.dur / 1000);
    if (e.dur > 8000) longest.push({ thread, name: e.name, ms: e.dur / 1000, ts: e.ts, args: e.args?.data });
  }
  console.log('\nsummed inside the long frames (ms, inclusive):');
  for (const [k, v] of [...sums].sort((a, b) => b[1] - a[1]).slice(0, 45)) console.log(v.toFixed(0).padStart(8), k);
  console.log('\nlong frames:');
  for (const [a, b] of gaps) {
    const within = longest.filter((e) => e.ts < b && e.ts + e.ms * 1000 > a).sort((x, y) => y.ms - x.ms);
    const top = within
      .slice(0, 8)
      .map((e) => `${e.thread}:${e.name} ${e.ms.toFixed(0)}${e.args?.functionName ? ` ${e.args.functionName}` : ''}`);
    console.log(`${((b - a) / 1000).toFixed(0)} ms at ${((a - marks[0]) / 1000).toFixed(0)}: ${top.join(', ')}`);
  }
}
