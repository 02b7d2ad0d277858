// The on-point wall of the application as a user works it: placing on diamonds, dropping
// templates (which replace a block here), swapping by drag, painting the setting area, and no
// removal by right-click.
import { expect, test, type Page } from '@playwright/test';
import {
  boxOf,
  choose,
  diamond,
  expectColourAt,
  dropTemplate,
  expectBlocks,
  expectStoredBlock,
  fill,
  openWall,
  placed,
  present,
  storedWall,
} from './fixtures/wall-helpers';

const TWO_BLOCKS = { layout: 'on-point' as const, blocks: [placed('a', 'halves', 0, 0), placed('b', 'overlap', 1, 1)] };
const openTwoBlocks = (page: Page) => openWall(page, { wall: TWO_BLOCKS });

test.describe('on-point wall', () => {
  test('a click on an empty diamond places the chosen block, and does nothing without one', async ({ page }) => {
    await openTwoBlocks(page);
    await diamond(page, 2, 3).locator('rect').click();
    await expectBlocks(page, ['0,0:halves', '1,1:overlap']);
    await choose(page, 'template', 'overlap');
    await expect(diamond(page, 2, 3).locator('rect')).toHaveAttribute('fill', '#e8f4e8');
    await diamond(page, 2, 3).locator('rect').click();
    await expectBlocks(page, ['0,0:halves', '1,1:overlap', '2,3:overlap']);
  });

  test('a template dropped on an occupied diamond replaces that block', async ({ page }) => {
    await openTwoBlocks(page);
    await dropTemplate(page, 'overlap', diamond(page, 0, 0).locator('.quilt-block'));
    await dropTemplate(page, 'halves', diamond(page, 3, 3).locator('rect'));
    await expectBlocks(page, ['0,0:overlap', '1,1:overlap', '3,3:halves']);
  });

  test('a placed block dragged onto another diamond swaps with it or moves there', async ({ page }) => {
    await openTwoBlocks(page);
    await diamond(page, 0, 0)
      .locator('.on-point-block')
      .dragTo(diamond(page, 1, 1).locator('.quilt-block'));
    await expectBlocks(page, ['0,0:overlap', '1,1:halves']);
    await diamond(page, 1, 1)
      .locator('.on-point-block')
      .dragTo(diamond(page, 3, 0).locator('rect'));
    await expectBlocks(page, ['0,0:overlap', '3,0:halves']);
    await expect(diamond(page, 3, 2).locator('rect')).toHaveAttribute('fill', '#f5f0eb');
  });

  test('the setting area takes the chosen fabric and shows it as a repeating photo', async ({ page }) => {
    await openTwoBlocks(page);
    const quilt = page.locator('.setting-area');
    await expect(quilt).toHaveAttribute('fill', '#f5f0eb');
    await quilt.click({ position: { x: 20, y: 20 } }); // no fabric chosen: nothing happens
    await expect(quilt).toHaveAttribute('fill', '#f5f0eb');
    await choose(page, 'fabric', 'fab-3');
    await page
      .locator('.setting-corner')
      .first()
      .click({ position: { x: 3, y: 3 }, force: true });
    await expect.poll(async () => (await storedWall(page))?.settingFabricId).toBe('fab-3');
    // the click set the setting fabric and nothing else
    expect((await storedWall(page))?.blocks).toEqual(TWO_BLOCKS.blocks);
    const ref = present(await quilt.getAttribute('fill'), 'the setting area fill');
    expect(ref).toMatch(/^url\(#setting-fabric-pattern-[A-Za-z0-9_-]+\)$/);
    const pattern = page.locator(`pattern#${ref.slice(5, -1)}`);
    await expect(pattern).toHaveAttribute('width', '80');
    await expect(pattern.locator('image')).toHaveAttribute('href', /^data:image\/png/);
  });

  test('a setting fabric whose address may not be drawn leaves the setting area plain', async ({ page }) => {
    await openWall(page, { wall: { layout: 'on-point', settingFabricId: 'fab-3', blocks: [] } });
    await expect(page.locator('.setting-area')).toHaveAttribute('fill', /^url\(#/);
    for (const url of ['javascript:alert(1)', 'http://example.com/a.png', 'https://x.test/a.png\n']) {
      await openWall(page, {
        wall: { layout: 'on-point', settingFabricId: 'fab-3', blocks: [] },
        images: { 'fab-3': url },
      });
      await expect(page.locator('.setting-area')).toHaveAttribute('fill', '#f5f0eb');
      await expect(page.locator('.setting-corner').first()).toHaveAttribute('fill', '#f5f0eb');
      expect(await page.locator('.design-wall-canvas pattern').count()).toBe(0);
    }
  });

  test('a right-click never removes a block here; on a filled region it clears that region', async ({ page }) => {
    await openWall(page, {
      wall: {
        layout: 'on-point',
        blocks: [placed('a', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-0')] })],
      },
    });
    // Turned 45 degrees, the block's left half is the upper left of its diamond.
    const d = diamond(page, 0, 0);
    const b = await boxOf(d);
    const [left, right] = [
      { x: b.width * 0.35, y: b.height * 0.35 },
      { x: b.width * 0.65, y: b.height * 0.65 },
    ];
    await expectColourAt(page, d, 0.35, 0.35, '#c0392b');
    await d.click({ button: 'right', position: right });
    await d.click({ button: 'right', position: left });
    await expectColourAt(page, d, 0.35, 0.35, '#e8e8e8');
    await expectStoredBlock(page, 'a', { fabricAssignments: [] });
    await expectBlocks(page, ['0,0:halves']);
  });

  test('a fabric chosen and a region clicked fills that region of the turned block', async ({ page }) => {
    await openTwoBlocks(page);
    await choose(page, 'fabric', 'fab-1');
    // "over" (50..150 x 50..100 of 200) turned 45 degrees about the block's centre.
    const d = diamond(page, 1, 1);
    const b = await boxOf(d);
    await d.click({ position: { x: b.width * 0.5625, y: b.height * 0.4375 } });
    await expectStoredBlock(page, 'b', { fabricAssignments: [fill('over', 'fab-1')] });
    await expectColourAt(page, d, 0.5625, 0.4375, '#1f618d');
  });
});
