// A quilter zooms, fits, pans and goes full screen around the wall with buttons, the wheel,
// the mouse and two fingers, while ordinary clicks and drags still reach the wall.
import { test, expect, type CDPSession, type Locator, type Page } from '@playwright/test';
import { boxOf, cell, centreOf, openWall, placed } from './fixtures/wall-helpers';

const label = (page: Page) => page.locator('.zoom-label');
const zoomed = async (page: Page, percent: number) => {
  await expect(label(page)).toHaveText(`${percent}%`);
  await expect
    .poll(() => page.locator('.zoom-container').evaluate((el) => getComputedStyle(el).transform))
    .toContain(`matrix(${percent / 100}, 0, 0, ${percent / 100}`);
};
const resetPan = (page: Page) => page.getByRole('button', { name: 'Reset pan position' });
/** The symbol a zoom-row button draws (pictures, not font glyphs). */
const symbolOf = (button: Locator) => button.locator('svg').getAttribute('data-symbol');

test('zoom by the buttons, the slider and Ctrl+wheel, without the page itself zooming or scrolling', async ({
  page,
}) => {
  await openWall(page, { wall: { blocks: [placed('a', 'halves', 0, 0)] } });
  const row = page.locator('.zoom-controls');
  await expect(row.getByRole('button')).toHaveText(['Fit', '-', '+', '']);
  expect(await symbolOf(row.getByRole('button').last())).toBe('fullscreen');
  await zoomed(page, 100);
  await row.getByTitle('Zoom in', { exact: true }).click();
  await zoomed(page, 125);
  for (let i = 0; i < 5; i++) await row.getByTitle('Zoom out', { exact: true }).click();
  await zoomed(page, 25);
  await page.locator('.zoom-slider').fill('390');
  await zoomed(page, 390);
  await row.getByTitle('Zoom in', { exact: true }).click();
  await zoomed(page, 400);

  await page.locator('.zoom-slider').fill('100');
  // The cell's place is read once the zoom has settled back.
  await zoomed(page, 100);
  const { x, y } = await centreOf(cell(page, 1, 1));
  await page.mouse.move(x, y);
  await page.keyboard.down('Control');
  await page.mouse.wheel(0, -100);
  await page.mouse.wheel(0, -100);
  await page.mouse.wheel(0, 100);
  await page.keyboard.up('Control');
  await zoomed(page, 110);
  const pageState = await page.evaluate(() => ({
    scale: window.visualViewport?.scale,
    scrollY: window.scrollY,
    ratio: window.devicePixelRatio,
  }));
  expect(pageState).toEqual({ scale: 1, scrollY: 0, ratio: 1 });
});

test('Fit shows a small wall at 200 % and a large one whole, and brings the pan back', async ({ page }) => {
  await openWall(page, { wall: { rows: 1, cols: 1, blocks: [placed('a', 'halves', 0, 0)] } });
  // Pan first: Fit also brings the pan back to the start.
  const start = await centreOf(cell(page, 0, 0));
  await page.mouse.move(start.x, start.y);
  await page.mouse.down({ button: 'middle' });
  await page.mouse.move(start.x + 40, start.y + 30, { steps: 3 });
  await page.mouse.up({ button: 'middle' });
  await expect(resetPan(page)).toBeVisible();
  await page.getByRole('button', { name: 'Fit' }).click();
  await zoomed(page, 200);
  await expect(resetPan(page)).toHaveCount(0);

  await page.getByLabel('Quilt size preset').selectOption('King');
  await page.getByLabel('Block Size').selectOption('4');
  await page.getByLabel('Quilt size preset').selectOption('King');
  await expect(page.locator('.size-display')).toHaveText('27 × 25');
  await page.getByRole('button', { name: 'Fit' }).click();
  await expect(label(page)).not.toHaveText('200%');
  await page.waitForTimeout(300);
  const panel = await boxOf(page.locator('.center-panel'));
  const quilt = await boxOf(page.locator('.design-wall-canvas > *').first());
  expect(quilt.height).toBeLessThanOrEqual(panel.height);
  expect(quilt.width).toBeLessThanOrEqual(panel.width);
  expect(quilt.height).toBeGreaterThan(panel.height * 0.6);
});

