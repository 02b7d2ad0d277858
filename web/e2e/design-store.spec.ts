// Journey: in the desktop host (fake bridge), a design changed on the page is kept on the device
// under the scope "local" and comes back after a reload.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readIdb, readLocalStorage, writeIdb } from './fixtures/storage';

// ---- How the journey changes and reads the design through the page (follows the page's UI) ----
const ui = {
  open: (page: Page) => page.goto('/'),
  addRow: (page: Page) => page.getByRole('button', { name: 'Rows +' }).click(),
  wallSize: (page: Page) => page.locator('.size-display').first(),
};

// ---- What the device must hold (follows the storage format, not the page) ----
const SWATCH =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const seededWall = {
  rows: 5,
  cols: 6,
  blockSizeInches: 10,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  blocks: [
    {
      id: 'block-1',
      templateId: 'solid-square',
      rotation: 90,
      row: 0,
      col: 0,
      fabricAssignments: [{ regionId: 'fill', fabricId: 'fabric-1', rotation: 0, scale: 1 }],
    },
  ],
  futureField: { kept: true },
};
const seededFabrics = [{ id: 'fabric-1', name: 'Blue Calico', color: 'blue', tags: ['cotton'] }];

async function storedWall(page: Page) {
  const text = (await readLocalStorage(page))['tessaline-wall-local'];
  return text === undefined ? undefined : JSON.parse(text);
}

/** Seeds a design for scope "local" while the page runs as a signed-out browser (which touches nothing). */
async function seedLocalDesign(page: Page) {
  await ui.open(page);
  await page.evaluate(
    ([w, f]) => {
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
    },
    [JSON.stringify(seededWall), JSON.stringify(seededFabrics)],
  );
  await writeIdb(page, 'fabric-images', 'current-local', { 'fabric-1': SWATCH });
}

/** Opens the seeded design in the desktop host, adds a row and waits for the autosave to store it. */
async function openSeededInHostAndAddRow(page: Page) {
  await seedLocalDesign(page);
  await installFakeHost(page);
  await page.reload();
  await expect(ui.wallSize(page)).toHaveText('5 × 6');
  await ui.addRow(page);
  await expect.poll(async () => (await storedWall(page))?.rows).toBe(6);
}

test('a design changed on a fresh device survives a reload under the scope "local"', async ({ page }) => {
  await installFakeHost(page);
  await ui.open(page);
  await expect(ui.wallSize(page)).toHaveText('4 × 4');
  await ui.addRow(page);
  await expect.poll(async () => (await storedWall(page))?.rows).toBe(5);
  const stored = await readLocalStorage(page);
  expect(JSON.parse(stored['tessaline-fabrics-local'])).toEqual([]);
  expect(
    Object.keys(stored)
      .filter((k) => k.startsWith('tessaline-wall') || k.startsWith('tessaline-fabrics'))
      .sort(),
  ).toEqual(['tessaline-fabrics-local', 'tessaline-wall-local']);
  // The image map is written after the wall and fabric keys, so it may land a moment later.
  await expect.poll(() => readIdb(page, 'fabric-images', 'current-local')).toEqual({});
  await page.reload();
  await expect(ui.wallSize(page)).toHaveText('5 × 4');
});

test('a change made just before the page goes away is kept', async ({ page }) => {
  await openSeededInHostAndAddRow(page);
  await ui.addRow(page);
  await expect(ui.wallSize(page)).toHaveText('7 × 6');
  await page.reload();
  await expect(ui.wallSize(page)).toHaveText('7 × 6');
  expect(await storedWall(page)).toEqual({ ...seededWall, rows: 7 });
});

test('a stored design with a fabric loads, is changed, saved whole with its image, and reloads', async ({ page }) => {
  await openSeededInHostAndAddRow(page);
  expect(await storedWall(page)).toEqual({ ...seededWall, rows: 6 });
  expect(JSON.parse((await readLocalStorage(page))['tessaline-fabrics-local'])).toEqual(seededFabrics);
  expect(await readIdb(page, 'fabric-images', 'current-local')).toEqual({ 'fabric-1': SWATCH });
  await expect
    .poll(() => readIdb(page, 'global-fabrics', 'library'))
    .toEqual({
      'fabric-1': { meta: { id: 'fabric-1', name: 'Blue Calico', color: 'blue', tags: ['cotton'] }, image: SWATCH },
    });
  await page.reload();
  await expect(ui.wallSize(page)).toHaveText('6 × 6');
});

test('after another page saves the design, this page puts back an image that page dropped', async ({
  page,
  context,
}) => {
  await openSeededInHostAndAddRow(page);

  // A second page of the site saves a design without the fabric and its image.
  const other = await context.newPage();
  await other.goto('/');
  await writeIdb(other, 'fabric-images', 'current-local', {});
  await other.evaluate(() => localStorage.setItem('tessaline-fabrics-local', '[]'));

  await ui.addRow(page);
  await expect.poll(async () => (await storedWall(page))?.rows).toBe(7);
  await expect.poll(() => readIdb(page, 'fabric-images', 'current-local')).toEqual({ 'fabric-1': SWATCH });
  expect(JSON.parse((await readLocalStorage(page))['tessaline-fabrics-local'])).toEqual(seededFabrics);
});
