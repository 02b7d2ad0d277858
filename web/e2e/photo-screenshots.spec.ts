// The photo tools at 1280 and 480 px wide: match results and confirm (answered by the local
// function), the trace board with a ruler at 200 %, the crop view, the region preview and the
// mosaic with its palette. Each view must fit the window's width. With SHOTS=1 the pictures are
// kept in docs/screenshots.
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { createUser, expect, freshEmail, test } from './fixtures/cloud';
import { blockPhoto, chooseFile, dropFile, openCreateTool, PASSWORD, signIn } from './fixtures/photo-fixtures';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

async function shot(page: Page, name: string, width: number) {
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  expect(overflow, `${name} fits ${width} px`).toBeLessThanOrEqual(0);
  if (process.env.SHOTS) await page.screenshot({ path: `${OUT}photo-${name}-${width}.png` });
}

async function drag(page: Page, selector: string, from: [number, number], to: [number, number]) {
  const box = await page.locator(selector).boundingBox();
  if (!box) throw new Error(`no ${selector}`);
  await page.mouse.move(box.x + from[0] * box.width, box.y + from[1] * box.height);
  await page.mouse.down();
  await page.mouse.move(box.x + to[0] * box.width, box.y + to[1] * box.height, { steps: 4 });
  await page.mouse.up();
}

for (const width of [1280, 480]) {
  test(`photo tools at ${width} px`, async ({ page, cloud }) => {
    void cloud;
    test.slow();
    const email = freshEmail('shots');
    await createUser(email, PASSWORD, 'Ida');
    await page.goto('/');
    // Signed in and the tools opened at full width, where the header and the side panel show
    // their buttons; the tools' windows then cover the page at the width under test.
    await signIn(page, email);
    await openCreateTool(page, 'Trace Pattern');
    await page.setViewportSize({ width, height: 900 });
    const tracer = page.getByRole('dialog', { name: 'Pattern Tracer' });
    const photo = await blockPhoto(page, 1600, 1200);
    await chooseFile(page, 'Click to upload a block photo', 'block.jpg', 'image/jpeg', photo);
    await tracer.getByRole('button', { name: 'Find Matching Blocks' }).click();
    await expect(tracer.locator('.match-card').first()).toBeVisible();
    await shot(page, 'match-results', width);
    await tracer.locator('.match-card').first().click();
    await expect(tracer.getByText('Confirm your selection:')).toBeVisible();
    await shot(page, 'match-confirm', width);

    await tracer.getByRole('button', { name: 'Trace', exact: true }).click();
    await chooseFile(page, 'Click to upload a block photo', 'block.jpg', 'image/jpeg', photo);
    await tracer.getByRole('button', { name: 'Crop Image' }).click();
    await drag(page, '[data-testid="crop-area"]', [0.3, 0.2], [0.7, 0.75]);
    await expect(tracer.locator('.tracer-crop-size')).toBeVisible();
    await shot(page, 'crop', width);
    await tracer.getByRole('button', { name: 'Skip (Full Image)' }).click();
    const board = '[data-testid="trace-board"]';
    await expect(page.locator(board)).toBeVisible();
    // The board is 600 px at 100 %: on a narrow window it is traced at 50 %.
    const narrow = width < 700;
    if (narrow) {
      await tracer.getByRole('button', { name: 'Zoom -' }).click();
      await expect(tracer.getByText('50%', { exact: true })).toBeVisible();
    }
    for (const [a, b] of [
      [
        [0.335, 0.001],
        [0.335, 0.999],
      ],
      [
        [0.665, 0.001],
        [0.665, 0.999],
      ],
      [
        [0.001, 0.335],
        [0.999, 0.335],
      ],
      [
        [0.001, 0.665],
        [0.999, 0.665],
      ],
    ] as [[number, number], [number, number]][]) {
      await drag(page, board, a, b);
    }
    await expect(tracer.getByText('4 lines')).toBeVisible();
    for (const zoom of narrow ? ['100%', '150%', '200%'] : ['150%', '200%']) {
      await tracer.getByRole('button', { name: 'Zoom +' }).click();
      await expect(tracer.getByText(zoom, { exact: true })).toBeVisible();
    }
    await tracer.getByRole('button', { name: 'Ruler' }).click();
    // At 200 % the board overflows its area: the ruler goes across the visible middle.
    const area = await page.locator('.tracer-board-area').boundingBox();
    if (!area) throw new Error('no board area');
    await page.mouse.move(area.x + area.width * 0.3, area.y + area.height * 0.4);
    await page.mouse.down();
    await page.mouse.move(area.x + area.width * 0.7, area.y + area.height * 0.55, { steps: 4 });
    await page.mouse.up();
    await expect(page.locator(`${board} .ruler-graphic`).last()).toBeAttached();
    await shot(page, 'board-ruler', width);
    await tracer.getByRole('button', { name: 'Fit' }).click();
    await tracer.getByRole('button', { name: 'Preview Regions' }).click();
    await expect(tracer.getByText('9 regions detected')).toBeVisible();
    await shot(page, 'preview', width);
    await tracer.getByRole('button', { name: 'Close' }).click();

    await page.setViewportSize({ width: 1280, height: 900 });
    await page.getByRole('tab', { name: 'Design' }).click();
    await page.getByRole('button', { name: 'Photo Mosaic', exact: true }).click();
    await page.setViewportSize({ width, height: 900 });
    await dropFile(page, '[data-testid="mosaic-drop"]', 'photo.jpg', 'image/jpeg', photo);
    await expect(page.getByText(/^Color Palette \(\d+ colors\)$/)).toBeVisible();
    await shot(page, 'mosaic', width);
  });
}
