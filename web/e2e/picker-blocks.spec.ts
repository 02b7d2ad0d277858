// The block picker as a quilter uses it: choose a block and drag it onto the wall or click a cell,
// browse the tabs and search, fill the wall, lay a checkerboard, keep a Wild Card, take a
// seasonal block, remove one of My Blocks, and undo.
import { expect, test, type Page } from '@playwright/test';
import { cell, choose, expectBlocks, openWall, placed, storedWall } from './fixtures/wall-helpers';

// Each journey takes many steps on a wall that autosaves after each; give a busy machine room.
test.describe.configure({ timeout: 60_000 });

const picker = (page: Page) => page.locator('.block-picker');
const card = (page: Page, id: string) => picker(page).locator(`.block-card:not([hidden])[data-template-id="${id}"]`);
const undo = (page: Page) => page.getByRole('button', { name: 'Undo', exact: true }).click();
const tab = (page: Page, label: string) => picker(page).locator('.category-tab', { hasText: label });

test('a block chosen in the picker is dragged onto the wall, then placed by clicks; undo takes each back', async ({
  page,
}) => {
  await openWall(page);
  await tab(page, '9-Patch').click();
  await expect(card(page, 'ohio-star')).toBeVisible();
  await card(page, 'ohio-star').dragTo(cell(page, 1, 2));
  await expectBlocks(page, ['1,2:ohio-star']);
  // Dragging chose it: the card is marked and the wall offers it for clicks.
  await expect(card(page, 'ohio-star')).toHaveClass(/selected/);
  await expect(page.locator('.hint-placement')).toContainText('Block selected');
  await cell(page, 3, 0).click();
  await expectBlocks(page, ['1,2:ohio-star', '3,0:ohio-star']);
  await card(page, 'ohio-star').click();
  await expect(page.locator('.hint-placement')).toHaveCount(0);
  await undo(page);
  await expectBlocks(page, ['1,2:ohio-star']);
  await undo(page);
  await expectBlocks(page, []);
});

test('tabs count the catalogue and My Blocks; a search lists every match and leaves the counts', async ({ page }) => {
  await openWall(page);
  const counts = picker(page).locator('.category-tab');
  // The journeys' design carries four templates of its own, all "foundation".
  await expect(counts).toHaveText(['All 84', '4-Patch 14', '9-Patch 40', '16-Patch 4', 'Strip 9', 'Foundation 17']);
  await expect(picker(page).locator('.my-blocks-section .block-card:not([hidden])')).toHaveCount(4);
  await expect(picker(page).locator('> .block-grid .block-card:not([hidden])')).toHaveCount(0);
  await expect(picker(page).locator('.expand-blocks-btn')).toHaveText('Show All 84 Blocks');
  await picker(page).locator('.expand-blocks-btn').click();
  await expect(picker(page).locator('> .block-grid .block-card:not([hidden])')).toHaveCount(80);
  await expect(picker(page).locator('.expand-blocks-btn')).toHaveText('Show Less');

  await tab(page, '16-Patch').click();
  await expect(picker(page).locator('> .block-grid .block-card:not([hidden])')).toHaveCount(4);
  await expect(picker(page).locator('.expand-blocks-btn')).toHaveCount(0);
  await expect(picker(page).locator('.my-blocks-section')).toHaveCount(0);

  await tab(page, 'All').click();
  await page.locator('.search-input').fill('star');
  const names = await picker(page).locator('> .block-grid .block-card:not([hidden]) .block-name').allTextContents();
  expect(names.length).toBeGreaterThan(10);
  expect(names.every((n) => n.toLowerCase().includes('star'))).toBe(true);
  await expect(picker(page).locator('.panel-header .count-badge')).toHaveText(String(names.length));
  await expect(picker(page).locator('.expand-blocks-btn')).toHaveCount(0);
  await expect(counts).toHaveText(['All 84', '4-Patch 14', '9-Patch 40', '16-Patch 4', 'Strip 9', 'Foundation 17']);
  await page.locator('.search-input').fill('no such block');
  await expect(picker(page).locator('.empty-hint')).toHaveText('No blocks match your search.');
  // Another tab of the panel empties the search.
  await page.locator('.search-toggle-btn', { hasText: 'Fabrics' }).click();
  await page.locator('.search-toggle-btn', { hasText: 'Blocks' }).click();
  await expect(page.locator('.search-input')).toHaveValue('');
});

test('Fill Entire Wall fills the empty cells only, a checkerboard lays two blocks, undo takes each back', async ({
  page,
}) => {
  await openWall(page, { wall: { rows: 2, cols: 3, blocks: [placed('keep', 'halves', 0, 1)] } });
  await choose(page, 'template', 'nine-patch');
  await picker(page).getByRole('button', { name: 'Fill Entire Wall' }).click();
  await expectBlocks(page, [
    '0,0:nine-patch',
    '0,1:halves',
    '0,2:nine-patch',
    '1,0:nine-patch',
    '1,1:nine-patch',
    '1,2:nine-patch',
  ]);
  await expect(page.locator('.hint-placement')).toHaveCount(0);
  await undo(page);
  await expectBlocks(page, ['0,1:halves']);

  await choose(page, 'template', 'nine-patch');
  await picker(page).getByRole('button', { name: 'Checkerboard: Set as Block A' }).click();
  await expect(picker(page).locator('.block-fill-actions button')).toHaveText(['Fill Entire Wall', 'Cancel']);
  await choose(page, 'template', 'ohio-star');
  await picker(page).getByRole('button', { name: 'Fill Checkerboard (A/B)' }).click();
  await expectBlocks(page, [
    '0,0:nine-patch',
    '0,1:ohio-star',
    '0,2:nine-patch',
    '1,0:ohio-star',
    '1,1:nine-patch',
    '1,2:ohio-star',
  ]);
  await undo(page);
  await expectBlocks(page, ['0,1:halves']);
});

