// The regions a designer drawing encloses. Straight across and down lines divide the 12 x 12 grid
// of cells; the cells are flood-filled row by row with a stack, which fixes the order of the squares
// in each region's path. A slanted line cannot follow cell edges, so once any line is slanted every
// cell is split into four triangles by its diagonals and the fill runs over triangles instead.
import type { TemplateRegion } from '../../model';
import { DESIGN_SIZE, GRID_STEP, type DesignLine } from './designer-lines';

const CELLS = DESIGN_SIZE / GRID_STEP;
type Seg = Pick<DesignLine, 'x1' | 'y1' | 'x2' | 'y2'>;

const isHorizontal = (l: Seg) => Math.abs(l.y1 - l.y2) <= 0.5;
const isVertical = (l: Seg) => Math.abs(l.x1 - l.x2) <= 0.5;

/** Whether a line blocks the cell edge from (ex1, ey1) to (ex2, ey2). */
export function segmentBlocksEdge(line: Seg, ex1: number, ey1: number, ex2: number, ey2: number): boolean {
  const edge = { x1: ex1, y1: ey1, x2: ex2, y2: ey2 };
  const dx = line.x2 - line.x1;
  const dy = line.y2 - line.y1;
  const fx = ex2 - ex1;
  const fy = ey2 - ey1;
  const cross = dx * fy - dy * fx;
  if (Math.abs(cross) < 0.5) {
    if (isHorizontal(line) && isHorizontal(edge) && Math.abs(line.y1 - ey1) <= 0.5) {
      return overlaps(line.x1, line.x2, ex1, ex2);
    }
    if (isVertical(line) && isVertical(edge) && Math.abs(line.x1 - ex1) <= 0.5) {
      return overlaps(line.y1, line.y2, ey1, ey2);
    }
    return false;
  }
  // A crossing strictly inside both segments: a line through grid corners only meets edges at
  // their ends and blocks none (slanted lines part the cells' triangles instead).
  const t = ((ex1 - line.x1) * fy - (ey1 - line.y1) * fx) / cross;
  const u = ((ex1 - line.x1) * dy - (ey1 - line.y1) * dx) / cross;
  const eps = 1e-9;
  return t > eps && t < 1 - eps && u > eps && u < 1 - eps;
}

function overlaps(a1: number, a2: number, b1: number, b2: number): boolean {
  return Math.min(b1, b2) < Math.max(a1, a2) - 0.5 && Math.min(a1, a2) < Math.max(b1, b2) - 0.5;
}

/** "Region A" … "Region X", then "Region 24", "Region 25", … */
export function regionName(index: number): string {
  return `Region ${index < 24 ? String.fromCharCode(65 + index) : index}`;
}

const square = (x: number, y: number) => `M ${x} ${y} H ${x + GRID_STEP} V ${y + GRID_STEP} H ${x} Z`;

/** The regions of a drawing, named and numbered in the order the fill finds them. */
export function findDesignerRegions(lines: readonly Seg[]): TemplateRegion[] {
  const slanted = lines.some((l) => !isHorizontal(l) && !isVertical(l));
  const paths = slanted ? triangleRegions(lines) : cellRegions(lines);
  return paths.map((path, i) => ({ id: `region-${i}`, name: regionName(i), path }));
}

