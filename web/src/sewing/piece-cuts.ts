// How a quilter cuts a piece that is not a plain square or rectangle. Half-square triangles
// (legs on the straight grain) come from a square cut once on the diagonal, quarter-square
// triangles (long side on the straight grain: hourglass quarters, a flying goose and its sky)
// from a square cut twice; anything else is cut from the block studio's true-size template.
import { parseSubPaths } from '../catalogue';
import { formatYardsRoundedUp } from './yardage';

interface Pt {
  x: number;
  y: number;
}

/** Added to a half-square triangle's leg: a quarter inch on each short side and the diagonal's. */
export const HALF_SQUARE_EXTRA = 7 / 8;
/** Added to a quarter-square triangle's long side. */
export const QUARTER_SQUARE_EXTRA = 5 / 4;
/** Added to a templated piece's bounding box: a quarter inch each side, as for squares. */
const TEMPLATE_EXTRA = 1 / 2;
/**
 * Sizes within this of an eighth are that eighth (float dust); anything more rounds up, so a
 * piece is never cut short.
 */
const EIGHTH_SLACK = 0.01;

/** Inches as a rotary ruler reads them: up to the next eighth, written 12 7/8". */
export function eighthsInch(inches: number): string {
  const eighths = Math.ceil(inches * 8 - EIGHTH_SLACK * 8);
  return `${formatYardsRoundedUp(Math.max(0, eighths) / 8)}"`;
}

/** How far p lies off the straight line from a to b. */
function offLine(a: Pt, p: Pt, b: Pt): number {
  const len = Math.hypot(b.x - a.x, b.y - a.y);
  return len === 0
    ? Math.hypot(p.x - a.x, p.y - a.y)
    : Math.abs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / len;
}

/**
 * Corners of a straight outline: near points merged, a repeated start and points on an edge
 * dropped, in one pass (a stored path may hold any number of points).
 */
export function outlineCorners(points: readonly Pt[], tolerance: number): Pt[] {
  const near = (a: Pt, b: Pt) => Math.abs(a.x - b.x) <= tolerance && Math.abs(a.y - b.y) <= tolerance;
  const ring: Pt[] = [];
  for (const p of points) {
    if (ring.length > 0 && near(p, ring[ring.length - 1])) continue;
    while (ring.length >= 2 && offLine(ring[ring.length - 2], ring[ring.length - 1], p) <= tolerance) ring.pop();
    ring.push(p);
  }
  // Where the outline closes: the last point back to the first.
  while (ring.length > 3) {
    const n = ring.length;
    if (near(ring[n - 1], ring[0]) || offLine(ring[n - 2], ring[n - 1], ring[0]) <= tolerance) ring.pop();
    else if (offLine(ring[n - 1], ring[0], ring[1]) <= tolerance) ring.shift();
    else break;
  }
  return ring;
}

export type TriangleKind = 'half-square' | 'quarter-square';

export interface SquareCutTriangle {
  kind: TriangleKind;
  /** The side on the straight grain: the leg of a half-square, the long side of a quarter-square triangle. */
  grainSide: number;
}

const axisAligned = (d: Pt, tolerance: number) => Math.min(Math.abs(d.x), Math.abs(d.y)) <= tolerance;
const across = (d: Pt) => Math.abs(d.x) >= Math.abs(d.y);

/**
 * Whether a triangle (in inches, square units) is cut from a square: a right triangle with equal
 * legs, either legs or long side parallel to the block's sides, every corner within the tolerance.
 */
