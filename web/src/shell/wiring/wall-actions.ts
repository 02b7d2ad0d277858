// Decisions behind the root's wall clicks and selected-block actions, kept apart from React so
// they can be tested as plain data.
import { MAX_WALL_SIDE, type BlockTemplate, type Cell, type PlacedBlock, type Wall } from '../../model';

/** Scrappy fill takes over region clicks only once at least two fabrics are marked. */
export function scrappyTakesClick(scrappyMode: boolean, markedFabricIds: readonly string[]): boolean {
  return scrappyMode && markedFabricIds.length >= 2;
}

/**
 * The region a block click paints with the selected fabric: the template's first region, in
 * region order, without an assignment on that block, or its first region when every region has
 * one. Null when the template is unknown or has no regions.
 */
export function regionForBlockClick(block: PlacedBlock, template: BlockTemplate | undefined): string | null {
  if (!template || template.regions.length === 0) return null;
  const assigned = new Set(block.fabricAssignments.map((a) => a.regionId));
  const open = template.regions.find((r) => !assigned.has(r.id));
  return (open ?? template.regions[0]).id;
}

/** The first cell without a block, rows from the top, each row from the left; null on a full wall. */
export function firstEmptyCell(wall: Pick<Wall, 'rows' | 'cols' | 'blocks'>): Cell | null {
  const taken = new Set(wall.blocks.map((b) => `${b.row}:${b.col}`));
  for (let row = 0; row < wall.rows; row++) {
    for (let col = 0; col < wall.cols; col++) {
      if (!taken.has(`${row}:${col}`)) return { row, col };
    }
  }
  return null;
}

/** The grid after one step of a Rows or Cols button: never below one, no upper limit. */
export function stepGrid(
  wall: Pick<Wall, 'rows' | 'cols'>,
  axis: 'rows' | 'cols',
  delta: 1 | -1,
): { rows: number; cols: number } {
  const next = { rows: wall.rows, cols: wall.cols };
  next[axis] = Math.min(MAX_WALL_SIDE, Math.max(1, next[axis] + delta));
  return next;
}

/** Whether a grid step can still add to that side; the store keeps no wall larger than the largest. */
export const canGrow = (wall: Pick<Wall, 'rows' | 'cols'>, axis: 'rows' | 'cols') => wall[axis] < MAX_WALL_SIDE;

export const LARGEST_WALL_TITLE = `The largest quilt is ${MAX_WALL_SIDE} × ${MAX_WALL_SIDE} blocks`;

/** Adds the fabric to the scrappy marks, or takes it out when already marked. */
export function toggleMark(marked: readonly string[], fabricId: string): string[] {
  return marked.includes(fabricId) ? marked.filter((id) => id !== fabricId) : [...marked, fabricId];
}

/** The wall less one custom template; blocks placed from it stay where they are. */
export function withoutCustomTemplate(wall: Wall, templateId: string): Wall {
  return { ...wall, customTemplates: (wall.customTemplates ?? []).filter((t) => t.id !== templateId) };
}
