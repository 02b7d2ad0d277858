// The desktop program's update banner against a fake host: every way through it, and nothing at
// all in a browser.
import { test, expect } from '@playwright/test';
import { hostCalls, installFakeHost } from './fixtures/host-bridge';

const RELEASE = { rid: 3, currentVersion: '0.3.6', version: '0.4.0', date: '2026-12-01T10:00:00Z', body: 'Fixes' };
const PROGRESS = [
  { event: 'Started', data: { contentLength: 2_000_000 } },
  { event: 'Progress', data: { chunkLength: 1_000_000 } },
  { event: 'Progress', data: { chunkLength: 572_864 } },
  { event: 'Progress', data: { chunkLength: 0 } },
  { event: 'Finished' },
];

const banner = (page: import('@playwright/test').Page) => page.locator('.update-banner');

test('a newer release is offered, downloaded with progress, installed and the program restarts', async ({ page }) => {
  await installFakeHost(page, {
    'plugin:updater|check': RELEASE,
    'plugin:updater|download_and_install': { progress: PROGRESS, stepMs: 700 },
  });
  await page.goto('/');
  // The 3 s wait itself is checked with a fake clock (UpdateBanner.test.tsx) and in the host window.
  await expect(banner(page)).toHaveText('Tessaline 0.4.0 is available! Update NowLater');
  await expect(page.locator('.app > *').first()).toHaveClass('update-banner');
  await expect(banner(page)).toHaveCSS('background-color', 'rgb(232, 244, 253)');
  await page.screenshot({ path: 'test-results/update-banner-available.png' });

  await page.getByRole('button', { name: 'Update Now' }).click();
  await expect(banner(page)).toHaveText('Downloading update... ');
  await expect(banner(page)).toHaveText('Downloading update... 1.0 MB');
  await expect(banner(page)).toHaveText('Downloading update... 1.5 MB');
  await expect(banner(page)).toHaveText('Update installed! Restarting...');
  await expect
    .poll(async () => (await hostCalls(page)).map((c) => c.command))
    .toEqual([
      'plugin:updater|check',
      'plugin:updater|check',
      'plugin:updater|download_and_install',
      'plugin:process|restart',
    ]);
  const download = (await hostCalls(page))[2];
  expect(download.args).toEqual({ onEvent: expect.stringMatching(/^__CHANNEL__:\d+$/), rid: 3 });
});

test('"Later" hides the offer for the rest of the run', async ({ page }) => {
  await installFakeHost(page, { 'plugin:updater|check': RELEASE });
  await page.goto('/');
  await page.getByRole('button', { name: 'Later' }).click();
  await expect(banner(page)).toHaveCount(0);
  await page.waitForTimeout(3500);
  await expect(banner(page)).toHaveCount(0);
  expect((await hostCalls(page)).map((c) => c.command)).toEqual(['plugin:updater|check']);
});

test('a failed start-up check stays silent', async ({ page }) => {
  const warnings: string[] = [];
  page.on('console', (m) => m.type() === 'warning' && warnings.push(m.text()));
  await installFakeHost(page, {
    'plugin:updater|check': { error: 'Could not fetch a valid release JSON from the remote' },
  });
  await page.goto('/');
  await expect.poll(() => warnings.some((w) => w.startsWith('Update check failed:'))).toBe(true);
  await expect(banner(page)).toHaveCount(0);
});

test('a failed download shows "Update failed." until dismissed, and the program goes on', async ({ page }) => {
  await installFakeHost(page, {
    'plugin:updater|check': RELEASE,
    'plugin:updater|download_and_install': {
      progress: PROGRESS.slice(0, 2),
      settle: { error: 'The signature was created with a different key than the one provided' },
    },
  });
  await page.goto('/');
  await page.getByRole('button', { name: 'Update Now' }).click();
  await expect(page.locator('.update-banner.update-error')).toHaveText('Update failed. Dismiss');
  await expect(page.locator('.update-banner.update-error')).toHaveCSS('background-color', 'rgb(253, 236, 234)');
  await page.screenshot({ path: 'test-results/update-banner-failed.png' });
  await page.getByRole('button', { name: 'Dismiss' }).click();
  await expect(banner(page)).toHaveCount(0);
  expect((await hostCalls(page)).map((c) => c.command)).not.toContain('plugin:process|restart');
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
});

test('in a browser there is no banner', async ({ page }) => {
  await page.goto('/');
  await page.waitForTimeout(3800);
  await expect(banner(page)).toHaveCount(0);
  expect(await page.evaluate(() => '__HOST_BRIDGE__' in window)).toBe(false);
});

/** The rendered heights of the banner's buttons, in order. */
const buttonHeights = (page: import('@playwright/test').Page) =>
  banner(page)
    .getByRole('button')
    .evaluateAll((buttons) => buttons.map((b) => b.getBoundingClientRect().height));

test("the banner's buttons are 30 px high with a mouse, and full touch targets under a finger", async ({ browser }) => {
  for (const [touch, height] of [
    [false, 30],
    [true, 44],
  ] as const) {
    const context = await browser.newContext({ hasTouch: touch, isMobile: false });
    const page = await context.newPage();
    await installFakeHost(page, { 'plugin:updater|check': RELEASE });
    await page.goto('/');
    await expect(banner(page).getByRole('button')).toHaveText(['Update Now', 'Later']);
    expect(await page.evaluate(() => matchMedia('(pointer: coarse)').matches)).toBe(touch);
    expect(await buttonHeights(page)).toEqual([height, height]);
    await expect(banner(page).getByRole('button').first()).toHaveCSS('font-size', '12px');
    await context.close();
  }
});

test('the failure\'s "Dismiss" is 30 px high too', async ({ page }) => {
  await installFakeHost(page, {
    'plugin:updater|check': RELEASE,
    'plugin:updater|download_and_install': { progress: [], settle: { error: 'broken package' } },
  });
  await page.goto('/');
  await page.getByRole('button', { name: 'Update Now' }).click();
  await expect(page.locator('.update-banner.update-error')).toBeVisible();
  expect(await buttonHeights(page)).toEqual([30]);
});
