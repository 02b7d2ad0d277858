// Resizing the grid, choosing the layout, and undoing and redoing those changes.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readLocalStorage } from './fixtures/storage';

const size = (page: Page) => page.locator('.size-display');
const press = (page: Page, name: string) => page.getByRole('button', { name, exact: true }).click();

test('rows and columns grow and shrink, never below one', async ({ page }) => {
  await page.goto('/');
  await expect(size(page)).toHaveText('4 × 4');
  await expect(size(page)).toHaveAttribute('title', '4 rows by 4 columns');
  await press(page, 'Rows +');
  await press(page, 'Cols -');
  await expect(size(page)).toHaveText('5 × 3');
  for (let i = 0; i < 6; i++) await press(page, 'Rows -');
  for (let i = 0; i < 4; i++) await press(page, 'Cols -');
  await expect(size(page)).toHaveText('1 × 1');
});

test('undo and redo walk back and forth through grid and layout changes', async ({ page }) => {
  await page.goto('/');
  const undo = page.getByRole('button', { name: 'Undo', exact: true });
  const redo = page.getByRole('button', { name: 'Redo', exact: true });
  await expect(undo).toBeDisabled();
  await expect(redo).toBeDisabled();

  await press(page, 'Rows +');
  await page.getByLabel('Layout').selectOption('brick');
  await expect(size(page)).toHaveText('5 × 4');
  await expect(undo).toBeEnabled();

  await undo.click();
  await expect(page.getByLabel('Layout')).toHaveValue('straight');
  await undo.click();
  await expect(size(page)).toHaveText('4 × 4');
  await expect(undo).toBeDisabled();

  await redo.click();
  await expect(size(page)).toHaveText('5 × 4');
  await redo.click();
  await expect(page.getByLabel('Layout')).toHaveValue('brick');
  await expect(redo).toBeDisabled();

  await undo.click();
  await press(page, 'Cols +');
  await expect(redo).toBeDisabled();
});

test('choosing the layout already set records nothing', async ({ page }) => {
  await page.goto('/');
  const layout = page.getByLabel('Layout');
  await expect(layout.locator('option')).toHaveText(['Straight Set', 'On Point', 'Brick / Offset']);
  await layout.selectOption('straight');
  await expect(page.getByRole('button', { name: 'Undo', exact: true })).toBeDisabled();
  await layout.selectOption('on-point');
  await expect(layout).toHaveValue('on-point');
  await expect(page.getByRole('button', { name: 'Undo', exact: true })).toBeEnabled();
});

test('New on a wall with blocks starts a fresh 4 by 4 wall at once, keeping custom blocks and fabrics', async ({
  page,
}) => {
  const mine = {
    id: 'custom-1',
    name: 'My Square',
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [{ id: 'r1', name: 'Square', path: 'M 0 0 H 300 V 300 H 0 Z' }],
  };
  const design = {
    rows: 3,
    cols: 5,
    blockSizeInches: 8,
    layout: 'brick',
    settingTriangles: [],
    settingFabricId: null,
    customTemplates: [mine],
    blocks: [{ id: 'block-1', templateId: 'custom-1', rotation: 0, row: 0, col: 0, fabricAssignments: [] }],
  };
  const fabrics = [{ id: 'fabric-1', name: 'Navy' }];
  await page.goto('/');
  await page.evaluate(
    ([w, f]) => {
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
    },
    [JSON.stringify(design), JSON.stringify(fabrics)] as const,
  );
  await installFakeHost(page);
  await page.reload();
  await expect(size(page)).toHaveText('3 × 5');
  await expect(page.locator('.quilt-block')).toHaveCount(1);
  await press(page, 'Rows +');
  // No question is asked: a dialog would fail the test.
  page.on('dialog', (d) => {
    throw new Error(`asked: ${d.message()}`);
  });
  await press(page, 'New');
  await expect(size(page)).toHaveText('4 × 4');
  await expect(page.getByLabel('Block Size')).toHaveValue('12');
  await expect(page.getByLabel('Layout')).toHaveValue('straight');
  await expect(page.locator('.quilt-block')).toHaveCount(0);
  await expect(page.getByRole('button', { name: 'Undo', exact: true })).toBeDisabled();
  await expect.poll(async () => JSON.parse((await readLocalStorage(page))['tessaline-wall-local']).blocks).toEqual([]);
  const stored = await readLocalStorage(page);
  expect(JSON.parse(stored['tessaline-wall-local']).customTemplates).toEqual([mine]);
  expect(JSON.parse(stored['tessaline-fabrics-local']).map((f: { id: string }) => f.id)).toEqual(['fabric-1']);
});

test('Ctrl+Z and Ctrl+Y undo and redo, except while typing in the search box', async ({ page }) => {
  await page.goto('/');
  await press(page, 'Rows +');
  await page.locator('.search-input').focus();
  await page.keyboard.press('Control+z');
  await expect(size(page)).toHaveText('5 × 4');
  await page.locator('.size-display').click();
  await page.keyboard.press('Control+z');
  await expect(size(page)).toHaveText('4 × 4');
  await page.keyboard.press('Control+Shift+Z');
  await expect(size(page)).toHaveText('5 × 4');
  await page.keyboard.press('Control+z');
  await page.keyboard.press('Control+y');
  await expect(size(page)).toHaveText('5 × 4');
});
