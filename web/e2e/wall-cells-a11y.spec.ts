// The wall's cells as assistive technology and the keyboard meet them, on every layout: one grid
// cell a place, named by its row, column and block (or "empty"), the grid one stop of the Tab
// order, and Enter or Space acting on a cell as the click does.
import { expect, test, type Page } from '@playwright/test';
import type { Wall } from '../src/model';
import { choose, expectBlocks, openWall, placed } from './fixtures/wall-helpers';

const LAYOUTS: Wall['layout'][] = ['straight', 'brick', 'on-point'];
const cellNamed = (page: Page, name: string) => page.locator('.design-wall-canvas').getByRole('gridcell', { name });

for (const layout of LAYOUTS) {
  test.describe(`${layout} wall cells`, () => {
    test.beforeEach(async ({ page }) => {
      await openWall(page, { wall: { layout, blocks: [placed('a', 'halves', 0, 0), placed('b', 'overlap', 1, 1)] } });
    });

    test('each place is one grid cell named by its row, column and block', async ({ page }) => {
      const wall = page.locator('.design-wall-canvas');
      await expect(wall.getByRole('grid')).toHaveCount(1);
      await expect(wall.getByRole('gridcell')).toHaveCount(16);
      await expect(cellNamed(page, 'Row 1, column 1: Halves')).toHaveAttribute('data-col', '0');
      await expect(cellNamed(page, 'Row 2, column 2: Overlap')).toHaveAttribute('data-row', '1');
      await expect(cellNamed(page, 'Row 4, column 3: empty')).toHaveCount(1);
      await expect(wall.getByRole('gridcell', { name: /: empty$/ })).toHaveCount(14);
    });

    test('Enter on an empty cell places the chosen block; Space on a block selects it', async ({ page }) => {
      await choose(page, 'template', 'overlap');
      const target = cellNamed(page, 'Row 3, column 4: empty');
      await target.focus();
      await expect(target).toBeFocused();
      await page.keyboard.press('Enter');
      await expectBlocks(page, ['0,0:halves', '1,1:overlap', '2,3:overlap']);
      await expect(cellNamed(page, 'Row 3, column 4: Overlap')).toHaveCount(1);

      const halves = cellNamed(page, 'Row 1, column 1: Halves');
      await halves.focus();
      await page.keyboard.press(' ');
      await expect(halves.locator('.quilt-block')).toHaveClass('quilt-block selected');
      await expect(page.locator('.context-label')).toHaveText('Selected Block');
    });

    test('the arrow keys move the focus from cell to cell; Tab leaves the wall', async ({ page }) => {
      await cellNamed(page, 'Row 1, column 1: Halves').focus();
      await page.keyboard.press('ArrowRight');
      await expect(cellNamed(page, 'Row 1, column 2: empty')).toBeFocused();
      await page.keyboard.press('Tab');
      expect(await page.evaluate(() => !!document.activeElement?.closest('.design-wall-canvas'))).toBe(false);
    });
  });
}
