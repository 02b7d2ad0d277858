// Asking the AI Coach, on the local cloud stack's functions emulator: signed out, the refusal
// shows under the panel's header and nothing is recorded as sent; signed in, pressing again sends
// again and the AI tips show with their badge; the button then stays disabled with its title until
// the design changes. With SHOTS=1 the panel is kept at 1280 and 900 px.
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { COACH_BLOCKS, COACH_COLOURS, COACH_TIP_IDS, solidPhotos } from './fixtures/coach-helpers';
import { createUser, expect, freshEmail, test } from './fixtures/cloud';
import { seededWall } from './fixtures/wall-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));
const PASSWORD = 'quilt1234';

test.describe.configure({ timeout: 120_000 });

const panel = (page: Page) => page.locator('.coach-tips');
const ask = (page: Page) => panel(page).locator('.coach-tips-header button');

async function openCoachDesign(page: Page) {
  const photos = await solidPhotos(page, COACH_COLOURS);
  const fabrics = ['fab-0', 'fab-1', 'fab-2'].map((id, i) => ({
    id,
    name: `Print ${i + 1}`,
    imageDataUrl: photos[id],
  }));
  const file = JSON.stringify({ version: 1, wall: seededWall({ blocks: COACH_BLOCKS }), fabrics, savedAt: 1 });
  await page.getByRole('tab', { name: 'Finish' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Open File' }).click();
  await (await chooser).setFiles({ name: 'coach.tessaline', mimeType: 'application/json', buffer: Buffer.from(file) });
  await expect(page.locator('.design-wall-canvas .quilt-block')).toHaveCount(COACH_BLOCKS.length);
  await page.getByRole('tab', { name: 'Design' }).click();
}

async function signIn(page: Page, email: string) {
  await page.locator('.auth-section button').click();
  const dialog = page.getByRole('dialog');
  await dialog.getByPlaceholder('Email address').fill(email);
  await dialog.getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await dialog.locator('.account-submit').click();
  await expect(dialog.locator('h2')).toHaveText('Your Account');
  await dialog.getByRole('button', { name: 'Close' }).click();
}

test('ask the AI Coach: refused signed out, answered signed in, then stale until the design changes', async ({
  page,
  cloud,
}) => {
  void cloud;
  const email = freshEmail('coach');
  await createUser(email, PASSWORD, 'Ada');
  const calls: string[] = [];
  page.on('request', (r) => {
    if (r.url().includes('/getCoachAdvice')) calls.push(r.postData() ?? '');
  });
  await page.goto('/');
  await openCoachDesign(page);
  await page.locator('.btn-coach').click();
  await expect.poll(() => panel(page).locator('.coach-tip').count()).toBe(COACH_TIP_IDS.length);

  await expect(ask(page)).toHaveAttribute('title', 'Get AI-powered design advice');
  await ask(page).click();
  // The functions emulator starts the function on its first call, slowly on a busy machine.
  await expect(panel(page).getByRole('alert')).toHaveText('Sign in to use this feature.', { timeout: 30_000 });
  await expect(ask(page)).toHaveText('⭐ Ask AI Coach');
  await expect(ask(page)).toBeEnabled();
  expect(calls).toHaveLength(1);

  await signIn(page, email);
  await expect(panel(page).locator('.coach-tip')).toHaveCount(COACH_TIP_IDS.length);
  await ask(page).click();
  await expect(panel(page).locator('.coach-tip-ai').first()).toBeVisible({ timeout: 20_000 });
  await expect(panel(page).getByRole('alert')).toHaveCount(0);
  expect(calls).toHaveLength(2);
  const sent = JSON.parse(calls[1]).data;
  expect(Object.keys(sent)).toEqual([
    'wallRows',
    'wallCols',
    'layout',
    'blockCount',
    'fabricCount',
    'filledRegions',
    'totalRegions',
    'fabrics',
    'templateNames',
    'hasSashing',
    'hasBorder',
    'existingTips',
  ]);
  expect(sent).toMatchObject({ blockCount: 6, fabricCount: 3, filledRegions: 7, totalRegions: 12 });
  expect(sent.existingTips).toHaveLength(COACH_TIP_IDS.length);
  const aiTips = panel(page).locator('.coach-tip-ai');
  await expect(aiTips.first().locator('.coach-tip-badge-ai')).toHaveText('AI');
  const aiMessages = await aiTips.locator('.coach-tip-message').allTextContents();
  expect(aiMessages.length).toBeGreaterThan(0);
  for (const m of aiMessages) expect(sent.existingTips).not.toContain(m);
  expect(await aiTips.locator('.coach-action-btn').count()).toBeGreaterThan(0);
  await expect(ask(page)).toBeDisabled();
  await expect(ask(page)).toHaveAttribute('title', 'Make changes to your design to get new AI tips');

  if (process.env.SHOTS) {
    const toEnd = () => panel(page).evaluate((p) => p.scrollTo(0, p.scrollHeight));
    await page.screenshot({ path: `${OUT}coach-panel-1280.png` });
    await toEnd();
    await page.screenshot({ path: `${OUT}coach-panel-ai-1280.png` });
    await page.setViewportSize({ width: 900, height: 900 });
    await page.getByRole('button', { name: 'Hide Panel' }).click();
    await expect(panel(page)).toBeVisible();
    await page.screenshot({ path: `${OUT}coach-panel-900.png` });
    await toEnd();
    await page.screenshot({ path: `${OUT}coach-panel-ai-900.png` });
    await page.setViewportSize({ width: 1280, height: 900 });
  }

  // Filling the empty regions changes which fabrics are used how often: the button wakes up.
  await panel(page).getByRole('button', { name: 'Auto-fill empty regions' }).click();
  await expect(ask(page)).toBeEnabled();
  await expect(ask(page)).toHaveAttribute('title', 'Get AI-powered design advice');
});
