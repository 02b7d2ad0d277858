// The placed block view in the application: orientation, stretching, which region takes the
// pointer, fabric photos fitted and turned in their regions, and the two safety rules for
// addresses and ids. What a block shows is read from its picture's pixels, which region is where
// from the tooltip the pointer brings up.
import { expect, test } from '@playwright/test';
import {
  boxOf,
  cell,
  expectBlocks,
  expectColourAt,
  expectStoredBlock,
  fill,
  isGrey,
  near,
  openWall,
  pixelAt,
  placed,
  regionAtPoint,
  setWallBox,
} from './fixtures/wall-helpers';

/** A photo whose left half is red and right half blue, to see how it is turned. */
const SPLIT_PHOTO =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAGklEQVR4nGM4YKmNFckn9mJFDKMaRjUMXw0APcIYkJtYHCMAAAAASUVORK5CYII=';
const RED = '#c0392b';
const BLUE = '#1f618d';
const OUTLINED = '#2196F3';
const outlined = (c: string) => near(c, OUTLINED, 40);
const notOutlined = (c: string) => !outlined(c);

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
        if ((await regionAtPoint(page, b.x + fx * b.width, b.y + fy * b.height)) === 'Mark') seen.push(name);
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
    // kept to its aspect the top half would be 41 pixels high, from 41 to 82.5; stretched it is
    // half the cell, from 0 to 82.5
    const b = await boxOf(cell(page, 1, 1));
    expect(b.width).toBe(165);
    const at = (y: number) => regionAtPoint(page, b.x + 80, b.y + y);
    expect([await at(1), await at(40), await at(82), await at(83), await at(124), await at(164)]).toEqual([
      'Top',
      'Top',
      'Top',
      'Bottom',
      'Bottom',
      'Bottom',
    ]);
  });

  test('where regions overlap the later one takes the click; an uncovered part clicks the block', async ({ page }) => {
    await openWall(page, { wall: { blocks: [placed('o', 'overlap', 0, 0)] } });
    const c = cell(page, 0, 0);
    const b = await boxOf(c);
    const block = c.locator('.quilt-block');
    // The outline of "over" along its top edge, and of "under" along its bottom edge.
    const over = (ok: (seen: string) => boolean) => expectColourAt(page, c, 0.5, 0.25, ok);
    const under = (ok: (seen: string) => boolean) => expectColourAt(page, c, 0.1, 0.75, ok);
    await page.mouse.click(b.x + b.width * 0.5, b.y + b.height * 0.375); // inside "over"
    await over(outlined);
    await under(notOutlined);
    await page.mouse.click(b.x + b.width * 0.1, b.y + b.height * 0.1); // "under" only
    await under(outlined);
    await over(notOutlined);
    await page.mouse.click(b.x + b.width * 0.5, b.y + b.height * 0.9); // no region: the block is selected, no region
    await expect(block).toHaveClass('quilt-block selected');
    await under(notOutlined);
    await over(notOutlined);
    await expect(page.locator('.block-context-bar .context-label')).toHaveText('Selected Block');
  });

  test('unfilled regions are grey by index and a selected region is outlined', async ({ page }) => {
    await openWall(page, { wall: { blocks: [placed('h', 'halves', 0, 0)] } });
    const c = cell(page, 0, 0);
    await expectColourAt(page, c, 0.25, 0.5, '#e8e8e8');
    await expectColourAt(page, c, 0.75, 0.5, '#d0d0d0');
    const b = await boxOf(c);
    await page.mouse.click(b.x + b.width * 0.75, b.y + b.height * 0.5);
    await expectColourAt(page, c, 0.5, 0.5, outlined); // the edge the right half shares with the left
    await expect(c.locator('.quilt-block')).toHaveClass('quilt-block selected');
    await page.mouse.move(b.x + b.width * 0.75, b.y + b.height * 0.5);
    await expect(c.locator('.quilt-block')).toHaveAttribute('title', 'Right — right-click to clear fabric');
  });

  test('an assigned fabric fills its region with the photo, turned about the region centre', async ({ page }) => {
    await openWall(page, {
      wall: { blocks: [placed('h', 'halves', 2, 3, { fabricAssignments: [fill('right', 'fab-1', 45)] })] },
      images: { 'fab-1': SPLIT_PHOTO },
    });
    await setWallBox(page, 900, 700); // cells of 165 pixels: the outline covers whole pixels
    const c = cell(page, 2, 3);
    // The photo covers the right half's box (100 x 200 about (150, 100)) and is turned 45 degrees
    // about that centre: its red half now lies above the diagonal through it. Unturned, (170, 60)
    // would be blue and (130, 140) red; turned about the block's centre both would be blue.
    await expectColourAt(page, c, 0.85, 0.3, RED);
    await expectColourAt(page, c, 0.65, 0.7, BLUE);
    await expectColourAt(page, c, 0.75, 0.5, (seen) => !isGrey(seen)); // no longer the plain grey
    await expectColourAt(page, c, 0.5, 0.5, '#555555'); // the outline of a filled region
  });

  test('a fabric address that is not a picture, blob or https address draws the region unfilled', async ({ page }) => {
    await openWall(page, {
      wall: {
        blocks: [placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-0'), fill('right', 'fab-1')] })],
      },
      images: { 'fab-0': 'javascript:alert(document.domain)', 'fab-1': 'http://example.com/x.png' },
    });
    const c = cell(page, 0, 0);
    await expectColourAt(page, c, 0.25, 0.5, '#e8e8e8');
    await expectColourAt(page, c, 0.75, 0.5, '#d0d0d0');
    // Still counts as filled: the left edge carries the dark outline (#555, 1.5 wide) of a filled
    // region, half of it inside the block, not the light one (#999, 1 wide) of an unfilled one.
    const b = await boxOf(c);
    const edge = await pixelAt(page, b.x + 0.5, b.y + b.height / 2);
    expect(Number.parseInt(edge.slice(1, 3), 16)).toBeLessThan(170);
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
    const c = cell(page, 0, 0);
    const left = async (cl = c) => {
      const b = await boxOf(cl);
      return { x: b.width * 0.25, y: b.height * 0.5 };
    };
    await expectColourAt(page, c, 0.25, 0.5, RED);
    await c.click({ button: 'right', position: await left() });
    await expectColourAt(page, c, 0.25, 0.5, '#e8e8e8');
    await expectColourAt(page, c, 0.75, 0.5, BLUE);
    await expectStoredBlock(page, 'h', { fabricAssignments: [fill('right', 'fab-1')] });
    await c.dblclick();
    await expectColourAt(page, c, 0.75, 0.5, '#d0d0d0');
    await expectStoredBlock(page, 'h', { fabricAssignments: [] });
    await cell(page, 0, 1).click({ button: 'right', position: await left(cell(page, 0, 1)) });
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
test('the wall draws from its own definitions, whatever the block ids hold', async ({ page }) => {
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
  await expectColourAt(page, cell(page, 0, 0), 0.25, 0.5, RED);
  await expectColourAt(page, cell(page, 0, 0), 0.75, 0.5, BLUE);
  await expectColourAt(page, cell(page, 1, 1), 0.25, 0.5, '#1e8449');
  const result = await page.evaluate(() => {
    const ids = [...document.querySelectorAll('[id]')].map((e) => e.id);
    return { ids, unique: new Set(ids).size === ids.length, html: document.body.innerHTML };
  });
  expect(result.unique).toBe(true);
  expect(result.html).not.toContain('evil');
  for (const id of result.ids.filter((i) => i.startsWith('pat-'))) expect(id).toMatch(/^pat-[A-Za-z0-9_-]+$/);
});
