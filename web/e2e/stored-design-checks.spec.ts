// Journeys about stored designs the page must refuse or bound: a design that the views could not
// draw is a failed load, a wall grows no larger than a stored wall may be, and a stored record of
// the wrong kind is left alone until the user changes the design, then set aside where they are told.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readIdb, readLocalStorage, seedLocalStorage, writeIdb } from './fixtures/storage';
import { seededWall } from './fixtures/wall-helpers';
import type { Wall } from '../src/model/types';

const size = (page: Page) => page.locator('.size-display').first();

const WALL_KEY = 'tessaline-wall-local';
const FABRICS_KEY = 'tessaline-fabrics-local';
const AUTOSAVE_AND_MARGIN_MS = 1000;

const wallOf = (rows: number, patch: Partial<Wall> = {}) => seededWall({ rows, customTemplates: undefined, ...patch });

/** Opens the page in the desktop host with these entries already in local storage. */
async function openWithStored(page: Page, entries: Record<string, string>) {
  await seedLocalStorage(page, entries);
  await installFakeHost(page);
  await page.goto('/');
}

test('a stored design whose custom template holds a null region is refused and kept', async ({ page }) => {
  const warnings: string[] = [];
  page.on('console', (m) => {
    if (m.type() === 'warning') warnings.push(m.text());
  });
  // A wall the views could not draw: the placed block's template has a null region.
  const broken = wallOf(3, {
    customTemplates: [
      {
        id: 'custom-1',
        name: 'Mine',
        category: '4-patch',
        gridSize: 2,
        defaultSizeInches: 12,
        viewBox: '0 0 300 300',
        regions: [null as never],
      },
    ],
    blocks: [{ id: 'block-1', templateId: 'custom-1', fabricAssignments: [], rotation: 0, row: 0, col: 0 }],
  });
  const stored = {
    [WALL_KEY]: JSON.stringify(broken),
    [FABRICS_KEY]: JSON.stringify([{ id: 'fabric-9', name: 'Gingham' }]),
  };
  await openWithStored(page, stored);

  await expect(size(page)).toHaveText('4 × 4');
  await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
  // The page still shows the default wall: the refused design never reached the views.
  await expect(size(page)).toHaveText('4 × 4');
  expect(warnings.some((w) => w.startsWith('Load failed:'))).toBe(true);
  const after = await readLocalStorage(page);
  expect(after[WALL_KEY]).toBe(stored[WALL_KEY]);
  expect(after[FABRICS_KEY]).toBe(stored[FABRICS_KEY]);
});

test('Rows + stops at the largest wall, which is kept across a restart', async ({ page }) => {
  await openWithStored(page, { [WALL_KEY]: JSON.stringify(wallOf(199)), [FABRICS_KEY]: '[]' });
  await expect(size(page)).toHaveText('199 × 4');
  const rowsPlus = page.getByRole('button', { name: 'Rows +', exact: true });
  await expect(rowsPlus).toHaveAttribute('title', 'Add a row');
  await rowsPlus.click();
  await expect(size(page)).toHaveText('200 × 4');
  await expect(rowsPlus).toBeDisabled();
  await expect(rowsPlus).toHaveAttribute('title', 'The largest quilt is 200 × 200 blocks');
  await rowsPlus.click({ force: true });
  await expect(size(page)).toHaveText('200 × 4');
  await expect.poll(async () => JSON.parse((await readLocalStorage(page))[WALL_KEY]).rows).toBe(200);

  await page.reload();
  await expect(size(page)).toHaveText('200 × 4');
  await expect(rowsPlus).toBeDisabled();
  await expect(page.getByRole('button', { name: 'Cols +', exact: true })).toBeEnabled();
});

const SWATCH =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const WRONG_KINDS = [
  { name: 'an image map stored as a list', store: 'fabric-images', key: 'current-local', value: [SWATCH], map: null },
  {
    name: 'a fabric library stored as a text',
    store: 'global-fabrics',
    key: 'library',
    value: '{"fabric-9": "lost"}',
    map: { 'fabric-9': SWATCH },
  },
];

for (const bad of WRONG_KINDS) {
  test(`${bad.name} is left alone until the first change, then set aside where the user is told`, async ({ page }) => {
    await page.goto('/assets/');
    await page.evaluate(
      ([wall, fabrics]) => {
        localStorage.setItem('tessaline-wall-local', wall);
        localStorage.setItem('tessaline-fabrics-local', fabrics);
      },
      [JSON.stringify(wallOf(3)), JSON.stringify([{ id: 'fabric-9', name: 'Gingham' }])] as const,
    );
    if (bad.map) await writeIdb(page, 'fabric-images', 'current-local', bad.map);
    await writeIdb(page, bad.store, bad.key, bad.value);
    await installFakeHost(page);
    await page.goto('/');
    await expect(size(page)).toHaveText('3 × 4');
    const notice = page.getByRole('alert');
    await expect(notice).toHaveText(new RegExp(`${bad.store} "${bad.key}"\\) could not be read.*until you change`));
    await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
    expect(await readIdb(page, bad.store, bad.key)).toEqual(bad.value);

    await page.getByRole('button', { name: 'Rows +', exact: true }).click();
    await expect(notice).toHaveText(/set aside in this device’s database \(tessaline-db\)/);
    const aside = /as "([^"]+-unreadable-\d+)"/.exec((await notice.textContent()) ?? '')?.[1];
    expect(aside).toMatch(new RegExp(`^${bad.key}-unreadable-`));
    expect(await readIdb(page, bad.store, aside as string)).toEqual(bad.value);
    await expect.poll(() => readIdb(page, bad.store, bad.key)).not.toEqual(bad.value);
    // The key-value copy follows once the user rests.
    await expect.poll(async () => JSON.parse((await readLocalStorage(page))[WALL_KEY]).rows).toBe(4);
  });
}