test('Arrange turns every other block a quarter turn as one undo step', async ({ page }) => {
  await openWall(page, {
    wall: {
      rows: 1,
      cols: 3,
      blocks: [placed('a', 'halves', 0, 0), placed('b', 'halves', 0, 1), placed('c', 'halves', 0, 2)],
    },
  });
  await picker(page).getByRole('button', { name: 'Arrange Blocks' }).click();
  await picker(page).getByRole('button', { name: 'Quarter Turn' }).click();
  await expect.poll(async () => (await storedWall(page))?.blocks.map((b) => b.rotation)).toEqual([0, 90, 0]);
  await undo(page);
  await expect.poll(async () => (await storedWall(page))?.blocks.map((b) => b.rotation)).toEqual([0, 0, 0]);
});

test('a Wild Card is generated, kept into My Blocks, chosen and placed; it is stored with the design', async ({
  page,
}) => {
  await openWall(page);
  const wild = picker(page).locator('.wildcard-section');
  await expect(wild.locator('.wildcard-hint')).toHaveText('Generate a random geometric block to shake things up.');
  await wild.getByRole('button', { name: 'Generate' }).click();
  await wild.getByRole('button', { name: 'Regenerate' }).click();
  await expect(wild.locator('.wildcard-hint')).toHaveText(/^\d+ regions · (4|9|16)-patch$/);
  const name = (await wild.locator('.block-name').textContent()) ?? '';
  expect(name).toMatch(/^\w+ \w+$/);
  await wild.getByRole('button', { name: 'Keep This Block' }).click();
  await expect(wild.locator('.wildcard-card')).toHaveCount(0);
  const kept = picker(page).locator('.my-blocks-section .block-card:not([hidden])', { hasText: name });
  await expect(kept).toHaveClass(/selected/);
  await cell(page, 2, 2).click();
  const id = (await kept.getAttribute('data-template-id')) ?? '';
  expect(id).toMatch(/^wildcard-\d+$/);
  await expectBlocks(page, [`2,2:${id}`]);
  await expect.poll(async () => (await storedWall(page))?.customTemplates?.some((t) => t.id === id)).toBe(true);
});

test('a seasonal block joins My Blocks when it is first clicked', async ({ page }) => {
  await openWall(page);
  await picker(page).locator('.seasonal-toggle').click();
  await expect(picker(page).locator('.seasonal-month-label')).toHaveCount(12);
  await card(page, 'seasonal-pumpkin').click();
  await expect(picker(page).locator('.my-blocks-section .block-card[data-template-id="seasonal-pumpkin"]')).toHaveClass(
    /selected/,
  );
  await cell(page, 0, 0).click();
  await expectBlocks(page, ['0,0:seasonal-pumpkin']);
});

test.describe('removing one of My Blocks', () => {
  const blocks = [placed('h1', 'halves', 0, 0), placed('h2', 'halves', 2, 3), placed('o1', 'overlap', 1, 1)];

  test('answered no, nothing changes', async ({ page }) => {
    await openWall(page, { wall: { blocks } });
    page.once('dialog', (d) => d.dismiss());
    await card(page, 'halves').locator('.custom-block-btn-delete').click();
    await expect(card(page, 'halves')).toBeVisible();
    await expectBlocks(page, ['0,0:halves', '2,3:halves', '1,1:overlap']);
  });

  test('answered yes through the host, the block and every placed copy of it leave the design', async ({ page }) => {
    // The desktop host answers the question later, through a promise.
    await page.addInitScript(() => {
      const asked: string[] = [];
      (window as unknown as { __asked: string[] }).__asked = asked;
      window.confirm = ((q: string) => {
        asked.push(q);
        return new Promise((resolve) => setTimeout(() => resolve(true), 200));
      }) as unknown as typeof window.confirm;
    });
    await openWall(page, { wall: { blocks } });
    await card(page, 'halves').locator('.custom-block-btn-delete').click();
    expect(await page.evaluate(() => (window as unknown as { __asked: string[] }).__asked)).toEqual([
      'Delete "Halves"? This cannot be undone.',
    ]);
    await expect(card(page, 'halves')).toHaveCount(0);
    await expectBlocks(page, ['1,1:overlap']);
    const stored = await storedWall(page);
    expect(stored?.customTemplates?.map((t) => t.id)).toEqual(['overlap', 'corner-mark', 'wide']);
    // The emptied cells take blocks again.
    await card(page, 'overlap').click();
    await cell(page, 0, 0).click();
    await expectBlocks(page, ['0,0:overlap', '1,1:overlap']);
  });
});

for (const width of [1280, 900, 480, 390]) {
  test(`at ${width} px every control of the picker is at least 44 px each way`, async ({ page }) => {
    await page.setViewportSize({ width, height: 900 });
    await openWall(page);
    await picker(page).getByRole('button', { name: 'Arrange Blocks' }).click();
    await card(page, 'halves').click();
    await picker(page).locator('.seasonal-toggle').click();
    await picker(page).getByRole('button', { name: 'Generate' }).click();
    const small = await picker(page)
      .locator('button')
      .evaluateAll((buttons) =>
        buttons
          .map((b) => ({ text: b.textContent?.trim().slice(0, 30), box: b.getBoundingClientRect() }))
          .filter(({ box }) => box.width > 0 && (box.width < 44 || box.height < 44))
          .map(({ text, box }) => `${text}: ${Math.round(box.width)} x ${Math.round(box.height)}`),
      );
    expect(small).toEqual([]);
  });
}
