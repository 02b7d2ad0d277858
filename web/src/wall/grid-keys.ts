// The wall's keys as one grid: the wall is a single stop of the Tab order and the keys move among
// its cells (the focused cell is the grid's one tab stop), act on the focused cell as a click does,
// or as a right-click does. Pure, so every key is tested without a page.
import type { Cell, PlacedBlock } from '../model';

export interface GridExtent {
  rows: number;
  cols: number;
  /** Rows Page Up and Page Down move by: the rows the wall shows at once, at least 1. */
  pageRows: number;
}

/** What a key pressed on a cell does: move the focus, act as a click, act as a right-click, or nothing. */
export type GridKey = { kind: 'move'; to: Cell } | { kind: 'activate' } | { kind: 'menu' } | null;

export interface KeyLike {
  key: string;
  shiftKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
}

const clamp = (v: number, max: number) => Math.max(0, Math.min(max, v));

/** The cell a movement key leads to from `at`, kept inside the grid; null for any other key. */
function moveTo(e: KeyLike, at: Cell, g: GridExtent): Cell | null {
  const lastRow = g.rows - 1;
  const lastCol = g.cols - 1;
  const ctrl = e.ctrlKey || e.metaKey;
  switch (e.key) {
    case 'ArrowLeft':
      return { row: at.row, col: clamp(at.col - 1, lastCol) };
    case 'ArrowRight':
      return { row: at.row, col: clamp(at.col + 1, lastCol) };
    case 'ArrowUp':
      return { row: clamp(at.row - 1, lastRow), col: at.col };
    case 'ArrowDown':
      return { row: clamp(at.row + 1, lastRow), col: at.col };
    case 'Home':
      return ctrl ? { row: 0, col: 0 } : { row: at.row, col: 0 };
    case 'End':
      return ctrl ? { row: lastRow, col: lastCol } : { row: at.row, col: lastCol };
    case 'PageUp':
      return { row: clamp(at.row - Math.max(1, g.pageRows), lastRow), col: at.col };
    case 'PageDown':
      return { row: clamp(at.row + Math.max(1, g.pageRows), lastRow), col: at.col };
    default:
      return null;
  }
}

/** The context-menu key, or Shift+F10: what a right-click does. */
export const isMenuKey = (e: KeyLike) => e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey);

/** What `e` does on the cell `at` of a grid of `g`. Keys with Alt, and Ctrl other than Home/End, are left alone. */
export function gridKey(e: KeyLike, at: Cell, g: GridExtent): GridKey {
  if (e.altKey) return null;
  if (isMenuKey(e)) return e.ctrlKey || e.metaKey ? null : { kind: 'menu' };
  if ((e.key === 'Enter' || e.key === ' ') && !e.ctrlKey && !e.metaKey) return { kind: 'activate' };
  if ((e.ctrlKey || e.metaKey) && e.key !== 'Home' && e.key !== 'End') return null;
  const to = moveTo(e, at, g);
  return to && { kind: 'move', to };
}

/** The focused cell kept inside a grid that may have shrunk since it was focused. */
export function inGrid(at: Cell, rows: number, cols: number): Cell {
  return { row: clamp(at.row, rows - 1), col: clamp(at.col, cols - 1) };
}

/**
 * What a right-click from the keyboard on an occupied cell reaches: the keyboard points at no
 * region, so it is the selected region of this block when it has a fabric (which a right-click on
 * it clears), else the block beside its regions (which a right-click on an unfilled region reaches).
 */
export function menuTarget(
  block: PlacedBlock,
  selectedBlockId: string | null,
  selectedRegionId: string | null,
): { kind: 'region'; regionId: string } | { kind: 'block' } {
  if (block.id === selectedBlockId && selectedRegionId) {
    if (block.fabricAssignments.some((a) => a.regionId === selectedRegionId)) {
      return { kind: 'region', regionId: selectedRegionId };
    }
  }
  return { kind: 'block' };
}

/** Rows of `pitch` pixels that fit in `height`, at least 1. */
export function rowsInView(height: number, pitch: number): number {
  if (!(pitch > 0) || !(height > 0)) return 1;
  return Math.max(1, Math.floor(height / pitch));
}
