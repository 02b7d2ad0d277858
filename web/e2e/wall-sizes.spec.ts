// Sizes the walls of the application take for given element sizes: cells, sashing, borders, the
// brick offset and the on-point drawing; and a wall at full size in the page as it is laid out.
import { expect, test, type Page } from '@playwright/test';
import type { Wall } from '../src/model/types';
import { readIdb } from './fixtures/storage';
import { findTemplate } from '../src/catalogue';
import {
  boxOf,
  cell,
  centreOf,
  diamond,
  expectColourAt,
  expectStoredBlock,
  fill,
  isGrey,
  openWall,
  placed,
  present,
  regionAtPoint,
  setWallBox,
} from './fixtures/wall-helpers';

const sashing = (
  widthInches: number,
  fabricId: string | null = null,
  cornerFabricId: string | null = null,
): Partial<Wall> => ({ sashing: { enabled: true, widthInches, fabricId, cornerFabricId } });
const border = (widthInches: number, inner?: number): Partial<Wall> => ({
  border: {
    enabled: true,
    widthInches,
    fabricId: null,
    ...(inner ? { innerBorder: { widthInches: inner, fabricId: null } } : {}),
  },
});

/** The design seeded, then the wall given an element of this size. */
async function openSized(page: Page, wall: Partial<Wall>, width = 900, height = 700) {
  await openWall(page, { wall });
  await setWallBox(page, width, height);
}

function firstBox(page: Page, selector: string) {
  return boxOf(page.locator(selector).first());
}

test.describe('straight and brick wall sizes', () => {
  for (const [name, wall, box, cellPx, sashPx, borderPx, innerPx] of [
    ['4x4 straight in 900x700', {}, [900, 700], 165, 0, 0, 0],
    ['4x4 brick in 900x700', { layout: 'brick' }, [900, 700], 165, 0, 0, 0],
    ['2-inch sashing', sashing(2), [900, 700], 161, 13, 0, 0],
    ['3-inch border', border(3), [900, 700], 150, 0, 38, 0],
    ['3-inch border, 1.5-inch inner border', border(3, 1.5), [900, 700], 143, 0, 36, 18],
    ['half-inch sashing on 6-inch blocks', { ...sashing(0.5), blockSizeInches: 6 }, [900, 700], 161, 7, 0, 0],
    ['2x2 in 1600x1000', { rows: 2, cols: 2 }, [1600, 1000], 200, 0, 0, 0],
  ] as const satisfies readonly (readonly [
    string,
    Partial<Wall>,
    readonly [number, number],
    number,
    number,
    number,
    number,
  ])[]) {
    test(name, async ({ page }) => {
      await openSized(page, wall, ...box);
      await expect(page.locator('.wall-cell').first()).toHaveCSS('width', `${cellPx}px`);
      const c = await firstBox(page, '.design-wall-canvas .wall-cell');
      expect([c.width, c.height]).toEqual([cellPx, cellPx]);
      if (sashPx) {
        const s = await firstBox(page, '.sashing-cell');
        expect(s.width).toBe(sashPx);
        expect(await page.locator('.sashing-cell').count()).toBe(7 * 7 - 16);
      }
      if (borderPx) {
        const pad = await page.locator('.wall-border').evaluate((el) => getComputedStyle(el).paddingTop);
        expect(pad).toBe(`${borderPx}px`);
      }
      if (innerPx) {
        const pad = await page.locator('.wall-inner-border').evaluate((el) => getComputedStyle(el).paddingTop);
        expect(pad).toBe(`${innerPx}px`);
      }
    });
  }

  test('a 20x20 wall keeps 40-pixel cells and overflows its element', async ({ page }) => {
    await openSized(page, { rows: 20, cols: 20 });
    await expect(page.locator('.wall-cell').first()).toHaveCSS('width', '40px');
    const c = await firstBox(page, '.design-wall-canvas .wall-cell');
    expect(c.width).toBe(40);
    // 20 cells of 40 with their gaps and padding need 870 pixels, more than the 700 given in height
    const overflow = await page.locator('.design-wall-canvas').evaluate((el) => el.scrollHeight > el.clientHeight);
    expect(overflow).toBe(true);
  });

  test('follows its element when the element is resized', async ({ page }) => {
    await openSized(page, {});
    await expect(cell(page, 0, 0)).toHaveCSS('width', '165px');
    await setWallBox(page, 500, 1000);
    await expect(cell(page, 0, 0)).toHaveCSS('width', '115px');
  });

  test('brick rows 1 and 3 are shifted right by half a cell plus 1 pixel', async ({ page }) => {
    await openSized(page, { layout: 'brick' });
    await expect(cell(page, 0, 0)).toHaveCSS('width', '165px');
    const x = async (row: number) => (await boxOf(cell(page, row, 0))).x;
    const base = await x(0);
    expect([(await x(1)) - base, (await x(2)) - base, (await x(3)) - base]).toEqual([83.5, 0, 83.5]);
  });

  // Pieces of a 2 x 2 sashed grid in document order: (0,1), (1,0), the intersection (1,1), (1,2), (2,1).
  for (const [name, sashingFabric, cornerFabric, expected, corner] of [
    ['with a corner fabric', 'fab-1', 'fab-2', 'fab-1', 'fab-2'],
    ['without a corner fabric', 'fab-1', null, 'fab-1', 'fab-1'],
    ['whose corner id names no fabric', 'fab-1', 'gone', 'fab-1', 'fab-1'],
    ['without fabrics', null, 'fab-2', null, 'fab-2'],
    ['without any fabric', null, null, null, null],
  ] as const) {
    test(`sashing ${name}: its pieces and intersections`, async ({ page }) => {
      await openWall(page, { wall: { rows: 2, cols: 2, ...sashing(2, sashingFabric, cornerFabric) } });
      const urls = (await readIdb(page, 'fabric-images', 'current-local')) as Record<string, string>;
      const look = (id: string | null) =>
        id ? ['rgba(0, 0, 0, 0)', `url("${urls[id]}")`] : ['rgb(212, 200, 184)', 'none'];
      const seen = await page
        .locator('.sashing-cell')
        .evaluateAll((els) =>
          els.map((el) => [getComputedStyle(el).backgroundColor, getComputedStyle(el).backgroundImage]),
        );
      expect(seen).toEqual([look(expected), look(expected), look(corner), look(expected), look(expected)]);
    });
  }
});

