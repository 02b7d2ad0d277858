// The static layer of the straight and brick walls: one canvas per row of blocks, under the row's
// cells, holding the resting pictures of its blocks. A canvas is a compositor layer of its own, so
// a row (not a block) is the tile: forty layers stay cheap to composite where 1,600 did not. When
// the row's blocks change, only the blocks whose own picture changed are painted again.
import { memo, useContext, useLayoutEffect, useRef } from 'react';
import { pictureChanged, watchPicture } from './picture-queue';
import { paintRow, type Painted, type RowBlock } from './row-paint';
import { ViewScale } from './view-scale';

export type { RowBlock } from './row-paint';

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
    const job = () => {
      if (paintRow(el, painted.current, { blocks, width, cell, scale })) pictureChanged(el, job);
    };
    pictureChanged(el, job);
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
