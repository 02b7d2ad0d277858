// Placing, filling, swapping and removing blocks on the straight and brick walls of the
// application, as a user does it with the mouse, a finger and the picker's drag and drop.
import { expect, test, type Page } from '@playwright/test';
import {
  boxOf,
  cell,
  centreOf,
  choose,
  dropTemplate,
  expectBlocks,
  longPress,
  openWall,
  placed,
} from './fixtures/wall-helpers';

const chooseTemplate = (page: Page, id: string) => choose(page, 'template', id);
const undo = (page: Page) => page.getByRole('button', { name: 'Undo', exact: true }).click();

async function dragFill(page: Page, from: [number, number], to: [number, number]) {
  const a = await centreOf(cell(page, ...from));
  const b = await centreOf(cell(page, ...to));
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 8 });
  await page.mouse.up();
}

for (const layout of ['straight', 'brick'] as const) {
  test.describe(`${layout} wall`, () => {
    test.beforeEach(async ({ page }) => {
      await openWall(page, { wall: { layout, blocks: [placed('keep', 'overlap', 0, 1)] } });
    });

    test('a click on an empty cell places the chosen block; without one it shows the hint for a while', async ({
      page,
    }) => {
      await cell(page, 2, 2).click();
      await expect(cell(page, 2, 2).locator('.cell-tooltip')).toHaveText(
        'Select a block from the left panel, or hold to quick-pick',
      );
      await expect(cell(page, 2, 2).locator('.empty-cell')).toHaveAttribute(
        'title',
        'Select a block from the left panel, or long-press for quick picker',
      );
      await expect(cell(page, 2, 2).locator('.cell-tooltip')).toHaveCount(0, { timeout: 4000 });
      await chooseTemplate(page, 'halves');
      await expect(cell(page, 3, 0)).toHaveClass(/can-place/);
      await expect(cell(page, 3, 0).locator('.empty-cell')).toHaveText('+');
      await cell(page, 3, 0).click();
      const occupied = await boxOf(cell(page, 0, 1));
      await cell(page, 0, 1).click({ position: { x: occupied.width * 0.5, y: occupied.height * 0.9 } }); // occupied: its block takes the click
      await expectBlocks(page, ['0,1:overlap', '3,0:halves']);
      await expect(cell(page, 0, 1).locator('.quilt-block')).toHaveClass('quilt-block selected');
    });

    test('dragging across cells with a block chosen fills only the empty cells of the rectangle', async ({ page }) => {
      await chooseTemplate(page, 'halves');
      await dragFill(page, [1, 2], [0, 0]);
      const filled = ['0,0:halves', '0,1:overlap', '0,2:halves', '1,0:halves', '1,1:halves', '1,2:halves'];
      await expectBlocks(page, filled);
      // the five cells were placed as one change: one undo takes them all away
      await undo(page);
      await expectBlocks(page, ['0,1:overlap']);
      await page.getByRole('button', { name: 'Redo', exact: true }).click();
      await expectBlocks(page, filled);
      await dragFill(page, [0, 3], [0, 2]); // (0, 2) is now filled: one empty cell left
      await dragFill(page, [3, 3], [3, 3]); // ends where it started: the click places it
      await expectBlocks(page, [...filled, '0,3:halves', '3,3:halves']);
    });

    test('a finger dragged across cells fills them too', async ({ page }) => {
      await chooseTemplate(page, 'halves');
      const a = await centreOf(cell(page, 3, 0));
      const b = await centreOf(cell(page, 3, 2));
      const cdp = await page.context().newCDPSession(page);
      const touch = (type: 'touchStart' | 'touchMove' | 'touchEnd', p?: { x: number; y: number }) =>
        cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
      await touch('touchStart', a);
      for (let i = 1; i <= 6; i++) await touch('touchMove', { x: a.x + ((b.x - a.x) * i) / 6, y: a.y });
      await touch('touchEnd');
      await expectBlocks(page, ['0,1:overlap', '3,0:halves', '3,1:halves', '3,2:halves']);
    });

    test('the rectangle being dragged is previewed', async ({ page }) => {
      await chooseTemplate(page, 'halves');
      const a = await centreOf(cell(page, 2, 0));
      const b = await centreOf(cell(page, 3, 1));
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.mouse.move(b.x, b.y, { steps: 6 });
      await expect(page.locator('.fill-preview')).toHaveCount(4);
      await page.mouse.up();
      await expect(page.locator('.fill-preview')).toHaveCount(0);
    });

    test('a long press on an empty cell opens the quick picker; a choice places that block', async ({ page }) => {
      await longPress(page, 2, 1);
      const picker = cell(page, 2, 1).locator('.quick-picker');
      await expect(picker.locator('.quick-picker-title')).toHaveText('Pick a block');
      await expect(picker.locator('.quick-picker-item')).toHaveCount(12);
      await expect(picker.locator('.quick-picker-item').first()).toHaveAttribute('title', 'Nine Patch');
      await expect(page.locator('.cell-tooltip')).toHaveCount(0);
      await picker.locator('.quick-picker-item[title="Ohio Star"]').click();
      await expect(picker).toHaveCount(0);
      await expectBlocks(page, ['0,1:overlap', '2,1:ohio-star']);
    });

    test('a press outside the quick picker closes it without placing anything', async ({ page }) => {
      await longPress(page, 3, 3);
      await expect(page.locator('.quick-picker')).toBeVisible();
      // The picker takes outside presses only a moment after it opens (the paused-clock journey
      // pins that); on a busy machine the first press may still fall inside that moment.
      await expect(async () => {
        await page.locator('h1').click();
        await expect(page.locator('.quick-picker')).toHaveCount(0, { timeout: 500 });
      }).toPass();
      await expectBlocks(page, ['0,1:overlap']);
    });

    test('a template dropped from the picker lands on an empty cell but not on an occupied one', async ({ page }) => {
      await dropTemplate(page, 'halves', cell(page, 1, 3));
      await dropTemplate(page, 'halves', cell(page, 0, 1));
      await expectBlocks(page, ['0,1:overlap', '1,3:halves']);
    });

    test('a placed block dragged onto another cell swaps with it, or moves into an empty one', async ({ page }) => {
      await dropTemplate(page, 'halves', cell(page, 2, 2));
      await expectBlocks(page, ['0,1:overlap', '2,2:halves']);
      await cell(page, 0, 1).dragTo(cell(page, 2, 2));
      await expectBlocks(page, ['0,1:halves', '2,2:overlap']);
      await cell(page, 0, 1).dragTo(cell(page, 3, 0));
      await expectBlocks(page, ['2,2:overlap', '3,0:halves']);
      await expect(page.locator('.drag-over')).toHaveCount(0);
    });

    test('a right-click on a block with no fabric removes it', async ({ page }) => {
      await cell(page, 0, 1).click({ button: 'right', position: { x: 20, y: 20 } });
      await expect(cell(page, 0, 1).locator('.empty-cell')).toBeVisible();
      await expectBlocks(page, []);
    });
  });
}

