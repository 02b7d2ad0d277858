// How a template's regions cover its view box, measured on a raster of sample points with the
// non-zero fill rule per region, the way the views paint them.
import type { BlockTemplate } from '../../model';
import { parsePath, type Point } from '../path-geometry';

export interface Coverage {
  columns: number;
  rows: number;
  /** Per sample cell, how many regions cover it (row by row). */
  counts: Uint8Array;
  /** Per sample cell, the index of the region painted last over it, or -1. */
  top: Int16Array;
  /** Fraction of cells no region covers. */
  uncovered: number;
  /** Fraction of cells two regions or more cover. */
  doubled: number;
  /** Per region, the fraction of cells it covers. */
  regionArea: number[];
  /** Per region, the fraction of cells where it is the one seen. */
  regionVisible: number[];
}

// Samples sit slightly off the half-unit grid so that no whole-number edge, diagonal ones
// included, passes exactly through a sample and makes a shared edge count twice or not at all.
const OFFSET_X = 0.0137;
const OFFSET_Y = 0.0291;

export function viewBoxSize(viewBox: string): { width: number; height: number } {
  const parts = viewBox.trim().split(/\s+/).map(Number);
  return { width: parts[2] ?? 0, height: parts[3] ?? 0 };
}

/**
 * The cells one region covers: `resolution` samples per view-box unit in each direction; a
 * sample is inside when the sum of the sub-paths' winding numbers around it is not zero.
 */
export function rasterizeRegion(polygons: Point[][], columns: number, rows: number, resolution: number): Uint8Array {
  const mask = new Uint8Array(columns * rows);
  const edges: [number, number, number, number][] = [];
  for (const poly of polygons) {
    for (let i = 0; i < poly.length; i++) {
      const a = poly[i];
      const b = poly[(i + 1) % poly.length];
      if (a[1] !== b[1]) edges.push([a[0], a[1], b[0], b[1]]);
    }
  }
  const crossings: { x: number; dir: number }[] = [];
  for (let j = 0; j < rows; j++) {
    const y = (j + 0.5 + OFFSET_Y) / resolution;
    crossings.length = 0;
    for (const [x1, y1, x2, y2] of edges) {
      if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) {
        crossings.push({ x: x1 + ((y - y1) * (x2 - x1)) / (y2 - y1), dir: y2 > y1 ? 1 : -1 });
      }
    }
    if (crossings.length === 0) continue;
    crossings.sort((p, q) => p.x - q.x);
    let k = 0;
    let winding = 0;
    for (let i = 0; i < columns; i++) {
      const x = (i + 0.5 + OFFSET_X) / resolution;
      while (k < crossings.length && crossings[k].x < x) winding += crossings[k++].dir;
      if (winding !== 0) mask[j * columns + i] = 1;
    }
  }
  return mask;
}

/** Coverage of the view box by all regions of a template, `resolution` samples per unit. */
export function coverage(template: BlockTemplate, resolution = 1): Coverage {
  const { width, height } = viewBoxSize(template.viewBox);
  const columns = Math.max(1, Math.round(width * resolution));
  const rows = Math.max(1, Math.round(height * resolution));
  const cells = columns * rows;
  const counts = new Uint8Array(cells);
  const top = new Int16Array(cells).fill(-1);
  const regionArea: number[] = [];
  template.regions.forEach((region, index) => {
    const mask = rasterizeRegion(parsePath(region.path), columns, rows, resolution);
    let area = 0;
    for (let c = 0; c < cells; c++) {
      if (!mask[c]) continue;
      area++;
      if (counts[c] < 255) counts[c]++;
      top[c] = index;
    }
    regionArea.push(area / cells);
  });
  const visible = new Array<number>(template.regions.length).fill(0);
  let uncovered = 0;
  let doubled = 0;
  for (let c = 0; c < cells; c++) {
    if (counts[c] === 0) uncovered++;
    else if (counts[c] > 1) doubled++;
    if (top[c] >= 0) visible[top[c]]++;
  }
  return {
    columns,
    rows,
    counts,
    top,
    uncovered: uncovered / cells,
    doubled: doubled / cells,
    regionArea,
    regionVisible: visible.map((v) => v / cells),
  };
}
