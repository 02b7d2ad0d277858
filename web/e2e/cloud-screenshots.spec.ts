// Pictures of every account view and of the Projects drop-down (both tabs, mid-save) at 1280
// and 480 px, kept in docs/screenshots. Taken on purpose with SHOTS=1.
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { createUser, expect, freshEmail, test } from './fixtures/cloud';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));
test.skip(!process.env.SHOTS, 'screenshots are taken on purpose, with SHOTS=1');

const shot = (page: Page, name: string, width: number) => page.screenshot({ path: `${OUT}cloud-${name}-${width}.png` });

for (const width of [1280, 480]) {
  test(`account views and the Projects drop-down at ${width} px`, async ({ page, cloud }) => {
    void cloud;
    test.slow();
    await page.setViewportSize({ width, height: 900 });
    const email = freshEmail('shots');
    await createUser(email, 'quilt1234', 'Ann Quilter');
    await page.goto('/');
    // At 480 px the left drawer lies over the header's corner; the button is still the way in.
    await page.locator('.auth-section button').dispatchEvent('click');
    const panel = page.getByRole('dialog');
    await shot(page, 'sign-in', width);
    await panel.getByRole('button', { name: 'New here? Create an account' }).click();
    await panel.getByRole('button', { name: 'Create Account' }).click();
    await panel.getByPlaceholder('Email address').fill('x@example.com');
    await panel.getByPlaceholder('Password', { exact: true }).fill('short');
    await panel.getByRole('button', { name: 'Create Account' }).click();
    await shot(page, 'sign-up-error', width);
    await panel.getByRole('button', { name: 'Already have an account? Sign in' }).click();
    await panel.getByRole('button', { name: 'Forgot your password?' }).click();
    await shot(page, 'reset', width);
    await panel.getByPlaceholder('Email address').fill(email);
    await panel.getByRole('button', { name: 'Send Reset Link' }).click();
    await shot(page, 'reset-sent', width);
    await panel.getByRole('button', { name: 'Back to Sign In' }).click();
    await panel.getByPlaceholder('Email address').fill(email);
    await panel.getByPlaceholder('Password', { exact: true }).fill('quilt1234');
    await panel.locator('.account-submit').click();
    await expect(panel.locator('h2')).toHaveText('Your Account');
    await shot(page, 'account', width);
    await panel.getByRole('button', { name: 'Enable' }).click();
    await shot(page, 'mfa-setup', width);
    await panel.getByRole('button', { name: 'Back' }).click();
    await panel.getByRole('button', { name: 'Close' }).click();

    await page.locator('.project-manager > .btn').dispatchEvent('click');
    await shot(page, 'projects-cloud-empty', width);
    const dropdown = page.locator('.project-dropdown');
    await dropdown.getByPlaceholder('Project name...').fill('Barn');
    await dropdown.getByRole('button', { name: 'Save', exact: true }).click();
    await shot(page, 'projects-saving', width);
    await expect(dropdown.locator('.project-item')).toHaveCount(1, { timeout: 30_000 });
    await shot(page, 'projects-cloud', width);
    await dropdown.getByRole('tab', { name: 'This Device' }).click();
    await shot(page, 'projects-device', width);
  });
}
