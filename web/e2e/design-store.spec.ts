// Journey: in the desktop host (fake bridge), a design changed on the page is kept on the device
// under the scope "local" and comes back after a reload.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readIdb, readLocalStorage, writeIdb } from './fixtures/storage';
import { scriptHost } from './fixtures/host-bridge';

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

/** A straight wall with every cell filled by a fabric-assigned square, and optionally an unplaced template. */
function filledWall(side: number, templatePathChars = 0) {
  const blocks = [];
  for (let row = 0; row < side; row++) {
    for (let col = 0; col < side; col++) {
      blocks.push({
        id: `block-${row * side + col + 1}`,
        templateId: 'solid-square',
        fabricAssignments: [{ regionId: 'fill', fabricId: 'fabric-1', rotation: 0, scale: 1 }],
        rotation: 0,
        row,
        col,
      });
    }
  }
  // Traced blocks as large as the tracer makes them (300 pieces, here of 100 points each, 1,200
  // characters), as many as it takes to reach the characters asked for.
  const piece = 'M 0 0 L 1 1 '.repeat(100);
  const count = Math.ceil(templatePathChars / (300 * piece.length));
  const customTemplates = Array.from({ length: count }, (_, t) => ({
    id: `traced-${t + 1}`,
    name: 'Traced',
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: Array.from({ length: 300 }, (_, r) => ({ id: `r${r + 1}`, name: `R${r + 1}`, path: piece })),
  }));
  return { ...seededWall, rows: side, cols: side, blockSizeInches: 2, blocks, customTemplates, futureField: undefined };
}

for (const [name, wall] of [
  ['a filled 200 x 200 wall', filledWall(200)],
  ['a filled 40 x 40 wall with large traced blocks', filledWall(40, 5_300_000)],
] as const) {
  test(`${name}, too long for one stored value, survives a reload whole`, async ({ page }) => {
    test.setTimeout(240_000);
    const file = JSON.stringify({
      version: 1,
      wall,
      fabrics: [{ ...seededFabrics[0], imageDataUrl: SWATCH }],
      savedAt: 1,
    });
    expect(JSON.stringify(wall).length).toBeGreaterThan(5_241_856);
    await installFakeHost(page, { 'plugin:dialog|open': '/home/quilter/big.tessaline' });
    await ui.open(page);
    await scriptHost(page, 'plugin:fs|read_text_file', file);
    await page.getByRole('tab', { name: 'Finish' }).click();
    await page.getByRole('button', { name: 'Open File' }).click();
    await page.getByRole('tab', { name: 'Design' }).click();
    const size = `${wall.rows} × ${wall.cols}`;
    await expect(ui.wallSize(page)).toHaveText(size, { timeout: 60_000 });
    await expect
      .poll(async () => (await readLocalStorage(page))['tessaline-wall-local']?.length ?? 0)
      .toBeGreaterThan(0);
    await expect
      .poll(async () => (await readLocalStorage(page))['tessaline-wall-local'])
      .toContain('tessalineWallBody');
    await page.reload();
    // Drawing 40,000 blocks takes the page a while.
    await expect(ui.wallSize(page)).toHaveText(size, { timeout: 60_000 });
    // The key and the body it names are read together, again if a save moved the body meanwhile.
    const body = await page.evaluate(async () => {
      const read = (key: string) =>
        new Promise<unknown>((resolve, reject) => {
          const open = indexedDB.open('tessaline-db', 2);
          open.onsuccess = () => {
            const get = open.result.transaction('fabric-images').objectStore('fabric-images').get(key);
            get.onsuccess = () => {
              open.result.close();
              resolve(get.result);
            };
            get.onerror = () => reject(get.error);
          };
          open.onerror = () => reject(open.error);
        });
      for (let tries = 0; tries < 40; tries++) {
        const key = JSON.parse(localStorage.getItem('tessaline-wall-local') ?? '{}').tessalineWallBody as string;
        const found = await read(key);
        if (typeof found === 'string') return found;
        await new Promise((resolve) => setTimeout(resolve, 250));
      }
      return 'null';
    });
    expect(JSON.parse(body)).toEqual(JSON.parse(JSON.stringify(wall)));
  });
}

test('an image host that never answers holds back no later save of the design', async ({ page }) => {
  await page.route('https://images.example/**', () => {
    // Never answered: the host hangs.
  });
  const file = JSON.stringify({
    version: 1,
    wall: { ...seededWall, futureField: undefined },
    fabrics: [{ ...seededFabrics[0], imageDataUrl: 'https://images.example/calico.png' }],
    savedAt: 1,
  });
  await installFakeHost(page, { 'plugin:dialog|open': '/home/quilter/calico.tessaline' });
  await ui.open(page);
  await scriptHost(page, 'plugin:fs|read_text_file', file);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Open File' }).click();
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(ui.wallSize(page)).toHaveText('5 × 6');
  await expect.poll(async () => (await storedWall(page))?.rows).toBe(5);
  await ui.addRow(page);
  await expect.poll(async () => (await storedWall(page))?.rows).toBe(6);
  await ui.addRow(page);
  await expect.poll(async () => (await storedWall(page))?.rows).toBe(7);
  expect(JSON.parse((await readLocalStorage(page))['tessaline-fabrics-local'])).toEqual(seededFabrics);
});
