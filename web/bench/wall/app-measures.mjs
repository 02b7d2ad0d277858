// The measurements of the application benchmark (app-run.mjs), each on a page that shows a
// stored photo wall. Clicks and key presses are real input; their time is the trace's
// EventTiming duration, from the input to the next frame presented after its handlers ran.
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';

const TIMELINE = ['devtools.timeline', 'disabled-by-default-devtools.timeline'];

export async function traced(browser, page, name, work) {
  const path = `${tmpdir()}/wall-app-${process.pid}-${name}.json`;
  await browser.startTracing(page, { path, categories: TIMELINE });
  await work();
  await browser.stopTracing();
  const trace = JSON.parse(readFileSync(path, 'utf8'));
  rmSync(path, { force: true });
  return trace.traceEvents ?? trace;
}

/** Each input's duration (ms): EventTiming events grouped into interactions by pauses between them. */
export function interactions(events, types) {
  const begins = new Map();
  const spans = [];
  for (const e of events) {
    if (e.name !== 'EventTiming') continue;
    const key = `${e.id ?? e.id2?.local}:${e.tid}`;
    if (e.ph === 'b') begins.set(key, e);
    else if (e.ph === 'e' && begins.has(key)) {
      const b = begins.get(key);
      const type = b.args?.data?.type;
      if (types.includes(type)) spans.push({ start: b.ts, dur: (e.ts - b.ts) / 1000, type });
    }
  }
  spans.sort((a, b) => a.start - b.start);
  const out = [];
  let last = -Infinity;
  for (const s of spans) {
    if (s.start - last > 150_000) out.push(s.dur);
    else out[out.length - 1] = Math.max(out[out.length - 1], s.dur);
    last = s.start;
  }
  return out;
}

export const POINTER = ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'contextmenu', 'auxclick'];

/** Loads the page's own address again and times it until the frame that shows every block. */
const watched = new WeakSet();

export async function firstLoad(page, blocks) {
  await page.evaluate((n) => sessionStorage.setItem('wall-bench-blocks', String(n)), blocks);
  if (!watched.has(page)) await watchForBlocks(page);
  watched.add(page);
  await page.goto(new URL('/', page.url()).href);
  try {
    await page.waitForFunction(() => typeof window.__wallShown === 'number', null, { timeout: 180_000, polling: 250 });
  } catch (e) {
    await page.screenshot({ path: `${tmpdir()}/wall-app-bench-load-failed.png` });
    const shown = await page.evaluate(() => document.querySelectorAll('.design-wall-canvas [data-row]').length);
    throw new Error(`${shown} of ${blocks} cells shown (screenshot in ${tmpdir()}): ${e.message}`);
  }
  return { ms: await page.evaluate(() => window.__wallShown) };
}

