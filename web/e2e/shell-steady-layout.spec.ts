// What stays put around the wall, as a first-hour quilter meets it at 1280 x 720 and 480 x 900:
// the fabrics just added are in sight under the welcome card and the sign-in hint; nothing of the
// scrolling fabric list is drawn over, or takes clicks from, the panel's search box and tabs; the
// selected block's bar stays in sight however far the panel is scrolled, in either tab; and a
// banner coming or going never moves or resizes the wall.
import { expect, test, type Locator, type Page } from '@playwright/test';
import { stashFiles } from './fixtures/photo-fixtures';
import { boxOf, cell, choose, openWall, placed } from './fixtures/wall-helpers';

test.describe.configure({ timeout: 90_000 });

type Box = { x: number; y: number; width: number; height: number };

const SIZES = [
  { width: 1280, height: 720 },
  { width: 480, height: 900 },
] as const;
const narrow = (page: Page) => (page.viewportSize()?.width ?? 0) <= 900;

/** The part of the left panel the user sees: its box, cut by the window and below its sticky top. */
async function panelView(page: Page): Promise<Box> {
  const panel = await boxOf(page.locator('.left-panel'));
  const top = await boxOf(page.locator('.left-panel-top'));
  const view = page.viewportSize();
  if (!view) throw new Error('no viewport');
  const y = top.y + top.height;
  const bottom = Math.min(panel.y + panel.height, view.height);
  return { x: panel.x, y, width: panel.width, height: bottom - y };
}

const inside = (inner: Box, outer: Box) =>
  inner.x >= outer.x - 0.5 &&
  inner.y >= outer.y - 0.5 &&
  inner.x + inner.width <= outer.x + outer.width + 0.5 &&
  inner.y + inner.height <= outer.y + outer.height + 0.5;

/** Adds photos through "+ Add Fabric" → "From Files", as a user does, and waits for their swatches. */
async function addPhotos(page: Page, count: number, before = 0) {
  await page.getByRole('button', { name: '+ Add Fabric' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: /From Files/ }).click();
  await (await chooser).setFiles(await stashFiles(page, count));
  await expect(page.locator('.fabric-library > .fabric-grid .fabric-swatch')).toHaveCount(before + count);
  await expect(page.locator('.fabric-intake-progress')).toHaveCount(0);
}

/** Closes the drawer of a narrow window, so the wall takes clicks, or opens it again. */
async function drawer(page: Page, open: boolean) {
  if (!narrow(page)) return;
  const toggle = page.locator('.panel-toggle');
  if ((await toggle.getAttribute('aria-expanded')) !== String(open)) await toggle.click();
  await expect(page.locator('.left-panel')).toHaveClass(open ? /^left-panel$/ : /left-panel-hidden/);
  // The drawer slides for a quarter of a second.
  await page.waitForTimeout(400);
}

