// A block of grainy photos keeps its grain on point while it is under the pointer or selected: the
// interactive picture over it must show as sharp as the row's resting picture it covers, not
// filtered into a plain fill. The grain is measured as the mean step between neighbouring pixels
// inside a region the pointer and the selection leave unmarked, resting against live.
import { expect, type Page, test } from '@playwright/test';
import type { PlacedBlock } from '../src/model/types';
import {
  ALL_TEMPLATES,
  emptyWall,
  openDesign,
  PHOTO_IDS,
  settledShot,
  wallCells,
} from './fixtures/wall-pixels-helpers';

test.setTimeout(120_000);

/** Six photos of fine grain, 120 x 90: every pixel a colour of its own, from a fixed seed. */
function drawGrain(): string[] {
  let seed = 7;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
  return [0, 1, 2, 3, 4, 5].map(() => {
    const cv = document.createElement('canvas');
    [cv.width, cv.height] = [120, 90];
    const g = cv.getContext('2d') as CanvasRenderingContext2D;
    const img = g.createImageData(120, 90);
    for (let i = 0; i < img.data.length; i += 4) {
      const v = next() * 255;
      [img.data[i], img.data[i + 1], img.data[i + 2], img.data[i + 3]] = [v, 255 - v, next() * 255, 255];
    }
    g.putImageData(img, 0, 0);
    return cv.toDataURL('image/png');
  });
}

const NINE = ALL_TEMPLATES.find((t) => t.id === 'nine-patch');

/** A 3 x 3 on-point wall of unturned nine-patches, every region a photo at its own size. */
function grainWall() {
  const blocks: PlacedBlock[] = [];
  for (let n = 0; n < 9; n++)
    blocks.push({
      id: `g${n}`,
      templateId: 'nine-patch',
      row: Math.floor(n / 3),
      col: n % 3,
      rotation: 0,
      fabricAssignments: (NINE?.regions ?? []).map((r, i) => ({
        regionId: r.id,
        fabricId: PHOTO_IDS[(i + n) % 6],
        rotation: 0,
        scale: 1,
      })),
    });
  return emptyWall(3, 3, { layout: 'on-point', blocks });
}

/** Mean step between neighbouring pixels of a square of a screenshot, over the three channels. */
function grainOf(page: Page, shot: Buffer, sq: { x: number; y: number; size: number }): Promise<number> {
  return page.evaluate(
    async ([png, x, y, size]) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const cv = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = cv.getContext('2d') as OffscreenCanvasRenderingContext2D;
      g.drawImage(bitmap, 0, 0);
      const d = g.getImageData(Math.round(x), Math.round(y), Math.round(size), Math.round(size));
      let [sum, n] = [0, 0];
      for (let j = 0; j < d.height - 1; j++)
        for (let i = 0; i < d.width - 1; i++)
          for (let c = 0; c < 3; c++) {
            const k = (j * d.width + i) * 4 + c;
            sum += Math.abs(d.data[k] - d.data[k + 4]) + Math.abs(d.data[k] - d.data[k + d.width * 4]);
            n += 2;
          }
      return sum / n;
    },
    [shot.toString('base64'), sq.x, sq.y, sq.size] as const,
  );
}

const ACTS: [string, (page: Page, at: (i: number, j: number) => { x: number; y: number }) => Promise<void>][] = [
  ['under the pointer', (page, at) => page.mouse.move(at(1, 1).x, at(1, 1).y)],
  [
    'selected',
    async (page, at) => {
      await page.mouse.click(at(1, 1).x, at(1, 1).y);
      await page.mouse.move(1, 899);
    },
  ],
];

for (const [name, act] of ACTS)
  test(`on point, a block of grainy photos keeps its grain ${name}`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 900 });
    await openDesign(page, grainWall(), drawGrain);
    await page.mouse.move(1, 899);
    const rest = await settledShot(page);
    const cell = (await wallCells(page)).cells.find((c) => c.row === 1 && c.col === 1);
    if (!cell) throw new Error('no middle cell');
    // Region (i, j) of the unturned nine-patch, its square turned 45 degrees about the cell's centre.
    const s = cell.width / Math.SQRT2;
    const at = (i: number, j: number) => {
      const [dx, dy] = [((j - 1) * s) / 3, ((i - 1) * s) / 3];
      return {
        x: cell.x + cell.width / 2 + (dx - dy) * Math.SQRT1_2,
        y: cell.y + cell.height / 2 + (dx + dy) * Math.SQRT1_2,
      };
    };
    await act(page, at);
    await expect(page.locator('canvas.quilt-block-live')).toHaveCount(1);
    const live = await settledShot(page);
    // Inside the top-left region, away from its outline: unmarked by the pointer and the selection.
    const size = s / 5;
    const sq = { x: at(0, 0).x - size / 2, y: at(0, 0).y - size / 2, size };
    const [before, after] = [await grainOf(page, rest, sq), await grainOf(page, live, sq)];
    expect(before, 'the photos show their grain at rest').toBeGreaterThan(20);
    expect(after / before, `grain at rest ${before.toFixed(1)}, ${name} ${after.toFixed(1)}`).toBeGreaterThan(0.85);
  });
