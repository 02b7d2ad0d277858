// The inputs of the wall table (table-run.mjs), each timed from the input to the next presented
// frame (the trace's EventTiming, as app-measures.mjs does) on any page that keeps the wall's page
// contract: a scroller `.design-wall-canvas`, one box per cell with `data-row`/`data-col`,
// `.mode-tab` buttons and a "Rotate 90 degrees" button for the selected block. Regions are found
// from the template's geometry inside the cell box, never from the wall's own elements, so the
// same driver times an SVG wall, a canvas wall and both reference pages.
import { cellBox, interactions, POINTER, regionPoint, traced } from './app-measures.mjs';

export { cellBox };

const pause = (page, ms) => page.waitForTimeout(ms);

export async function cellCentre(page, row, col) {
  const box = await cellBox(page, row, col).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/** Clicks each point (the pointer moved there and rested first), traced; one duration per click. */
async function clicks(browser, page, name, points, button = 'left') {
  const events = await traced(browser, page, name, async () => {
    for (const t of points) {
      await page.mouse.move(t.x, t.y);
      await pause(page, 150);
      await page.mouse.click(t.x, t.y, { button });
      await pause(page, 300);
    }
  });
  return interactions(events, POINTER);
}

/** The ten regions selected and then cleared: cells of the first rows, different regions. */
export async function regionTargets(page, geometry) {
  const out = [];
  for (let i = 0; i < 10; i++) out.push(await regionPoint(page, geometry, i % 3, (i * 2) % 5, 4 + i));
  return out;
}

export const selectTimings = (browser, page, targets) => clicks(browser, page, 'select', targets);
export const clearTimings = (browser, page, targets) => clicks(browser, page, 'clear', targets, 'right');

/** Places a block on each empty cell given (the template is chosen by `choose` first). */
export async function placeTimings(browser, page, cells, choose) {
  await choose();
  const points = [];
  for (const [r, c] of cells) points.push(await cellCentre(page, r, c));
  return clicks(browser, page, 'place', points);
}

/** Selects a region of cell (1, 1) and turns its block ten times with the Rotate button. */
export async function rotateTimings(browser, page, geometry) {
  await page.mouse.click(...Object.values(await regionPoint(page, geometry, 1, 1, 6)));
  await pause(page, 400);
  const button = page.locator('button[title="Rotate 90 degrees"]').first();
  const box = await button.boundingBox();
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  return clicks(browser, page, 'rotate', Array(10).fill(at));
}

/** Ten mode-tab clicks, away from the wall and back to it in turn. */
export async function tabTimings(browser, page) {
  const tabs = page.locator('.mode-tab');
  const points = [];
  for (let i = 0; i < 10; i++) {
    const box = await tabs.nth((i + 1) % 2).boundingBox();
    points.push({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  }
  const out = await clicks(browser, page, 'tab', points);
  await tabs.nth(0).click();
  return out;
}

/** Ctrl+Z after `prepare` made one batch of changes to 36 blocks; the undo's duration. */
export async function undoTiming(browser, page, prepare) {
  const runs = [];
  for (let i = 0; i < 3; i++) {
    await prepare();
    await pause(page, 800);
    const events = await traced(browser, page, 'undo', async () => {
      await page.keyboard.press('Control+z');
      await pause(page, 800);
    });
    const d = interactions(events, ['keydown', 'keyup', 'keypress']);
    runs.push(d.length ? Math.max(...d) : Number.NaN);
  }
  return runs;
}
