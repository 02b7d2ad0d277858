// The placed block view in the application: orientation, stretching, which region takes the
// pointer, fabric photos through patterns, and the two safety rules for addresses and ids.
import { expect, test } from '@playwright/test';
import {
  boxOf,
  cell,
  centreOf,
  expectBlocks,
  expectStoredBlock,
  fill,
  openWall,
  placed,
  present,
  regionAtPoint,
  setWallBox,
} from './wall-helpers';

test.describe('placed block view', () => {
  test('a block turned 90 degrees and flipped shows the mirror image turned, not the turned image mirrored', async ({
    page,
  }) => {
    await openWall(page, {
      wall: {
        blocks: [
          placed('a', 'corner-mark', 0, 0, { rotation: 90, flipH: true }),
          placed('b', 'corner-mark', 0, 1, { rotation: 90 }),
          placed('c', 'corner-mark', 0, 2, { rotation: 0, flipV: true }),
        ],
      },
    });
    const quadrant = async (col: number) => {
      const b = await boxOf(cell(page, 0, col));
      const seen: string[] = [];
      for (const [name, fx, fy] of [
        ['tl', 0.1, 0.1],
        ['tr', 0.9, 0.1],
        ['br', 0.9, 0.9],
        ['bl', 0.1, 0.9],
      ] as const) {
        if ((await regionAtPoint(page, b.x + fx * b.width, b.y + fy * b.height))?.index === 1) seen.push(name);
      }
      return seen;
    };
    expect(await quadrant(0)).toEqual(['br']);
    expect(await quadrant(1)).toEqual(['tr']);
    expect(await quadrant(2)).toEqual(['bl']);
  });

  test('a template with a 2:1 view box is stretched to fill the square cell', async ({ page }) => {
    await openWall(page, { wall: { blocks: [placed('w', 'wide', 1, 1)] } });
    await setWallBox(page, 900, 700);
    // kept to its aspect the top half would be 41 pixels high; stretched it is half the cell
    const box = await cell(page, 1, 1)
      .locator('[data-region-index="0"]')
      .evaluate((el) => {
        const r = (el as SVGGraphicsElement).getBBox();
        const m = (el as SVGGraphicsElement).getScreenCTM();
        if (!m) throw new Error('the region has no screen matrix');
        return { width: r.width * m.a, height: r.height * m.d };
      });
    expect(box).toEqual({ width: 165, height: 82.5 });
  });

  test('where regions overlap the later one takes the click; an uncovered part clicks the block', async ({ page }) => {
    await openWall(page, { wall: { blocks: [placed('o', 'overlap', 0, 0)] } });
    const b = await boxOf(cell(page, 0, 0));
    const region = (i: number) => cell(page, 0, 0).locator(`[data-region-index="${i}"]`);
    const block = cell(page, 0, 0).locator('svg.quilt-block');
    const outlined = '#2196F3';
    await page.mouse.click(b.x + b.width * 0.5, b.y + b.height * 0.375); // inside "over"
    await expect(region(1)).toHaveAttribute('stroke', outlined);
    await expect(region(0)).not.toHaveAttribute('stroke', outlined);
    await page.mouse.click(b.x + b.width * 0.1, b.y + b.height * 0.1); // "under" only
    await expect(region(0)).toHaveAttribute('stroke', outlined);
    await expect(region(1)).not.toHaveAttribute('stroke', outlined);
    await page.mouse.click(b.x + b.width * 0.5, b.y + b.height * 0.9); // no region: the block is selected, no region
    await expect(block).toHaveClass('quilt-block selected');
    await expect(region(0)).not.toHaveAttribute('stroke', outlined);
    await expect(region(1)).not.toHaveAttribute('stroke', outlined);
    await expect(page.locator('.block-context-bar .context-label')).toHaveText('Selected Block');
  });

  test('unfilled regions are grey by index and a selected region is outlined', async ({ page }) => {
    await openWall(page, { wall: { blocks: [placed('h', 'halves', 0, 0)] } });
    const region = (i: number) => cell(page, 0, 0).locator(`[data-region-index="${i}"]`);
    await expect(region(0)).toHaveAttribute('fill', '#e8e8e8');
    await expect(region(1)).toHaveAttribute('fill', '#d0d0d0');
    await region(1).click();
    await expect(region(1)).toHaveAttribute('stroke', '#2196F3');
    await expect(cell(page, 0, 0).locator('svg.quilt-block')).toHaveClass('quilt-block selected');
    await expect(region(1).locator('title')).toHaveText('Right — right-click to clear fabric');
  });

  test('an assigned fabric fills its region with the photo, turned about the region centre', async ({ page }) => {
    await openWall(page, {
      wall: { blocks: [placed('h', 'halves', 2, 3, { fabricAssignments: [fill('right', 'fab-1', 45)] })] },
    });
    const right = cell(page, 2, 3).locator('[data-region-index="1"]');
    const ref = present(await right.getAttribute('fill'), 'the fill of the right half');
    const id = present(/^url\(#([A-Za-z0-9_-]+)\)$/.exec(ref), `a pattern reference in ${ref}`)[1];
    const pattern = page.locator(`pattern#${id}`);
    await expect(pattern).toHaveAttribute('patternTransform', 'rotate(45 150 100)');
    await expect(pattern.locator('image')).toHaveAttribute('href', /^data:image\/png/);
    await expect(pattern.locator('image')).toHaveAttribute('preserveAspectRatio', 'xMidYMid slice');
    await expect(right).toHaveAttribute('stroke', '#555');
    // the photo is drawn: the region's centre is no longer the plain grey
    const painted = await page.evaluate(
      async (c) => {
        const el = document.elementFromPoint(c.x, c.y);
        return el ? getComputedStyle(el).fill : 'nothing at the point';
      },
      await centreOf(right),
    );
    expect(painted).toContain('url(');
  });

  test('a fabric address that is not a picture, blob or https address draws the region unfilled', async ({ page }) => {
    await openWall(page, {
      wall: {
        blocks: [placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-0'), fill('right', 'fab-1')] })],
      },
      images: { 'fab-0': 'javascript:alert(document.domain)', 'fab-1': 'http://example.com/x.png' },
    });
    const region = (i: number) => cell(page, 0, 0).locator(`[data-region-index="${i}"]`);
    await expect(region(0)).toHaveAttribute('fill', '#e8e8e8');
    await expect(region(1)).toHaveAttribute('fill', '#d0d0d0');
    await expect(region(0)).toHaveAttribute('stroke', '#555'); // still counts as filled
    expect(await page.locator('.design-wall-canvas pattern').count()).toBe(0);
    expect(await page.locator('.design-wall-canvas image').count()).toBe(0);
  });

  test('right-click on a filled region clears it; on an unfilled region it removes the block; double-click clears all', async ({
    page,
  }) => {
    await openWall(page, {
      wall: {
        blocks: [
          placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-0'), fill('right', 'fab-1')] }),
          placed('k', 'halves', 0, 1),
        ],
      },
    });
    const region = (i: number) => cell(page, 0, 0).locator(`[data-region-index="${i}"]`);
    await region(0).click({ button: 'right' });
    await expect(region(0)).toHaveAttribute('fill', '#e8e8e8');
    await expect(region(1)).toHaveAttribute('fill', /^url\(#/);
    await expectStoredBlock(page, 'h', { fabricAssignments: [fill('right', 'fab-1')] });
    await cell(page, 0, 0).dblclick();
    await expect(region(1)).toHaveAttribute('fill', '#d0d0d0');
    await expectStoredBlock(page, 'h', { fabricAssignments: [] });
    await cell(page, 0, 1).locator('[data-region-index="0"]').click({ button: 'right' });
    await expect(cell(page, 0, 1).locator('.empty-cell')).toBeVisible();
    await expectBlocks(page, ['0,0:halves']);
  });
});

test('sashing and borders whose fabric address may not be drawn show their plain colours', async ({ page }) => {
  await openWall(page, {
    wall: {
      rows: 2,
      cols: 2,
      sashing: { enabled: true, widthInches: 2, fabricId: 'fab-1', cornerFabricId: null },
      border: {
        enabled: true,
        widthInches: 3,
        fabricId: 'fab-1',
        innerBorder: { widthInches: 1.5, fabricId: 'fab-2' },
      },
    },
    images: { 'fab-1': 'javascript:alert(1)', 'fab-2': 'https://example.invalid/a") , url("javascript:alert(1)' },
  });
  const background = (sel: string) =>
    page
      .locator(sel)
      .first()
      .evaluate((el) => [getComputedStyle(el).backgroundColor, getComputedStyle(el).backgroundImage]);
  expect(await background('.sashing-cell')).toEqual(['rgb(212, 200, 184)', 'none']);
  expect(await background('.wall-border')).toEqual(['rgb(139, 115, 85)', 'none']);
  // an https address stays inside one quoted url(), quotes and all
  const [, inner] = await background('.wall-inner-border');
  expect(inner).toBe('url("https://example.invalid/a%22)%20,%20url(%22javascript:alert(1)")');
});

// Two walls on one page (the snapshot comparison) are drawn in src/wall/walls-ids.test.tsx.
test('the wall draws from its own patterns, whatever the block ids hold', async ({ page }) => {
  const odd = `x") url(#evil) "y z`;
  await openWall(page, {
    wall: {
      blocks: [
        placed(odd, 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-0'), fill('right', 'fab-1')] }),
        placed(`${odd} 2`, 'halves', 1, 1, { fabricAssignments: [fill('left', 'fab-2')] }),
      ],
    },
  });
  // Regions draw unfilled while their photos load (a busy machine may pass the wall's wait).
  await expect
    .poll(() =>
      page.evaluate(
        () =>
          [...document.querySelectorAll('[data-region-index]')].filter((el) =>
            el.getAttribute('fill')?.startsWith('url(#'),
          ).length,
      ),
    )
    .toBe(3);
  const result = await page.evaluate(() => {
    const ids = [...document.querySelectorAll('[id]')].map((e) => e.id);
    const refs = [...document.querySelectorAll('[data-region-index]')]
      .map((el) => ({ el, m: /^url\(#([^)]*)\)$/.exec(el.getAttribute('fill') ?? '') }))
      .filter((r) => r.m)
      .map(({ el, m }) => {
        const target = m && document.getElementById(m[1]);
        return !!target && target.closest('svg') === el.closest('svg');
      });
    return { ids, unique: new Set(ids).size === ids.length, refs };
  });
  expect(result.unique).toBe(true);
  expect(result.refs).toEqual([true, true, true]);
  for (const id of result.ids.filter((i) => i.startsWith('pat-'))) expect(id).toMatch(/^pat-[A-Za-z0-9_-]+$/);
});
