// The block designer, as a quilter reaches it from the Finish panel: starting points, drawing with
// the pointer under 4-way symmetry, Preview, and saving a block into the design.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readLocalStorage } from './fixtures/storage';
import { fileURLToPath } from 'node:url';

// Pictures for docs/screenshots only when asked for with SHOTS=1.
const SHOTS = process.env.SHOTS ? fileURLToPath(new URL('../../docs/screenshots/', import.meta.url)) : null;

async function openDesigner(page: Page) {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Design Block' }).click();
  const dialog = page.getByRole('dialog', { name: 'Custom Block Designer' });
  await expect(dialog).toBeVisible();
  return dialog;
}

/** Drags on the drawing between two points in drawing units (0 to 300). */
async function drawLine(page: Page, from: [number, number], to: [number, number]) {
  const box = await page.locator('.designer-svg').boundingBox();
  if (!box) throw new Error('the drawing is not on screen');
  const at = ([x, y]: [number, number]) => [box.x + (x / 300) * box.width, box.y + (y / 300) * box.height] as const;
  await page.mouse.move(...at(from));
  await page.mouse.down();
  await page.mouse.move(...at(to), { steps: 4 });
  await page.mouse.up();
}

test('each starting point previews the shapes it draws', async ({ page }) => {
  test.setTimeout(120_000);
  const dialog = await openDesigner(page);
  for (const [preset, regions] of [
    ['Diagonal', 2],
    ['X-Cross', 4],
    ['Diamond', 5],
    ['Star', 9],
    ['4-Patch', 4],
  ] as const) {
    await dialog.getByRole('button', { name: 'Clear', exact: true }).click();
    await dialog.getByTitle(`Add ${preset} lines as a starting point`).click();
    await dialog.getByRole('button', { name: 'Preview' }).click();
    await expect(dialog.locator('.designer-region-item')).toHaveCount(regions);
    await expect(dialog.getByText(`Regions (${regions})`)).toBeVisible();
    if (SHOTS) await dialog.screenshot({ path: `${SHOTS}designer-${preset.toLowerCase()}.png` });
  }
});

test('desktop: a line drawn after Preview reaches the saved block, which the design keeps', async ({ page }) => {
  await installFakeHost(page, {});
  const dialog = await openDesigner(page);
  // 4-way symmetry is on at first: one drag gives four lines.
  await drawLine(page, [0, 100], [100, 100]);
  await expect(page.locator('.designer-line')).toHaveCount(4);
  await dialog.getByRole('button', { name: 'Preview' }).click();
  await expect(dialog.getByText('Regions (1)')).toBeVisible();
  await drawLine(page, [100, 0], [100, 100]);
  await expect(page.locator('.designer-line')).toHaveCount(8);
  await dialog.getByPlaceholder('My Custom Block').fill('Corner Squares');
  await dialog.getByRole('button', { name: 'Save Block' }).click();
  await expect
    .poll(async () => {
      const wall = JSON.parse((await readLocalStorage(page))['tessaline-wall-local'] ?? '{}');
      return wall.customTemplates?.map((t: { name: string; regions: unknown[] }) => `${t.name}: ${t.regions.length}`);
    })
    .toEqual(['Corner Squares: 5']);
});

test('a stray click beside a drawing asks first, and Undo takes a line back', async ({ page }) => {
  const dialog = await openDesigner(page);
  await dialog.getByRole('button', { name: '4-Patch' }).click();
  await expect(page.locator('.designer-line')).toHaveCount(2);
  const questions: string[] = [];
  page.on('dialog', (d) => {
    questions.push(d.message());
    void d.dismiss();
  });
  await page.locator('.dialog-overlay').click({ position: { x: 5, y: 5 } });
  await expect.poll(() => questions.length).toBe(1);
  await expect(dialog).toBeVisible();
  await dialog.getByRole('button', { name: 'Undo' }).click();
  await expect(page.locator('.designer-line')).toHaveCount(0);
  await expect(dialog.getByRole('button', { name: 'Undo' })).toBeDisabled();
  await page.locator('.dialog-overlay').click({ position: { x: 5, y: 5 } });
  await expect(dialog).toHaveCount(0);
});

