// Selecting a placed block on the wall and working on it from the bar above the block picker.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readLocalStorage } from './fixtures/storage';

const block = (id: string, row: number, col: number, fabricIds: string[] = []) => ({
  id,
  templateId: 'hst-block',
  rotation: 0,
  row,
  col,
  fabricAssignments: fabricIds.map((fabricId, i) => ({
    regionId: ['triangle-a', 'triangle-b'][i],
    fabricId,
    rotation: 0,
    scale: 1,
  })),
});

const DESIGN = {
  rows: 2,
  cols: 3,
  blockSizeInches: 12,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  blocks: [block('block-1', 0, 0, ['fabric-1', 'fabric-2']), block('block-2', 0, 2), block('block-3', 1, 1)],
};
const FABRICS = [
  { id: 'fabric-1', name: 'Navy' },
  { id: 'fabric-2', name: 'Cream' },
];

async function storedWall(page: Page) {
  return JSON.parse((await readLocalStorage(page))['tessaline-wall-local'] ?? 'null');
}

async function openDesign(page: Page) {
  await page.goto('/');
  await page.evaluate(
    ([w, f]) => {
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
    },
    [JSON.stringify(DESIGN), JSON.stringify(FABRICS)] as const,
  );
  await installFakeHost(page);
  await page.reload();
  await expect(page.locator('.size-display')).toHaveText('2 × 3');
}

const cell = (page: Page, row: number, col: number) => page.locator(`.wall-cell[data-row="${row}"][data-col="${col}"]`);
const bar = (page: Page) => page.locator('.block-context-bar');
const act = (page: Page, name: string) => bar(page).getByRole('button', { name, exact: true }).click();

test('the bar appears for a selected block and turns, flips and resets it', async ({ page }) => {
  await openDesign(page);
  await expect(bar(page)).toHaveCount(0);
  await cell(page, 0, 0).locator('.quilt-block').click();
  await expect(bar(page).locator('.context-label')).toHaveText('Selected Block');
  await expect(bar(page).getByRole('button')).toHaveText([
    'Rotate',
    'Flip H',
    'Flip V',
    'Reset',
    'Duplicate',
    'Stamp to All',
    'Remove',
  ]);

  await act(page, 'Rotate');
  await act(page, 'Flip H');
  await act(page, 'Flip V');
  await expect
    .poll(async () => (await storedWall(page)).blocks[0])
    .toMatchObject({ rotation: 90, flipH: true, flipV: true });
  await act(page, 'Reset');
  await expect
    .poll(async () => (await storedWall(page)).blocks[0])
    .toMatchObject({ rotation: 0, flipH: false, flipV: false });

  // Undo reaches back through the bar's steps one at a time.
  await page.getByRole('button', { name: 'Undo', exact: true }).click();
  await expect
    .poll(async () => (await storedWall(page)).blocks[0])
    .toMatchObject({ rotation: 90, flipH: true, flipV: true });
});

test('duplicate fills the next empty cells in reading order, then nothing on a full wall', async ({ page }) => {
  await openDesign(page);
  await cell(page, 0, 0).locator('.quilt-block').click();
  await act(page, 'Duplicate');
  await expect
    .poll(async () => (await storedWall(page)).blocks.map((b: { row: number; col: number }) => `${b.row},${b.col}`))
    .toEqual(['0,0', '0,2', '1,1', '0,1']);
  await act(page, 'Duplicate');
  await act(page, 'Duplicate');
  await expect.poll(async () => (await storedWall(page)).blocks.length).toBe(6);
  const full = await storedWall(page);
  await act(page, 'Duplicate');
  await page.waitForTimeout(700);
  expect((await storedWall(page)).blocks).toEqual(full.blocks);
  const copy = full.blocks.find((b: { row: number; col: number }) => b.row === 1 && b.col === 0);
  expect(copy.fabricAssignments).toEqual(DESIGN.blocks[0].fabricAssignments);
  expect(copy.id).not.toBe('block-1');
});

test('stamp copies the fabrics to every block of the pattern; remove empties the cell and the bar goes', async ({
  page,
}) => {
  await openDesign(page);
  await cell(page, 0, 0).locator('.quilt-block').click();
  await act(page, 'Stamp to All');
  await expect
    .poll(async () =>
      (await storedWall(page)).blocks.map((b: { fabricAssignments: unknown[] }) => b.fabricAssignments.length),
    )
    .toEqual([2, 2, 2]);
  await act(page, 'Remove');
  await expect(bar(page)).toHaveCount(0);
  await expect
    .poll(async () => (await storedWall(page)).blocks.map((b: { id: string }) => b.id))
    .toEqual(['block-2', 'block-3']);
  await expect(cell(page, 0, 0).locator('.quilt-block')).toHaveCount(0);
});
