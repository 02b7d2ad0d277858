// True size for pieces larger than a page: the piece is cut into windows of the printable area
// that overlap by half an inch, one sheet each, with alignment marks inside the overlaps.
import { PAGE_H, PAGE_W } from './pdf-kit';
import type { Box } from './sheet-pieces';

/** What fits on one sheet untiled. */
export const FIT_W = 7;
export const FIT_H = 9;
/** The printable window of a tiled sheet: under the header, above the check square. */
export const TILE_AREA = { x: 0.75, y: 1.45, w: 7, h: 8.4 };
export const OVERLAP = 0.5;
/** Room kept between the piece's outermost line and the window's edge, so no line is cut in half. */
const PAD = 0.1;

export interface SheetTile {
  /** Added to a piece point (inches) to place it on this sheet. */
  dx: number;
  dy: number;
  /** The window drawing is kept to; none when the piece fits on one page. */
  clip?: { x: number; y: number; w: number; h: number };
}

const count = (extent: number, window: number) =>
  extent <= window ? 1 : Math.ceil((extent - window) / (window - OVERLAP) - 1e-9) + 1;

/** The sheets of a piece whose outlines span `box`, row by row. */
export function sheetTiles(box: Box): SheetTile[] {
  if (box.width <= FIT_W + 1e-9 && box.height <= FIT_H + 1e-9) {
    return [{ dx: (PAGE_W - box.width) / 2 - box.left, dy: (PAGE_H - box.height) / 2 - box.top }];
  }
  const cols = count(box.width + 2 * PAD, TILE_AREA.w);
  const rows = count(box.height + 2 * PAD, TILE_AREA.h);
  const tiles: SheetTile[] = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      const wx = box.left - PAD + c * (TILE_AREA.w - OVERLAP);
      const wy = box.top - PAD + r * (TILE_AREA.h - OVERLAP);
      tiles.push({ dx: TILE_AREA.x - wx, dy: TILE_AREA.y - wy, clip: { ...TILE_AREA } });
    }
  }
  return tiles;
}

/** Alignment marks in piece inches: in the middle of every overlap, a quarter in from each end. */
export function tileMarks(box: Box, tiles: readonly SheetTile[]): { x: number; y: number }[] {
  const cols = count(box.width + 2 * PAD, TILE_AREA.w);
  const rows = Math.max(1, tiles.length / cols);
  const left = box.left - PAD;
  const top = box.top - PAD;
  const sx = TILE_AREA.w - OVERLAP;
  const sy = TILE_AREA.h - OVERLAP;
  const marks: { x: number; y: number }[] = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      const wx = left + c * sx;
      const wy = top + r * sy;
      if (c + 1 < cols) {
        const x = left + (c + 1) * sx + OVERLAP / 2;
        marks.push({ x, y: wy + TILE_AREA.h * 0.25 }, { x, y: wy + TILE_AREA.h * 0.75 });
      }
      if (r + 1 < rows) {
        const y = top + (r + 1) * sy + OVERLAP / 2;
        marks.push({ x: wx + TILE_AREA.w * 0.25, y }, { x: wx + TILE_AREA.w * 0.75, y });
      }
    }
  }
  return marks;
}
