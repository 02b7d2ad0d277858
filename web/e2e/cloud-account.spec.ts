// A new user's account, tried in Chromium against the local cloud stack: sign-up checks and
// sign-up, the verification link, signing out and in, a wrong password, the password reset,
// and the SMS second factor (enrol, sign in with a wrong and then the right code, disable).
import type { Page } from '@playwright/test';
import { expect, freshEmail, nextSmsCode, oobCodes, test } from './fixtures/cloud';

const PASSWORD = 'quilt1234';

const panel = (page: Page) => page.getByRole('dialog');

async function openAccount(page: Page) {
  await page.locator('.auth-section button').click();
  await expect(panel(page)).toBeVisible();
}

async function signIn(page: Page, email: string, password: string) {
  await openAccount(page);
  await panel(page).getByPlaceholder('Email address').fill(email);
  await panel(page).getByPlaceholder('Password', { exact: true }).fill(password);
  await panel(page).locator('.account-submit').click();
}

async function signOut(page: Page) {
  await openAccount(page);
  await panel(page).getByRole('button', { name: 'Sign Out' }).click();
  await expect(page.locator('.auth-section')).toHaveText('Sign In');
}

test('sign up with checks, verify by the mailed link, sign out and in, wrong password, reset', async ({
  page,
  cloud,
}) => {
  void cloud;
  const email = freshEmail('ann');
  await page.goto('/');
  await openAccount(page);
  await panel(page).getByRole('button', { name: 'New here? Create an account' }).click();
  await expect(panel(page).locator('h2')).toHaveText('Create Account');
  const form = panel(page);
  await form.getByPlaceholder('Display name (optional)').fill('  <b>Ann</b> Quilter ');
  await form.getByPlaceholder('Email address').fill(email);
  const cases: [string, string, string][] = [
    ['quilt1234', 'quilt1235', "Passwords don't match."],
    ['quilt12', 'quilt12', 'Password must be at least 8 characters.'],
    ['quiltsss', 'quiltsss', 'Password must contain both letters and numbers.'],
  ];
  for (const [password, confirm, text] of cases) {
    await form.getByPlaceholder('Password', { exact: true }).fill(password);
    await form.getByPlaceholder('Confirm password').fill(confirm);
    await form.getByRole('button', { name: 'Create Account' }).click();
    await expect(form.locator('.account-error')).toHaveText(text);
  }
  await form.getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await form.getByPlaceholder('Confirm password').fill(PASSWORD);
  await form.getByRole('button', { name: 'Create Account' }).click();
  await expect(panel(page).locator('h2')).toHaveText('Your Account');
  // The name written at sign-up reaches the header without a reload.
  await expect(page.locator('.auth-section')).toHaveText('Ann');
  await expect(panel(page).locator('.account-name')).toHaveText('Ann Quilter');
  await expect(panel(page)).toContainText('Email not verified.');

  await expect.poll(async () => (await oobCodes(email)).filter((c) => c.requestType === 'VERIFY_EMAIL').length).toBe(1);
  const [link] = (await oobCodes(email)).filter((c) => c.requestType === 'VERIFY_EMAIL');
  expect(new URL(link.oobLink).searchParams.get('continueUrl')).toMatch(/\/\?verified=1$/);
  await page.goto(`/?mode=verifyEmail&oobCode=${link.oobCode}&apiKey=k&lang=en&keep=1`);
  await expect(page.locator('.auth-section')).toHaveText('Ann');
  await expect.poll(() => new URL(page.url()).search).toBe('?keep=1');
  await openAccount(page);
  await expect(panel(page).locator('.account-notice-ok')).toHaveText('Email verified! Your account is all set.');
  await panel(page).getByRole('button', { name: 'Close' }).click();

  await signOut(page);
  await signIn(page, email, 'wrong-password1');
  await expect(panel(page).locator('.account-error')).toHaveText('Incorrect email or password.');
  await panel(page).getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await panel(page).locator('.account-submit').click();
  await expect(panel(page).locator('h2')).toHaveText('Your Account');
  await panel(page).getByRole('button', { name: 'Close' }).click();

  await signOut(page);
  for (const address of [email, freshEmail('nobody')]) {
    await openAccount(page);
    await panel(page).getByRole('button', { name: 'Forgot your password?' }).click();
    await panel(page).getByPlaceholder('Email address').fill(address);
    await panel(page).getByRole('button', { name: 'Send Reset Link' }).click();
    await expect(panel(page)).toContainText(
      `If an account exists for ${address}, a password reset link has been sent.`,
    );
    await panel(page).getByRole('button', { name: 'Back to Sign In' }).click();
    await panel(page).getByRole('button', { name: 'Close' }).click();
  }
});

