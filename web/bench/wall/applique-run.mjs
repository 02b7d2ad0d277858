#!/usr/bin/env node
// Appliqué speed in Chromium: on the wall benchmark's 20 x 20 photo wall with 40 fabric-filled
// pieces, each pointer move of a drag to the next frame (budget 16 ms) and the wall cells whose
// DOM changed (none allowed); then the SVG import check on 1 MiB files built against the
// handler-attribute pattern (budget 50 ms).
// Needs the benchmark page built: BENCH_PAGE=wall node_modules/.bin/vite build -c bench/vite.config.ts
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { launchChromium, serveBenchPage } from '../shared/bench-page.mjs';

const PORT = Number(process.env.APPLIQUE_BENCH_PORT ?? 4474);
const DRAGS = 5;
const STEPS = 30;
const FRAME_BUDGET_MS = 16;
const IMPORT_BUDGET_MS = 50;

const ms = (x) => `${x.toFixed(1)} ms`;
const pct = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

/**
 * The page's main-thread work per pointer move (script, style, layout, paint, layerize), from a
 * timeline trace of one drag: unlike "next frame" it holds no wait for the display's next tick.
 */
async function mainThreadPerMove(browser, page, steps) {
  const path = `${tmpdir()}/applique-bench-${process.pid}.json`;
  await browser.startTracing(page, { path, categories: ['devtools.timeline'] });
  await page.evaluate((n) => window.__appliqueBench.drag(n, 3), steps);
  await browser.stopTracing();
  const events = JSON.parse(readFileSync(path, 'utf8')).traceEvents;
  rmSync(path, { force: true });
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const by = {};
  for (const e of events) {
    if (e.ph === 'X' && main && e.tid === main.tid && e.pid === main.pid) by[e.name] = (by[e.name] ?? 0) + e.dur / 1000;
  }
  const per = (name) => (by[name] ?? 0) / steps;
  const work = {
    script: per('FunctionCall') + per('FireAnimationFrame') + per('EventDispatch'),
    layout: per('Layout') + per('UpdateLayoutTree') + per('PrePaint'),
    paint: per('Paint'),
    layerize: per('Layerize') + per('Commit'),
  };
  return { ...work, total: work.script + work.layout + work.paint + work.layerize };
}

const server = await serveBenchPage('wall', PORT);
let failed = false;
try {
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: { width: 1280, height: 1100 } });
  await page.goto(`http://127.0.0.1:${PORT}/index.html?applique=1`);
  await page.waitForFunction(() => window.__appliqueBench?.ready(), null, { timeout: 60_000 });
  await page.waitForTimeout(1500);
  const frames = [];
  let cells = 0;
  for (let d = 0; d < DRAGS; d++) {
    const r = await page.evaluate(([steps, i]) => window.__appliqueBench.drag(steps, i), [STEPS, d * 7]);
    frames.push(...r.frames);
    cells = Math.max(cells, r.cellsTouched);
  }
  const work = await mainThreadPerMove(browser, page, STEPS);
  const patterns = await page.evaluate(() => window.__appliqueBench.patterns());
  const imports = await page.evaluate(() => window.__appliqueBench.importCheck(7));
  const pattern64 = await page.evaluate(() => window.__appliqueBench.patternCheck(64));
  await browser.close();
  console.log(
    `appliqué: 20 x 20 photo wall, 40 fabric-filled pieces (${patterns} fabric patterns); Chromium ${browser.version()}`,
  );
  console.log('| case | median | 95th percentile | worst | wall cells whose DOM changed |');
  console.log('|---|---|---|---|---|');
  console.log(
    `| drag: pointer move to next frame (${frames.length} moves) | ${ms(pct(frames, 0.5))} | ${ms(pct(frames, 0.95))} | ${ms(Math.max(...frames))} | ${cells} |`,
  );
  console.log(
    `main-thread work per move (traced mean): ${ms(work.total)}: script ${ms(work.script)}, style and layout ${ms(work.layout)}, paint ${ms(work.paint)}, layerize ${ms(work.layerize)}`,
  );
  console.log('| import check, 1 MiB | median | worst | result |');
  console.log('|---|---|---|---|');
  let importWorst = 0;
  for (const [name, r] of Object.entries(imports)) {
    importWorst = Math.max(importWorst, r.median);
    console.log(`| ${name} | ${ms(r.median)} | ${ms(r.worst)} | ${r.result} |`);
  }
  console.log(`the plain backtracking pattern on 64 KiB of repeated "on": ${ms(pattern64)}`);
  const dragOk = pct(frames, 0.5) < FRAME_BUDGET_MS && cells === 0;
  console.log(
    `drag: next frame ${dragOk ? 'within' : 'OVER'} the ${FRAME_BUDGET_MS} ms budget (median), main-thread work ${work.total < FRAME_BUDGET_MS ? 'within' : 'OVER'} it, ${cells} wall cell(s) changed`,
  );
  console.log(`import check: ${importWorst < IMPORT_BUDGET_MS ? 'within' : 'OVER'} the ${IMPORT_BUDGET_MS} ms budget`);
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await server.stop();
}
process.exit(failed ? 1 : 0);
