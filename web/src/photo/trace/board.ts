// The trace board's units: a 600-unit square standing for a 12-inch block, snapped to 10 units.
export const TRACE_BOARD_SIZE = 600;
export const TRACE_SNAP_STEP = 10;

/** A seam drawn on the board, in whole board units from 0 to 600. */
export interface DesignLine {
  id: string;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export interface RulerMark {
  id: string;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export interface BoardPoint {
  x: number;
  y: number;
}

export const snapToTraceGrid = (v: number): number => Math.round(v / TRACE_SNAP_STEP) * TRACE_SNAP_STEP;
