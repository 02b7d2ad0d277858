// The block studio's photo tabs carry the pattern tracer fixed to one mode: no mode buttons, a
// drawing kept while other tabs are looked at, and a matched block handed back to the wall.
import { expect, test } from '@playwright/test';
import { blockPhoto, chooseFile } from './fixtures/photo-fixtures';

test('the studio embeds the tracer in its match and trace tabs', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: '+ Trace From Image' }).click();
  const studio = page.getByRole('dialog', { name: 'Block Studio' });
  await expect(studio.getByRole('tab', { name: 'Block Trace' })).toHaveAttribute('aria-selected', 'true');
  await expect(studio.getByText('Upload a photo and trace over every line to create a block template.')).toBeVisible();
  await expect(studio.getByRole('button', { name: 'Pattern Match' })).toHaveCount(0);
  await chooseFile(page, 'Click to upload a block photo', 'b.jpg', 'image/jpeg', await blockPhoto(page, 600, 600));
  const board = studio.getByTestId('trace-board');
  const box = await board.boundingBox();
  if (!box) throw new Error('no board');
  await page.mouse.move(box.x + box.width / 2, box.y + 5);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height - 5, { steps: 4 });
  await page.mouse.up();
  await expect(studio.getByText('1 lines')).toBeVisible();

  await studio.getByRole('tab', { name: 'Block Match' }).click();
  await expect(studio.getByText(/library of 96\+ templates/)).toBeVisible();
  await studio.getByPlaceholder('Search blocks... (e.g., star, pinwheel, cabin)').fill('pinwheel');
  await studio.locator('.match-search-item').first().click();
  await studio.getByRole('tab', { name: 'Block Trace' }).click();
  await expect(studio.getByText('1 lines')).toBeVisible();
  await studio.getByRole('tab', { name: 'Block Match' }).click();
  await studio.getByRole('button', { name: 'Use This Block' }).click();
  await expect(studio).toHaveCount(0);
});