test('the SMS second factor: enrol, sign in with a wrong then the right code, disable after asking', async ({
  page,
  cloud,
}) => {
  void cloud;
  const email = freshEmail('mfa');
  const phone = `+1555${String(Date.now()).slice(-7)}`;
  await page.goto('/');
  await openAccount(page);
  await panel(page).getByRole('button', { name: 'New here? Create an account' }).click();
  await panel(page).getByPlaceholder('Email address').fill(email);
  await panel(page).getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await panel(page).getByPlaceholder('Confirm password').fill(PASSWORD);
  await panel(page).getByRole('button', { name: 'Create Account' }).click();
  await expect(panel(page).locator('h2')).toHaveText('Your Account');
  // A second factor needs a verified address.
  await expect.poll(async () => (await oobCodes(email)).length).toBeGreaterThan(0);
  const [link] = await oobCodes(email);
  await page.goto(`/?mode=verifyEmail&oobCode=${link.oobCode}`);
  await openAccount(page);
  await expect(panel(page)).toContainText('Email verified!');

  await panel(page).getByRole('button', { name: 'Enable' }).click();
  await expect(panel(page).locator('h2')).toHaveText('Set Up Two-Factor Auth');
  await panel(page).getByPlaceholder('+1 (555) 123-4567').fill(phone);
  await panel(page).getByRole('button', { name: 'Send Verification Code' }).click();
  await expect(panel(page)).toContainText(`Enter the 6-digit code sent to ${phone}.`);
  const seen = new Set<string>();
  const enrolCode = await nextSmsCode(phone, seen);
  const code = panel(page).getByPlaceholder('Enter 6-digit code');
  await code.fill(`a-${enrolCode}-99`);
  await expect(code).toHaveValue(enrolCode);
  await panel(page).getByRole('button', { name: 'Verify & Enable' }).click();
  await expect(panel(page).locator('.account-mfa-on')).toHaveText('Enabled');

  await panel(page).getByRole('button', { name: 'Sign Out' }).click();
  await signIn(page, email, PASSWORD);
  // The code is sent by itself; nobody is signed in until it is entered.
  await expect(panel(page).locator('h2')).toHaveText('Two-Factor Authentication');
  await expect(page.locator('.auth-section')).toHaveText('Sign In');
  await nextSmsCode(phone, seen);
  await panel(page).getByPlaceholder('Enter 6-digit code').fill('000000');
  await panel(page).getByRole('button', { name: 'Verify & Sign In' }).click();
  await expect(panel(page).locator('.account-error')).toBeVisible();
  // The failed code asks for a new one by itself.
  const signInCode = await nextSmsCode(phone, seen);
  await panel(page).getByPlaceholder('Enter 6-digit code').fill(signInCode);
  await panel(page).getByRole('button', { name: 'Verify & Sign In' }).click();
  await expect(panel(page).locator('h2')).toHaveText('Your Account');

  page.once('dialog', (d) => d.dismiss());
  await panel(page).getByRole('button', { name: 'Disable' }).click();
  await expect(panel(page).locator('.account-mfa-on')).toHaveText('Enabled');
  page.once('dialog', (d) => d.accept());
  await panel(page).getByRole('button', { name: 'Disable' }).click();
  await expect(panel(page).locator('.account-mfa-off')).toHaveText('Disabled');
});
