// Templates reach the block tools from files, shares and the gallery, and the tools' work grows
// with pieces times points (sewing order compares every pair of edges). The largest built-in block
// has 49 pieces and 250 outline points; anything past these bounds is refused with a message
// rather than allowed to hold the page for minutes.
import type { BlockTemplate } from '../../model';

export const MAX_TOOL_REGIONS = 300;
export const MAX_TOOL_POINTS = 5_000;
export const TOO_COMPLEX_MESSAGE =
  'This block is too complex to work with here: it has more than 300 pieces or 5,000 outline points.';

const NUMBER = /[-+]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?/g;

/** Outline points of a path, counted as pairs of numbers; one pass, no parsing of commands. */
function pointsIn(path: unknown): number {
  if (typeof path !== 'string') return 0;
  let numbers = 0;
  NUMBER.lastIndex = 0;
  while (NUMBER.exec(path) !== null) numbers++;
  return Math.ceil(numbers / 2);
}

/** True when the template is past what the tools take on. */
export function isTooComplex(template: Pick<BlockTemplate, 'regions'>): boolean {
  const regions = Array.isArray(template.regions) ? template.regions : [];
  if (regions.length > MAX_TOOL_REGIONS) return true;
  let points = 0;
  for (const r of regions) {
    points += pointsIn(r?.path);
    if (points > MAX_TOOL_POINTS) return true;
  }
  return false;
}
