// Journey: two tabs of the desktop host (fake bridge) on the same design. Tab A adds two rows; tab
// B, still showing the old wall, adds a column. B says the design was changed elsewhere instead of
// writing over it, and keeping B's design as a project loses neither tab's change.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readDesignHead, readLocalStorage } from './fixtures/storage';

// ---- How the journey changes and reads the design through the page (follows the page's UI) ----
const ui = {
  open: (page: Page) => page.goto('/'),
  rowsPlus: (page: Page) => page.getByRole('button', { name: 'Rows +' }).click(),
  colsPlus: (page: Page) => page.getByRole('button', { name: 'Cols +' }).click(),
  wallSize: (page: Page) => page.locator('.size-display').first(),
  notice: (page: Page) => page.getByRole('alert'),
  keepMine: (page: Page) => page.getByRole('button', { name: 'Keep mine as a project' }).click(),
};

// ---- What the device must hold (follows the storage format, not the page) ----
interface Summary {
  name: string;
  rows: number;
  cols: number;
}
const deviceProjects = async (page: Page): Promise<Summary[]> =>
  JSON.parse((await readLocalStorage(page))['tessaline-projects-index'] ?? '[]');

test('two tabs changing the same design: the second is told, writes nothing over the first, and keeps its own as a project', async ({
  context,
}) => {
  test.setTimeout(90_000);
  const a = await context.newPage();
  const b = await context.newPage();
  for (const page of [a, b]) {
    await installFakeHost(page);
    await ui.open(page);
    await expect(ui.wallSize(page)).toHaveText('4 × 4');
  }
  // Both tabs opened the same design: neither is told anything yet.
  await a.waitForTimeout(1500);
  await expect(ui.notice(a)).toHaveCount(0);
  await expect(ui.notice(b)).toHaveCount(0);

  await ui.rowsPlus(a);
  await ui.rowsPlus(a);
  await expect(ui.wallSize(a)).toHaveText('6 × 4');
  await expect.poll(async () => (await readDesignHead(a))?.fields.rows).toBe(6);
  await ui.colsPlus(b);
  await expect(ui.wallSize(b)).toHaveText('4 × 5');
  await expect(ui.notice(b)).toContainText('This design was changed in another Tessaline window or tab');
  // B's change is not written over A's.
  await b.waitForTimeout(1500);
  expect((await readDesignHead(a))?.fields).toMatchObject({ rows: 6, cols: 4 });
  await expect(ui.notice(a)).toHaveCount(0);

  await ui.keepMine(b);
  await expect(ui.wallSize(b)).toHaveText('6 × 4');
  await expect(ui.notice(b)).toHaveCount(0);
  const kept = await deviceProjects(b);
  expect(kept).toHaveLength(1);
  expect(kept[0]).toMatchObject({ rows: 4, cols: 5 });
  expect(kept[0].name).toMatch(/^Kept from another window /);

  // Both tabs go on from the same design; a new start shows A's rows.
  await ui.colsPlus(b);
  await expect.poll(async () => (await readDesignHead(b))?.fields).toMatchObject({ rows: 6, cols: 5 });
  await expect(ui.notice(b)).toHaveCount(0);
  const next = await context.newPage();
  await installFakeHost(next);
  await ui.open(next);
  await expect(ui.wallSize(next)).toHaveText('6 × 5');
});
