// What one template region is as a piece of cloth: its shape and its size in inches, read from
// the region's outline.
import { describePolygonCut } from './piece-cuts';

export interface CutPieceShape {
  shape: string;
  /** The size as text, inch marks included. */
  sizeInches: string;
  /** Pieces of cloth one region is (cut view; 1 when absent). */
  partsPerRegion?: number;
  /** Pieces one cut square yields: the cut list counts such squares, not pieces (cut view). */
  perSquare?: number;
  /** Cut around the block studio's true-size template (cut view). */
  fromTemplate?: boolean;
}

interface Pt {
  x: number;
  y: number;
}

/** Outlines of one view-box unit or less apart are one corner: a sliver is not an extra side. */
const MERGE_UNITS = 1;

/** Sizes squares and rectangles gain in the cut view: a quarter inch on each side. */
export const SEAM_ALLOWANCE = 0.25;

/**
 * The corners of an outline, read simply: straight-line commands only (M, L, H, V, Z, either
 * case, relative read as absolute). A curve's or arc's letter is not split off, so its numbers
 * count as further pairs of the command before it; for the straight outlines of pieced blocks
 * this is the outline itself.
 */
export function readOutlinePoints(path: string): Pt[] {
  const points: Pt[] = [];
  let x = 0;
  let y = 0;
  for (const [, letter, rest] of path.matchAll(/([MHLVZmhlvz])([^MHLVZmhlvz]*)/g)) {
    const nums = rest
      .split(/[\s,]+/)
      .filter((t) => t !== '')
      .map(Number)
      .filter((n) => !Number.isNaN(n));
    const command = letter.toUpperCase();
    if (command === 'M' || command === 'L') {
      for (let i = 0; i + 1 < nums.length; i += 2) {
        x = nums[i];
        y = nums[i + 1];
        points.push({ x, y });
      }
    } else if ((command === 'H' || command === 'V') && nums.length > 0) {
      if (command === 'H') x = nums[0];
      else y = nums[0];
      points.push({ x, y });
    }
  }
  return points;
}

function mergeNearPoints(points: Pt[]): Pt[] {
  return points.filter(
    (p, i) => i === 0 || Math.abs(p.x - points[i - 1].x) > MERGE_UNITS || Math.abs(p.y - points[i - 1].y) > MERGE_UNITS,
  );
}

/**
 * One decimal, rounded from the exact double, halves upward: toFixed rounds the exact binary
 * value, so 0.25 gives 0.3 while 0.35 (held as slightly less) gives 0.3. Sizes are never negative.
 */
export function oneDecimal(n: number): string {
  return n.toFixed(1);
}

const inch = (n: number) => `${oneDecimal(n)}"`;

/**
 * A region's shape and size. Inches per unit differ across and down when the view box is not
 * square; `viewBoxHeight` defaults to the width for square boxes. The finished view gives
 * triangles and other polygons at their bounding box; the cut view says how a quilter cuts them
 * (from a square, or around the printed template).
 */
export function describeCutPiece(
  regionPath: string,
  blockSizeInches: number,
  viewBoxWidth: number,
  cutSize = true,
  viewBoxHeight = viewBoxWidth,
): CutPieceShape {
  const kx = blockSizeInches / viewBoxWidth;
  const ky = blockSizeInches / viewBoxHeight;
  const points = mergeNearPoints(readOutlinePoints(regionPath));
  const n = points.length;
  const xs = points.map((p) => p.x);
  const ys = points.map((p) => p.y);
  const w = n === 0 ? 0 : (Math.max(...xs) - Math.min(...xs)) * kx;
  const h = n === 0 ? 0 : (Math.max(...ys) - Math.min(...ys)) * ky;
  const seams = 2 * SEAM_ALLOWANCE;
  const cut = cutSize ? describePolygonCut(regionPath, blockSizeInches, viewBoxWidth, viewBoxHeight, n) : null;
  if (cut) return cut;
  if (n === 3) return { shape: 'Triangle (HST)', sizeInches: `${inch(w)} x ${inch(h)}` };
  if (n === 4 && Math.abs(w - h) < 0.1) {
    return {
      shape: 'Square',
      sizeInches: cutSize ? `${inch(w + seams)} (cut ${inch(w)} + seam)` : `${inch(w)} finished`,
    };
  }
  if (n === 4) {
    return {
      shape: 'Rectangle',
      sizeInches: cutSize ? `${inch(w + seams)} x ${inch(h + seams)} (+ seam)` : `${inch(w)} x ${inch(h)} finished`,
    };
  }
  return { shape: `${n}-sided piece`, sizeInches: `~${inch(w)} x ${inch(h)}` };
}
