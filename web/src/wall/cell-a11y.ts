// What assistive technology and the keyboard get from a wall cell: its name (where it is and what
// it shows) and the keys that act on it as a click does. The wall stays one grid of cells that
// each take focus, on every layout.
import type { KeyboardEvent } from 'react';
import { findTemplate } from '../catalogue';
import type { BlockTemplate, PlacedBlock } from '../model';

/** "Row 2, column 3: Nine Patch", or "...: empty"; rows and columns counted from 1. */
export function cellName(
  row: number,
  col: number,
  block: PlacedBlock | undefined,
  customTemplates?: readonly BlockTemplate[],
): string {
  const where = `Row ${row + 1}, column ${col + 1}`;
  if (!block) return `${where}: empty`;
  return `${where}: ${findTemplate(block.templateId, customTemplates)?.name ?? 'unknown block'}`;
}

/**
 * Runs `act` for Enter or Space pressed on the cell itself (not on a control inside it, such as
 * the quick picker's buttons), and keeps Space from scrolling the wall.
 */
export function onCellKey(e: KeyboardEvent, act: () => void): void {
  if (e.target !== e.currentTarget || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.key !== 'Enter' && e.key !== ' ') return;
  e.preventDefault();
  act();
}