test('desktop: the Block Studio keeps a drawing across tabs and saves a tile', async ({ page }) => {
  await installFakeHost(page, {});
  await page.goto('/');
  await page.getByRole('button', { name: 'Block Studio' }).click();
  const studio = page.getByRole('dialog', { name: 'Block Studio' });
  await expect(studio.getByRole('tab', { name: 'Design' })).toHaveAttribute('aria-selected', 'true');
  // Every tab has its tool; the photo tabs carry the pattern tracer (its own journeys try them).
  for (const ready of ['Builder', 'Color Workshop', 'Block Match', 'Block Trace', 'Print Templates']) {
    await expect(studio.getByRole('tab', { name: ready })).toBeEnabled();
  }
  await studio.getByTitle('Add 4-Patch lines as a starting point').click();
  await expect(studio.locator('.designer-line')).toHaveCount(2);
  await studio.getByRole('tab', { name: 'Tiling' }).click();
  await studio.getByRole('combobox').selectOption('hex');
  await studio.getByRole('button', { name: 'Generate Preview' }).click();
  await expect(studio.locator('.studio-tiling-info')).toHaveText('Hexagon — 1 piece + background');
  await studio.getByRole('tab', { name: 'Design' }).click();
  await expect(studio.locator('.designer-line')).toHaveCount(2);
  await studio.getByRole('tab', { name: 'Tiling' }).click();
  await expect(studio.locator('.studio-tiling-info')).toHaveText('Hexagon — 1 piece + background');
  await studio.getByRole('button', { name: 'Brick', exact: true }).click();
  await studio.getByRole('button', { name: 'Generate Preview' }).click();
  await studio.getByRole('button', { name: 'Save to Block Library' }).click();
  await expect(studio).toHaveCount(0);
  await expect
    .poll(async () => {
      const wall = JSON.parse((await readLocalStorage(page))['tessaline-wall-local'] ?? '{}');
      return wall.customTemplates?.map((t: { id: string }) => t.id.replace(/\d+$/, ''));
    })
    .toEqual(['tiling-brick-']);
  // A click inside the window never closes it; one on the backdrop does, asking first while a
  // drawing would be lost.
  await page.getByRole('button', { name: 'Block Studio' }).click();
  await studio.locator('.block-studio-content').click({ position: { x: 5, y: 5 } });
  await expect(studio).toBeVisible();
  await studio.getByTitle('Add 4-Patch lines as a starting point').click();
  const questions: string[] = [];
  page.on('dialog', (d) => {
    questions.push(d.message());
    void (questions.length === 1 ? d.dismiss() : d.accept());
  });
  await page.locator('.block-studio-overlay').click({ position: { x: 3, y: 3 } });
  await expect.poll(() => questions.length).toBe(1);
  await expect(studio).toBeVisible();
  await studio.getByRole('button', { name: 'Close' }).click();
  await expect(studio).toHaveCount(0);
  expect(questions).toHaveLength(2);
});

test('every tiling generates its shape; with SHOTS=1 they are laid out on one sheet', async ({ page }) => {
  test.setTimeout(120_000);
  await page.goto('/');
  await page.getByRole('button', { name: 'Block Studio' }).click();
  const studio = page.getByRole('dialog', { name: 'Block Studio' });
  await studio.getByRole('tab', { name: 'Tiling' }).click();
  const popular = await studio.locator('.studio-pattern-buttons button').allTextContents();
  const classic = (await studio.locator('.studio-tiling select option:not([disabled])').allTextContents()).map((t) =>
    t.trim(),
  );
  expect(popular.length + classic.length).toBe(14);
  const pictures: { name: string; png: string }[] = [];
  for (const [kind, label] of [
    ...popular.map((l) => ['popular', l] as const),
    ...classic.map((l) => ['classic', l] as const),
  ]) {
    if (kind === 'popular') await studio.locator('.studio-pattern-buttons button', { hasText: label }).click();
    else await studio.locator('.studio-tiling select').selectOption({ label });
    await studio.getByRole('button', { name: 'Generate Preview' }).click();
    const preview = studio.locator('.studio-tiling-preview svg');
    await expect(preview.locator('path').first()).toBeVisible();
    const name = (await preview.getAttribute('aria-label')) ?? label;
    if (SHOTS) pictures.push({ name, png: (await preview.screenshot()).toString('base64') });
  }
  if (!SHOTS) return;
  const cells = pictures
    .map((p) => `<figure><img src="data:image/png;base64,${p.png}"><figcaption>${p.name}</figcaption></figure>`)
    .join('');
  await page.setContent(
    `<style>body{font:14px sans-serif;margin:16px;display:grid;grid-template-columns:repeat(5,260px);gap:12px}
     figure{margin:0;text-align:center}img{width:250px;height:250px}</style>${cells}`,
  );
  await page.screenshot({ path: `${SHOTS}tiles-sheet.png`, fullPage: true });
});
