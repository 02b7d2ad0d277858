// A quilter brings in fabric photos: three photos chosen through the file chooser arrive named and
// sorted by colour, one of them paints a region, and undo takes the paint back. A file that is not
// a picture is skipped with a notice naming it; the rest of the choice still arrives.
import { expect, type Page, test } from '@playwright/test';
import { cell, openWall, placed, storedWall } from './fixtures/wall-helpers';

interface Photo {
  name: string;
  /** Body of (x, y, w, h) => [r, g, b]. */
  pixel: string;
  width?: number;
  height?: number;
}

/** PNG files drawn in the page, as buffers for the file chooser. */
async function photoFiles(page: Page, photos: Photo[]) {
  const encoded = await page.evaluate((list) => {
    return list.map((p) => {
      const w = p.width ?? 50;
      const h = p.height ?? 50;
      const fn = new Function('x', 'y', 'w', 'h', p.pixel) as (...a: number[]) => number[];
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      const img = g.createImageData(w, h);
      for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) img.data.set([...fn(x, y, w, h), 255], (y * w + x) * 4);
      g.putImageData(img, 0, 0);
      return c.toDataURL('image/png').split(',')[1];
    });
  }, photos);
  return photos.map((p, i) => ({ name: p.name, mimeType: 'image/png', buffer: Buffer.from(encoded[i], 'base64') }));
}

// Photos are decoded and drawn for real; on a busy machine a journey takes longer than the default.
test.describe.configure({ timeout: 90_000 });

const THREE: Photo[] = [
  { name: 'kitchen-red.png', pixel: 'return [200, 40, 40]' },
  { name: 'denim.png', pixel: 'return [60, 90, 160]' },
  { name: 'halves.png', pixel: 'return x < w / 2 ? [255, 0, 0] : [0, 0, 255]' },
];

async function chooseFiles(page: Page, files: Awaited<ReturnType<typeof photoFiles>>) {
  await page.getByRole('button', { name: '+ Add Fabric' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: /From Files/ }).click();
  await (await chooser).setFiles(files);
}

const swatchNames = (page: Page) => page.locator('.fabric-library > .fabric-grid .fabric-name');

test('three photos arrive named and grouped, one paints a region, and undo takes the paint back', async ({ page }) => {
  await openWall(page, { wall: { blocks: [placed('b1', 'halves', 0, 0)] } });
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
  await chooseFiles(page, await photoFiles(page, THREE));

  await expect(swatchNames(page)).toHaveText([
    'Print 1',
    'Print 2',
    'Print 3',
    'Print 4',
    'Print 5',
    'Print 6',
    'Cranberry Cotton',
    'Ocean Kona',
    'Dusty Rose Floral',
  ]);
  const filters = page.locator('.color-filter-btn');
  expect(await filters.evaluateAll((els) => els.map((e) => e.getAttribute('title')))).toEqual([
    'All (9)',
    'Red (1)',
    'Blue (1)',
    'Pink (1)',
  ]);
  await page.getByTitle('Blue (1)').click();
  await expect(swatchNames(page)).toHaveText(['Ocean Kona']);
  await page.getByTitle('All (9)').click();

  await page.getByTitle('Cranberry Cotton — click to select, then click a block region to apply').click();
  await expect(page.locator('.fabric-swatch.selected .fabric-name')).toHaveText('Cranberry Cotton');
  const block = await cell(page, 0, 0).boundingBox();
  await cell(page, 0, 0).click({ position: { x: (block?.width ?? 0) * 0.25, y: (block?.height ?? 0) * 0.5 } }); // the left half
  // The fabric list reaches the device with the save that follows the last change, which may
  // still be on its way here: wait for it rather than read it once.
  let red: string | null = null;
  await expect
    .poll(async () => {
      red = await page.evaluate(() => {
        const list = JSON.parse(localStorage.getItem('tessaline-fabrics-local') ?? '[]') as {
          id: string;
          name: string;
        }[];
        return list.find((f) => f.name === 'Cranberry Cotton')?.id ?? null;
      });
      return red;
    })
    .not.toBeNull();
  await expect
    .poll(async () => (await storedWall(page))?.blocks[0].fabricAssignments.map((a) => [a.regionId, a.fabricId]))
    .toEqual([['left', red]]);

  await page.getByRole('button', { name: 'Undo' }).click();
  await expect.poll(async () => (await storedWall(page))?.blocks[0].fabricAssignments).toEqual([]);
  await expect(swatchNames(page)).toHaveCount(9);
});

test('a file that is not a picture is skipped with a notice naming it; the others arrive', async ({ page }) => {
  await openWall(page);
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
  const files = await photoFiles(page, THREE.slice(0, 2));
  await chooseFiles(page, [
    files[0],
    { name: 'IMG_0042.heic', mimeType: 'image/heic', buffer: Buffer.from('not really a heic photo') },
    files[1],
  ]);
  await expect(page.locator('.fabric-intake-notice')).toContainText('"IMG_0042.heic" could not be read as an image');
  await expect(swatchNames(page).filter({ hasText: /Cranberry Cotton|Ocean Kona/ })).toHaveCount(2);
  await expect(swatchNames(page)).toHaveCount(8);
  await expect(page.getByText('Mystery Fabric')).toHaveCount(0);
});

test('sewn-block photos fill the empty cells in reading order', async ({ page }) => {
  await openWall(page, { wall: { rows: 1, cols: 3, blocks: [placed('b1', 'halves', 0, 1)] } });
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
  const files = await photoFiles(page, THREE.slice(0, 2));
  await page.getByRole('button', { name: '+ Add Fabric' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: /Sewn Block Photo/ }).click();
  await (await chooser).setFiles(files);
  await expect
    .poll(async () => (await storedWall(page))?.blocks.map((b) => [b.row, b.col, b.fabricAssignments[0]?.regionId]))
    .toEqual([
      [0, 1, undefined],
      [0, 0, 'photo'],
      [0, 2, 'photo'],
    ]);
});