test('pan with the middle button and Alt+drag; a plain drag still reaches the wall', async ({ page }) => {
  await openWall(page, { wall: { blocks: [placed('a', 'halves', 0, 0), placed('b', 'wide', 0, 1)] } });
  const before = await boxOf(cell(page, 0, 0));
  const at = await centreOf(cell(page, 2, 2));
  await page.mouse.move(at.x, at.y);
  await page.keyboard.down('Alt');
  await page.mouse.down();
  await expect(page.locator('.center-panel')).toHaveClass(/panning/);
  await page.mouse.move(at.x + 50, at.y + 20, { steps: 4 });
  await page.mouse.up();
  await page.keyboard.up('Alt');
  await expect(page.locator('.center-panel')).not.toHaveClass(/panning/);
  await expect.poll(async () => (await boxOf(cell(page, 0, 0))).x).toBeCloseTo(before.x + 50, 0);
  await resetPan(page).click();
  await expect.poll(async () => (await boxOf(cell(page, 0, 0))).x).toBeCloseTo(before.x, 0);

  // A plain drag of a block moves it on the wall and does not pan.
  await cell(page, 0, 0)
    .locator('.quilt-block')
    .dragTo(cell(page, 3, 3));
  await expect(cell(page, 3, 3).locator('.quilt-block')).toHaveCount(1);
  await expect(resetPan(page)).toHaveCount(0);
});

const sessions = new WeakMap<Page, CDPSession>();

/** Touch events through one DevTools session per page: a touch that starts in one must end there. */
async function touch(page: Page, type: 'touchStart' | 'touchMove' | 'touchEnd', points: { x: number; y: number }[]) {
  let cdp = sessions.get(page);
  if (!cdp) {
    cdp = await page.context().newCDPSession(page);
    sessions.set(page, cdp);
  }
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })),
  });
}

test('a pinch zooms and pans, also when both fingers start on one spot', async ({ page }) => {
  await openWall(page, { wall: { blocks: [placed('a', 'halves', 0, 0)] } });
  const c = await centreOf(cell(page, 1, 1));
  await touch(page, 'touchStart', [
    { x: c.x - 20, y: c.y },
    { x: c.x + 20, y: c.y },
  ]);
  await touch(page, 'touchMove', [
    { x: c.x - 40, y: c.y },
    { x: c.x + 40, y: c.y },
  ]);
  await zoomed(page, 200);
  await touch(page, 'touchEnd', []);

  await page.locator('.zoom-slider').fill('100');
  await touch(page, 'touchStart', [c, c]);
  await touch(page, 'touchMove', [c, c]);
  await zoomed(page, 100);
  await touch(page, 'touchMove', [
    { x: c.x - 10, y: c.y },
    { x: c.x + 10, y: c.y },
  ]);
  await zoomed(page, 100);
  await touch(page, 'touchMove', [
    { x: c.x - 15, y: c.y + 10 },
    { x: c.x + 15, y: c.y + 10 },
  ]);
  await zoomed(page, 150);
  await touch(page, 'touchEnd', []);
  await expect(resetPan(page)).toBeVisible();
});

test('full screen is left by its button and from outside the app', async ({ page }) => {
  await openWall(page);
  const button = page.locator('.zoom-controls .btn-icon').last();
  const shows = (symbol: string) => expect.poll(() => symbolOf(button)).toBe(symbol);
  await shows('fullscreen');
  await button.click();
  await shows('exit-fullscreen');
  await expect(button).toHaveAttribute('title', 'Exit fullscreen');
  await expect(page.locator('.center-panel')).toHaveClass(/fullscreen-active/);
  await button.click();
  await shows('fullscreen');
  await expect.poll(() => page.evaluate(() => document.fullscreenElement === null)).toBe(true);

  await button.click();
  await shows('exit-fullscreen');
  await page.evaluate(() => document.exitFullscreen());
  await shows('fullscreen');
  await expect(page.locator('.center-panel')).not.toHaveClass(/fullscreen-active/);
});

test('the view stays through mode changes', async ({ page }) => {
  await openWall(page);
  await page.getByTitle('Zoom in', { exact: true }).click();
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await zoomed(page, 125);
});