export function squareCutTriangle(corners: readonly Pt[], tolerance: number): SquareCutTriangle | null {
  if (corners.length !== 3) return null;
  for (let i = 0; i < 3; i++) {
    const p = corners[i];
    const q = corners[(i + 1) % 3];
    const r = corners[(i + 2) % 3];
    const u = { x: q.x - p.x, y: q.y - p.y };
    const v = { x: r.x - p.x, y: r.y - p.y };
    const lu = Math.hypot(u.x, u.y);
    const lv = Math.hypot(v.x, v.y);
    if (axisAligned(u, tolerance) && axisAligned(v, tolerance) && across(u) !== across(v)) {
      if (Math.abs(lu - lv) <= tolerance) return { kind: 'half-square', grainSide: Math.max(lu, lv) };
    }
    const h = { x: r.x - q.x, y: r.y - q.y };
    const lh = Math.hypot(h.x, h.y);
    if (lh > 0 && axisAligned(h, tolerance)) {
      const d = { x: p.x - (q.x + r.x) / 2, y: p.y - (q.y + r.y) / 2 };
      const along = (d.x * h.x + d.y * h.y) / lh;
      const height = Math.abs(d.x * h.y - d.y * h.x) / lh;
      if (Math.abs(along) <= tolerance && Math.abs(height - lh / 2) <= tolerance) {
        return { kind: 'quarter-square', grainSide: lh };
      }
    }
  }
  return null;
}

const SQUARE_CUTS: Record<TriangleKind, { shape: string; extra: number; perSquare: number; how: string }> = {
  'half-square': {
    shape: 'Triangle (HST)',
    extra: HALF_SQUARE_EXTRA,
    perSquare: 2,
    how: 'square, cut once diagonally (2 per square)',
  },
  'quarter-square': {
    shape: 'Triangle (QST)',
    extra: QUARTER_SQUARE_EXTRA,
    perSquare: 4,
    how: 'square, cut twice diagonally (4 per square)',
  },
};

interface Part {
  points: Pt[];
  curved: boolean;
}

function partsInInches(path: string, kx: number, ky: number): Part[] {
  return parseSubPaths(path)
    .map((s) => ({
      points: s.polygon.map(([x, y]) => ({ x: x * kx, y: y * ky })),
      curved: s.straight.some((straight) => !straight),
    }))
    .filter((p) => p.points.length > 0);
}

function boundingBox(points: readonly Pt[]): { w: number; h: number } {
  if (points.length === 0) return { w: 0, h: 0 };
  let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const p of points) {
    [x0, x1] = [Math.min(x0, p.x), Math.max(x1, p.x)];
    [y0, y1] = [Math.min(y0, p.y), Math.max(y1, p.y)];
  }
  return { w: x1 - x0, h: y1 - y0 };
}

function area(points: readonly Pt[]): number {
  let twice = 0;
  for (let i = 0; i < points.length; i++) {
    const a = points[i];
    const b = points[(i + 1) % points.length];
    twice += a.x * b.y - b.x * a.y;
  }
  return Math.abs(twice) / 2;
}

