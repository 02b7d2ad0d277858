// The trace board's rules as plain functions over plain records: pointer mapping, drawing and
// measuring gestures, undo, zoom and saving the traced block.
import type { BlockCategory, BlockTemplate, TemplateRegion } from '../../model';
import { snapToTraceGrid, TRACE_BOARD_SIZE, type BoardPoint, type DesignLine, type RulerMark } from './board';

export type DrawTool = 'draw' | 'erase' | 'ruler';
export type RulerUnit = 'in' | 'cm';
export type TraceStep = 'upload' | 'draw' | 'preview';

export const UNDO_DEPTH = 41;
const MIN_LINE_TRAVEL = 5;
const MIN_RULER_LENGTH = 10;
export const ZOOM_MIN = 0.5;
export const ZOOM_MAX = 5;

const clampBoard = (v: number) => Math.min(TRACE_BOARD_SIZE, Math.max(0, v));

/** A pointer position over the board's on-screen box as a board point, snapped or whole. */
export function pointerToBoard(
  clientX: number,
  clientY: number,
  box: { left: number; top: number; width: number; height: number },
  snap: boolean,
): BoardPoint {
  const x = ((clientX - box.left) / box.width) * TRACE_BOARD_SIZE;
  const y = ((clientY - box.top) / box.height) * TRACE_BOARD_SIZE;
  const round = snap ? snapToTraceGrid : Math.round;
  return { x: clampBoard(round(x)), y: clampBoard(round(y)) };
}

const randomTail = () => Math.random().toString(36).slice(2, 6).padEnd(4, '0');

/** A new seam when the drag moved more than 5 units either way; null otherwise. */
export function lineFromDrag(start: BoardPoint, end: BoardPoint, now = Date.now()): DesignLine | null {
  if (Math.abs(end.x - start.x) <= MIN_LINE_TRAVEL && Math.abs(end.y - start.y) <= MIN_LINE_TRAVEL) return null;
  return { id: `line-${now}-${randomTail()}`, x1: start.x, y1: start.y, x2: end.x, y2: end.y };
}

/** A new ruler when it is longer than 10 units; null otherwise. */
export function rulerFromDrag(start: BoardPoint, end: BoardPoint, now = Date.now()): RulerMark | null {
  if (Math.hypot(end.x - start.x, end.y - start.y) <= MIN_RULER_LENGTH) return null;
  return { id: `ruler-${now}`, x1: start.x, y1: start.y, x2: end.x, y2: end.y };
}

/** The undo stack with the current lines pushed, keeping the last 41 entries. */
export function pushUndo(stack: readonly DesignLine[][], lines: readonly DesignLine[]): DesignLine[][] {
  return [...stack, [...lines]].slice(-UNDO_DEPTH);
}

export const clampZoom = (z: number) => Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, Math.round(z * 10) / 10));

export const CATEGORY_GRID: Readonly<Record<string, number>> = { '4-patch': 2, '9-patch': 3, '16-patch': 4 };

/** Board units (600) to the template's view box (300): every unsigned number halved and rounded. */
export function scaleTracePath(path: string): string {
  return path.replace(/\d+(\.\d+)?/g, (n) => String(Math.round(Number(n) * 0.5)));
}

/** The saved template of a traced block; null when the name is blank or there are no regions. */
export function tracedTemplate(
  name: string,
  category: BlockCategory,
  regions: readonly TemplateRegion[],
  now = Date.now(),
): BlockTemplate | null {
  const trimmed = name.trim();
  if (trimmed === '' || regions.length === 0) return null;
  return {
    id: `traced-${now}`,
    name: trimmed,
    category,
    gridSize: CATEGORY_GRID[category] ?? 2,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: regions.map((r) => ({ id: r.id, name: r.name, path: scaleTracePath(r.path) })),
  };
}
