// Pattern Match tried as a user would, with "matchBlockImage" answered by the local function on
// the functions emulator: a refusal while signed out, a failure that keeps the photo, a retry,
// a pick from the results and "Use This Block" landing the block with the photo as its fabric.
import type { Page } from '@playwright/test';
import { createUser, expect, freshEmail, test } from './fixtures/cloud';
import { blockPhoto, chooseFile, openCreateTool, PASSWORD, signIn } from './fixtures/photo-fixtures';

const tracer = (page: Page) => page.getByRole('dialog', { name: 'Pattern Tracer' });

test('a signed-out match shows the function refusal and keeps the photo', async ({ page, cloud }) => {
  void cloud;
  await page.goto('/');
  await openCreateTool(page, 'Trace Pattern');
  await expect(tracer(page).getByText(/library of 96\+ templates/)).toBeVisible();
  await chooseFile(page, 'Click to upload a block photo', 'block.jpg', 'image/jpeg', await blockPhoto(page, 800, 800));
  await tracer(page).getByRole('button', { name: 'Find Matching Blocks' }).click();
  await expect(tracer(page).getByRole('alert')).toHaveText('Sign in to use this feature.');
  await expect(tracer(page).getByAltText('Uploaded block')).toBeVisible();
});

test('match a phone photo, survive a failure, pick a card and use the block', async ({ page, cloud }) => {
  void cloud;
  test.slow();
  const email = freshEmail('match');
  await createUser(email, PASSWORD, 'Mae');
  await page.goto('/');
  await signIn(page, email);
  await openCreateTool(page, 'Trace Pattern');
  await chooseFile(
    page,
    'Click to upload a block photo',
    'phone.jpg',
    'image/jpeg',
    await blockPhoto(page, 4000, 3000),
  );
  const photo = tracer(page).getByAltText('Uploaded block');
  await expect(photo).toBeVisible();
  // Shrunk before any use: the photo shown and sent is at most 1200 pixels on its longer side.
  expect(await photo.evaluate((img: HTMLImageElement) => Math.max(img.naturalWidth, img.naturalHeight))).toBe(1200);

  // The first call fails on the way; the photo stays and the button sends again.
  let sent: { data: { mimeType: string; templateNames: string[]; imageBase64: string } } | null = null;
  let failOnce = true;
  await page.route('**/matchBlockImage', async (route) => {
    sent = route.request().postDataJSON();
    if (failOnce && route.request().method() === 'POST') {
      failOnce = false;
      await route.fulfill({
        status: 500,
        contentType: 'application/json',
        body: '{"error":{"status":"INTERNAL","message":"The service failed. Try again later."}}',
      });
    } else {
      await route.continue();
    }
  });
  await tracer(page).getByRole('button', { name: 'Find Matching Blocks' }).click();
  await expect(tracer(page).getByRole('alert')).toHaveText('The service failed. Try again later.');
  await expect(photo).toBeVisible();
  await tracer(page).getByRole('button', { name: 'Find Matching Blocks' }).click();
  await expect(tracer(page).getByText(/^Select the best match \(\d+ found\):$/)).toBeVisible();
  expect(sent).not.toBeNull();
  const request = (sent as unknown as { data: { mimeType: string; templateNames: string[] } }).data;
  expect(request.mimeType).toBe('image/jpeg');
  expect(request.templateNames).toHaveLength(96);
  await expect(tracer(page).locator('.match-card').first().locator('.match-best')).toHaveText('Best Match');
  await expect(tracer(page).locator('.match-best')).toHaveCount(1);
  const looks = await tracer(page).locator('.match-looks').textContent();
  expect(looks).toMatch(/^Looks like: .+/);

  // The same photo gets the same reply.
  await tracer(page).getByRole('button', { name: 'Try Different Photo' }).click();
  await tracer(page).getByRole('button', { name: 'Find Matching Blocks' }).click();
  await expect(tracer(page).locator('.match-looks')).toHaveText(looks as string);

  const first = tracer(page).locator('.match-card').first();
  const name = (await first.locator('.match-card-name').textContent()) as string;
  await first.click();
  await expect(tracer(page).getByText('Confirm your selection:')).toBeVisible();
  await tracer(page).getByRole('button', { name: 'Use This Block' }).click();
  await expect(tracer(page)).toHaveCount(0);
  // The block's photo became a fabric named after the block.
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(
    page.locator('.fabric-library-panel, .left-panel').getByText(name, { exact: true }).first(),
  ).toBeAttached();
});

test('search by name and by category, and use a block without a photo', async ({ page }) => {
  await page.goto('/');
  await openCreateTool(page, 'Trace Pattern');
  const search = tracer(page).getByPlaceholder('Search blocks... (e.g., star, pinwheel, cabin)');
  await search.fill('cabin');
  await expect(tracer(page).locator('.match-search-item').first()).toContainText('Log Cabin');
  await search.fill('4-patch');
  expect(await tracer(page).locator('.match-search-item').count()).toBeGreaterThan(1);
  await tracer(page).locator('.match-search-item').first().click();
  await expect(tracer(page).getByText('Your Photo')).toHaveCount(0);
  await expect(tracer(page).locator('.match-card-count')).toContainText(' pieces · 4-patch');
  await tracer(page).getByRole('button', { name: 'Use This Block' }).click();
  await expect(tracer(page)).toHaveCount(0);
});
