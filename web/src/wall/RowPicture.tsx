// The static layer of the straight and brick walls: one canvas per row of blocks, under the row's
// cells, holding the resting pictures of its blocks. A canvas is a compositor layer of its own, so
// a row (not a block) is the tile: forty layers stay cheap to composite where 1,600 did not. When
// the row's blocks change, only the blocks whose own picture changed are painted again. The
// on-point wall has one per row of diamonds: each block painted turned in the square round it.
import { memo, useContext, useLayoutEffect, useRef, type CSSProperties } from 'react';
import { pictureChanged, watchPicture } from './picture-queue';
import { paintRow, type Painted, type RowBlock } from './row-paint';
import { ViewScale } from './view-scale';

export type { RowBlock } from './row-paint';

interface RowPictureProps {
  blocks: readonly RowBlock[];
  width: number;
  /** Height of the row, and the side of each block's box in it. */
  cell: number;
  /** The side of a block standing on its tip in the box (the on-point wall); see `paintRow`. */
  onPointSide?: number;
  /** Wall row of an on-point row picture, for journeys to find the picture of a cell. */
  row?: number;
}

const ROW_STYLE: CSSProperties = { position: 'absolute', left: 0, top: 0, pointerEvents: 'none' };
const ON_POINT_STYLE: CSSProperties = { pointerEvents: 'none' };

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
      if (paintRow(el, painted.current, { blocks, width, cell, scale, onPointSide })) pictureChanged(el, job);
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
