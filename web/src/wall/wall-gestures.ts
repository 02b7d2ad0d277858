// Decisions of the wall's gestures, kept apart from the event plumbing so they can be checked
// on plain records: which cells a drag fill covers, and what a drop does.
import type { Cell, PlacedBlock } from '../model';

export const LONG_PRESS_MS = 500;
export const HINT_MS = 2500;
/** The quick picker ignores the press that opened it by listening only after this delay. */
export const PICKER_LISTEN_DELAY_MS = 100;

export const cellKey = (row: number, col: number): string => `${row},${col}`;

/** The blocks of a wall by cell. */
export function blocksByCell(blocks: readonly PlacedBlock[]): Map<string, PlacedBlock> {
  const map = new Map<string, PlacedBlock>();
  for (const b of blocks) map.set(cellKey(b.row, b.col), b);
  return map;
}

export function sameCell(a: Cell | null, b: Cell | null): boolean {
  return !!a && !!b && a.row === b.row && a.col === b.col;
}

export function inRect(start: Cell, end: Cell, row: number, col: number): boolean {
  return (
    row >= Math.min(start.row, end.row) &&
    row <= Math.max(start.row, end.row) &&
    col >= Math.min(start.col, end.col) &&
    col <= Math.max(start.col, end.col)
  );
}

/** The empty cells of the rectangle spanned by two cells, row by row, left to right. */
export function emptyCellsInRect(
  start: Cell,
  end: Cell,
  occupied: ReadonlySet<string> | ReadonlyMap<string, unknown>,
): Cell[] {
  const cells: Cell[] = [];
  for (let row = Math.min(start.row, end.row); row <= Math.max(start.row, end.row); row++) {
    for (let col = Math.min(start.col, end.col); col <= Math.max(start.col, end.col); col++) {
      if (!occupied.has(cellKey(row, col))) cells.push({ row, col });
    }
  }
  return cells;
}

export type FillPlan = { kind: 'none' } | { kind: 'range'; cells: Cell[] } | { kind: 'each'; cells: Cell[] };

/**
 * What the release of a drag fill places: nothing when it ends where it started (the click that
 * follows places that block), one call for a range of several cells when the wall may place
 * ranges, else one placement per cell.
 */
export function planFill(
  start: Cell,
  end: Cell,
  occupied: ReadonlyMap<string, unknown>,
  canPlaceRange: boolean,
): FillPlan {
  if (sameCell(start, end)) return { kind: 'none' };
  const cells = emptyCellsInRect(start, end, occupied);
  if (cells.length === 0) return { kind: 'none' };
  return cells.length > 1 && canPlaceRange ? { kind: 'range', cells } : { kind: 'each', cells };
}

export type DropAction = { kind: 'none' } | { kind: 'place'; templateId: string } | { kind: 'swap'; from: Cell };

/**
 * What a drop on a cell does. A template from the picker is placed; a straight or brick wall
 * leaves an occupied cell alone, while the on-point wall replaces the block there. Without a
 * template, a placed block dragged from another cell is swapped in (an empty target moves it).
 */
export function dropAction(
  templateId: string,
  source: Cell | null,
  targetOccupied: boolean,
  replaceOccupied: boolean,
): DropAction {
  if (templateId) return targetOccupied && !replaceOccupied ? { kind: 'none' } : { kind: 'place', templateId };
  return source ? { kind: 'swap', from: source } : { kind: 'none' };
}
