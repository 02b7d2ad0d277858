// Tools load on first use. A tool whose module cannot be fetched (offline, or a stale chunk after
// a release) shows a short notice in its place; the design stays on screen and the page works on.
import { test, expect } from '@playwright/test';

test('a tool opens from the Finish panel on first use', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  const chunk = page.waitForResponse((r) => /\/assets\/YardageCalculator-[\w-]+\.js$/.test(r.url()));
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  expect((await chunk).ok()).toBe(true);
  await expect(page.getByRole('dialog')).toBeVisible();
  await page.locator('.dialog-overlay').click({ position: { x: 5, y: 5 } });
  await expect(page.getByRole('dialog')).toHaveCount(0);
});

test('a tool that cannot be loaded leaves the design and the page working', async ({ page }) => {
  await page.route(/\/assets\/YardageCalculator-[\w-]+\.js$/, (route) => route.abort('internetdisconnected'));
  await page.goto('/');
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();

  const notice = page.getByRole('alertdialog', { name: 'Yardage Calculator could not be loaded' });
  await expect(notice).toContainText('Check your connection and try again.');
  await expect(page.locator('.finish-panel')).toBeVisible();
  await expect(page.locator('.design-wall-canvas')).toBeVisible();

  // Back online, "Try Again" opens the tool.
  await page.unroute(/\/assets\/YardageCalculator-[\w-]+\.js$/);
  await notice.getByRole('button', { name: 'Try Again' }).click();
  await expect(page.getByRole('dialog')).toBeVisible();
  await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click();
  await expect(page.getByRole('dialog')).toHaveCount(0);
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(page.locator('.size-display')).toHaveText('5 × 4');
  await page.getByRole('button', { name: 'Undo', exact: true }).click();
  await expect(page.locator('.size-display')).toHaveText('4 × 4');
});
