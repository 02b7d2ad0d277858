// A new user finds the three modes and the left panel that goes with each.
import { test, expect } from '@playwright/test';

test('switching modes changes the toolbar and the left panel', async ({ page }) => {
  await page.goto('/');
  const tabs = page.locator('.mode-tabs .mode-tab');
  await expect(tabs).toHaveText(['Design', 'Finish', 'Appliqué']);
  await expect(page.locator('.mode-tab.active')).toHaveText('Design');
  await expect(page.locator('.toolbar-group')).toHaveCount(4);
  await expect(page.getByPlaceholder('Search blocks...')).toBeVisible();
  await expect(page.getByRole('button', { name: '+ Design Your Own Block' })).toBeVisible();

  await page.getByRole('tab', { name: 'Finish' }).click();
  await expect(page.locator('.mode-tab.active')).toHaveText('Finish');
  await expect(page.locator('.toolbar-group')).toHaveCount(0);
  const finish = page.locator('.finish-panel');
  await expect(finish.locator('h4')).toHaveText(['Sashing', 'Border']);
  await expect(finish.locator('h3')).toHaveText(['Tools', 'Create']);
  await expect(finish.locator('.finish-tool-btn')).toHaveCount(17);
  await expect(finish.getByRole('button', { name: 'Yardage Calculator' })).toHaveAttribute(
    'title',
    'Calculate fabric yardage for this design',
  );

  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await expect(page.locator('.mode-tab.active')).toHaveText('Appliqué');
  await expect(page.locator('.finish-panel')).toHaveCount(0);
  await expect(page.getByPlaceholder('Search blocks...')).toHaveCount(0);

  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(page.locator('.toolbar-group')).toHaveCount(4);
});

test('the panel tabs keep one search text, emptied when the tab changes', async ({ page }) => {
  await page.goto('/');
  const search = page.locator('.search-input');
  await search.fill('star');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(search).toHaveValue('');
  await expect(search).toHaveAttribute('placeholder', 'Search fabrics...');
  await expect(page.locator('.search-toggle-btn.active')).toHaveText('Fabrics');
  await search.fill('floral');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(search).toHaveValue('floral');
  await page.getByRole('tab', { name: 'Blocks' }).click();
  await expect(search).toHaveValue('');
});

test('sashing and border are offered on straight sets only, and switch on and off', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  const sashing = page.locator('.finish-section').filter({ hasText: 'Sashing' });
  await sashing.getByRole('button', { name: 'Off' }).click();
  await expect(sashing.getByRole('button', { name: 'On' })).toHaveClass(/btn-primary/);
  await expect(sashing.getByLabel('Width')).toHaveValue('2');
  await sashing.getByLabel('Width').selectOption('1.5');
  await sashing.getByRole('button', { name: 'On' }).click();
  await sashing.getByRole('button', { name: 'Off' }).click();
  await expect(sashing.getByLabel('Width')).toHaveValue('1.5');

  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByLabel('Layout').selectOption('on-point');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await expect(page.locator('.finish-hint')).toHaveText(
    'Sashing and borders are available in straight set layout only. Switch to straight set in Design mode to access these settings.',
  );
  await expect(page.locator('.finish-section-header')).toHaveCount(0);
});