function cellRegions(lines: readonly Seg[]): string[] {
  const blocked = (x1: number, y1: number, x2: number, y2: number) =>
    lines.some((l) => segmentBlocksEdge(l, x1, y1, x2, y2));
  const region = new Int32Array(CELLS * CELLS).fill(-1);
  const out: string[] = [];
  for (let start = 0; start < CELLS * CELLS; start++) {
    if (region[start] !== -1) continue;
    const n = out.length;
    const squares: string[] = [];
    const stack: [number, number][] = [[Math.floor(start / CELLS), start % CELLS]];
    while (stack.length > 0) {
      const [r, c] = stack.pop() as [number, number];
      if (r < 0 || c < 0 || r >= CELLS || c >= CELLS || region[r * CELLS + c] !== -1) continue;
      region[r * CELLS + c] = n;
      const [x, y] = [c * GRID_STEP, r * GRID_STEP];
      squares.push(square(x, y));
      const s = GRID_STEP;
      if (!blocked(x, y, x + s, y)) stack.push([r - 1, c]);
      if (!blocked(x, y + s, x + s, y + s)) stack.push([r + 1, c]);
      if (!blocked(x, y, x, y + s)) stack.push([r, c - 1]);
      if (!blocked(x + s, y, x + s, y + s)) stack.push([r, c + 1]);
    }
    out.push(squares.join(' '));
  }
  return out;
}

// ---- Triangles: each cell split by its diagonals into top (0), right (1), bottom (2), left (3). ----

type Pt = readonly [number, number];
interface Tri {
  corners: [Pt, Pt, Pt];
  centre: Pt;
}

function triangleOf(cell: number, side: number): Tri {
  const [r, c] = [Math.floor(cell / CELLS), cell % CELLS];
  const [x, y, s] = [c * GRID_STEP, r * GRID_STEP, GRID_STEP];
  const mid: Pt = [x + s / 2, y + s / 2];
  const tl: Pt = [x, y];
  const tr: Pt = [x + s, y];
  const br: Pt = [x + s, y + s];
  const bl: Pt = [x, y + s];
  const corners: [Pt, Pt, Pt] = [
    [tl, tr, mid],
    [tr, br, mid],
    [br, bl, mid],
    [bl, tl, mid],
  ][side] as [Pt, Pt, Pt];
  const centre: Pt = [(corners[0][0] + corners[1][0] + mid[0]) / 3, (corners[0][1] + corners[1][1] + mid[1]) / 3];
  return { corners, centre };
}

/** The triangles next to one: across its cell edge, then its two neighbours inside the cell. */
function neighbours(cell: number, side: number): [number, number, number][] {
  const [r, c] = [Math.floor(cell / CELLS), cell % CELLS];
  const across: [number, number][] = [
    [r - 1, c],
    [r, c + 1],
    [r + 1, c],
    [r, c - 1],
  ];
  const out: [number, number, number][] = [];
  const [ar, ac] = across[side];
  // Border lengths: a cell edge is one step; a half diagonal is step / sqrt 2.
  if (ar >= 0 && ac >= 0 && ar < CELLS && ac < CELLS) out.push([ar * CELLS + ac, (side + 2) % 4, GRID_STEP]);
  out.push([cell, (side + 1) % 4, GRID_STEP / Math.SQRT2], [cell, (side + 3) % 4, GRID_STEP / Math.SQRT2]);
  return out;
}

const sideOf = (l: Seg, p: Pt) => (l.x2 - l.x1) * (p[1] - l.y1) - (l.y2 - l.y1) * (p[0] - l.x1) >= 0;

/** Length of the part of segment l inside the (closed) triangle. */
function lengthInside(l: Seg, tri: Tri): number {
  const [a, b, c] = tri.corners;
  let t0 = 0;
  let t1 = 1;
  const dx = l.x2 - l.x1;
  const dy = l.y2 - l.y1;
  // Clip the segment by each edge's half-plane (the side holding the third corner).
  for (const [p, q, o] of [
    [a, b, c],
    [b, c, a],
    [c, a, b],
  ] as const) {
    const nx = -(q[1] - p[1]);
    const ny = q[0] - p[0];
    const sign = nx * (o[0] - p[0]) + ny * (o[1] - p[1]) >= 0 ? 1 : -1;
    const f0 = sign * (nx * (l.x1 - p[0]) + ny * (l.y1 - p[1]));
    const fd = sign * (nx * dx + ny * dy);
    if (Math.abs(fd) < 1e-12) {
      if (f0 < -1e-9) return 0;
      continue;
    }
    const t = -f0 / fd;
    if (fd > 0) t0 = Math.max(t0, t);
    else t1 = Math.min(t1, t);
  }
  return t1 > t0 ? (t1 - t0) * Math.hypot(dx, dy) : 0;
}

