// What a new, signed-out quilter is told: the welcome card, that a browser keeps nothing, and
// before leaving work behind.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';

const welcome = (page: Page) => page.locator('.welcome-card');
const warning = (page: Page) => page.locator('.unsaved-warning-modal');

async function applyLayout(page: Page) {
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Templates' }).click();
  await page.locator('.starter-card', { hasText: 'Checkerboard' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(page.locator('.design-wall-canvas .quilt-block')).toHaveCount(25);
}

test('browser: the welcome card stays until closed, and never comes back after a reload', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(welcome(page)).toContainText('Welcome to Tessaline!');
  await page.reload();
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(welcome(page)).toBeVisible();
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await expect(welcome(page)).toBeVisible();
  await welcome(page).getByRole('button', { name: 'Close' }).click();
  await expect(welcome(page)).toHaveCount(0);
  await page.reload();
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await expect(page.locator('.mode-tab.active')).toHaveText('Appliqué');
  await expect(welcome(page)).toHaveCount(0);
});

test('the welcome card stands below "+ Add Fabric", which stays in sight at 1280 x 720', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.goto('/');
  const add = page.getByRole('button', { name: '+ Add Fabric' });
  const boxes = async () => {
    await expect(welcome(page)).toBeVisible();
    const button = await add.boundingBox();
    const card = await welcome(page).boundingBox();
    if (!button || !card) throw new Error('"+ Add Fabric" or the welcome card is not drawn');
    expect(card.y).toBeGreaterThanOrEqual(button.y + button.height);
    return button;
  };
  // The Fabrics tab: in sight without scrolling, inside the window and the panel's shown part.
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  const button = await boxes();
  expect(button.y + button.height).toBeLessThanOrEqual(720);
  expect(
    await add.evaluate((b) => {
      const pane = b.closest('.left-panel')?.getBoundingClientRect();
      const box = b.getBoundingClientRect();
      return pane !== undefined && box.top >= pane.top && box.bottom <= pane.bottom;
    }),
  ).toBe(true);
  // Appliqué mode: the shapes come first, then the button, then the card.
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await boxes();
});

test('browser: with work on the wall, the hint, the warning on each leaving, and the leave guard', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(page.locator('.fabric-signin-hint')).toHaveCount(0);
  await applyLayout(page);
  // The first block took the welcome card away.
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(welcome(page)).toHaveCount(0);
  await expect(page.locator('.fabric-signin-hint')).toHaveText(
    "Your design won't be saved when you leave. Sign in to keep your work. dismiss",
  );

  for (const mode of ['Finish', 'Appliqué']) {
    await page.getByRole('tab', { name: mode }).click();
    await expect(page.locator('.mode-tab.active')).toHaveText(mode);
    await expect(warning(page).locator('h3')).toHaveText("Your work isn't saved!");
    await page.locator('.dialog-overlay.dialog-prompt').click({ position: { x: 5, y: 5 } });
    await expect(warning(page)).toHaveCount(0);
    await page.getByRole('tab', { name: 'Design' }).click();
    await expect(warning(page)).toHaveCount(0);
  }
  await page.getByRole('tab', { name: 'Finish' }).click();
  await warning(page).getByRole('button', { name: 'Continue Without Saving' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await expect(page.locator('.mode-tab.active')).toHaveText('Appliqué');
  await expect(warning(page)).toHaveCount(0);
  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(page.locator('.fabric-signin-hint')).toHaveCount(0);

  // The guard stays after "Continue Without Saving": the browser asks before the page goes.
  const asked = new Promise<string>((resolve) =>
    page.once('dialog', async (d) => {
      resolve(d.type());
      await d.accept();
    }),
  );
  const closed = new Promise<void>((resolve) => page.once('close', () => resolve()));
  await page.close({ runBeforeUnload: true });
  expect(await asked).toBe('beforeunload');
  await closed;
});

test('desktop: no hint, warning or guard, and no backup offer while sign-in is not part of the build', async ({
  page,
}) => {
  await installFakeHost(page);
  await page.goto('/');
  await applyLayout(page);
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await expect(page.locator('.fabric-signin-hint')).toHaveCount(0);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await expect(page.locator('.dialog-overlay.dialog-prompt')).toHaveCount(0);
  let asked = false;
  page.on('dialog', (d) => {
    asked = true;
    void d.dismiss();
  });
  await page.reload();
  await expect(page.locator('.mode-tab.active')).toHaveText('Design');
  await expect(page.locator('.dialog-overlay.dialog-prompt')).toHaveCount(0);
  expect(asked).toBe(false);
});
