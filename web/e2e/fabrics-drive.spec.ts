// Fabric photos from Google Drive, with Google's scripts and the Drive API stubbed at their real
// addresses: of three files one answers 404 and one drops the connection, the third becomes a
// fabric; a second open loads no script and asks no consent, and a refused token is renewed;
// cancelling hands over nothing.
import { expect, test, type Page } from '@playwright/test';
import { stubGoogle } from './fixtures/google-stubs';

test.use({ serviceWorkers: 'block' });

const swatches = (page: Page) => page.locator('.fabric-library > .fabric-grid .fabric-name');

async function pickFromDrive(page: Page, answer: unknown) {
  await page.evaluate((a) => {
    (window as { __pickerAnswer?: unknown }).__pickerAnswer = a;
  }, answer);
  await page.getByRole('button', { name: '+ Add Fabric' }).click();
  await page.getByRole('button', { name: /Google Drive/ }).click();
}

test('three files picked: one 404, one dropped, one fabric; a second open asks no consent', async ({ page }) => {
  const warnings: string[] = [];
  page.on('console', (m) => m.type() === 'warning' && warnings.push(m.text()));
  const downloads = await stubGoogle(page, { gone: '404', dropped: 'drop', navy: 'png', cream: '401-once' });
  await page.goto('/');
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();

  await pickFromDrive(page, {
    action: 'picked',
    docs: [
      { id: 'gone', name: 'gone.png' },
      { id: 'dropped', name: 'dropped.png' },
      { id: 'navy', name: 'Navy.Solid.png' },
    ],
  });
  await expect(swatches(page)).toHaveCount(1, { timeout: 20_000 });
  expect(warnings.some((w) => w.includes('Failed to download gone.png: 404'))).toBe(true);
  expect(warnings.join('\n')).not.toContain('token-');
  expect(await page.evaluate(() => (window as { __pickerTitle?: string }).__pickerTitle)).toBe('Select fabric photos');

  await pickFromDrive(page, { action: 'picked', docs: [{ id: 'cream', name: 'cream.png' }] });
  await expect(swatches(page)).toHaveCount(2, { timeout: 20_000 });
  const state = await page.evaluate(() => ({
    loads: (window as { __scriptLoads?: string[] }).__scriptLoads,
    prompts: (window as { __tokenPrompts?: string[] }).__tokenPrompts,
    scripts: document.querySelectorAll('script[src*="google"]').length,
  }));
  // Both scripts load side by side, so either may finish first.
  expect([...(state.loads ?? [])].sort()).toEqual(['gapi', 'gsi']);
  expect(state.scripts).toBe(2);
  // One consent for the first token; the 401 brought a second token without the consent screen.
  expect(state.prompts).toEqual(['consent', '']);
  expect(downloads.filter((d) => d.startsWith('cream'))).toEqual(['cream Bearer token-1', 'cream Bearer token-2']);
});

test('cancelling the picker hands over nothing', async ({ page }) => {
  await stubGoogle(page, {});
  await page.goto('/');
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
  await pickFromDrive(page, { action: 'cancel' });
  await page.waitForTimeout(500);
  await expect(swatches(page)).toHaveCount(0);
  await page.getByRole('button', { name: '+ Add Fabric' }).click();
  await expect(page.getByRole('button', { name: /Google Drive/ })).toBeEnabled();
});
