// Closing the Block Studio while a tab holds work: for each tab that makes something by hand, the
// ×, a click beside the window and the designer's Cancel each ask first; declining keeps the work,
// accepting closes. A tab without work closes at once. Changing tabs keeps every tab's work, so it
// asks nothing. The shell's own Color Workshop window asks the same way.
import { test, expect, type Locator, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { blockPhoto, chooseFile, openCreateTool } from './fixtures/photo-fixtures';

const QUESTION = 'Close the Block Studio? Your drawing has not been saved.';

interface TabWork {
  tab: string;
  /** Makes one piece of work in the open tab. */
  make(studio: Locator, page: Page): Promise<void>;
  /** Passes while the work is still there. */
  kept(studio: Locator): Promise<void>;
}

const TABS: TabWork[] = [
  {
    tab: 'Design',
    make: (studio) => studio.getByTitle('Add 4-Patch lines as a starting point').click(),
    kept: (studio) => expect(studio.locator('.designer-line')).toHaveCount(2),
  },
  {
    tab: 'Builder',
    make: (studio) => studio.getByTitle('Half Square Triangle (corner)').click(),
    kept: (studio) => expect(studio.getByRole('img', { name: 'Composed Block Preview' })).toBeVisible(),
  },
  {
    tab: 'Color Workshop',
    make: async (studio) => {
      await studio.getByPlaceholder('Search blocks...').fill('Solid Square');
      await studio.getByRole('listbox', { name: 'Select Block' }).selectOption({ label: 'Solid Square (1 regions)' });
      await studio.getByTitle('BLU-16 — #114bbe').click();
      await studio.locator('.color-studio-svg').click();
    },
    kept: (studio) => expect(studio.getByText('1 / 1 regions colored')).toBeVisible(),
  },
  {
    tab: 'Block Trace',
    make: async (studio, page) => {
      await chooseFile(
        page,
        'Click to upload a block photo',
        'block.jpg',
        'image/jpeg',
        await blockPhoto(page, 600, 600),
      );
      const box = await studio.getByTestId('trace-board').boundingBox();
      if (!box) throw new Error('no board');
      await page.mouse.move(box.x + box.width * 0.5, box.y + 2);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width * 0.5, box.y + box.height - 2, { steps: 4 });
      await page.mouse.up();
    },
    kept: (studio) => expect(studio.getByText('1 lines', { exact: true })).toBeVisible(),
  },
];

type Way = 'the ×' | 'a click beside the window' | 'Cancel';

/** Closes the studio one of its three ways; Cancel is the designer's, so it is pressed on the Design tab. */
async function closeBy(page: Page, studio: Locator, way: Way) {
  if (way === 'the ×') await studio.locator('.block-studio-header .dialog-close').click();
  else if (way === 'a click beside the window') {
    await page.locator('.block-studio-overlay').click({ position: { x: 3, y: 3 } });
  } else {
    await studio.getByRole('tab', { name: 'Design' }).click();
    await studio.locator('.designer-actions').getByRole('button', { name: 'Cancel' }).click();
  }
}

async function openStudio(page: Page, tab: string): Promise<Locator> {
  await page.getByRole('button', { name: 'Block Studio' }).click();
  const studio = page.getByRole('dialog', { name: 'Block Studio' });
  await studio.getByRole('tab', { name: tab, exact: true }).click();
  return studio;
}

/** Answers each question with the next answer of the list, and keeps the questions. */
function answer(page: Page, answers: boolean[]): string[] {
  const questions: string[] = [];
  page.on('dialog', (d) => {
    questions.push(d.message());
    void (answers[questions.length - 1] ? d.accept() : d.dismiss());
  });
  return questions;
}

const WAYS: Way[] = ['the ×', 'a click beside the window', 'Cancel'];

for (const [i, work] of TABS.entries()) {
  test(`desktop: ${work.tab} with work asks on every way out; declining keeps it`, async ({ page }) => {
    test.slow();
    await installFakeHost(page, {});
    await page.goto('/');
    const questions = answer(page, [false, false, false, true]);
    const studio = await openStudio(page, work.tab);
    await work.make(studio, page);
    await work.kept(studio);
    for (const [n, way] of WAYS.entries()) {
      await closeBy(page, studio, way);
      await expect.poll(() => questions.length, { message: `${way} asks` }).toBe(n + 1);
      await expect(studio).toBeVisible();
      await studio.getByRole('tab', { name: work.tab, exact: true }).click();
      await work.kept(studio);
    }
    // Accepting closes: each tab tries a different way.
    await closeBy(page, studio, WAYS[i % WAYS.length]);
    await expect(studio).toHaveCount(0);
    expect(questions).toEqual([QUESTION, QUESTION, QUESTION, QUESTION]);
  });
}

test('desktop: a tab without work closes at once, every way', async ({ page }) => {
  test.slow();
  await installFakeHost(page, {});
  await page.goto('/');
  const questions = answer(page, []);
  for (const { tab } of TABS) {
    for (const way of WAYS) {
      const studio = await openStudio(page, tab);
      await closeBy(page, studio, way);
      await expect(studio, `${tab}, ${way}`).toHaveCount(0);
    }
  }
  expect(questions).toEqual([]);
});

test('desktop: changing tabs keeps the work of every tab and asks nothing', async ({ page }) => {
  test.slow();
  await installFakeHost(page, {});
  await page.goto('/');
  const questions = answer(page, []);
  const studio = await openStudio(page, TABS[0].tab);
  for (const work of TABS) {
    await studio.getByRole('tab', { name: work.tab, exact: true }).click();
    await work.make(studio, page);
  }
  // Every tab of the strip in turn, then back to each tab with work.
  for (const name of ['Design', 'Builder', 'Color Workshop', 'Block Match', 'Block Trace', 'Tiling', 'Print Templates'])
    await studio.getByRole('tab', { name, exact: true }).click();
  for (const work of TABS) {
    await studio.getByRole('tab', { name: work.tab, exact: true }).click();
    await work.kept(studio);
  }
  expect(questions).toEqual([]);
});

const WORKSHOP_QUESTION = 'Close the Color Workshop? Your coloring has not been saved.';

for (const host of ['desktop', 'browser'] as const) {
  test(`${host}: the Color Workshop window with painted regions asks on × and beside it; declining keeps them`, async ({
    page,
  }) => {
    if (host === 'desktop') await installFakeHost(page, {});
    await page.goto('/');
    const questions = answer(page, [false, false, true]);
    await openCreateTool(page, 'Color Workshop');
    const modal = page.getByRole('dialog', { name: 'Color Workshop' });
    // Without work it closes at once.
    await modal.locator('.dialog-close').click();
    await expect(modal).toHaveCount(0);
    expect(questions).toEqual([]);

    await openCreateTool(page, 'Color Workshop');
    const colours = TABS.find((t) => t.tab === 'Color Workshop');
    if (!colours) throw new Error('no workshop work');
    await colours.make(modal, page);
    await modal.locator('.dialog-close').click();
    await expect.poll(() => questions.length).toBe(1);
    await colours.kept(modal);
    await page
      .locator('.dialog-overlay')
      .last()
      .click({ position: { x: 3, y: 3 } });
    await expect.poll(() => questions.length).toBe(2);
    await colours.kept(modal);
    await modal.locator('.dialog-close').click();
    await expect(modal).toHaveCount(0);
    expect(questions).toEqual([WORKSHOP_QUESTION, WORKSHOP_QUESTION, WORKSHOP_QUESTION]);
  });
}
