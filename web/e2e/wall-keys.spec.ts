// The wall with the keyboard alone, on every layout: one stop of the Tab order, arrow keys, Home
// and End, Page Up and Page Down among the cells (the focused cell kept in view, on a 40 x 40 wall
// too), Enter or Space as a click, Shift+F10 or the context-menu key as a right-click; and what a
// screen reader is told of the focused cell.
import { expect, test, type Locator, type Page } from '@playwright/test';
import type { Wall } from '../src/model';
import {
  boxOf,
  cell,
  choose,
  diamond,
  expectBlocks,
  expectStoredBlock,
  fill,
  openWall,
  placed,
} from './fixtures/wall-helpers';

const LAYOUTS: Wall['layout'][] = ['straight', 'brick', 'on-point'];
const wallOf = (page: Page) => page.locator('.design-wall-canvas');
const named = (page: Page, name: string) => wallOf(page).getByRole('gridcell', { name });
const focusedName = (page: Page) =>
  page.evaluate(() =>
    document.activeElement?.getAttribute('role') === 'gridcell'
      ? document.activeElement.getAttribute('aria-label')
      : null,
  );

/** Focuses what comes just before the wall in the Tab order, as a user arriving from the panels would. */
async function focusBeforeWall(page: Page): Promise<void> {
  const ok = await page.evaluate(() => {
    const wall = document.querySelector('.design-wall-canvas');
    const all = [
      ...document.querySelectorAll<HTMLElement | SVGElement>('[tabindex], a[href], button, input, select, textarea'),
    ];
    const tabbable = all.filter((el) => {
      if (el.tabIndex < 0 || (el as HTMLButtonElement).disabled) return false;
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0;
    });
    const first = tabbable.findIndex((el) => wall?.contains(el));
    const before = first > 0 ? tabbable[first - 1] : null;
    before?.focus();
    return !!before && document.activeElement === before;
  });
  expect(ok, 'something before the wall takes the focus').toBe(true);
}

/** The part of the cell's box that the wall's scroller and the window show, as a fraction of it. */
async function shownPart(loc: Locator): Promise<number> {
  return loc.evaluate((el) => {
    const r = el.getBoundingClientRect();
    let top = Math.max(r.top, 0);
    let left = Math.max(r.left, 0);
    let bottom = Math.min(r.bottom, innerHeight);
    let right = Math.min(r.right, innerWidth);
    for (let p = el.parentElement; p; p = p.parentElement) {
      const s = getComputedStyle(p);
      if (!/(auto|scroll|hidden)/.test(s.overflow + s.overflowX + s.overflowY)) continue;
      const b = p.getBoundingClientRect();
      top = Math.max(top, b.top);
      left = Math.max(left, b.left);
      bottom = Math.min(bottom, b.bottom);
      right = Math.min(right, b.right);
    }
    const area = Math.max(0, bottom - top) * Math.max(0, right - left);
    return area / (r.width * r.height);
  });
}

