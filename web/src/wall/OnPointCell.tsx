// One diamond of the on-point wall: a placed block turned 45 degrees about its centre, or an empty
// square that takes blocks. The block's resting picture is its row's (`RowPicture`); the cell holds
// the box that takes the pointer and the interactive picture, and is the one focusable, named
// element of its place.
import { memo, type DragEvent, type MouseEvent } from 'react';
import { cellName } from './cell-a11y';
import { CellBlock } from './cell-block';
import type { CellBlockProps } from './wall-props';

export interface DiamondHandlers {
  click(row: number, col: number, e?: MouseEvent): void;
  dragStart(row: number, col: number, e: DragEvent): void;
  dragOver(row: number, col: number, e: DragEvent): void;
  drop(row: number, col: number, e: DragEvent): void;
  dragEnd(): void;
}

export interface OnPointCellProps extends CellBlockProps {
  row: number;
  col: number;
  cx: number;
  cy: number;
  side: number;
  templateChosen: boolean;
  isDragOver: boolean;
  /** The wall's one stop of the Tab order (the grid moves it with the keys). */
  tabStop: boolean;
  handlers: DiamondHandlers;
}

function emptyLook(isDragOver: boolean, templateChosen: boolean) {
  if (isDragOver) return { fill: '#e3f2fd', stroke: '#2196F3', strokeDasharray: undefined };
  return { fill: templateChosen ? '#e8f4e8' : '#f5f0eb', stroke: '#ccc', strokeDasharray: '4 4' };
}

function OnPointCellImpl(p: OnPointCellProps) {
  const { row, col, side: q, handlers: h } = p;
  const drag = {
    onDragOver: (e: DragEvent) => h.dragOver(row, col, e),
    onDrop: (e: DragEvent) => h.drop(row, col, e),
  };
  // A placed block's box is the square round its diamond, cut to the diamond so that the setting
  // around it takes the pointer, as it would the drawing's.
  const d = q * Math.SQRT2;
  return (
    // biome-ignore lint/a11y/useSemanticElements: a place of the wall's grid, drawn in the setting's SVG
    <g
      transform={`translate(${p.cx} ${p.cy})`}
      data-row={row}
      data-col={col}
      className="on-point-cell"
      role="gridcell"
      tabIndex={p.tabStop ? 0 : -1}
      aria-label={cellName(row, col, p.block, p.customTemplates)}
    >
      {p.block ? (
        <foreignObject
          x={-d / 2}
          y={-d / 2}
          width={d}
          height={d}
          style={{ overflow: 'visible', pointerEvents: 'none' }}
        >
          {/* biome-ignore lint/a11y/noStaticElementInteractions: a placed block is moved by dragging it with the pointer, as on the straight wall */}
          <div
            className="on-point-block"
            draggable
            style={{ width: d, height: d }}
            onDragStart={(e) => h.dragStart(row, col, e)}
            onDragEnd={h.dragEnd}
            {...drag}
          >
            <CellBlock p={{ ...p, block: p.block }} size={q} onPoint restInRow />
          </div>
        </foreignObject>
      ) : (
        // biome-ignore lint/a11y/noStaticElementInteractions: an empty cell takes the chosen block on a pointer click, as on the straight wall
        <rect
          className="on-point-empty"
          transform="rotate(45)"
          x={-q / 2}
          y={-q / 2}
          width={q}
          height={q}
          strokeWidth={1}
          {...emptyLook(p.isDragOver, p.templateChosen)}
          style={{ cursor: p.templateChosen ? 'pointer' : undefined }}
          onClick={(e) => h.click(row, col, e)}
          {...drag}
        />
      )}
    </g>
  );
}

export const OnPointCell = memo(OnPointCellImpl);
