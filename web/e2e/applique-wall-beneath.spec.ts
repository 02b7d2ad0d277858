// In appliqué mode the wall under the pieces still answers the pointer: an on-point wall's setting
// area takes the chosen fabric, and the wheel scrolls a wall larger than its room; the pieces keep
// their own press, drag and selection.
import { expect, test, type Page } from '@playwright/test';
import { newPiece } from '../src/wall/applique/pieces';
import { APPLIQUE_SHAPES } from '../src/wall/applique/shapes';
import { bar, openApplique, overlay, piece } from './fixtures/applique-helpers';
import { boxOf, centreOf, storedWall } from './fixtures/wall-helpers';

const heart = APPLIQUE_SHAPES.find((s) => s.id === 'heart');
if (!heart) throw new Error('no heart shape');
/** A heart at 40 %, 40 %, 15 % by 15 %, without a fabric. */
const HEART = newPiece(heart, 'ap-1', null, []);

/** The class of the element the pointer meets at a point of the page. */
const hitAt = (page: Page, x: number, y: number) =>
  page.evaluate(([px, py]) => document.elementFromPoint(px, py)?.getAttribute('class') ?? '', [x, y] as const);

test('desktop: a setting triangle of an on-point wall takes the chosen fabric in appliqué mode', async ({ page }) => {
  await openApplique(page, [HEART], { layout: 'on-point' });
  await page.locator('.left-panel .fabric-swatch').nth(3).click();
  const corner = await boxOf(page.locator('.setting-corner').first());
  const at = { x: corner.x + 4, y: corner.y + 4 };
  expect(await hitAt(page, at.x, at.y)).toContain('setting-corner');
  await page.mouse.click(at.x, at.y);
  await expect.poll(async () => (await storedWall(page))?.settingFabricId).toBe('fab-3');
  await expect(page.locator('.setting-area')).toHaveAttribute('fill', /^url\(#setting-fabric-pattern-/);
  // The click changed nothing else: the heart keeps its place and stays unfilled.
  expect((await storedWall(page))?.applique).toEqual([HEART]);
});

test('desktop: over a wall larger than its room the wheel scrolls it; the heart still drags and selects', async ({
  page,
}) => {
  await openApplique(page, [HEART], { rows: 20, cols: 20 });
  const scroller = page.locator('.design-wall-canvas');
  expect(await scroller.evaluate((el) => el.scrollHeight > el.clientHeight)).toBe(true);

  // The heart: pressed, dragged and selected as before.
  const start = await centreOf(piece(page, 'Heart'));
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + 40, start.y + 30, { steps: 4 });
  await page.mouse.up();
  const moved = await centreOf(piece(page, 'Heart'));
  expect(moved.x).toBeCloseTo(start.x + 40, 0);
  expect(moved.y).toBeCloseTo(start.y + 30, 0);
  await expect(bar(page)).toBeVisible();
  await expect(piece(page, 'Heart')).toHaveClass(/applique-selected/);

  // Beside the heart, on the quilt: the wall answers; a click there clears the selection, the
  // wheel scrolls.
  const quilt = await boxOf(overlay(page));
  const bare = { x: quilt.x + 30, y: quilt.y + 30 };
  expect(await hitAt(page, bare.x, bare.y)).not.toMatch(/applique/);
  await page.mouse.click(bare.x, bare.y);
  await expect(bar(page)).toHaveCount(0);
  await page.mouse.move(bare.x, bare.y);
  await page.mouse.wheel(0, 300);
  await expect.poll(() => scroller.evaluate((el) => el.scrollTop)).toBeGreaterThan(0);
  // The layer follows the scrolled wall: the heart moved up with it.
  await expect.poll(async () => (await centreOf(piece(page, 'Heart'))).y).toBeLessThan(moved.y - 100);
});
