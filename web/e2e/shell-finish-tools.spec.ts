// The Finish panel's tools reach the sewing room: the shopping list, and saving and opening a
// project file through the desktop host's dialogs.
import { test, expect } from '@playwright/test';
import { hostCalls, installFakeHost, scriptHost } from './fixtures/host-bridge';

test('the shopping list opens from the Finish panel and closes again', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Shopping List' }).click();
  await expect(page.getByRole('dialog', { name: 'Shopping List' })).toBeVisible();
  await page.locator('.dialog-overlay').click({ position: { x: 5, y: 5 } });
  await expect(page.getByRole('dialog', { name: 'Shopping List' })).toHaveCount(0);
});

test('desktop: Save File writes the design, Open File brings it back', async ({ page }) => {
  await installFakeHost(page, {
    'plugin:dialog|save': '/home/quilter/Documents/quilt-design.tessaline',
    'plugin:dialog|open': '/home/quilter/Documents/quilt-design.tessaline',
  });
  await page.goto('/');
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await page.getByLabel('Layout').selectOption('brick');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Save File' }).click();

  await expect
    .poll(async () => (await hostCalls(page)).some((c) => c.command === 'plugin:fs|write_text_file'))
    .toBe(true);
  const write = (await hostCalls(page)).find((c) => c.command === 'plugin:fs|write_text_file');
  if (!write) throw new Error('no write_text_file call was recorded');
  const saved = (write.args as { bytes: string }).bytes;
  expect(JSON.parse(saved).wall).toMatchObject({ rows: 5, cols: 4, layout: 'brick' });

  await page.getByRole('button', { name: 'New' }).click();
  await scriptHost(page, 'plugin:fs|read_text_file', saved);
  await page.getByRole('button', { name: 'Open File' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(page.locator('.size-display')).toHaveText('5 × 4');
  await expect(page.getByLabel('Layout')).toHaveValue('brick');
  // An opened design starts a fresh history.
  await expect(page.getByRole('button', { name: 'Undo', exact: true })).toBeDisabled();
});
