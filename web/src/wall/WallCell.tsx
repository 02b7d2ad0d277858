// One cell of the straight or brick wall: a placed block, or an empty place that takes blocks.
import { memo, type ReactNode } from 'react';
import { cellName } from './cell-a11y';
import { CellBlock } from './cell-block';
import type { CellHandlers } from './use-wall-gestures';
import type { CellBlockProps } from './wall-props';

export const OCCUPIED_TOOLTIP =
  'Click a region to fill — right-click a region to clear it — double-click to clear all fabrics — drag to rearrange';
export const EMPTY_TOOLTIP_PLACE = 'Click to place the selected block here';
export const EMPTY_TOOLTIP_IDLE = 'Select a block from the left panel, or long-press for quick picker';
export const HINT_TEXT = 'Select a block from the left panel, or hold to quick-pick';

export interface WallCellProps extends CellBlockProps {
  row: number;
  col: number;
  size: number;
  templateChosen: boolean;
  isDragOver: boolean;
  inFill: boolean;
  showHint: boolean;
  /** The wall's one stop of the Tab order (the grid moves it with the keys). */
  tabStop: boolean;
  /** The quick picker, when it is open on this cell. */
  picker: ReactNode;
  handlers: CellHandlers;
}

function cellClass(p: WallCellProps): string {
  let c = 'wall-cell';
  if (p.isDragOver) c += ' drag-over';
  if (!p.block && p.templateChosen) c += ' can-place';
  if (!p.block && p.inFill) c += ' fill-preview';
  if (p.showHint || p.picker) c += ' wall-cell-floats';
  return c;
}

function WallCellImpl(p: WallCellProps) {
  const { row, col, size, block, handlers: h } = p;
  return (
    // biome-ignore lint/a11y/useSemanticElements lint/a11y/useKeyWithClickEvents: a place of the wall's grid, laid out with its row's picture under it; its keys are the grid's, which listens once for all cells
    <div
      className={cellClass(p)}
      role="gridcell"
      tabIndex={p.tabStop ? 0 : -1}
      aria-label={cellName(row, col, block, p.customTemplates)}
      // An occupied cell lets its row's picture of the block show through.
      style={{ width: size, height: size, background: block ? 'transparent' : undefined }}
      data-row={row}
      data-col={col}
      draggable={!!block}
      onPointerDown={(e) => h.pointerDown(row, col, e)}
      onPointerEnter={() => h.pointerEnter(row, col)}
      onPointerLeave={h.pointerLeave}
      onPointerUp={h.pointerUp}
      onClick={() => h.click(row, col)}
      onContextMenu={(e) => h.contextMenu(row, col, e)}
      onDragStart={(e) => h.dragStart(row, col, e)}
      onDragOver={(e) => h.dragOver(row, col, e)}
      onDrop={(e) => h.drop(row, col, e)}
      onDragEnd={h.dragEnd}
    >
      {block ? (
        <div className="wall-block" title={OCCUPIED_TOOLTIP}>
          <CellBlock p={{ ...p, block }} size={size} restInRow />
        </div>
      ) : (
        <>
          <div className="empty-cell" title={p.templateChosen ? EMPTY_TOOLTIP_PLACE : EMPTY_TOOLTIP_IDLE}>
            {p.templateChosen ? '+' : null}
          </div>
          {p.showHint && <div className="cell-tooltip">{HINT_TEXT}</div>}
          {p.picker}
        </>
      )}
    </div>
  );
}

export const WallCell = memo(WallCellImpl);
