// The quick picker stays whole inside what the user can see, wherever its cell is: edge columns
// of a phone-wide window and the top row of a tall wall in the desktop window.
import { expect, test, type Page } from '@playwright/test';
import { boxOf, cell, expectBlocks, longPress, openWall } from './fixtures/wall-helpers';

/** Each part of the open picker lies inside the window and the wall's scroller, and is the element there. */
async function expectWhollyVisible(page: Page) {
  const parts = page.locator('.quick-picker .quick-picker-title, .quick-picker .quick-picker-item');
  await expect(parts).toHaveCount(13);
  const reachable = await parts.evaluateAll((els) => {
    const scroller = document.querySelector('.design-wall-canvas') as HTMLElement;
    const s = scroller.getBoundingClientRect();
    const right = Math.min(window.innerWidth, s.left + scroller.clientWidth);
    const bottom = Math.min(window.innerHeight, s.top + scroller.clientHeight);
    return els.map((el) => {
      const r = el.getBoundingClientRect();
      const inside =
        r.left >= Math.max(0, s.left) && r.top >= Math.max(0, s.top) && r.right <= right && r.bottom <= bottom;
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return inside && !!hit && (hit === el || el.contains(hit));
    });
  });
  expect(reachable).toEqual(Array(13).fill(true));
}

const NARROW: [number, number, number][] = [
  [480, 0, 0],
  [480, 0, 3],
  [480, 3, 3],
  [390, 0, 0],
  [390, 3, 3],
  [390, 2, 0],
];

for (const [width, row, col] of NARROW) {
  test(`at ${width} px the quick picker of cell ${row},${col} is whole and every block in it can be chosen`, async ({
    page,
  }) => {
    await page.setViewportSize({ width, height: 800 });
    await openWall(page);
    await page.locator('.panel-backdrop').click({ position: { x: width - 20, y: 400 } });
    await expect(page.locator('.panel-backdrop')).toHaveCount(0);
    await cell(page, row, col).scrollIntoViewIfNeeded();
    await longPress(page, row, col);
    await expectWhollyVisible(page);
    // The last of the twelve: the one an edge column used to hide.
    await page.locator('.quick-picker-item').last().click();
    await expectBlocks(page, [`${row},${col}:shoo-fly`]);
  });
}

test('on a 6 x 8 wall in the desktop window the quick picker of the top row shows its title', async ({ page }) => {
  await openWall(page, { wall: { rows: 6, cols: 8 } });
  for (const col of [0, 7]) {
    await longPress(page, 0, col);
    await expectWhollyVisible(page);
    const title = await boxOf(page.locator('.quick-picker-title'));
    const wall = await boxOf(page.locator('.design-wall-canvas'));
    expect(title.y).toBeGreaterThanOrEqual(wall.y);
    await page.keyboard.press('Escape');
    await page.mouse.click(5, 5);
    await expect(page.locator('.quick-picker')).toHaveCount(0);
  }
});
