// A quilter starts from a ready-made layout or a standard quilt size instead of an empty grid.
import { test, expect, type Page } from '@playwright/test';
import { openWall, placed } from './fixtures/wall-helpers';

const blocks = (page: Page) => page.locator('.design-wall-canvas .quilt-block');
const size = (page: Page) => page.locator('.size-display');

test('Templates lays a layout over the design; two undos bring the former design back', async ({ page }) => {
  await openWall(page, { wall: { blocks: [placed('a', 'halves', 0, 0), placed('b', 'wide', 3, 3)] } });
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Templates' }).click();
  const dialog = page.getByRole('dialog', { name: 'Starter Templates' });
  await expect(dialog.locator('.starter-card')).toHaveCount(14);
  await expect(dialog).toContainText('Load a pre-made quilt layout. This will replace your current blocks.');
  const zigzag = dialog.locator('.starter-card', { hasText: 'Zigzag' });
  await expect(zigzag.locator('.starter-size')).toHaveText('5x6 — 8" blocks');
  await expect(zigzag).toHaveAttribute('title', 'Half Square Triangles arranged in a bold zigzag chevron pattern');
  await zigzag.click();
  await expect(dialog).toHaveCount(0);

  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(blocks(page)).toHaveCount(30);
  await expect(size(page)).toHaveText('5 × 6');
  await expect(page.getByLabel('Block Size')).toHaveValue('8');

  // One undo takes the layout's blocks away (the grid change stays), a second brings the design back.
  await page.getByRole('button', { name: 'Undo' }).click();
  await expect(blocks(page)).toHaveCount(2);
  await expect(size(page)).toHaveText('5 × 6');
  await page.getByRole('button', { name: 'Undo' }).click();
  await expect(size(page)).toHaveText('4 × 4');
  await expect(page.getByLabel('Block Size')).toHaveValue('12');
  await expect(blocks(page)).toHaveCount(2);
  await expect(page.getByRole('button', { name: 'Undo' })).toBeDisabled();
  await page.getByRole('button', { name: 'Redo' }).click();
  await page.getByRole('button', { name: 'Redo' }).click();
  await expect(blocks(page)).toHaveCount(30);
});

test('a layout of another size resizes the wall and sets its block size', async ({ page }) => {
  await openWall(page);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Templates' }).click();
  await page.locator('.starter-card', { hasText: 'Charm Pack Layout' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(size(page)).toHaveText('6 × 6');
  await expect(page.getByLabel('Block Size')).toHaveValue('5');
  await expect(blocks(page)).toHaveCount(36);
});

test('quilt size presets set the grid for the block size', async ({ page }) => {
  await openWall(page);
  const presets = page.getByLabel('Quilt size preset');
  await expect(presets.locator('option')).toHaveText([
    'Preset...',
    'Crib (36" × 36")',
    'Lap (48" × 66")',
    'Twin (63" × 87")',
    'Full (78" × 87")',
    'Queen (84" × 92")',
    'King (98" × 106")',
  ]);
  for (const [blockSize, preset, grid] of [
    ['12', 'Full', '7 × 7'],
    ['12', 'Lap', '6 × 4'],
    ['8', 'Crib', '5 × 5'],
    ['16', 'King', '7 × 6'],
    ['4', 'Queen', '23 × 21'],
  ]) {
    await page.getByLabel('Block Size').selectOption(blockSize);
    await presets.selectOption(preset);
    await expect(size(page)).toHaveText(grid);
    await expect(presets).toHaveValue(preset);
  }
});

test('the "Quilt Size" select still shows the chosen preset after Finish and back', async ({ page }) => {
  await openWall(page);
  const presets = page.getByLabel('Quilt size preset');
  await presets.selectOption('Twin');
  await expect(size(page)).toHaveText('7 × 5');
  for (const mode of ['Finish', 'Appliqué']) {
    await page.getByRole('tab', { name: mode }).click();
    await expect(presets).toHaveCount(0);
    await page.getByRole('tab', { name: 'Design' }).click();
    await expect(presets).toHaveValue('Twin');
  }
  // Other grid changes leave the last choice showing, as they always did.
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await expect(presets).toHaveValue('Twin');
});

test('"Scale to..." tiles the design and is absent on an empty wall', async ({ page }) => {
  await openWall(page, {
    wall: { rows: 1, cols: 2, blocks: [placed('a', 'halves', 0, 0), placed('b', 'wide', 0, 1)] },
  });
  const scale = page.getByLabel('Scale to quilt size');
  await expect(scale).toHaveAttribute(
    'title',
    'Scale your current design to a different quilt size — tiles blocks to fill',
  );
  await scale.selectOption('Crib');
  await expect(size(page)).toHaveText('3 × 3');
  await expect(blocks(page)).toHaveCount(9);
  await expect(scale).toHaveValue('');
  const row = await page
    .locator('.design-wall-canvas .wall-cell[data-row="2"] .quilt-block')
    .evaluateAll((els) => els.length);
  expect(row).toBe(3);
});

test('"Scale to..." is not offered on an empty wall', async ({ page }) => {
  await openWall(page);
  await expect(page.getByLabel('Quilt size preset')).toBeVisible();
  await expect(page.getByLabel('Scale to quilt size')).toHaveCount(0);
});