test.describe('on-point wall geometry', () => {
  test('a 4x4 wall in 800x600 draws 81.7-pixel diamonds in a 657.8-pixel drawing', async ({ page }) => {
    await openSized(page, { layout: 'on-point' }, 800, 600);
    await expect(page.locator('.on-point-svg')).toHaveAttribute('width', /^657\.7/);
    const svg = await firstBox(page, '.on-point-svg');
    expect(svg.width).toBeCloseTo(657.78, 1);
    expect(svg.height).toBeCloseTo(657.78, 1);
    const rect = diamond(page, 0, 0).locator('rect');
    expect(Number(await rect.getAttribute('width'))).toBeCloseTo(81.71, 2);
    const d = await boxOf(rect);
    // the centre of cell (0, 0) lies one diagonal right of and below the quilt corner at (40, 40)
    expect(d.x + d.width / 2 - svg.x).toBeCloseTo(40 + 115.56, 0);
    expect(d.y + d.height / 2 - svg.y).toBeCloseTo(40 + 115.56, 0);
  });

  test('a 2x2 wall draws a 704-pixel drawing; a placed block fills its diamond', async ({ page }) => {
    await openSized(page, { layout: 'on-point', rows: 2, cols: 2, blocks: [placed('a', 'halves', 1, 1)] }, 800, 600);
    await expect(page.locator('.on-point-svg')).toHaveAttribute('width', /^704/);
    const svg = await firstBox(page, '.on-point-svg');
    expect(svg.width).toBeCloseTo(704, 1);
    const block = await boxOf(diamond(page, 1, 1).locator('.quilt-block'));
    expect(block.width).toBeCloseTo(208, 0);
    expect(block.x + block.width / 2 - svg.x).toBeCloseTo(40 + 2 * 208, 0);
  });
});

test('a 40x40 wall of 33-region blocks draws whole in the page and takes clicks at its far corner', async ({
  page,
}) => {
  test.slow();
  const side = 40;
  const regionIds = present(findTemplate('bear-paw'), 'the bear paw template').regions.map((r) => r.id);
  const blocks = Array.from({ length: side * side }, (_, i) => {
    const [row, col] = [Math.floor(i / side), i % side];
    // the bottom row filled in every region: enough photos to find, few enough to load quickly
    const filled = row === side - 1 ? regionIds : [];
    return placed(`b-${row}-${col}`, 'bear-paw', row, col, {
      fabricAssignments: filled.map((regionId, k) => fill(regionId, `fab-${(row + col + k) % 6}`)),
    });
  });
  await openWall(page, { wall: { rows: side, cols: side, blocks }, timeout: 60_000 });
  expect(regionIds.length).toBe(33);
  await expect(page.locator('.design-wall-canvas .quilt-block')).toHaveCount(side * side);
  await expect(cell(page, 0, 0)).toHaveCSS('width', '40px');
  const overflow = await page
    .locator('.design-wall-canvas')
    .evaluate((el) => el.scrollHeight > el.clientHeight && el.scrollWidth > el.clientWidth);
  expect(overflow).toBe(true);
  // the last cell, scrolled into view: a right-click clears the region under the pointer
  const last = cell(page, side - 1, side - 1);
  await last.scrollIntoViewIfNeeded();
  const at = await centreOf(last);
  const names = present(findTemplate('bear-paw'), 'the bear paw template').regions.map((r) => r.name);
  const name = present(await regionAtPoint(page, at.x, at.y), 'a region at the far corner');
  const index = names.indexOf(name);
  expect(names.lastIndexOf(name)).toBe(index);
  await expectColourAt(page, last, 0.5, 0.5, (seen) => !isGrey(seen)); // its photo is drawn
  await page.mouse.click(at.x, at.y, { button: 'right' });
  await expectColourAt(page, last, 0.5, 0.5, isGrey);
  await expectStoredBlock(page, `b-${side - 1}-${side - 1}`, {
    fabricAssignments: regionIds.flatMap((regionId, k) =>
      k === index ? [] : [fill(regionId, `fab-${(2 * side - 2 + k) % 6}`)],
    ),
  });
});