function parted(lines: readonly Seg[], a: Tri, b: Tri, acrossEdge: boolean, edge: [Pt, Pt] | null): boolean {
  for (const l of lines) {
    if (isHorizontal(l) || isVertical(l)) {
      if (acrossEdge && edge && segmentBlocksEdge(l, edge[0][0], edge[0][1], edge[1][0], edge[1][1])) return true;
      continue;
    }
    if (sideOf(l, a.centre) === sideOf(l, b.centre)) continue;
    if (lengthInside(l, a) > 1e-6 || lengthInside(l, b) > 1e-6) return true;
  }
  return false;
}

function triangleRegions(lines: readonly Seg[]): string[] {
  const count = CELLS * CELLS * 4;
  const tris = Array.from({ length: count }, (_, i) => triangleOf(Math.floor(i / 4), i % 4));
  const region = new Int32Array(count).fill(-1);
  const order: number[][] = [];
  for (let start = 0; start < count; start++) {
    if (region[start] !== -1) continue;
    const n = order.length;
    const reached: number[] = [];
    const stack = [start];
    while (stack.length > 0) {
      const t = stack.pop() as number;
      if (region[t] !== -1) continue;
      region[t] = n;
      reached.push(t);
      const [cell, side] = [Math.floor(t / 4), t % 4];
      for (const [nc, ns] of neighbours(cell, side).reverse()) {
        const u = nc * 4 + ns;
        if (region[u] !== -1) continue;
        const across = nc !== cell;
        const edge: [Pt, Pt] | null = across ? [tris[t].corners[0], tris[t].corners[1]] : null;
        if (!parted(lines, tris[t], tris[u], across, edge)) stack.push(u);
      }
    }
    order.push(reached);
  }
  mergeFragments(order, region);
  return order.filter((r) => r.length > 0).map((r) => regionPath(r, tris));
}

/** A region smaller than one cell (under four triangles) joins the neighbour it shares the most border with. */
function mergeFragments(order: number[][], region: Int32Array): void {
  for (let n = 0; n < order.length; n++) {
    const tris = order[n];
    if (tris.length === 0 || tris.length >= 4) continue;
    const border = new Map<number, number>();
    for (const t of tris) {
      for (const [nc, ns, length] of neighbours(Math.floor(t / 4), t % 4)) {
        const other = region[nc * 4 + ns];
        if (other !== n) border.set(other, (border.get(other) ?? 0) + length);
      }
    }
    let best = -1;
    for (const [other, length] of border) if (best === -1 || length > (border.get(best) ?? 0)) best = other;
    if (best === -1) continue;
    for (const t of tris) region[t] = best;
    order[best].push(...tris);
    order[n] = [];
  }
}

function regionPath(tris: number[], all: Tri[]): string {
  const byCell = new Map<number, number>();
  for (const t of tris) byCell.set(Math.floor(t / 4), (byCell.get(Math.floor(t / 4)) ?? 0) + 1);
  const written = new Set<number>();
  const parts: string[] = [];
  for (const t of tris) {
    const cell = Math.floor(t / 4);
    if (byCell.get(cell) === 4) {
      if (written.has(cell)) continue;
      written.add(cell);
      parts.push(square((cell % CELLS) * GRID_STEP, Math.floor(cell / CELLS) * GRID_STEP));
    } else {
      const [a, b, c] = all[t].corners;
      parts.push(`M ${a[0]} ${a[1]} L ${b[0]} ${b[1]} L ${c[0]} ${c[1]} Z`);
    }
  }
  return parts.join(' ');
}
