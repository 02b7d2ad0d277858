// Painting one row of the static layer: only the blocks whose picture changed since the row was
// last painted, and within the frame's budget, so a row of photo blocks of many regions is
// painted over several frames rather than in one long task.
import { paintBlock } from './block-painter';
import type { WallPicture } from './block-picture';
import { overBudget } from './picture-queue';
import { surfaceColour } from './surface';

export interface RowBlock {
  /** Left edge of the block's cell in the row, in CSS pixels. */
  x: number;
  picture: WallPicture;
}

export interface Painted {
  picture: WallPicture;
  x: number;
}

export interface RowInputs {
  blocks: readonly RowBlock[];
  width: number;
  /** Height of the row, and the side of each block's box in it. */
  cell: number;
  scale: number;
  /**
   * The side of a block standing on its tip in a box of side `cell` (the on-point wall): painted
   * turned by 45 degrees about the box's centre, on nothing (the setting shows round it).
   */
  onPointSide?: number;
}

/**
 * Brings the row's canvas to its blocks: paints the blocks whose picture differs from what
 * `painted` (kept up to date here) says the canvas shows, and clears the places of blocks gone.
 * True when the frame's budget ran out first and the rest is still to paint.
 */
export function paintRow(el: HTMLCanvasElement, painted: Map<number, Painted>, row: RowInputs): boolean {
  const { blocks, width, cell, scale, onPointSide } = row;
  const [pw, ph] = [Math.max(1, Math.round(width * scale)), Math.max(1, Math.round(cell * scale))];
  if (el.width !== pw || el.height !== ph) {
    [el.width, el.height] = [pw, ph];
    painted.clear();
  }
  const ctx = el.getContext('2d');
  if (!ctx) return false;
  const k = pw / width;
  const clear = (x: number) => {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    // Diamonds of a row touch only at their tips: clearing one box leaves its neighbours whole.
    if (onPointSide) ctx.clearRect(Math.floor(x * k), 0, Math.ceil((x + cell) * k) - Math.floor(x * k), ph);
    else ctx.clearRect(Math.floor(x * k), 0, Math.ceil(cell * k) + 1, ph);
  };
  const ground = onPointSide ? undefined : surfaceColour(el);
  let some = false;
  for (const b of blocks) {
    if (painted.get(b.x)?.picture === b.picture) continue;
    // At least one block a frame, so a row always gets done.
    if (some && overBudget()) return true;
    clear(b.x);
    ctx.setTransform(k, 0, 0, k, 0, 0);
    const look = { fit: 'cover' as const, outline: b.picture.outline, ground };
    if (!onPointSide) paintBlock({ ctx, x: b.x, y: 0, n: cell }, b.picture, look);
    else {
      ctx.translate(b.x + cell / 2, cell / 2);
      ctx.rotate(Math.PI / 4);
      paintBlock({ ctx, x: -onPointSide / 2, y: -onPointSide / 2, n: onPointSide }, b.picture, look);
    }
    painted.set(b.x, b);
    some = true;
  }
  const now = new Set(blocks.map((b) => b.x));
  for (const x of [...painted.keys()])
    if (!now.has(x)) {
      clear(x);
      painted.delete(x);
    }
  return false;
}
