#!/usr/bin/env node
// Wall speed in Chromium: a 20 x 20 wall of "bear-paw" blocks (33 regions each) with a fabric
// photo in every region. Measures the first render and the update after one placeBlock and one
// assignFabric (median and worst of many), and counts the wall cells whose DOM changed.
// Needs the benchmark page built: BENCH_PAGE=wall node_modules/.bin/vite build -c bench/vite.config.ts
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { launchChromium, serveBenchPage } from '../shared/bench-page.mjs';

const PORT = Number(process.env.WALL_BENCH_PORT ?? 4472);
const BASE = `http://127.0.0.1:${PORT}`;
const LOADS = 3;
const UPDATES = 25;
const BUDGET_MS = 16;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs) => Math.max(...xs);
const ms = (x) => `${x.toFixed(1)} ms`;

function summarise(name, runs) {
  const pick = (k) => runs.map((r) => r[k]);
  return {
    name,
    commit: median(pick('commit')),
    layout: median(pick('layout')),
    layoutWorst: worst(pick('layout')),
    frame: median(pick('frame')),
    cellsTouched: worst(pick('cellsTouched')),
  };
}

const RENDERING = ['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize', 'Commit'];

/** The browser's own rendering work per update (main thread), from a timeline trace. */
async function renderingPerUpdate(browser, page, kind, count) {
  const path = `${tmpdir()}/wall-bench-${process.pid}-${kind}.json`;
  await browser.startTracing(page, { path, categories: ['devtools.timeline'] });
  for (let i = 0; i < count; i++) await page.evaluate((k) => window.__wallBench[k](), kind);
  await browser.stopTracing();
  const trace = JSON.parse(readFileSync(path, 'utf8'));
  rmSync(path, { force: true });
  const events = (trace.traceEvents ?? trace).filter((e) => e.ph === 'X' && RENDERING.includes(e.name));
  const total = events.reduce((sum, e) => sum + e.dur / 1000, 0);
  const by = (name) => events.filter((e) => e.name === name).reduce((sum, e) => sum + e.dur / 1000, 0) / count;
  return { total: total / count, paint: by('Paint'), layerize: by('Layerize') };
}

async function measure(browser) {
  const firsts = [];
  const updates = { place: [], assign: [] };
  let info;
  for (let load = 0; load < LOADS; load++) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
    await page.goto(`${BASE}/index.html?bench=1`);
    await page.waitForFunction(() => 'wallBench' in window || '__wallBench' in window);
    firsts.push(await page.evaluate(() => window.__wallBench.firstRender()));
    info = await page.evaluate(() => ({
      template: window.__wallBench.template,
      regions: window.__wallBench.regions,
      standIn: window.__wallBench.standIn,
      patterns: window.__wallBench.patterns(),
      paths: window.__wallBench.paths(),
    }));
    if (load === LOADS - 1) {
      for (let i = 0; i < 3; i++) {
        await page.evaluate(() => window.__wallBench.placeBlock());
        await page.evaluate(() => window.__wallBench.assignFabric());
      }
      for (let i = 0; i < UPDATES; i++) {
        updates.place.push(await page.evaluate(() => window.__wallBench.placeBlock()));
        updates.assign.push(await page.evaluate(() => window.__wallBench.assignFabric()));
      }
      updates.placeRendering = await renderingPerUpdate(browser, page, 'placeBlock', 10);
      updates.assignRendering = await renderingPerUpdate(browser, page, 'assignFabric', 10);
    }
    await page.close();
  }
  const rows = [
    summarise('first render', firsts),
    summarise('placeBlock', updates.place),
    summarise('assignFabric', updates.assign),
  ];
  rows[1].rendering = updates.placeRendering;
  rows[2].rendering = updates.assignRendering;
  return { info, rows };
}

const server = await serveBenchPage('wall', PORT);
let failed = false;
try {
  const browser = await launchChromium();
  const { info, rows } = await measure(browser);
  await browser.close();
  const version = browser.version();
  console.log(
    `wall: 20 x 20 "${info.template}"${info.standIn ? ' (stand-in: "bear-paw" not drawn yet)' : ''}, ${info.regions} regions a block, ${info.paths} region paths, ${info.patterns} fabric patterns; Chromium ${version}`,
  );
  console.log(
    '| case | commit (median) | commit + style/layout (median / worst) | next frame (median) | cells whose DOM changed |',
  );
  console.log('|---|---|---|---|---|');
  for (const r of rows) {
    console.log(
      `| ${r.name} | ${ms(r.commit)} | ${ms(r.layout)} / ${ms(r.layoutWorst)} | ${ms(r.frame)} | ${r.name === 'first render' ? 'all' : r.cellsTouched} |`,
    );
  }
  for (const r of rows.slice(1)) {
    const { total, paint, layerize } = r.rendering;
    console.log(
      `${r.name}: browser rendering per update (main thread, traced mean) ${ms(total)}, of which paint ${ms(paint)} and layerize ${ms(layerize)}`,
    );
  }
  for (const r of rows.slice(1)) {
    const ok = r.layout < BUDGET_MS && r.cellsTouched <= 1;
    console.log(`${r.name}: ${ok ? 'within' : 'OVER'} the ${BUDGET_MS} ms budget, ${r.cellsTouched} cell(s) changed`);
  }
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await server.stop();
}
process.exit(failed ? 1 : 0);