/** The convex hull, counter-clockwise (Andrew's monotone chain). */
function convexHull(points: readonly Pt[]): Pt[] {
  const sorted = [...points].sort((a, b) => a.x - b.x || a.y - b.y);
  if (sorted.length < 3) return sorted;
  const cross = (o: Pt, a: Pt, b: Pt) => (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  const chain = (pts: Pt[]) => {
    const out: Pt[] = [];
    for (const p of pts) {
      while (out.length >= 2 && cross(out[out.length - 2], out[out.length - 1], p) <= 0) out.pop();
      out.push(p);
    }
    out.pop();
    return out;
  };
  return [...chain(sorted), ...chain([...sorted].reverse())];
}

/**
 * The square a region is cut from, when it is one: every part the same triangle (a region drawn
 * as two separate triangles is two pieces), or parts that tile one such triangle without gaps or
 * overlaps (the designer writes a piece as its cells and part-cells).
 */
function squareCutOf(
  parts: readonly Part[],
  tolerance: number,
): { triangle: SquareCutTriangle; pieces: number } | null {
  const each = parts.map((p) => squareCutTriangle(outlineCorners(p.points, tolerance), tolerance));
  const first = each[0];
  if (first && each.every((t) => t && t.kind === first.kind && Math.abs(t.grainSide - first.grainSide) <= tolerance)) {
    return { triangle: first, pieces: parts.length };
  }
  if (parts.length < 2) return null;
  const hull = outlineCorners(convexHull(parts.flatMap((p) => p.points)), tolerance);
  const triangle = squareCutTriangle(hull, tolerance);
  if (!triangle) return null;
  const perimeter = hull.reduce(
    (sum, p, i) => sum + Math.hypot(hull[(i + 1) % 3].x - p.x, hull[(i + 1) % 3].y - p.y),
    0,
  );
  const covered = parts.reduce((sum, p) => sum + area(p.points), 0);
  return Math.abs(covered - area(hull)) <= tolerance * perimeter ? { triangle, pieces: 1 } : null;
}

/** What a piece cut from a template is called, and how many such pieces a region holds. */
function templatePiece(parts: readonly Part[], straightShape: string, tolerance: number) {
  if (parts.some((p) => p.curved))
    return { shape: 'Curved piece', box: boundingBox(parts.flatMap((p) => p.points)), pieces: 1 };
  const corners = parts.map((p) => outlineCorners(p.points, tolerance));
  const boxes = corners.map(boundingBox);
  const alike = boxes.every((b) => Math.abs(b.w - boxes[0].w) <= tolerance && Math.abs(b.h - boxes[0].h) <= tolerance);
  if (corners.every((c) => c.length === 3) && alike) return { shape: 'Triangle', box: boxes[0], pieces: parts.length };
  return { shape: straightShape, box: boundingBox(parts.flatMap((p) => p.points)), pieces: 1 };
}

/** What a cut piece is in the cut view. */
export interface PolygonCut {
  shape: string;
  sizeInches: string;
  /** Pieces of cloth one region is: a region may be drawn as separate parts. */
  partsPerRegion: number;
  /** Pieces one cut square yields; the cut list then counts squares, not pieces. */
  perSquare?: number;
  /** Cut around the block studio's true-size template. */
  fromTemplate?: boolean;
}

/**
 * How a region is cut, from its true outline (curves, relative commands and every sub-path read),
 * given `readCorners`, the corners the cut list's simple reading of the path counts. Four of them
 * are a square or rectangle (null) unless the outline is in truth a triangle (a repeated point, a
 * point on an edge) or curved. Null too when the outline encloses nothing.
 */
export function describePolygonCut(
  path: string,
  blockSizeInches: number,
  viewBoxWidth: number,
  viewBoxHeight: number,
  readCorners: number,
): PolygonCut | null {
  const kx = blockSizeInches / viewBoxWidth;
  const ky = blockSizeInches / viewBoxHeight;
  // One view-box unit, the drawing's own precision, in inches.
  const tolerance = Math.max(kx, ky);
  const parts = partsInInches(path, kx, ky);
  const whole = boundingBox(parts.flatMap((p) => p.points));
  const enclosed = parts.reduce((sum, p) => sum + area(p.points), 0);
  if (whole.w <= tolerance || whole.h <= tolerance || enclosed <= tolerance * (whole.w + whole.h)) return null;
  const curved = parts.some((p) => p.curved);
  const oneTriangle = parts.length === 1 && outlineCorners(parts[0].points, tolerance).length === 3;
  if (readCorners === 4 && !curved && !oneTriangle) return null;
  const straightShape = readCorners === 3 || readCorners === 4 ? 'Triangle' : `${readCorners}-sided piece`;
  const square = curved ? null : squareCutOf(parts, tolerance);
  if (square) {
    const cut = SQUARE_CUTS[square.triangle.kind];
    return {
      shape: cut.shape,
      sizeInches: `${eighthsInch(square.triangle.grainSide + cut.extra)} ${cut.how}`,
      partsPerRegion: square.pieces,
      perSquare: cut.perSquare,
    };
  }
  const piece = templatePiece(parts, straightShape, tolerance);
  const size = `~${eighthsInch(piece.box.w + TEMPLATE_EXTRA)} x ${eighthsInch(piece.box.h + TEMPLATE_EXTRA)}`;
  return {
    shape: piece.shape,
    sizeInches: `${size} (cut from the printed template)`,
    partsPerRegion: piece.pieces,
    fromTemplate: true,
  };
}
