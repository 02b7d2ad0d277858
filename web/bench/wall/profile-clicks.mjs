#!/usr/bin/env node
// CPU profiles of the wall table's clicks in the built application: select, clear (right-click),
// place and rotate on the stored photo wall of the given side, five of each, each kind profiled
// apart (CDP Profiler, 100 us samples). Prints each click's input-to-frame time and, per kind, the
// functions with the most self time and the components and functions with the most total time.
// Build unminified first so that names survive: `vite build --minify false --outDir /tmp/x` and
// APP_DIST=/tmp/x. Needs the bench page (bench/wall/dist) for the template's region boxes.
// Usage: node bench/wall/profile-clicks.mjs [side=20] [top=25]
import { designInputs } from './app-design.mjs';
import { interactions, POINTER, regionPoint, traced } from './app-measures.mjs';
import { appTarget } from './table-targets.mjs';
import { cellCentre } from './table-measures.mjs';
import { launchChromium, serveApp, serveBenchPage, stopServers } from '../shared/bench-page.mjs';
import { phases, print, summarise } from './profile-summary.mjs';

const side = Number(process.argv[2] ?? 20);
const TOP = Number(process.argv[3] ?? 25);
const APP_PORT = Number(process.env.WALL_PROFILE_PORT ?? 4475);
const PAGE_PORT = APP_PORT + 1;
const EMPTY = Array.from({ length: 10 }, (_, c) => [3, c]);
const pause = (page, ms) => page.waitForTimeout(ms);

async function profiled(browser, page, name, points, button) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  let profile;
  const events = await traced(browser, page, name, async () => {
    await cdp.send('Profiler.start');
    for (const t of points) {
      await page.mouse.move(t.x, t.y);
      await pause(page, 150);
      await page.mouse.click(t.x, t.y, { button });
      await pause(page, 300);
    }
    ({ profile } = await cdp.send('Profiler.stop'));
  });
  await cdp.detach();
  const times = interactions(events, POINTER);
  console.log(`\n${name}: ${times.map((t) => t.toFixed(0)).join(' ')} ms`);
  console.log(`  main thread per click (ms): ${phases(events, points.length)}`);
  const { self, total } = summarise(profile);
  print('self (ms, all clicks)', self, TOP);
  // Components are named with a capital; the rest are the hooks and helpers worth seeing.
  print('total (ms), components (capitalised functions)', total, TOP, (k) => /^[A-Z]\w+ /.test(k));
}

const servers = [];
try {
  servers.push(await serveApp(APP_PORT, process.env.APP_DIST ?? 'dist'));
  servers.push(await serveBenchPage('wall', PAGE_PORT));
  const browser = await launchChromium();
  const { geometry, photos } = await designInputs(browser, PAGE_PORT);
  const app = await appTarget(browser, { base: `http://127.0.0.1:${APP_PORT}`, side, photos, empty: EMPTY });
  const { page } = app;
  await pause(page, 2000);
  const targets = [];
  for (let i = 0; i < 5; i++) targets.push(await regionPoint(page, geometry, i % 3, (i * 2) % 5, 4 + i));
  await profiled(browser, page, 'select', targets, 'left');
  await profiled(browser, page, 'clear', targets, 'right');
  await app.chooseTemplate();
  const cells = [];
  for (const [r, c] of EMPTY.slice(0, 5)) cells.push(await cellCentre(page, r, c));
  await profiled(browser, page, 'place', cells, 'left');
  await page.mouse.click(...Object.values(await regionPoint(page, geometry, 1, 1, 6)));
  await pause(page, 400);
  const box = await page.locator('button[title="Rotate 90 degrees"]').first().boundingBox();
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await profiled(browser, page, 'rotate', Array(5).fill(at), 'left');
  await app.close();
  await browser.close();
} finally {
  await stopServers(...servers);
}
