// In the desktop host a signed-out design is kept on the device under the scope "local"; in a
// browser nobody signed in keeps nothing.
import { test, expect } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readLocalStorage } from './fixtures/storage';

test('desktop: grid, layout and block size survive a restart', async ({ page }) => {
  await installFakeHost(page);
  await page.goto('/');
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await page.getByRole('button', { name: 'Cols +', exact: true }).click();
  await page.getByRole('button', { name: 'Cols +', exact: true }).click();
  await page.getByLabel('Layout').selectOption('brick');
  await page.getByLabel('Block Size').selectOption('10');

  // Wait for the save that holds the last change: on a busy machine the clicks can land more than
  // one autosave delay apart, so an earlier save may already hold the new columns alone.
  await expect
    .poll(async () => JSON.parse((await readLocalStorage(page))['tessaline-wall-local'] ?? '{}'))
    .toMatchObject({ rows: 5, cols: 6, layout: 'brick', blockSizeInches: 10 });

  await page.reload();
  await expect(page.locator('.size-display')).toHaveText('5 × 6');
  await expect(page.getByLabel('Layout')).toHaveValue('brick');
  await expect(page.getByLabel('Block Size')).toHaveValue('10');
  const wall = JSON.parse((await readLocalStorage(page))['tessaline-wall-local']);
  expect(wall).toMatchObject({ rows: 5, cols: 6, layout: 'brick', blockSizeInches: 10 });
  // The history is the running page's only: a restart starts without undo steps.
  await expect(page.getByRole('button', { name: 'Undo', exact: true })).toBeDisabled();
});

test('desktop: the Fabrics tab offers cloud sync to a signed-out user', async ({ page }) => {
  await installFakeHost(page);
  await page.goto('/');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(page.locator('.panel-signin-line')).toHaveText('Sign in to sync projects to the cloud');
});

test('browser, signed out: nothing is stored and a reload starts afresh', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await page.waitForTimeout(800);
  const stored = await readLocalStorage(page);
  expect(Object.keys(stored).filter((k) => k.startsWith('tessaline-wall'))).toEqual([]);
  await page.reload();
  await expect(page.locator('.size-display')).toHaveText('4 × 4');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(page.locator('.panel-signin-line')).toHaveCount(0);
});
