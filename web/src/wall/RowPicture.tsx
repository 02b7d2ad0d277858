// The static layer of the straight and brick walls: one canvas per row of blocks, under the row's
// cells, holding the resting pictures of its blocks. A canvas is a compositor layer of its own, so
// a row (not a block) is the tile: forty layers stay cheap to composite where 1,600 did not. When
// the row's blocks change, only the blocks whose own picture changed are painted again. The
// on-point wall has one per row of diamonds: each block painted turned in the square round it.
import { memo, useContext, useLayoutEffect, useRef, type CSSProperties } from 'react';
import { paintBlock } from './block-painter';
import type { WallPicture } from './block-picture';
import { frameHasTime, pictureChanged, watchPicture } from './picture-queue';
import { surfaceColour } from './surface';
import { ViewScale } from './view-scale';

export interface RowBlock {
  /** Left edge of the block's cell in the row, in CSS pixels. */
  x: number;
  picture: WallPicture;
}

interface Painted {
  picture: WallPicture;
  x: number;
}

interface RowPictureProps {
  blocks: readonly RowBlock[];
  width: number;
  /** Height of the row, and the side of each block's box in it. */
  cell: number;
  /**
   * The side of a block standing on its tip in a box of side `cell` (the on-point wall): painted
   * turned by 45 degrees about the box's centre, on nothing (the setting shows round it).
   */
  onPointSide?: number;
  /** Wall row of an on-point row picture, for journeys to find the picture of a cell. */
  row?: number;
}

const ROW_STYLE: CSSProperties = { position: 'absolute', left: 0, top: 0, pointerEvents: 'none' };
const ON_POINT_STYLE: CSSProperties = { pointerEvents: 'none' };

interface RowPaint {
  blocks: readonly RowBlock[];
  width: number;
  cell: number;
  scale: number;
  onPointSide?: number;
}

/**
 * Paints the blocks of the row whose picture changed since `was`, as long as the frame has time;
 * returns what the canvas now shows and whether blocks are left for the next frame (a row of forty
 * photo blocks is more than one frame's work, and the page must keep answering input meanwhile).
 */
function paintRow(el: HTMLCanvasElement, r: RowPaint, was: Map<number, Painted>) {
  const { blocks, width, cell, onPointSide } = r;
  const [pw, ph] = [Math.max(1, Math.round(width * r.scale)), Math.max(1, Math.round(cell * r.scale))];
  if (el.width !== pw || el.height !== ph) {
    [el.width, el.height] = [pw, ph];
    was.clear();
  }
  const now = new Map<number, Painted>();
  const ctx = el.getContext('2d');
  if (!ctx) return { now, more: false };
  const k = pw / width;
  const clear = (x: number) => {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    // Diamonds of a row touch only at their tips: clearing one box leaves its neighbours whole.
    if (onPointSide) ctx.clearRect(Math.floor(x * k), 0, Math.ceil((x + cell) * k) - Math.floor(x * k), ph);
    else ctx.clearRect(Math.floor(x * k), 0, Math.ceil(cell * k) + 1, ph);
  };
  const ground = onPointSide ? undefined : surfaceColour(el);
  let more = false;
  for (const b of blocks) {
    const before = was.get(b.x);
    if (before && before.picture === b.picture) now.set(b.x, b);
    else if (!frameHasTime()) {
      more = true;
      // What the canvas still shows there, to be painted over in a later frame.
      if (before) now.set(b.x, before);
    } else {
      now.set(b.x, b);
      clear(b.x);
      ctx.setTransform(k, 0, 0, k, 0, 0);
      const look = { fit: 'cover' as const, outline: b.picture.outline, ground };
      if (!onPointSide) paintBlock({ ctx, x: b.x, y: 0, n: cell }, b.picture, look);
      else {
        ctx.translate(b.x + cell / 2, cell / 2);
        ctx.rotate(Math.PI / 4);
        paintBlock({ ctx, x: -onPointSide / 2, y: -onPointSide / 2, n: onPointSide }, b.picture, look);
      }
    }
  }
  for (const x of was.keys()) if (!now.has(x)) clear(x);
  return { now, more };
}

function RowPictureImpl({ blocks, width, cell, onPointSide, row }: RowPictureProps) {
  const scale = useContext(ViewScale);
  const ref = useRef<HTMLCanvasElement>(null);
  const painted = useRef(new Map<number, Painted>());
  useLayoutEffect(() => {
    const el = ref.current;
    return el ? watchPicture(el) : undefined;
  }, []);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const job = () => {
      const { now, more } = paintRow(el, { blocks, width, cell, scale, onPointSide }, painted.current);
      painted.current = now;
      if (more) pictureChanged(el, job);
    };
    pictureChanged(el, job);
  }, [blocks, width, cell, scale, onPointSide]);
  return (
    <canvas
      ref={ref}
      className="wall-row-picture"
      data-picture-row={row}
      style={{ ...(onPointSide ? ON_POINT_STYLE : ROW_STYLE), width, height: cell }}
    />
  );
}

export const RowPicture = memo(RowPictureImpl);
