// A quilter keeps quick copies of the design to compare variations, and finds the help.
import { test, expect } from '@playwright/test';
import { openWall, placed } from './fixtures/wall-helpers';

test('snapshots are saved, compared, loaded and the compared one deleted', async ({ page }) => {
  await openWall(page, { wall: { blocks: [placed('a', 'halves', 0, 0)] } });
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Snapshots' }).click();
  const dialog = page.getByRole('dialog', { name: 'Design Snapshots' });
  await expect(dialog.locator('.empty-hint')).toHaveText(
    'No snapshots yet. Save your current design to compare variations.',
  );
  const name = dialog.getByPlaceholder('Snapshot name (e.g. Version A)');
  const save = dialog.getByRole('button', { name: 'Save Snapshot' });
  await name.fill('   ');
  await expect(save).toBeDisabled();
  await name.fill('  Version A ');
  await save.click();
  await expect(name).toHaveValue('');

  // Change the design behind the dialog, then keep a second version.
  await dialog.getByRole('button', { name: 'Close' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByRole('button', { name: 'Rows +' }).click();
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Snapshots' }).click();
  await name.fill('Version B');
  await name.press('Tab');
  await save.click();

  const items = dialog.locator('.snapshot-item');
  await expect(items.locator('strong')).toHaveText(['Version A', 'Version B']);
  await expect(items.locator('.project-item-meta').first()).toContainText('4×4 | 1 blocks | ');
  await expect(items.locator('.project-item-meta').last()).toContainText('5×4 | 1 blocks | ');

  await items.first().getByRole('button', { name: 'Compare' }).click();
  await expect(items.first()).toHaveClass(/active/);
  const panel = page.locator('.compare-panel');
  await expect(panel.locator('.compare-header')).toContainText('Comparing: Version A');
  await expect(panel.locator('.wall-cell')).toHaveCount(16);
  await expect(items.first().getByRole('button', { name: 'Hide' })).toBeVisible();

  await items.last().getByRole('button', { name: 'Load' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(panel).toBeVisible();
  await expect(page.getByRole('button', { name: 'Undo' })).toBeDisabled();
  await expect(page.locator('.app .design-wall-canvas .wall-cell').first()).toBeVisible();

  await page.getByRole('button', { name: 'Snapshots' }).click();
  await items.first().getByRole('button', { name: 'Delete' }).click();
  await expect(items).toHaveCount(1);
  await expect(panel).toHaveCount(0);
});

test('help opens from "?" and from the welcome card\'s "See all tips"', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: '?' }).click();
  const help = page.getByRole('dialog', { name: 'Help & Feedback' });
  await expect(help.locator('.help-section h3')).toHaveText([
    'Getting Started',
    'Adding Fabric',
    'Editing Blocks',
    'Finishing Your Quilt',
    'More Features',
    'Keyboard Shortcuts',
  ]);
  await expect(help.locator('.help-section').last().locator('li')).toHaveText(['Ctrl+Z / Ctrl+Y — Undo / Redo']);
  await expect(help.locator('.help-section strong', { hasText: 'Block Picker' })).toHaveCount(1);
  const tutorials = help.getByRole('link', { name: /Feature Tutorials & Guides/ });
  await expect(tutorials).toHaveAttribute('target', '_blank');
  await expect(tutorials).toHaveAttribute('rel', 'noopener noreferrer');
  const mail = help.getByRole('link', { name: /^Email / });
  await expect(mail).toHaveAttribute('href', /^mailto:[^?]+\?subject=Tessaline%20Feedback$/);
  await expect(mail).toHaveAttribute('target', '_blank');
  await page.locator('.dialog-overlay').click({ position: { x: 5, y: 5 } });
  await expect(help).toHaveCount(0);

  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await page.locator('.welcome-card').getByRole('button', { name: 'See all tips' }).click();
  await expect(help).toBeVisible();
  await expect(page.locator('.welcome-card')).toHaveCount(0);
  expect(await page.evaluate(() => localStorage.getItem('tessaline-welcomed'))).toBe('1');
});