for (const size of SIZES) {
  test.describe(`${size.width} x ${size.height}`, () => {
    test.beforeEach(({ page }) => page.setViewportSize(size));

    test('the first row of fabrics is in sight right after adding them, under the welcome card', async ({ page }) => {
      // A new user in a browser: the welcome card is up, and once there are fabrics the sign-in hint.
      await page.goto('/');
      await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
      await addPhotos(page, 6);
      const card = page.locator('.welcome-card');
      await expect(card).toBeVisible();
      await expect(page.locator('.fabric-signin-hint')).toBeVisible();
      // The card stays below the add menu, and its text runs across the panel's width.
      const add = await boxOf(page.getByRole('button', { name: '+ Add Fabric' }));
      const cardBox = await boxOf(card);
      expect(cardBox.y).toBeGreaterThanOrEqual(add.y + add.height);
      const text = await boxOf(card.locator('p'));
      expect(text.width).toBeGreaterThan(cardBox.width * 0.8);

      const view = await panelView(page);
      const pictures = page.locator('.fabric-library > .fabric-grid .fabric-swatch-picture');
      const first = await boxOf(pictures.first());
      expect(first.height).toBeGreaterThan(40);
      expect(
        inside(first, view),
        `first picture ${JSON.stringify(first)} in the panel's view ${JSON.stringify(view)}`,
      ).toBe(true);
      // Every picture of that first row is in sight.
      for (const picture of await pictures.all()) {
        const box = await boxOf(picture);
        if (Math.abs(box.y - first.y) < 1) expect(inside(box, view)).toBe(true);
      }
      await expect(page.locator('.left-panel')).toHaveJSProperty('scrollTop', 0);
    });

    test('marks of the scrolled fabric list are neither drawn over nor take clicks from the search box and tabs', async ({
      page,
    }) => {
      await page.goto('/');
      await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
      // Twenty fabrics: enough list to scroll any first-row mark up under the search box.
      await addPhotos(page, 10);
      await addPhotos(page, 10, 10);
      const panel = page.locator('.left-panel');
      const search = page.getByRole('searchbox');
      const targets: [string, Locator][] = [
        ['the search box', search],
        ['the Blocks tab', page.getByRole('tab', { name: 'Blocks', exact: true })],
        ['the Fabrics tab', page.getByRole('tab', { name: 'Fabrics', exact: true })],
      ];
      const marks = [
        ['a remove button', '.fabric-swatch .remove-btn'],
        ['a colour badge', '.fabric-swatch .fabric-color-badge'],
      ] as const;
      for (const [what, selector] of marks) {
        for (const [where, target] of targets) {
          const goal = await boxOf(target);
          // The swatch whose mark lies in the target's columns, scrolled so the mark sits on the target.
          const candidates = page.locator(`.fabric-library > .fabric-grid ${selector}`);
          let hit: { x: number; y: number } | null = null;
          for (const mark of await candidates.all()) {
            await panel.evaluate((el) => {
              el.scrollTop = 0;
            });
            const box = await boxOf(mark);
            const x = box.x + box.width / 2;
            if (x < goal.x + 4 || x > goal.x + goal.width - 4) continue;
            await panel.evaluate(
              (el, dy) => {
                el.scrollTop += dy;
              },
              box.y + box.height / 2 - (goal.y + goal.height / 2),
            );
            const now = await boxOf(mark);
            hit = { x, y: now.y + now.height / 2 };
            if (Math.abs(hit.y - (goal.y + goal.height / 2)) < 2) break;
            hit = null;
          }
          if (!hit) throw new Error(`no ${what} could be scrolled under ${where}`);
          const found = await page.evaluate(({ x, y }) => {
            const el = document.elementFromPoint(x, y);
            return el ? (el.getAttribute('title') ?? el.getAttribute('aria-label') ?? el.className) : 'nothing';
          }, hit);
          const reached = await target.evaluate((el, { x, y }) => el.contains(document.elementFromPoint(x, y)), hit);
          expect(reached, `${what} under ${where}: the point finds "${found}"`).toBe(true);
          // And a click there reaches the target, not the fabric.
          await page.mouse.click(hit.x, hit.y);
          if (where === 'the Blocks tab') {
            await expect(target).toHaveAttribute('aria-selected', 'true');
            await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
          }
          await expect(page.locator('.fabric-library > .fabric-grid .fabric-swatch')).toHaveCount(20);
        }
      }
      await expect(search).toBeVisible();
    });

    test("the selected block's bar stays in sight with the panel scrolled, in either tab, and works there", async ({
      page,
    }) => {
      await openWall(page, {
        wall: { blocks: [placed('b1', 'halves', 0, 0), placed('b2', 'wide', 1, 1), placed('b3', 'overlap', 2, 2)] },
      });
      await drawer(page, false);
      await cell(page, 0, 0).locator('.quilt-block').click();
      await drawer(page, true);
      const bar = page.locator('.block-context-bar');
      const panel = page.locator('.left-panel');
      for (const tab of ['Blocks', 'Fabrics']) {
        await page.getByRole('tab', { name: tab, exact: true }).click();
        await expect(bar).toBeVisible();
        for (const end of ['top', 'bottom'] as const) {
          await panel.evaluate((el, to) => {
            el.scrollTop = to === 'top' ? 0 : el.scrollHeight;
          }, end);
          if (end === 'bottom' && tab === 'Blocks')
            expect(await panel.evaluate((el) => el.scrollTop)).toBeGreaterThan(0);
          const box = await boxOf(bar);
          const top = await boxOf(page.locator('.left-panel-top'));
          const view = page.viewportSize();
          expect(box.y, `${tab}, scrolled to the ${end}`).toBeGreaterThanOrEqual(top.y - 0.5);
          expect(box.y + box.height).toBeLessThanOrEqual(Math.min(top.y + top.height, view?.height ?? 0) + 0.5);
          // The bar's buttons are what a click there reaches.
          const rotate = bar.getByRole('button', { name: 'Rotate', exact: true });
          const at = await boxOf(rotate);
          const found = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.textContent ?? '', {
            x: at.x + at.width / 2,
            y: at.y + at.height / 2,
          });
          expect(found).toBe('Rotate');
        }
      }
      await bar.getByRole('button', { name: 'Flip H', exact: true }).click();
      await drawer(page, false);
      await expect(cell(page, 0, 0).locator('.quilt-block')).toBeVisible();
    });

    test('a banner coming or going moves and resizes the wall not at all', async ({ page }) => {
      await openWall(page, { wall: { blocks: [placed('b1', 'halves', 0, 0)] } });
      await drawer(page, false);
      const wall = page.locator('.design-wall-canvas');
      const firstCell = cell(page, 1, 1);
      const measure = async () => ({ wall: await boxOf(wall), cell: await boxOf(firstCell) });
      const before = await measure();
      const expectSteady = async (what: string) => {
        const now = await measure();
        expect(now, what).toEqual(before);
      };

      // "Block selected": choosing a template in the picker.
      await drawer(page, true);
      await page.getByRole('tab', { name: 'Blocks', exact: true }).click();
      await choose(page, 'template', 'wide');
      await drawer(page, false);
      await expect(page.locator('.hint-placement')).toBeVisible();
      await expectSteady('with the placement banner');
      // Its Cancel is in reach and takes it away again.
      await page.locator('.hint-placement').getByRole('button', { name: 'Cancel' }).click();
      await expect(page.locator('.hint-placement')).toHaveCount(0);
      await expectSteady('after the placement banner');

      // "Fabric selected": a fabric chosen with no block selected.
      await choose(page, 'fabric', 'fab-1');
      await expect(page.locator('.hint-banner')).toHaveText(/Fabric selected/);
      await expectSteady('with the fabric banner');
      await choose(page, 'fabric', null);
      await expect(page.locator('.hint-banner')).toHaveCount(0);
      await expectSteady('after the fabric banner');

      // A click on the wall where the cell was before the banner lands on that cell.
      await drawer(page, true);
      await choose(page, 'template', 'wide');
      await drawer(page, false);
      await page.mouse.click(before.cell.x + before.cell.width / 2, before.cell.y + before.cell.height / 2);
      await expect(firstCell.locator('.quilt-block')).toHaveCount(1);
    });
  });
}
