// Records of other users as old or hostile clients left them in the database (written past the
// rules, as the emulator's owner): a gallery card with a 30,000-character tag and author, a guest
// and a pointer with 200,000-character names, each drawn inside its box; and a share of absurd
// numbers, refused with its reason on screen while the signed-in user's stored design stays as it was.
import type { Locator, Page } from '@playwright/test';
import { expect, test } from './fixtures/cloud';
import { openFile, person, stackPage } from './fixtures/cloud-steps';
import { seedDoc } from './fixtures/seed';
import { yardageWall } from './fixtures/sewing-fixtures';

const SHOTS = process.env.SHOT_DIR;
const shot = async (page: Page, name: string) => {
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/${name}.png` });
};

/** The box of `inner` lies within the box of `outer` (a pixel of rounding allowed). */
async function expectInside(inner: Locator, outer: Locator) {
  const [a, b] = [await inner.boundingBox(), await outer.boundingBox()];
  if (!a || !b) throw new Error('an element is not drawn');
  expect(a.x).toBeGreaterThanOrEqual(b.x - 1);
  expect(a.y).toBeGreaterThanOrEqual(b.y - 1);
  expect(a.x + a.width).toBeLessThanOrEqual(b.x + b.width + 1);
  expect(a.y + a.height).toBeLessThanOrEqual(b.y + b.height + 1);
}

const word = (n: number, c: string) => c.repeat(n);

test('a gallery card with a 30,000-character tag and author stays inside its card and the dialog', async ({
  browser,
  cloud,
}) => {
  test.slow();
  const tag = `hostile${Date.now().toString(36)}`;
  await seedDoc(cloud.firestore, `communityBlocks/${tag}`, {
    template: {
      id: 'custom-h',
      name: word(5_000, 'N'),
      category: '4-patch',
      gridSize: 2,
      defaultSizeInches: 12,
      viewBox: '0 0 100 100',
      regions: [{ id: 'a', name: 'A', path: 'M0 0H100V100Z' }],
    },
    authorUid: 'someone',
    authorName: word(30_000, 'A'),
    description: word(30_000, 'D'),
    tags: [word(30_000, 'w'), tag, ...Array.from({ length: 30 }, (_, i) => `${word(45, 'x')}${i}`)],
    publishedAt: 1,
    likes: 0,
  });
  const page = await stackPage(browser);
  await page.goto('/');
  await page.getByRole('button', { name: 'Community' }).click();
  const panel = page.getByRole('dialog', { name: 'Community' });
  await panel.getByPlaceholder('Search blocks by tag...').fill(tag);
  await panel.getByPlaceholder('Search blocks by tag...').press('Enter');
  const card = panel.locator('.community-pattern-card');
  await expect(card).toHaveCount(1, { timeout: 15_000 });
  const chips = card.locator('.community-tag');
  await expect(chips).toHaveCount(20);
  await expect(chips.first()).toHaveAttribute('title', word(50, 'w'));
  await expect(card.locator('.community-card-author')).toHaveText(`by ${word(100, 'A')}`);
  await shot(page, 'hostile-community-card');

  const modal = page.locator('.community-modal');
  await expectInside(modal, page.locator('body'));
  await expectInside(card, panel.locator('.community-content-grid'));
  for (const part of ['.community-card-title', '.community-card-author', '.community-card-desc']) {
    await expectInside(card.locator(part), card);
  }
  // Every chip, measured in one pass against the card.
  const outside = await card.evaluate((el) => {
    const c = el.getBoundingClientRect();
    return [...el.querySelectorAll('.community-tag')]
      .map((t) => t.getBoundingClientRect())
      .filter((r) => r.left < c.left - 1 || r.right > c.right + 1 || r.top < c.top - 1 || r.bottom > c.bottom + 1)
      .length;
  });
  expect(outside).toBe(0);
  // Nothing in the dialog scrolls sideways.
  expect(await modal.evaluate((el) => el.scrollWidth <= el.clientWidth)).toBe(true);
});

test('a 200,000-character guest name and pointer label stay inside the bar and the label', async ({
  browser,
  cloud,
}) => {
  test.slow();
  const ann = await person(browser, 'Ann', true);
  await ann.page.getByRole('button', { name: 'Collaborate' }).click();
  const start = ann.page.getByRole('dialog', { name: 'Start Collaboration' });
  await start.getByRole('button', { name: 'Create Share Link' }).click();
  const link = await start.getByRole('textbox').inputValue({ timeout: 20_000 });
  const collabId = new URL(link).searchParams.get('collab') ?? '';
  await start.getByRole('button', { name: 'Close' }).click();

  const name = word(200_000, 'G');
  await seedDoc(cloud.firestore, `collabs/${collabId}`, { collaboratorId: 'hostile', collaboratorName: name }, true);
  await seedDoc(cloud.firestore, `collabs/${collabId}/cursors/collaborator`, {
    userId: 'hostile',
    displayName: name,
    color: '#4a90d9',
    row: 1,
    col: 3,
    lastSeen: Date.now(),
  });
  const bar = ann.page.locator('.collab-bar');
  const text = bar.locator('.collab-bar-text');
  await expect(text).toHaveText(`Collaborating with ${word(100, 'G')}`, { timeout: 15_000 });
  const label = ann.page.locator('.collab-cursor-label');
  await expect(label).toHaveText(word(100, 'G'), { timeout: 15_000 });
  await shot(ann.page, 'hostile-collab');

  await expectInside(bar, ann.page.locator('body'));
  await expectInside(text, bar);
  for (const button of ['Copy Link', 'End Session']) await expectInside(bar.getByRole('button', { name: button }), bar);
  expect((await label.boundingBox())?.width ?? 1e9).toBeLessThanOrEqual(160);
  expect(await ann.page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth)).toBe(true);
  // On a phone's width the 100 characters left are still one word wider than the bar.
  await ann.page.setViewportSize({ width: 480, height: 900 });
  await ann.page.getByRole('button', { name: 'Hide Panel' }).dispatchEvent('click');
  await expectInside(text, bar);
  await expectInside(bar, ann.page.locator('body'));
  await shot(ann.page, 'hostile-collab-480');
  await bar.getByRole('button', { name: 'End Session' }).dispatchEvent('click');
  await expect(bar).toHaveCount(0);
});

const storedWall = (page: Page) =>
  page.evaluate(() => {
    const key = Object.keys(localStorage).find((k) => k.startsWith('tessaline-wall-'));
    return key ? { key, value: localStorage.getItem(key) } : null;
  });

test('a share of absurd numbers is refused with its reason; the stored design stays as it was', async ({
  browser,
  cloud,
}) => {
  test.slow();
  const shareId = crypto.randomUUID();
  await seedDoc(cloud.firestore, `shares/${shareId}`, {
    authorUid: 'someone',
    authorName: 'Eve',
    title: 'Endless',
    wall: {
      ...yardageWall,
      blockSizeInches: 1e300,
      sashing: { enabled: true, widthInches: 1e300, fabricId: null, cornerFabricId: null },
      border: { enabled: true, widthInches: -1e300, fabricId: null },
    },
    fabrics: [],
    createdAt: Date.now(),
  });

  const ann = await person(browser, 'Ann', true);
  await openFile(
    ann.page,
    JSON.stringify({
      version: 1,
      wall: { ...yardageWall, rows: 3 },
      fabrics: [{ id: 'navy', name: 'Navy' }],
      savedAt: 1,
    }),
  );
  await expect.poll(async () => JSON.parse((await storedWall(ann.page))?.value ?? '{}').rows).toBe(3);
  const before = await storedWall(ann.page);

  await ann.page.goto(`/?share=${shareId}`);
  const refusal = ann.page.locator('.shared-banner-refused');
  await expect(refusal).toHaveText(
    'This shared design could not be opened: its design is damaged (wall.blockSizeInches must be a number from 2 to 16). Your own design is unchanged.Dismiss',
    { timeout: 20_000 },
  );
  await expect(refusal).toHaveAttribute('role', 'alert');
  await expect(ann.page.getByText('Viewing shared design')).toHaveCount(0);
  await ann.page.getByRole('tab', { name: 'Design' }).click();
  await expect(ann.page.locator('.size-display')).toHaveText('3 × 2');
  await shot(ann.page, 'hostile-share');
  // Past the autosave delay, the stored design is what it was before the link was opened.
  await ann.page.waitForTimeout(1500);
  expect(await storedWall(ann.page)).toEqual(before);
  await refusal.getByRole('button', { name: 'Dismiss' }).click();
  await expect(refusal).toHaveCount(0);
});

test('a share with a 200,000-character fabric name and a reversed author: cut, cleaned, and the Cut List heading wraps', async ({
  browser,
  cloud,
}) => {
  test.slow();
  const shareId = crypto.randomUUID();
  await seedDoc(cloud.firestore, `shares/${shareId}`, {
    authorUid: 'someone',
    authorName: '\u202enimda\u0007',
    title: 'Porch\u0000\u2066',
    wall: yardageWall,
    fabrics: [
      { id: 'navy', name: word(200_000, 'N'), tags: [word(30_000, 't'), '\u202ered'], storageUrl: '' },
      { id: 'cream', name: 'Cream\u0085', storageUrl: '' },
    ],
    createdAt: Date.now(),
  });
  const page = await stackPage(browser);
  await page.goto(`/?share=${shareId}`);
  const banner = page.locator('.shared-banner');
  await expect(banner).toContainText('Viewing shared design: Porch by nimda', { timeout: 20_000 });
  await expect(banner.locator('bdi')).toHaveText(['Porch', 'nimda']);

  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Continue Without Saving' }).click();
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  await page.getByRole('button', { name: 'View Cut List →' }).click();
  const list = page.getByRole('dialog', { name: 'Cutting Instructions' });
  const heading = list.locator('.cutting-group h3');
  // Cream is the sashing's fabric, so its strips bring it a group of its own (its C1 control gone).
  await expect(heading).toHaveText([word(100, 'N'), 'Cream']);
  await shot(page, 'hostile-cut-list');
  await expectInside(heading.first(), list);
  await expectInside(list, page.locator('body'));
  expect(await list.evaluate((el) => el.scrollWidth <= el.clientWidth)).toBe(true);
});
