// The account in the desktop host (a fake bridge): the host page's own scheme cannot finish a
// Google or Apple pop-up or redirect, so those buttons are offered as unavailable there and
// e-mail sign-in is the way in; nothing ever opens a window.
import { installFakeHost } from './fixtures/host-bridge';
import { createUser, expect, freshEmail, test } from './fixtures/cloud';

test('desktop: provider buttons open nothing; e-mail sign-in works', async ({ page, cloud }) => {
  void cloud;
  const email = freshEmail('desk');
  await createUser(email, 'quilt1234', 'Dee Quilter');
  await installFakeHost(page);
  const popups: string[] = [];
  page.on('popup', (p) => popups.push(p.url()));
  await page.goto('/');
  // The sign-in link under the fabric list opens the account window in the host.
  await page.locator('.auth-section button').click();
  const panel = page.getByRole('dialog');
  for (const name of ['Google', 'Apple']) {
    const button = panel.getByRole('button', { name });
    await expect(button).toBeDisabled();
    await expect(button).toHaveAttribute('title', 'In the desktop app, sign in with email');
  }
  await panel.getByPlaceholder('Email address').fill(email);
  await panel.getByPlaceholder('Password', { exact: true }).fill('quilt1234');
  await panel.locator('.account-submit').click();
  await expect(panel.locator('h2')).toHaveText('Your Account');
  await expect(page.locator('.auth-section')).toHaveText('Dee');
  expect(popups).toEqual([]);
  expect(page.url()).toMatch(/^http:\/\/127\.0\.0\.1:\d+\/$/);
});
