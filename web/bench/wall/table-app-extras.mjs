// The application's figures that have no reference page: Photo Mosaic "Apply to Wall" at 60 x 45
// until the wall's picture settles, and the coach turned on over a 40 x 40 photo wall.
import { rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openSeeded } from './app-design.mjs';
import { interactions, POINTER, traced } from './app-measures.mjs';
import { firstSettledFrame, pollFrames } from './frames.mjs';
import { VIEWPORT } from './table-targets.mjs';

const epochNow = (page) => page.evaluate(() => performance.timeOrigin + performance.now());

/** `hooks.before(page)` runs just before the click and `hooks.after(page)` once the picture settled (profilers). */
export async function mosaicApply(browser, base, photo, hooks = {}) {
  const file = join(tmpdir(), `wall-table-mosaic-${process.pid}.jpg`);
  writeFileSync(file, Buffer.from(photo.split(',')[1], 'base64'));
  const context = await browser.newContext({ viewport: VIEWPORT });
  try {
    const page = await context.newPage();
    await page.goto(`${base}/`);
    await page.getByRole('button', { name: 'Photo Mosaic', exact: true }).click();
    const chooser = page.waitForEvent('filechooser');
    await page.getByText('Drop a photo here or click to upload', { exact: true }).locator('visible=true').click();
    await (await chooser).setFiles(file);
    await page.getByLabel('Grid Width').fill('60');
    await page.getByText('Mosaic (60x45)').waitFor();
    await page.waitForTimeout(1000);
    await hooks.before?.(page);
    const rec = pollFrames(page);
    const start = await epochNow(page);
    await page.getByRole('button', { name: 'Apply to Wall (60x45)' }).click();
    await page.locator('.size-display', { hasText: '45 × 60' }).waitFor({ timeout: 120_000 });
    await rec.settle(3000, 120_000);
    const frames = await rec.stop();
    await hooks.after?.(page);
    const clip = await page.locator('.design-wall-canvas').first().boundingBox();
    return (await firstSettledFrame(browser, frames, clip, start)).ms;
  } finally {
    await context.close();
    rmSync(file, { force: true });
  }
}

/** The longest main-thread task of a trace after its first input. */
function longestTask(events) {
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  if (!main) return Number.NaN;
  return events
    .filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.tid === main.tid && e.pid === main.pid)
    .reduce((m, e) => Math.max(m, e.dur / 1000), 0);
}

export async function coachOn(browser, { base, side, photos }) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  try {
    const { page } = await openSeeded(context, `${base}/seed-page-of-the-wall-bench`, side, photos);
    await page.goto(`${base}/`);
    await page.locator('.design-wall-canvas [data-row]').first().waitFor({ timeout: 240_000 });
    await page.waitForTimeout(8000);
    const button = page.locator('button[title^="Turn on Quilt Coach"]');
    const box = await button.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForTimeout(300);
    const events = await traced(browser, page, 'coach', async () => {
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForTimeout(3000);
    });
    const d = interactions(events, POINTER);
    return { frame: d.length ? Math.max(...d) : Number.NaN, task: longestTask(events) };
  } finally {
    await context.close();
  }
}
