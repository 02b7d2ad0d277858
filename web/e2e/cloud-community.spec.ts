// The community gallery tried by two users on the local cloud stack: one publishes a block from
// the block picker and from the panel, and the design; the other finds them by chip and typed
// tag, adds the block, uses the layout and sees no Remove on them; Load More continues a tag search.
import type { Browser, Page } from '@playwright/test';
import { expect, test } from './fixtures/cloud';
import { openFile, person, stackPage } from './fixtures/cloud-steps';
import { yardageWall } from './fixtures/sewing-fixtures';

const PROJECT = 'demo-tessaline';
const design = (rows: number) =>
  JSON.stringify({ version: 1, wall: { ...yardageWall, rows }, fabrics: [{ id: 'navy', name: 'Navy' }], savedAt: 1 });

async function openDesign(page: Page, content: string) {
  await openFile(page, content);
  await page.getByRole('tab', { name: 'Design' }).click();
}

const userPage = async (browser: Browser, _label: string, name: string) => (await person(browser, name, true)).page;

/** Writes a block record past the rules, as seed data. */
async function seedBlock(firestorePort: number, id: string, tag: string, publishedAt: number) {
  const s = (v: string) => ({ stringValue: v });
  const template = {
    mapValue: {
      fields: {
        id: s(`custom-${id}`),
        name: s(`Seed ${publishedAt}`),
        category: s('4-patch'),
        gridSize: { integerValue: '2' },
        defaultSizeInches: { integerValue: '12' },
        viewBox: s('0 0 100 100'),
        regions: {
          arrayValue: { values: [{ mapValue: { fields: { id: s('a'), name: s('A'), path: s('M0 0H100V100Z') } } }] },
        },
      },
    },
  };
  const fields = {
    template,
    authorUid: s('seed'),
    authorName: s('Seeder'),
    description: s(''),
    tags: { arrayValue: { values: [s(tag)] } },
    publishedAt: { integerValue: String(publishedAt) },
    likes: { integerValue: '0' },
  };
  await fetch(
    `http://127.0.0.1:${firestorePort}/v1/projects/${PROJECT}/databases/(default)/documents/communityBlocks/${id}`,
    {
      method: 'PATCH',
      headers: { Authorization: 'Bearer owner', 'content-type': 'application/json' },
      body: JSON.stringify({ fields }),
    },
  );
}

const panel = (page: Page) => page.getByRole('dialog', { name: 'Community' });

test('publish a block and a design; another user finds, adds and uses them', async ({ browser, cloud }) => {
  void cloud;
  test.slow();
  const tag = `t${Date.now().toString(36)}`;
  const ann = await userPage(browser, 'ann', 'Ann');
  await openDesign(ann, design(3));

  // From the block picker.
  await ann.locator('.block-card-custom').first().getByRole('button', { name: 'Share' }).click();
  const shareBlock = ann.getByRole('dialog', { name: 'Share Block to Community' });
  await expect(shareBlock).toContainText('4 regions');
  await shareBlock.getByPlaceholder('Tell others about this block...').fill('Four <b>squares</b>');
  await shareBlock.getByPlaceholder('e.g. star, modern, foundation').fill(` ${tag} , , Modern `);
  await shareBlock.getByRole('button', { name: 'Publish to Community' }).click();
  await expect(shareBlock).toHaveCount(0, { timeout: 15_000 });

  // The design, from the panel.
  await ann.getByRole('button', { name: 'Community' }).click();
  // A block chosen in the block form and left with Cancel must not be what the design form publishes.
  await panel(ann).getByRole('button', { name: 'Share Block' }).click();
  await panel(ann).locator('.community-publish-block-item').first().click();
  await panel(ann).getByRole('button', { name: 'Cancel' }).click();
  await panel(ann).getByRole('button', { name: 'Designs' }).click();
  await panel(ann).getByRole('button', { name: 'Share Design' }).click();
  await panel(ann).getByPlaceholder('Design name').fill('Barn');
  await panel(ann).getByPlaceholder('Tags (comma-separated: star, modern, beginner)').fill(tag);
  await panel(ann).getByRole('button', { name: 'Publish to Community' }).click();
  await expect(panel(ann).locator('.community-publish-form')).toHaveCount(0, { timeout: 15_000 });
  await panel(ann).getByRole('button', { name: 'My Shares' }).click();
  const own = panel(ann).locator('.community-pattern-card', { hasText: 'Barn' });
  await expect(own).toContainText('3×2 · 4 blocks · straight');
  await expect(own.getByRole('button', { name: 'Remove' })).toBeVisible();

  const bob = await userPage(browser, 'bob', 'Bob');
  await bob.getByRole('button', { name: 'Community' }).click();
  await panel(bob).getByRole('button', { name: 'Modern' }).click();
  const card = panel(bob).locator('.community-pattern-card', { hasText: 'by Ann' }).first();
  await expect(card).toContainText('Four squares');
  await expect(card.locator('.community-tag')).toHaveText([tag, 'modern']);
  await expect(card.getByRole('button', { name: 'Remove' })).toHaveCount(0);
  await card.getByRole('button', { name: 'Add to Library' }).click();
  await expect(card).toContainText('Add to your library?');
  await card.getByRole('button', { name: 'Yes' }).click();
  await expect(panel(bob)).toHaveCount(0);
  await expect(bob.locator('.block-card-custom', { hasText: 'Quad' })).toHaveCount(1);

  await bob.getByRole('button', { name: 'Community' }).click();
  await panel(bob).getByRole('button', { name: 'Designs' }).click();
  await panel(bob).getByPlaceholder('Search designs by tag...').fill(`  ${tag.toUpperCase()} `);
  await panel(bob).getByRole('button', { name: 'Search', exact: true }).click();
  const barn = panel(bob).locator('.community-pattern-card', { hasText: 'Barn' });
  await expect(barn).toHaveCount(1);
  await barn.getByRole('button', { name: 'Use Layout' }).click();
  await barn.getByRole('button', { name: 'Yes' }).click();
  await expect(panel(bob)).toHaveCount(0);
  await expect(bob.locator('.toolbar')).toContainText('3');

  // Ann removes her design.
  await own.getByRole('button', { name: 'Remove' }).click();
  await expect(own).toHaveCount(0);
});

test('Load More continues a tag search', async ({ browser, cloud }) => {
  const tag = `lm${Date.now().toString(36)}`;
  for (let i = 0; i < 21; i++) await seedBlock(cloud.firestore, `${tag}-${i}`, tag, 1000 + i);
  const page = await stackPage(browser);
  await page.goto('/');
  await page.getByRole('button', { name: 'Community' }).click();
  await panel(page).getByPlaceholder('Search blocks by tag...').fill(tag);
  await panel(page).getByPlaceholder('Search blocks by tag...').press('Enter');
  const cards = panel(page).locator('.community-pattern-card');
  await expect(cards).toHaveCount(20);
  await expect(cards.first()).toContainText('Seed 1020');
  await panel(page).getByRole('button', { name: 'Load More' }).click();
  await expect(cards).toHaveCount(21);
  await expect(cards.last()).toContainText('Seed 1000');
  await expect(panel(page).getByRole('button', { name: 'Load More' })).toHaveCount(0);
  // Signed out, sharing leads to the account panel.
  await panel(page).getByRole('button', { name: 'Share Block' }).click();
  await expect(page.getByRole('dialog').locator('h2')).toHaveText('Sign In');
});
