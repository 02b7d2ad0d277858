// The left panel as a drawer on narrow screens, and always shown on wide ones.
import { test, expect } from '@playwright/test';

test('wide screens show the panel without a toggle', async ({ page }) => {
  await page.setViewportSize({ width: 1000, height: 800 });
  await page.goto('/');
  await expect(page.locator('.panel-toggle')).toBeHidden();
  await expect(page.locator('.panel-backdrop')).toBeHidden();
  await expect(page.locator('.left-panel')).toBeInViewport();
});

for (const width of [900, 768]) {
  test(`at ${width} px the drawer is open at start; the backdrop and the toggle hide and show it`, async ({ page }) => {
    await page.setViewportSize({ width, height: 900 });
    await page.goto('/');
    const toggle = page.locator('.panel-toggle');
    const panel = page.locator('.left-panel');
    await expect(toggle).toHaveText('Hide Panel');
    await expect(toggle).toHaveAttribute('title', 'Hide panel');
    await expect(panel).toBeInViewport();
    // The drawer lies over its backdrop, and the open drawer's toggle over the drawer.
    const z = (selector: string) => page.locator(selector).evaluate((el) => getComputedStyle(el).zIndex);
    expect([await z('.panel-backdrop'), await z('.left-panel'), await z('.panel-toggle')]).toEqual(['79', '80', '81']);

    await page.locator('.panel-backdrop').click({ position: { x: width - 60, y: 450 } });
    await expect(toggle).toHaveText('Show Panel');
    await expect(page.locator('.panel-backdrop')).toHaveCount(0);
    await expect(panel).not.toBeInViewport();

    await toggle.click();
    await expect(toggle).toHaveText('Hide Panel');
    await expect(panel).toBeInViewport();

    // "Hide Panel" itself closes the open drawer: it is the element at its own centre.
    const box = await toggle.boundingBox();
    if (!box) throw new Error('the toggle is not shown');
    const atCentre = await page.evaluate(
      ([x, y]) => document.elementFromPoint(x, y)?.closest('.panel-toggle') !== null,
      [box.x + box.width / 2, box.y + box.height / 2] as const,
    );
    expect(atCentre).toBe(true);
    await toggle.click();
    await expect(toggle).toHaveText('Show Panel');
    await expect(panel).not.toBeInViewport();
  });
}

test('a panel hidden in a narrow window comes back when the window widens', async ({ page }) => {
  await page.setViewportSize({ width: 600, height: 900 });
  await page.goto('/');
  // The backdrop beside the open drawer closes it too.
  await page.locator('.panel-backdrop').click({ position: { x: 560, y: 450 } });
  await expect(page.locator('.left-panel')).not.toBeInViewport();
  await page.setViewportSize({ width: 1280, height: 900 });
  await expect(page.locator('.left-panel')).toBeInViewport();
  await expect(page.locator('.panel-toggle')).toBeHidden();
  await page.getByRole('tab', { name: 'Finish' }).click();
  await expect(page.locator('.finish-panel')).toBeInViewport();
});

test('at 480 px the mode tabs share the width equally and the header buttons grow', async ({ page }) => {
  await page.setViewportSize({ width: 480, height: 900 });
  await page.goto('/');
  const boxes = await page.locator('.mode-tab').evaluateAll((tabs) => tabs.map((t) => t.getBoundingClientRect().width));
  const row = await page.locator('.mode-tabs').evaluate((el) => el.getBoundingClientRect().width);
  expect(Math.max(...boxes) - Math.min(...boxes)).toBeLessThan(2);
  expect(boxes.reduce((a, b) => a + b, 0)).toBeGreaterThan(row - 8);
  // The header's buttons are at least 40 px high there; the help button stays round.
  const help = await page.locator('.btn-help').boundingBox();
  if (!help) throw new Error('the help button is not shown');
  expect(help.height).toBeGreaterThanOrEqual(40);
  expect(help.width).toBe(help.height);
});

for (const width of [1280, 1100, 900, 768, 600, 480, 390]) {
  test(`at ${width} px every toolbar button and select is at least 44 px high`, async ({ page }) => {
    await page.setViewportSize({ width, height: 900 });
    await page.goto('/');
    await expect(page.locator('.toolbar .mode-tab')).toHaveCount(3);
    const heights = await page
      .locator('.toolbar button:visible, .toolbar select:visible')
      .evaluateAll((els) => els.map((e) => [e.textContent?.trim().slice(0, 20), e.getBoundingClientRect().height]));
    expect(heights.length).toBeGreaterThan(8);
    expect(heights.filter(([, h]) => (h as number) < 44)).toEqual([]);
  });
}

test('a printout shows the wall alone, or the wall and an open tool dialog', async ({ page }) => {
  await page.goto('/');
  await page.emulateMedia({ media: 'print' });
  for (const hidden of ['.app-header', '.toolbar', '.left-panel', '.panel-toggle'])
    await expect(page.locator(hidden)).toBeHidden();
  await expect(page.locator('.design-wall-canvas')).toBeVisible();
  await expect(page.locator('.center-panel')).toHaveCSS('padding', '0px');

  await page.emulateMedia({ media: 'screen' });
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  await expect(page.getByRole('dialog')).toBeVisible();
  await page.emulateMedia({ media: 'print' });
  await expect(page.locator('.dialog-overlay.dialog-printable')).toHaveCSS('position', 'static');
  await expect(page.getByRole('dialog')).toBeVisible();
  await expect(page.locator('.design-wall-canvas')).toBeVisible();
});
