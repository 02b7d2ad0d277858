// Appliqué mode at 1280 and 480 px: the shapes panel, and fabric-filled shapes and letters on a
// filled wall with one piece selected (handles and bar). With SHOTS=1 the pictures are kept in
// docs/screenshots.
import { expect, test } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import type { AppliquePiece } from '../src/model';
import { bar, openApplique, piece } from './fixtures/applique-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

const at = (
  id: string,
  svgPath: string,
  name: string,
  fabricId: string | null,
  x: number,
  y: number,
  size: number,
  zIndex: number,
): AppliquePiece => ({
  id,
  shapeId: id,
  svgPath,
  name,
  fabricId,
  x,
  y,
  width: size,
  height: size,
  rotation: 0,
  zIndex,
});

const HEART =
  'M50 88 C25 65 2 45 2 28 2 14 14 2 28 2 38 2 46 8 50 18 54 8 62 2 72 2 86 2 98 14 98 28 98 45 75 65 50 88Z';
const STAR = 'M50 5 L61 35 L95 35 L68 55 L79 90 L50 70 L21 90 L32 55 L5 35 L39 35Z';
const PIECES: AppliquePiece[] = [
  at('ap-1', HEART, 'Heart', 'fab-0', 38, 34, 22, 0),
  at('ap-2', STAR, '5-Point Star', 'fab-3', 12, 12, 16, 1),
  at('ap-3', 'LETTER:A', 'Letter A', 'fab-1', 18, 66, 12, 2),
  at('ap-4', 'LETTER:N', 'Letter N', 'fab-2', 32, 66, 12, 3),
  at('ap-5', 'LETTER:N', 'Letter N', 'fab-4', 46, 66, 12, 4),
  at('ap-6', 'LETTER:A', 'Letter A', null, 60, 66, 12, 5),
];

for (const width of [1280, 480]) {
  test(`appliqué mode at ${width} px`, async ({ page }) => {
    await page.setViewportSize({ width, height: 900 });
    await openApplique(page, PIECES);
    await expect(page.locator('.applique-piece')).toHaveCount(6);
    await expect(page.locator('.applique-shape-btn')).toHaveCount(40);
    if (process.env.SHOTS) await page.screenshot({ path: `${OUT}applique-panel-${width}.png` });
    if (width <= 900) await page.getByRole('button', { name: /Hide Panel/ }).click();
    await piece(page, 'Heart').click();
    await expect(bar(page)).toBeVisible();
    const barBox = await bar(page).boundingBox();
    expect(barBox).not.toBeNull();
    if (width <= 900 && barBox) {
      // Fixed at the bottom centre of the screen, whatever the zoom of the wall.
      expect(barBox.x + barBox.width / 2).toBeCloseTo(width / 2, 0);
      expect(barBox.y + barBox.height).toBeGreaterThan(780);
    }
    if (process.env.SHOTS) await page.screenshot({ path: `${OUT}applique-selected-${width}.png` });
  });
}
