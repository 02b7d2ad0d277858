// Geometry of the on-point wall: blocks turned 45 degrees, standing on their tips, neighbours
// touching tip to tip. The quilt rectangle reaches half a diagonal past the outer tips, and the fit
// leaves out that half diagonal, so a drawing may be up to h larger than its element.
import type { Size } from './wall-geometry';

export const ON_POINT_MARGIN = 40;
export const ON_POINT_UNMEASURED: Readonly<Size> = { width: 800, height: 600 };
const MIN_SIDE = 30;
const MAX_SIDE = 150;

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface OnPointGeometry {
  /** Side of a block. */
  side: number;
  /** Diagonal of a block, the distance between neighbouring centres. */
  diagonal: number;
  half: number;
  quilt: Rect;
  drawing: Size;
}

export function onPointGeometry(rows: number, cols: number, measured: Size): OnPointGeometry {
  const w = measured.width || ON_POINT_UNMEASURED.width;
  const h = measured.height || ON_POINT_UNMEASURED.height;
  const fit = 2 * ON_POINT_MARGIN;
  const side = Math.max(
    MIN_SIDE,
    Math.min(MAX_SIDE, (w - fit) / ((cols + 0.5) * Math.SQRT2), (h - fit) / ((rows + 0.5) * Math.SQRT2)),
  );
  const diagonal = side * Math.SQRT2;
  const quilt = { x: ON_POINT_MARGIN, y: ON_POINT_MARGIN, width: (cols + 1) * diagonal, height: (rows + 1) * diagonal };
  return {
    side,
    diagonal,
    half: diagonal / 2,
    quilt,
    drawing: { width: quilt.width + fit, height: quilt.height + fit },
  };
}

export function cellCentre(g: OnPointGeometry, row: number, col: number): [number, number] {
  return [ON_POINT_MARGIN + (col + 1) * g.diagonal, ON_POINT_MARGIN + (row + 1) * g.diagonal];
}

/**
 * The four corner triangles: for each corner cell, the part of the square around it that lies
 * outside its diamond towards the quilt's corner (its two outer tips and the square's corner).
 */
export function cornerTriangles(g: OnPointGeometry, rows: number, cols: number): [number, number][][] {
  const corners: [number, number, number, number][] = [
    [0, 0, -1, -1],
    [0, cols - 1, 1, -1],
    [rows - 1, cols - 1, 1, 1],
    [rows - 1, 0, -1, 1],
  ];
  return corners.map(([r, c, sx, sy]) => {
    const [cx, cy] = cellCentre(g, r, c);
    return [
      [cx + sx * g.half, cy],
      [cx + sx * g.half, cy + sy * g.half],
      [cx, cy + sy * g.half],
    ];
  });
}

/** SVG path data of a polygon. */
export function polygonPath(points: readonly (readonly [number, number])[]): string {
  return `M ${points.map(([x, y]) => `${x} ${y}`).join(' L ')} Z`;
}

/** Whether a point of the drawing lies inside the diamond of cell (row, col). */
export function inDiamond(g: OnPointGeometry, row: number, col: number, x: number, y: number): boolean {
  const [cx, cy] = cellCentre(g, row, col);
  return Math.abs(x - cx) + Math.abs(y - cy) <= g.half;
}
