// The numbers a design may hold: what the program's own controls and tools can make, so a design
// from outside (a file, a share, a partner, the gallery) that holds more is refused rather than
// turned into an endless wall, "Infinity" yards or a block that holds the page at every start.

/** Block sizes: the photo mosaic's 2-inch squares up to the largest size offered (16 inches). */
export const BLOCK_SIZE_RANGE = { min: 2, max: 16 } as const;
/** Sashing is offered from half an inch to 3 inches, borders from 1 to 6 (the finish panel, the wizard). */
export const SASHING_WIDTH_RANGE = { min: 0.5, max: 3 } as const;
export const BORDER_WIDTH_RANGE = { min: 1, max: 6 } as const;

/** Appliqué boxes in per cent of the wall: a piece starts inside it; sizes at most ten walls across. */
export const APPLIQUE_POSITION_MAX = 100;
export const APPLIQUE_SIZE_MAX = 1_000;

/**
 * Templates: the block tools' work grows with pieces times points (sewing order compares every
 * pair of edges); the largest built-in block has 49 pieces and 250 outline points, the tracer
 * never makes more than 300 pieces (each at least 12 of its 3,600 cells) and the designer 144 (each
 * at least four of its 576 triangles). A template with more pieces, or an outline with more
 * points, is refused by the tools and by the restore funnel.
 */
export const MAX_TEMPLATE_REGIONS = 300;
export const MAX_TEMPLATE_POINTS = 5_000;
/** An appliqué path comes from a shape or an imported file of at most 1 MiB. */
export const MAX_APPLIQUE_PATH_LENGTH = 1_048_576;

const NUMBER = /[-+]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?/g;

/** Outline points of a path, counted as pairs of numbers; one pass, no parsing of commands. */
export function pathPoints(path: unknown): number {
  if (typeof path !== 'string') return 0;
  let numbers = 0;
  NUMBER.lastIndex = 0;
  while (NUMBER.exec(path) !== null) numbers++;
  return Math.ceil(numbers / 2);
}

/** True when `v` is a finite number from `min` to `max`. */
export const inRange = (v: unknown, min: number, max: number): v is number =>
  typeof v === 'number' && Number.isFinite(v) && v >= min && v <= max;
