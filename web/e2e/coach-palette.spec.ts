// The colour palette explorer tried as a quilter would: From Fabric on a red fabric with a grey
// one in the design (the grey never matches a colour), From Photo with a 4000 x 3000 phone
// photo, and each tab keeping its results. With SHOTS=1 the window is kept at 1280 and 480 px.
import { fileURLToPath } from 'node:url';
import { expect, type Page, test } from '@playwright/test';
import { phonePhoto, solidPhotos } from './fixtures/coach-helpers';
import { openWall } from './fixtures/wall-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

test.describe.configure({ timeout: 90_000 });

const PALETTE_COLOURS = {
  'fab-0': '#c0392b', // red
  'fab-1': '#1f618d', // blue
  'fab-2': '#808080', // grey: hue 0 like the red, but no colour
  'fab-3': '#e74c3c', // a lighter red
  'fab-4': '#2e86c1', // a lighter blue
  'fab-5': '#1e8449', // green
};

const modal = (page: Page) => page.locator('.color-palette-modal');

async function openPalette(page: Page) {
  await page.goto('/favicon.ico');
  await openWall(page, { images: await solidPhotos(page, PALETTE_COLOURS) });
  await page.getByRole('tab', { name: 'Finish' }).click();
  const tool = page.getByRole('button', { name: /Color Palette/ });
  await expect(tool).toBeEnabled();
  await tool.click();
  await expect(modal(page).locator('h2')).toHaveText('Color Palette Explorer');
}

const groupTexts = (page: Page) =>
  modal(page)
    .locator('.palette-match-group')
    .evaluateAll((groups) =>
      groups.map((g) => [
        g.querySelector('strong')?.textContent,
        g.querySelector('.palette-match-count')?.textContent,
        [...g.querySelectorAll('.palette-match-tile')].map((t) => t.getAttribute('title')),
      ]),
    );

for (const width of [1280, 480]) {
  test(`From Fabric and From Photo, each tab keeping its results, at ${width} px`, async ({ page }) => {
    // At narrow widths the side drawer covers the mode tabs; the window opens above it either way.
    await openPalette(page);
    await page.setViewportSize({ width, height: 900 });
    await expect(modal(page).locator('.palette-fabric-tile')).toHaveCount(6);
    await expect(modal(page)).toContainText('Select a fabric above to see matches.');

    await modal(page).locator('.palette-fabric-tile[title="Print 1"]').click();
    await expect(modal(page).locator('.palette-fabric-tile.selected')).toHaveAttribute('title', 'Print 1');
    await expect(modal(page).locator('.palette-swatch-label')).toHaveText([
      'Selected',
      'Complementary',
      'Analogous -',
      'Analogous +',
      'Triadic -',
      'Triadic +',
    ]);
    await expect(modal(page).locator('.palette-swatch-hex').first()).toHaveText('#c0392b');
    await expect(modal(page).locator('.palette-match-group')).toHaveCount(5);
    await expect(modal(page).getByText('Analyzing colors...')).toHaveCount(0);
    const groups = await groupTexts(page);
    // The grey fabric ("Print 3") never matches, though its hue reads 0 like the red's.
    expect(groups.flatMap((g) => g[2])).not.toContain('Print 3');
    expect(groups.map((g) => g[1])).toEqual(
      groups.map((g) => {
        const n = (g[2] as string[]).length;
        return n === 0 ? 'No matches' : `${n} match${n > 1 ? 'es' : ''}`;
      }),
    );
    if (process.env.SHOTS) await page.screenshot({ path: `${OUT}coach-palette-fabric-${width}.png` });

    await modal(page).getByRole('button', { name: 'From Photo' }).click();
    await expect(modal(page)).toContainText('Select a fabric above to see matches.');
    const photo = await phonePhoto(page);
    await modal(page)
      .locator('input[type="file"]')
      .setInputFiles({ name: 'garden.jpg', mimeType: 'image/jpeg', buffer: photo });
    await expect(modal(page).getByRole('heading', { name: 'Extracted palette' })).toBeVisible({ timeout: 15_000 });
    await expect(modal(page).locator('.palette-swatch-label')).toHaveText([
      'Color 1',
      'Color 2',
      'Color 3',
      'Color 4',
      'Color 5',
    ]);
    await expect(modal(page).locator('.palette-swatch-hex').first()).toHaveText(/^#1[ef]6[01]8[cd]$/);
    const photoGroups = await groupTexts(page);
    expect(photoGroups[0]).toEqual(['Color 1', '2 matches', ['Print 2', 'Print 5']]);
    expect(photoGroups.flatMap((g) => g[2])).not.toContain('Print 3');
    if (process.env.SHOTS) await page.screenshot({ path: `${OUT}coach-palette-photo-${width}.png` });

    await modal(page).getByRole('button', { name: 'From Fabric' }).click();
    await expect(modal(page).locator('.palette-fabric-tile.selected')).toHaveAttribute('title', 'Print 1');
    await expect(modal(page).locator('.palette-match-group')).toHaveCount(5);
    await modal(page).getByRole('button', { name: 'From Photo' }).click();
    await expect(modal(page).locator('.palette-swatch')).toHaveCount(5);

    await modal(page)
      .locator('input[type="file"]')
      .setInputFiles({
        name: 'notes.jpg',
        mimeType: 'image/jpeg',
        buffer: Buffer.from('not a picture'),
      });
    await expect(modal(page).getByRole('alert')).toHaveText('This photo could not be read. Try a JPEG or PNG picture.');
    await modal(page).getByRole('button', { name: 'Close' }).click();
    await expect(modal(page)).toHaveCount(0);
  });
}
