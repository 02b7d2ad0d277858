// The quilt coach tried as a quilter would, on a design of photo fabrics: the tips follow the
// rules, "Auto-fill empty regions" fills the wall and one Undo takes it back, a tip is dismissed,
// the panel is dragged by its header, and switching the coach off and on brings every tip back.
import { expect, type Page, test } from '@playwright/test';
import { COACH_BLOCKS, COACH_COLOURS, COACH_TIP_IDS, coachWall, solidPhotos } from './fixtures/coach-helpers';
import { openWall, storedWall } from './fixtures/wall-helpers';

test.describe.configure({ timeout: 60_000 });

const panel = (page: Page) => page.locator('.coach-tips');
const tipIds = (page: Page) =>
  panel(page)
    .locator('.coach-tip')
    .evaluateAll((rows) => rows.map((r) => r.getAttribute('data-tip-id')));
const filled = async (page: Page) =>
  ((await storedWall(page))?.blocks ?? []).reduce((n, b) => n + b.fabricAssignments.length, 0);

async function openCoachDesign(page: Page) {
  await page.goto('/favicon.ico');
  const images = await solidPhotos(page, COACH_COLOURS);
  await openWall(page, { wall: coachWall(), images });
}

test('tips follow the rules; auto-fill fills the wall and one Undo takes it back', async ({ page }) => {
  await openCoachDesign(page);
  await expect(panel(page)).toHaveCount(0);
  const coachButton = page.locator('.btn-coach');
  await coachButton.click();
  await expect(coachButton).toHaveText('Coach On');
  await expect.poll(() => tipIds(page)).toEqual(COACH_TIP_IDS);
  await expect(panel(page).locator('.coach-tip-message')).toHaveText([
    'No dark fabrics yet. A dark grounds the design and gives the eye a place to rest.',
    '1 neighboring block may blend together. Try placing a lighter or darker fabric between them for definition.',
    'Your palette is all warm tones. Even a small touch of cool (blue, green, purple) can add depth and interest.',
    '"Print 2" appears in 71% of filled regions. For more movement, try mixing in your other fabrics.',
    '5 regions still need fabric (42% of your quilt). The gray areas will show in the final design.',
    'Your fabrics are all in the same color family. A contrasting color adds visual interest — quilters call this a "zinger."',
  ]);
  await expect(panel(page).locator('.coach-tips-header button')).toHaveText('⭐ Ask AI Coach');

  await expect.poll(() => filled(page)).toBe(7);
  await panel(page).getByRole('button', { name: 'Auto-fill empty regions' }).click();
  await expect.poll(() => filled(page)).toBe(12);
  await expect(panel(page).locator('[data-tip-id="unfilled-regions"]')).toHaveCount(0);
  await page.locator('.btn-undo').click();
  await expect.poll(() => filled(page)).toBe(7);
  const blocks = (await storedWall(page))?.blocks ?? [];
  expect(blocks.map((b) => b.fabricAssignments)).toEqual(COACH_BLOCKS.map((b) => b.fabricAssignments));
  // Dismissed by id: the tip stays hidden while its rule applies again.
  await expect(panel(page).locator('[data-tip-id="unfilled-regions"]')).toHaveCount(0);
});

test('dismiss a tip, drag the panel, switch the coach off and on', async ({ page }) => {
  await openCoachDesign(page);
  await page.locator('.btn-coach').click();
  await expect.poll(() => tipIds(page)).toEqual(COACH_TIP_IDS);
  await panel(page).locator('[data-tip-id="value-no-darks"]').getByTitle('Dismiss this tip').click();
  await expect.poll(() => tipIds(page)).toEqual(COACH_TIP_IDS.slice(1));

  const before = await panel(page).boundingBox();
  const header = await panel(page).locator('.coach-tips-label').boundingBox();
  if (!before || !header) throw new Error('the coach panel is not shown');
  await page.mouse.move(header.x + 5, header.y + 5);
  await page.mouse.down();
  await page.mouse.move(header.x + 205, header.y + 125, { steps: 5 });
  await page.mouse.up();
  const after = await panel(page).boundingBox();
  expect(after?.x).toBeCloseTo(before.x + 200, 0);
  expect(after?.y).toBeCloseTo(before.y + 120, 0);
  // Moving the pointer after the release leaves the panel where it is.
  await page.mouse.move(10, 10);
  expect((await panel(page).boundingBox())?.x).toBeCloseTo(before.x + 200, 0);

  await page.locator('.btn-coach').click();
  await expect(panel(page)).toHaveCount(0);
  await page.locator('.btn-coach').click();
  await expect.poll(() => tipIds(page)).toEqual(COACH_TIP_IDS);
  expect((await panel(page).boundingBox())?.x).toBeCloseTo(before.x + 200, 0);
});

test('at 1280 x 900 in design mode the panel covers neither "Math Wizard", the Block Size select nor any control', async ({
  page,
}) => {
  await openCoachDesign(page);
  await page.locator('.btn-coach').click();
  await expect.poll(() => tipIds(page)).toEqual(COACH_TIP_IDS);
  // The panel has settled where its tips leave it.
  let last = '';
  await expect
    .poll(async () => {
      const now = JSON.stringify(await panel(page).boundingBox());
      const same = now === last;
      last = now;
      return same;
    })
    .toBe(true);
  const covered = await panel(page).evaluate((p) => {
    const a = p.getBoundingClientRect();
    const hit = (b: DOMRect) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    return [...document.querySelectorAll<HTMLElement>('button, select, input, a[href], [role="tab"]')]
      .filter((el) => !p.contains(el) && !el.closest('.zoom-container') && el.getClientRects().length > 0)
      .filter((el) => hit(el.getBoundingClientRect()))
      .map((el) => el.getAttribute('aria-label') || el.title || el.textContent?.trim());
  });
  expect(covered).toEqual([]);
  // The two it used to cover, by name, are in sight and take a click.
  await page.getByRole('button', { name: 'Math Wizard' }).click({ trial: true });
  await page.getByLabel('Block Size').click({ trial: true });
  // Still near the place the stylesheet gives it, over the wall rather than across the page.
  const box = await panel(page).boundingBox();
  expect(box?.x).toBe(296);
  expect(box?.y).toBeLessThan(400);
  await page.screenshot({ path: 'test-results/coach-first-place.png' });
});
