// Pictures of the starter templates, the help, the snapshots with their comparison, the zoom row
// (1280 px, 480 px, full screen) and the welcome card, kept in docs/screenshots. Run on purpose
// with SHOTS=1; an ordinary test run leaves the pictures alone.
import { test, expect } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { openWall, placed } from './fixtures/wall-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

test.skip(!process.env.SHOTS, 'screenshots are taken on purpose, with SHOTS=1');

const DESIGN = {
  wall: {
    blocks: [
      placed('a', 'ohio-star', 0, 0),
      placed('b', 'pinwheel', 0, 1),
      placed('c', 'nine-patch', 1, 1),
      placed('d', 'hst-block', 2, 2, { rotation: 90 }),
    ],
  },
};

test('starter templates and help', async ({ page }) => {
  await openWall(page, DESIGN);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Templates' }).click();
  await expect(page.locator('.starter-card')).toHaveCount(14);
  await page.screenshot({ path: `${OUT}starter-templates-1280.png` });
  await page.getByRole('button', { name: 'Close' }).click();
  await page.getByRole('button', { name: '?' }).click();
  await expect(page.locator('.help-modal')).toBeVisible();
  await page.screenshot({ path: `${OUT}help-1280.png` });
});

test('snapshots with the comparison panel', async ({ page }) => {
  await openWall(page, DESIGN);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Snapshots' }).click();
  await page.getByPlaceholder('Snapshot name (e.g. Version A)').fill('Version A');
  await page.getByRole('button', { name: 'Save Snapshot' }).click();
  await page.getByPlaceholder('Snapshot name (e.g. Version A)').fill('Version B');
  await page.getByRole('button', { name: 'Save Snapshot' }).click();
  await page.locator('.snapshot-item').first().getByRole('button', { name: 'Compare' }).click();
  await expect(page.locator('.compare-panel .wall-cell').first()).toBeVisible();
  await page.screenshot({ path: `${OUT}snapshots-compare-1280.png` });
});

test('the zoom row at 1280 px, at 480 px and in full screen', async ({ page }) => {
  await openWall(page, DESIGN);
  await page.getByTitle('Zoom in', { exact: true }).click();
  await page.screenshot({ path: `${OUT}zoom-row-1280.png` });
  await page.locator('.zoom-controls .btn-icon').last().click();
  await expect(page.locator('.center-panel')).toHaveClass(/fullscreen-active/);
  await page.waitForTimeout(300);
  await page.screenshot({ path: `${OUT}zoom-row-fullscreen.png` });
  await page.locator('.zoom-controls .btn-icon').last().click();
  await page.setViewportSize({ width: 480, height: 900 });
  await page.waitForTimeout(300);
  await page.screenshot({ path: `${OUT}zoom-row-480.png` });
});

test('the welcome card', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(page.locator('.welcome-card')).toBeVisible();
  await page.screenshot({ path: `${OUT}welcome-card-1280.png` });
});
