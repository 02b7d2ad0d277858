// The three pages the wall table times, each opened on the same photo design and drawn once:
// the built application (first render = its own load, from navigation) and the two reference
// pages (first render = from the call that draws them, photos decoded included). Each target
// hands the driver its page, the first render, how to choose a template and how to make one
// batch of changes to 36 blocks for the undo.
import { openSeeded } from './app-design.mjs';
import { withStore } from './app-measures.mjs';
import { firstSettledFrame, pollFrames } from './frames.mjs';
import { cellBox } from './table-measures.mjs';

export const VIEWPORT = { width: 1400, height: 1000 };
// How long frames must stop coming before the picture counts as settled, and the longest wait.
const QUIET_MS = 6000;
const MAX_MS = 240_000;

async function wallBox(page) {
  return page.locator('.design-wall-canvas').first().boundingBox({ timeout: 180_000 });
}

/** Records frames around `draw` (which resolves with the start, epoch ms); the first render. */
async function firstRender(browser, page, draw) {
  const rec = pollFrames(page);
  const start = await draw();
  // A reference page's own drawing (photos decoded first) may leave no frame for a while.
  await page.evaluate(() => window.__refDrawn);
  const settled = await rec.settle(QUIET_MS, MAX_MS);
  const frames = await rec.stop();
  const clip = await wallBox(page);
  const r = await firstSettledFrame(browser, frames, clip, start);
  return { ...r, settled };
}

export async function appTarget(browser, { base, side, photos, empty }) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  const { page } = await openSeeded(context, `${base}/seed-page-of-the-wall-bench`, side, photos, empty);
  const first = await firstRender(browser, page, async () => {
    await page.goto(`${base}/`);
    return page.evaluate(() => performance.timeOrigin);
  });
  const cell = (await cellBox(page, 0, 0).boundingBox()).width;
  const box = await wallBox(page);
  return {
    page,
    first,
    cell,
    box,
    chooseTemplate: () => page.locator('[data-template-id="nine-patch"] .block-card-pick').first().click(),
    batch: async () => {
      await withStore(page);
      await page.evaluate(async () => {
        const store = window.__benchStore;
        // One batch: everything the store is told before the next microtask is one undo step.
        for (const b of store.wall.blocks.filter((x) => x.row < 6 && x.col < 6)) store.clearBlockFabrics(b.id);
        await window.__benchFrame();
      });
    },
    close: () => context.close(),
  };
}

export async function referenceTarget(browser, { base, kind, side, photos, empty, cell, box }) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error(`reference page error: ${e.message}`));
  await page.goto(`${base}/index.html?ref=${kind}`);
  await page.waitForFunction(() => '__ref' in window);
  const first = await firstRender(browser, page, () =>
    page.evaluate(
      (s) => {
        const start = performance.timeOrigin + performance.now();
        window.__refDrawn = window.__ref.draw(s);
        return start;
      },
      { side, photos, templateId: 'double-nine-patch', cell, width: box.width, height: box.height, empty },
    ),
  );
  return {
    page,
    first,
    chooseTemplate: async () => {},
    batch: () => page.evaluate(() => window.__ref.batch(6)),
    close: () => context.close(),
  };
}
