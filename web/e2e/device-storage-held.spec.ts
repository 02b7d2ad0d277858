// Journey: another window of the site holds the device's database open at an older version (it
// was open before this version of the page upgraded it). The page restarts: the stored design is
// shown at once, the user is told the images wait, a change made meanwhile is kept, and once the
// other window goes the images come and everything stored is whole.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readIdb, readLocalStorage } from './fixtures/storage';
import { fill, placed, seededWall } from './fixtures/wall-helpers';

// ---- How the journey changes and reads the design through the page (follows the page's UI) ----
const ui = {
  addRow: (page: Page) => page.getByRole('button', { name: 'Rows +' }).click(),
  wallSize: (page: Page) => page.locator('.size-display').first(),
  showFabrics: (page: Page) => page.getByRole('tab', { name: 'Fabrics', exact: true }).click(),
  swatchNames: (page: Page) => page.locator('.fabric-library > .fabric-grid .fabric-swatch .fabric-name'),
  swatchPictures: (page: Page) => page.locator('.fabric-library > .fabric-grid img.fabric-swatch-picture'),
  notice: (page: Page) => page.getByRole('alert'),
};

// ---- What the device holds (follows the storage format, not the page) ----
const RED =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGM4IScHAAK2AQU0pnWqAAAAAElFTkSuQmCC';
const BLUE =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGOQkzsBAAFiAQURG6MhAAAAAElFTkSuQmCC';
const storedWall = seededWall({
  customTemplates: undefined,
  blocks: [placed('block-1', 'solid-square', 0, 0, { fabricAssignments: [fill('fill', 'fabric-1')] })],
});
const storedFabrics = [
  { id: 'fabric-1', name: 'Cranberry' },
  { id: 'fabric-2', name: 'Ocean' },
];
const images = { 'fabric-1': RED, 'fabric-2': BLUE };

/**
 * The other window: it made "tessaline-db" at version 1 with the current design's images in it,
 * and keeps it open, so this page's upgrade to version 2 waits for it.
 */
async function holdDatabaseAtVersion1(holder: Page) {
  await holder.goto('/assets/');
  await holder.evaluate(
    (map) =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open('tessaline-db', 1);
        open.onupgradeneeded = () => {
          open.result.createObjectStore('fabric-images').put(map, 'current-local');
        };
        open.onsuccess = () => {
          (window as unknown as { __held__: IDBDatabase }).__held__ = open.result;
          resolve();
        };
        open.onerror = () => reject(open.error);
      }),
    images,
  );
  await holder.evaluate(
    ([wall, fabrics]) => {
      localStorage.setItem('tessaline-wall-local', wall);
      localStorage.setItem('tessaline-fabrics-local', fabrics);
    },
    [JSON.stringify(storedWall), JSON.stringify(storedFabrics)] as const,
  );
}

test('a restart while another window holds the database shows the stored design at once and loses nothing', async ({
  browser,
}) => {
  test.setTimeout(60_000);
  const context = await browser.newContext();
  const holder = await context.newPage();
  await holdDatabaseAtVersion1(holder);

  // A first start while the other window holds on: "Rows +" is stored, and the page is closed.
  const first = await context.newPage();
  await installFakeHost(first);
  await first.goto('/');
  // The stored wall is 4 x 4 like the default one: its fabric list tells that the load has landed.
  await ui.showFabrics(first);
  await expect(ui.swatchNames(first)).toHaveText(['Cranberry', 'Ocean'], { timeout: 5_000 });
  await expect(ui.wallSize(first)).toHaveText('4 × 4');
  await ui.addRow(first);
  await expect.poll(async () => JSON.parse((await readLocalStorage(first))['tessaline-wall-local']).rows).toBe(5);
  await first.close();

  const page = await context.newPage();
  await installFakeHost(page);
  await page.goto('/');
  // The stored wall and fabric list come from local storage, which nothing holds: well within the
  // 10 s the database is given before the page stops waiting for it.
  await expect(ui.wallSize(page)).toHaveText('5 × 4', { timeout: 5_000 });
  await ui.showFabrics(page);
  await expect(ui.swatchNames(page)).toHaveText(['Cranberry', 'Ocean']);
  await expect(ui.swatchPictures(page)).toHaveCount(0);
  await expect(ui.notice(page)).toHaveText(/Fabric images are waiting .* another Tessaline window is holding/);

  // A change while the images wait is kept, and so is the whole fabric list.
  await ui.addRow(page);
  await expect(ui.wallSize(page)).toHaveText('6 × 4');
  await expect.poll(async () => JSON.parse((await readLocalStorage(page))['tessaline-wall-local']).rows).toBe(6);
  await page.waitForTimeout(1_500);
  let stored = await readLocalStorage(page);
  expect(JSON.parse(stored['tessaline-fabrics-local'])).toEqual(storedFabrics);
  expect(JSON.parse(stored['tessaline-wall-local'])).toEqual({ ...storedWall, rows: 6 });

  // The other window goes: the images come, the notice goes, and what is stored is whole.
  await holder.close();
  await expect(ui.swatchPictures(page)).toHaveCount(2, { timeout: 15_000 });
  await expect(ui.notice(page)).toHaveCount(0);
  await expect(ui.wallSize(page)).toHaveText('6 × 4');
  await page.waitForTimeout(1_500);
  stored = await readLocalStorage(page);
  expect(JSON.parse(stored['tessaline-fabrics-local'])).toEqual(storedFabrics);
  expect(JSON.parse(stored['tessaline-wall-local'])).toEqual({ ...storedWall, rows: 6 });
  expect(await readIdb(page, 'fabric-images', 'current-local')).toEqual(images);
  await expect
    .poll(async () => Object.keys((await readIdb(page, 'global-fabrics', 'library')) ?? {}))
    .toEqual(['fabric-1', 'fabric-2']);

  // A restart now finds the design whole, images and all.
  await page.reload();
  await expect(ui.wallSize(page)).toHaveText('6 × 4');
  await ui.showFabrics(page);
  await expect(ui.swatchPictures(page)).toHaveCount(2);
  await context.close();
});
