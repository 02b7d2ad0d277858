// A photo turned by an angle that is not a right angle shows as one piece of cloth: the wall drew
// a turned photo as copies laid edge to edge, and where two met the region showed through as a
// light diagonal line (up to 55 levels on a channel over flat red). A 2 x 2 wall of nine-patches,
// every region the same flat red photo turned 30 degrees; inside each region, away from its
// outline, every pixel is that red.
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

const RED = [220, 30, 40];

function drawRed(): string[] {
  const cv = document.createElement('canvas');
  [cv.width, cv.height] = [120, 90];
  const g = cv.getContext('2d') as CanvasRenderingContext2D;
  g.fillStyle = 'rgb(220, 30, 40)';
  g.fillRect(0, 0, 120, 90);
  const url = cv.toDataURL('image/png');
  return [url, url, url, url, url, url];
}

function turnedWall() {
  const nine = ALL_TEMPLATES.find((t) => t.id === 'nine-patch');
  const blocks: PlacedBlock[] = [0, 1, 2, 3].map((n) => ({
    id: `s${n}`,
    templateId: 'nine-patch',
    row: Math.floor(n / 2),
    col: n % 2,
    rotation: 0,
    fabricAssignments: (nine?.regions ?? []).map((r) => ({
      regionId: r.id,
      fabricId: PHOTO_IDS[0],
      rotation: 30,
      scale: 1,
    })),
  }));
  return emptyWall(2, 2, { blocks });
}

/** The largest channel step from red inside the squares, and how many pixels were read. */
function worstInside(page: Page, shot: Buffer, squares: { x: number; y: number; size: number }[]) {
  return page.evaluate(
    async ([png, sqs, red]) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const cv = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = cv.getContext('2d') as OffscreenCanvasRenderingContext2D;
      g.drawImage(bitmap, 0, 0);
      let [worst, read] = [0, 0];
      for (const s of sqs) {
        const d = g.getImageData(Math.ceil(s.x), Math.ceil(s.y), Math.floor(s.size), Math.floor(s.size)).data;
        for (let i = 0; i < d.length; i += 4) {
          read++;
          for (let c = 0; c < 3; c++) worst = Math.max(worst, Math.abs(d[i + c] - red[c]));
        }
      }
      return { worst, read };
    },
    [shot.toString('base64'), squares, RED] as const,
  );
}

for (const zoom of [1, 2])
  test(`a photo turned 30 degrees shows no seams at ${zoom * 100} %`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 900 });
    await openDesign(page, turnedWall(), drawRed);
    if (zoom !== 1) await page.getByLabel('Zoom').fill(String(zoom * 100));
    await page.mouse.move(1, 899);
    await settledShot(page);
    const shot = await settledShot(page);
    const { cells, hidden } = await wallCells(page);
    // Each region of each nine-patch, less 4 pixels round its outline, where the page shows it.
    const shown = (s: { x: number; y: number; size: number }) =>
      s.x >= 0 &&
      s.y >= 0 &&
      s.x + s.size <= 1280 &&
      s.y + s.size <= 900 &&
      !hidden.some((h) => h.x < s.x + s.size && s.x < h.x + h.size && h.y < s.y + s.size && s.y < h.y + h.size);
    const squares = cells
      .flatMap((c) => {
        const third = c.width / 3;
        return [0, 1, 2].flatMap((i) =>
          [0, 1, 2].map((j) => ({ x: c.x + j * third + 4, y: c.y + i * third + 4, size: third - 8 })),
        );
      })
      .filter(shown);
    const { worst, read } = await worstInside(page, shot, squares);
    expect(read, 'the regions were read').toBeGreaterThan(20_000 * zoom);
    expect(worst, 'levels from the photo red inside the regions').toBeLessThanOrEqual(6);
  });