function watchForBlocks(page) {
  return page.addInitScript(() => {
    const n = Number(sessionStorage.getItem('wall-bench-blocks') ?? 'NaN');
    const tick = () => {
      if (document.querySelectorAll('.design-wall-canvas [data-row][data-col]').length >= n) {
        requestAnimationFrame(() => setTimeout(() => (window.__wallShown = performance.now()), 0));
      } else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

const pause = (page, ms) => page.waitForTimeout(ms);

export function cellBox(page, row, col) {
  return page.locator(`.design-wall-canvas [data-row="${row}"][data-col="${col}"]`).first();
}

/**
 * The centre of region `index` of the unturned block in cell (row, col), in page pixels: from the
 * template's geometry (`{ viewBox, boxes }`, region boxes in view-box units) inside the cell box,
 * never from the wall's own elements, so that any way of drawing the wall is driven alike.
 */
export async function regionPoint(page, geometry, row, col, index) {
  const cell = cellBox(page, row, col);
  await cell.scrollIntoViewIfNeeded({ timeout: 180_000 });
  const box = await cell.boundingBox();
  const b = geometry.boxes[index];
  const [, , w, h] = geometry.viewBox.split(/\s+/).map(Number);
  return { x: box.x + ((b.x + b.width / 2) / w) * box.width, y: box.y + ((b.y + b.height / 2) / h) * box.height };
}

/** Selecting a region, clearing one (right-click) and switching mode tabs, ten of each. */
export async function clickTimings(browser, page, geometry) {
  const targets = [];
  for (let i = 0; i < 10; i++) targets.push(await regionPoint(page, geometry, i % 3, (i * 2) % 5, 4 + i));
  await pause(page, 500);
  const selectEvents = await traced(browser, page, 'select', async () => {
    for (const t of targets) {
      await page.mouse.click(t.x, t.y);
      await pause(page, 300);
    }
  });
  const clearEvents = await traced(browser, page, 'clear', async () => {
    for (const t of targets) {
      await page.mouse.click(t.x, t.y, { button: 'right' });
      await pause(page, 300);
    }
  });
  const tabs = page.locator('.mode-tab');
  const tabCount = await tabs.count();
  const tabEvents = await traced(browser, page, 'tab', async () => {
    for (let i = 0; i < 10 && tabCount > 1; i++) {
      await tabs.nth(i % 2).click();
      await pause(page, 300);
    }
  });
  if (tabCount > 1) await tabs.nth(0).click();
  return {
    select: interactions(selectEvents, POINTER),
    clear: interactions(clearEvents, POINTER),
    tab: interactions(tabEvents, POINTER),
  };
}

/** Puts the application's design store, found in the React tree, at window.__benchStore. */
export async function withStore(page) {
  await page.evaluate(() => {
    const root = document.getElementById('root');
    const key = Object.keys(root).find((k) => k.startsWith('__reactContainer$'));
    const stack = [root[key].stateNode.current];
    let store = null;
    while (stack.length && !store) {
      const f = stack.pop();
      const p = f?.memoizedProps;
      if (p?.store && typeof p.store.addFabric === 'function') store = p.store;
      if (f?.sibling) stack.push(f.sibling);
      if (f?.child) stack.push(f.child);
    }
    if (!store) throw new Error('no design store in the page');
    window.__benchStore = store;
    window.__benchFrame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  });
}

/** Adding a fabric with a new photo, five times: from the store call to the next frame. */
export async function fabricsAdded(page, photos) {
  const out = [];
  for (let i = 0; i < 5; i++) {
    await withStore(page);
    out.push(
      await page.evaluate(async (photo) => {
        const t0 = performance.now();
        window.__benchStore.addFabric(`Bench photo ${Math.random()}`, photo);
        await window.__benchFrame();
        return performance.now() - t0;
      }, `${photos[i]}#${i}`),
    );
    await pause(page, 700);
  }
  return out;
}

/** Clears the fabrics of 36 blocks in one batch, then times Ctrl+Z (input to next frame). */
export async function undoBatch(browser, page, side) {
  await withStore(page);
  await page.evaluate(
    async (n) => {
      const store = window.__benchStore;
      // One batch: everything the store is told before the next microtask is one undo step.
      for (const b of store.wall.blocks.filter((x) => x.row < n && x.col < n)) store.clearBlockFabrics(b.id);
      await window.__benchFrame();
    },
    Math.min(6, side),
  );
  await pause(page, 800);
  const events = await traced(browser, page, 'undo', async () => {
    await page.keyboard.press('Control+z');
    await pause(page, 800);
  });
  const d = interactions(events, ['keydown', 'keyup', 'keypress']);
  return d.length ? Math.max(...d) : Number.NaN;
}

/** Scrolls the wall down and back with the wheel; counts frames longer than 33 ms. */
export async function scrolling(page) {
  const wall = await page.locator('.design-wall-canvas').boundingBox();
  await page.mouse.move(wall.x + wall.width / 2, wall.y + wall.height / 2);
  await page.evaluate(() => {
    window.__frames = [];
    const tick = (t) => {
      window.__frames.push(t);
      if (window.__frames.length < 100000 && !window.__stopFrames) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  for (const dir of [1, -1]) {
    for (let i = 0; i < 40; i++) {
      await page.mouse.wheel(0, dir * 240);
      await pause(page, 25);
    }
  }
  const frames = await page.evaluate(() => {
    window.__stopFrames = true;
    return window.__frames;
  });
  const gaps = frames.slice(1).map((t, i) => t - frames[i]);
  const over = gaps.filter((g) => g > 33).length;
  return { frames: gaps.length, over, percent: (100 * over) / Math.max(1, gaps.length) };
}

/** The largest renderer process's resident memory, in MB. */
export async function rendererMemory(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  let most = 0;
  for (const p of processInfo.filter((x) => x.type === 'renderer')) {
    try {
      const status = readFileSync(`/proc/${p.id}/status`, 'utf8');
      const kb = Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
      most = Math.max(most, kb);
    } catch {
      /* gone */
    }
  }
  return Math.round(most / 1024);
}

/** The longest main-thread task from 400 ms to 2.5 s after a change: the autosave's write. */
export async function autosaveTask(browser, page, geometry) {
  const t = await regionPoint(page, geometry, 1, 1, 7);
  const events = await traced(browser, page, 'autosave', async () => {
    await page.mouse.click(t.x, t.y, { button: 'right' });
    await pause(page, 2500);
  });
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const input = events.find((e) => e.name === 'EventTiming' && e.ph === 'b' && e.args?.data?.type === 'contextmenu');
  if (!main || !input) return Number.NaN;
  const tasks = events.filter(
    (e) =>
      e.ph === 'X' && e.name === 'RunTask' && e.tid === main.tid && e.pid === main.pid && e.ts > input.ts + 400_000,
  );
  return tasks.reduce((m, e) => Math.max(m, e.dur / 1000), 0);
}
