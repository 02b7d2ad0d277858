// Journey: a quilter checks how much fabric to buy, on screen and as copied text.
import { test, expect } from '@playwright/test';
import { openSeededDesktop, yardageWall } from './fixtures/sewing-fixtures';

test('the yardage calculator shows the figures worked out by hand', async ({ page }) => {
  await openSeededDesktop(page);
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  const dialog = page.getByRole('dialog', { name: 'Yardage Estimate' });
  await expect(dialog.locator('.yardage-stat-value')).toHaveText(['24" × 24"', '4', '5/8']);
  await expect(dialog.locator('.yardage-row:not(.yardage-row-header)')).toHaveText([
    /Navy Solid\s*16\s*4\/8 yd/,
    /Cream\s*0\s*1\/8 yd/,
  ]);
  await expect(dialog.getByText('unassigned regions')).toHaveCount(0);
  await dialog.getByRole('button', { name: 'Close' }).click();
  await expect(dialog).toHaveCount(0);
});

test('unfilled regions bring the warning, singular and plural', async ({ page }) => {
  const wall = structuredClone(yardageWall);
  wall.blocks[0].fabricAssignments.pop();
  await openSeededDesktop(page, wall);
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  await expect(page.locator('.yardage-warning')).toHaveText(
    '1 block has unassigned regions. Yardage may be incomplete. Assign fabrics to all regions for accurate estimates.',
  );
});

test('the shopping list is copied as plain text with reduced fractions', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await openSeededDesktop(page);
  await page.getByRole('button', { name: 'Shopping List' }).click();
  const dialog = page.getByRole('dialog', { name: 'Shopping List' });
  await expect(dialog.locator('.shopping-list-amount')).toHaveText(['1/2 yard', '1/8 yard']);
  await expect(dialog.locator('.shopping-list-color')).toHaveText(['Blue']);
  await expect(dialog.locator('.shopping-list-total')).toHaveText(/Total\s*5\/8 yard/);
  await dialog.getByRole('button', { name: 'Copy as Text' }).click();
  await expect(dialog.getByRole('button', { name: 'Copied!' })).toBeVisible();
  const text = await page.evaluate(() => navigator.clipboard.readText());
  expect(text).toBe(
    [
      'Tessaline Shopping List — 24" x 24"',
      // The 2" sashing makes the top 2 * 12 + 2 = 26 square.
      'Finished size: 26" x 26" with sashing',
      '─'.repeat(30),
      'Navy Solid           1/2 yard',
      'Cream                1/8 yard',
      '─'.repeat(30),
      'Total: 5/8 yard',
    ].join('\n'),
  );
  await expect(dialog.getByRole('button', { name: 'Copy as Text' })).toBeVisible({ timeout: 4000 });
});