// The wall's timers on a paused clock: the long press, the quick picker's late start of listening
// for presses outside it, and the life of the placement hint.
test.describe('gesture timings', () => {
  test.beforeEach(async ({ page }) => {
    await page.clock.install();
    await openWall(page);
    await page.clock.pauseAt(Date.now() + 60_000);
  });

  async function press(page: Page, row: number, col: number) {
    const at = await centreOf(cell(page, row, col));
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
  }

  test('the quick picker opens after 500 ms on the pressed cell and heeds outside presses from 100 ms on', async ({
    page,
  }) => {
    const picker = page.locator('.quick-picker');
    await press(page, 1, 2);
    const next = await centreOf(cell(page, 1, 3));
    await page.mouse.move(next.x, next.y, { steps: 3 });
    await page.clock.runFor(600);
    await page.mouse.up();
    await expect(picker).toHaveCount(0); // the press left its cell

    await press(page, 2, 1);
    await page.clock.runFor(499);
    await expect(picker).toHaveCount(0);
    await page.clock.runFor(1);
    await expect(cell(page, 2, 1).locator('.quick-picker')).toBeVisible();
    await page.mouse.up();
    await page.clock.runFor(99);
    await page.locator('h1').click();
    await expect(picker).toBeVisible(); // too soon after opening: not yet listening
    await page.clock.runFor(1);
    await page.locator('h1').click();
    await expect(picker).toHaveCount(0);
  });

  test('the hint lasts 2,500 ms from the latest click, which moves it', async ({ page }) => {
    const hint = page.locator('.cell-tooltip');
    await cell(page, 2, 2).click();
    await page.clock.runFor(2000);
    await cell(page, 3, 0).click();
    await expect(cell(page, 3, 0).locator('.cell-tooltip')).toBeVisible();
    await expect(hint).toHaveCount(1);
    await page.clock.runFor(2499); // the first click's timer was cancelled
    await expect(hint).toHaveCount(1);
    await page.clock.runFor(1);
    await expect(hint).toHaveCount(0);
  });
});
