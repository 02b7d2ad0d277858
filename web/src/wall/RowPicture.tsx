// The static layer of the straight and brick walls: one canvas per row of blocks, under the row's
// cells, holding the resting pictures of its blocks. A canvas is a compositor layer of its own, so
// a row (not a block) is the tile: forty layers stay cheap to composite where 1,600 did not. When
// the row's blocks change, only the blocks whose own picture changed are painted again.
import { memo, useContext, useLayoutEffect, useRef } from 'react';
import { paintBlock } from './block-painter';
import type { WallPicture } from './block-picture';
import { pictureChanged, watchPicture } from './picture-queue';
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

function RowPictureImpl({ blocks, width, cell }: { blocks: readonly RowBlock[]; width: number; cell: number }) {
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
    pictureChanged(el, () => {
      const [pw, ph] = [Math.max(1, Math.round(width * scale)), Math.max(1, Math.round(cell * scale))];
      const was = painted.current;
      if (el.width !== pw || el.height !== ph) {
        [el.width, el.height] = [pw, ph];
        was.clear();
      }
      const ctx = el.getContext('2d');
      if (!ctx) return;
      const k = pw / width;
      const clear = (x: number) => {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(Math.floor(x * k), 0, Math.ceil(cell * k) + 1, ph);
      };
      const now = new Map<number, Painted>();
      const ground = surfaceColour(el);
      for (const b of blocks) {
        now.set(b.x, b);
        const before = was.get(b.x);
        if (before && before.picture === b.picture) continue;
        clear(b.x);
        ctx.setTransform(k, 0, 0, k, 0, 0);
        paintBlock({ ctx, x: b.x, y: 0, n: cell }, b.picture, {
          fit: 'cover',
          outline: b.picture.outline,
          ground,
        });
      }
      for (const x of was.keys()) if (!now.has(x)) clear(x);
      painted.current = now;
    });
  }, [blocks, width, cell, scale]);
  return (
    <canvas
      ref={ref}
      className="wall-row-picture"
      style={{ position: 'absolute', left: 0, top: 0, width, height: cell, pointerEvents: 'none' }}
    />
  );
}

export const RowPicture = memo(RowPictureImpl);
