// Journey: in the desktop host (fake bridge), a quilter changes the design and keeps working
// without a pause; the change is stored within a second all the same, and a new start (as after a
// crash, with no unload of the first page) shows it.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readDesignHead } from './fixtures/storage';

// ---- How the journey changes and reads the design through the page (follows the page's UI) ----
const ui = {
  open: (page: Page) => page.goto('/'),
  rowsPlus: (page: Page) => page.getByRole('button', { name: 'Rows +' }),
  wallSize: (page: Page) => page.locator('.size-display').first(),
  wall: (page: Page) => page.locator('.design-wall-canvas').first(),
};

// ---- What the device must hold (follows the storage format, not the page) ----
async function storedRows(page: Page): Promise<number | undefined> {
  return (await readDesignHead(page))?.fields.rows as number | undefined;
}

test('a change made while the pointer never rests is stored within a second, as a new start shows', async ({
  page,
  context,
}) => {
  test.setTimeout(60_000);
  await installFakeHost(page);
  // When the click reached the page, on the page's clock (the clock of the stored record's time).
  await page.addInitScript(() =>
    window.addEventListener('pointerdown', () => Object.assign(window, { __downAt: Date.now() }), true),
  );
  await ui.open(page);
  await expect(ui.wallSize(page)).toHaveText('4 × 4');
  await ui.rowsPlus(page).click();
  await expect(ui.wallSize(page)).toHaveText('5 × 4');

  // The pointer keeps moving over the wall, never resting long enough for the write to wait out.
  const box = await ui.wall(page).boundingBox();
  if (!box) throw new Error('no wall on the page');
  let stored: number | undefined;
  const started = Date.now();
  for (let i = 0; Date.now() - started < 15_000; i++) {
    await page.mouse.move(box.x + 20 + (i % 10) * 15, box.y + 20 + (i % 7) * 10);
    await page.waitForTimeout(80);
    stored = await storedRows(page);
    if (stored === 5) break;
  }
  expect(stored).toBe(5);
  const head = await readDesignHead(page);
  const clickedAt = await page.evaluate(() => (window as unknown as { __downAt: number }).__downAt);
  expect((head?.savedAt ?? Number.POSITIVE_INFINITY) - clickedAt).toBeLessThanOrEqual(1000);

  // Nothing has unloaded the first page: a new start, as after a crash, shows the stored design.
  const next = await context.newPage();
  await installFakeHost(next);
  await ui.open(next);
  await expect(ui.wallSize(next)).toHaveText('5 × 4');
});
