// What assistive technology gets from a wall cell: its name, where it is and what it shows. The
// keys that move among the cells and act on them are the grid's (`grid-keys.ts`).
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