for (const layout of LAYOUTS) {
  test.describe(`${layout} wall with the keyboard`, () => {
    const onPoint = layout === 'on-point';
    const place = (page: Page, r: number, c: number) => (onPoint ? diamond(page, r, c) : cell(page, r, c));

    test('one Tab reaches the wall, the arrows cross it, one more Tab leaves it', async ({ page }) => {
      await openWall(page, { wall: { layout, blocks: [placed('a', 'halves', 0, 0), placed('b', 'overlap', 1, 1)] } });
      await expect(wallOf(page).locator('[role="gridcell"][tabindex="0"]')).toHaveCount(1);
      await focusBeforeWall(page);
      await page.keyboard.press('Tab');
      await expect(named(page, 'Row 1, column 1: Halves')).toBeFocused();
      for (const [key, name] of [
        ['ArrowRight', 'Row 1, column 2: empty'],
        ['ArrowDown', 'Row 2, column 2: Overlap'],
        ['End', 'Row 2, column 4: empty'],
        ['ArrowRight', 'Row 2, column 4: empty'],
        ['Home', 'Row 2, column 1: empty'],
        ['Control+End', 'Row 4, column 4: empty'],
        ['PageUp', 'Row 1, column 4: empty'],
        ['ArrowLeft', 'Row 1, column 3: empty'],
      ] as const) {
        await page.keyboard.press(key);
        expect(await focusedName(page), key).toBe(name);
      }
      await page.keyboard.press('Tab');
      expect(await page.evaluate(() => !!document.activeElement?.closest('.design-wall-canvas'))).toBe(false);
      // Back with Shift+Tab: the wall is one stop, and it remembers the cell.
      await page.keyboard.press('Shift+Tab');
      await expect(named(page, 'Row 1, column 3: empty')).toBeFocused();
      await expect(wallOf(page).locator('[role="gridcell"][tabindex="0"]')).toHaveCount(1);
    });

    test('Enter places the chosen block and Space selects one, as a click does', async ({ page }) => {
      await openWall(page, { wall: { layout, blocks: [placed('a', 'halves', 0, 0), placed('b', 'overlap', 1, 1)] } });
      await choose(page, 'template', 'overlap');
      await named(page, 'Row 1, column 1: Halves').focus();
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('End');
      await page.keyboard.press('Enter');
      await expectBlocks(page, ['0,0:halves', '1,1:overlap', '2,3:overlap']);
      await expect(named(page, 'Row 3, column 4: Overlap')).toBeFocused();
      await page.keyboard.press('Control+Home');
      await page.keyboard.press(' ');
      await expect(place(page, 0, 0).locator('.quilt-block')).toHaveClass('quilt-block selected');
      await expect(page.locator('.context-label')).toHaveText('Selected Block');
    });

    test('Shift+F10 and the context-menu key do what a right-click does', async ({ page }) => {
      await openWall(page, {
        wall: {
          layout,
          blocks: [
            placed('a', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-0')] }),
            placed('b', 'overlap', 0, 1),
          ],
        },
      });
      // A click on the filled left half selects it (and leaves the focus on its cell); the menu key clears it.
      const box = await boxOf(place(page, 0, 0));
      const at = onPoint ? 0.35 : 0.25;
      await place(page, 0, 0).click({ position: { x: box.width * at, y: box.height * (onPoint ? 0.35 : 0.5) } });
      await expect(named(page, 'Row 1, column 1: Halves')).toBeFocused();
      await page.keyboard.press('Shift+F10');
      await expectStoredBlock(page, 'a', { fabricAssignments: [] });
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ContextMenu');
      // The straight and brick walls remove a block on a right-click; the on-point wall never does.
      await expectBlocks(page, onPoint ? ['0,0:halves', '0,1:overlap'] : ['0,0:halves']);
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('Shift+F10');
      await expectBlocks(page, onPoint ? ['0,0:halves', '0,1:overlap'] : []);
    });

    test('on a 40 x 40 wall the focused cell is kept in view', async ({ page }) => {
      test.setTimeout(60_000);
      await openWall(page, {
        wall: { layout, rows: 40, cols: 40, blocks: [placed('a', 'halves', 39, 39)] },
        timeout: 20_000,
      });
      await named(page, 'Row 1, column 1: empty').focus();
      const steps: [string, string][] = [
        ['Control+End', 'Row 40, column 40: Halves'],
        ['Home', 'Row 40, column 1: empty'],
        ['PageUp', ''],
        ['Control+Home', 'Row 1, column 1: empty'],
        ['End', 'Row 1, column 40: empty'],
        ['PageDown', ''],
        ['ArrowDown', ''],
      ];
      let rowBefore = 0;
      for (const [key, name] of steps) {
        await page.keyboard.press(key);
        const now = await focusedName(page);
        if (name) expect(now, key).toBe(name);
        const row = Number(/^Row (\d+)/.exec(now ?? '')?.[1]);
        // A page is more than one row of cells (the wall shows several at once).
        if (key === 'PageUp') expect(rowBefore - row).toBeGreaterThan(1);
        if (key === 'PageDown') expect(row - rowBefore).toBeGreaterThan(1);
        rowBefore = row;
        const focused = wallOf(page).locator('[role="gridcell"]:focus');
        await expect.poll(() => shownPart(focused), { message: `after ${key}` }).toBeGreaterThan(0.9);
      }
    });

    test('a screen reader is told the grid, its rows and each cell by name', async ({ page }) => {
      await openWall(page, { wall: { layout, blocks: [placed('a', 'halves', 0, 0), placed('b', 'overlap', 1, 1)] } });
      const tree = await wallOf(page).ariaSnapshot();
      expect(tree).toMatch(/- grid/);
      expect(tree.match(/- '?row /g)?.length).toBe(4);
      expect(tree.match(/- '?gridcell "Row \d, column \d: (empty|Halves|Overlap)"/g)?.length).toBe(16);
      expect(tree).toContain('gridcell "Row 2, column 2: Overlap"');
      await named(page, 'Row 1, column 1: Halves').focus();
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowRight');
      // The focused element is a named grid cell, as the accessibility tree gives it.
      await expect(page.getByRole('gridcell', { name: 'Row 2, column 2: Overlap' })).toBeFocused();
      await expect(page.locator(':focus')).toHaveAccessibleName('Row 2, column 2: Overlap');
    });
  });
}
