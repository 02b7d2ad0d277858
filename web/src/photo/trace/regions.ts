// Turns the seams drawn on the trace board into the fabric regions of a block: near ends are
// joined, walls stand where a seam separates two neighbouring cells of a 60 x 60 grid, connected
// cells form regions, slivers fold into a neighbour, and each region is outlined along cell edges.
// Walls come from the seams' geometry rather than a raster: ink spilling beside a seam would
// otherwise wall off the cells on both sides of every corner, and seams off the 10-unit grid
// would fall between the sampled pixel rows and wall nothing.
import type { TemplateRegion } from '../../model';
import { TRACE_BOARD_SIZE, TRACE_SNAP_STEP, type DesignLine } from './board';

const CELLS = TRACE_BOARD_SIZE / TRACE_SNAP_STEP;
const JOIN_DISTANCE = 15;
/** Regions under this many cells are folded into a neighbour. */
const MIN_REGION_CELLS = 12;

interface End {
  x: number;
  y: number;
  line: number;
  start: boolean;
}

/** Copies of the lines with ends of different lines no more than 15 units apart moved to their rounded midpoint. */
export function joinLineEndpoints(lines: readonly DesignLine[]): DesignLine[] {
  const ends: End[] = lines.flatMap((l, i) => [
    { x: l.x1, y: l.y1, line: i, start: true },
    { x: l.x2, y: l.y2, line: i, start: false },
  ]);
  const pairs: { a: number; b: number; d: number }[] = [];
  for (let a = 0; a < ends.length; a++) {
    for (let b = a + 1; b < ends.length; b++) {
      if (ends[a].line === ends[b].line) continue;
      const d = Math.hypot(ends[a].x - ends[b].x, ends[a].y - ends[b].y);
      if (d <= JOIN_DISTANCE) pairs.push({ a, b, d });
    }
  }
  // Array sort is stable, so equal distances keep their listing order.
  pairs.sort((p, q) => p.d - q.d);
  const joined = new Set<number>();
  for (const { a, b } of pairs) {
    if (joined.has(a) || joined.has(b)) continue;
    joined.add(a);
    joined.add(b);
    const x = Math.floor((ends[a].x + ends[b].x) / 2 + 0.5);
    const y = Math.floor((ends[a].y + ends[b].y) / 2 + 0.5);
    for (const e of [ends[a], ends[b]]) {
      e.x = x;
      e.y = y;
    }
  }
  return lines.map((l, i) => ({
    ...l,
    x1: ends[2 * i].x,
    y1: ends[2 * i].y,
    x2: ends[2 * i + 1].x,
    y2: ends[2 * i + 1].y,
  }));
}

const cross = (ax: number, ay: number, bx: number, by: number, px: number, py: number) =>
  (bx - ax) * (py - ay) - (by - ay) * (px - ax);

/**
 * Whether the seam separates the centres a and b: they lie on opposite sides of its line (a centre
 * on the line counts as the positive side) and the seam reaches across the segment between them.
 */
export function separates(l: DesignLine, ax: number, ay: number, bx: number, by: number): boolean {
  const sa = cross(l.x1, l.y1, l.x2, l.y2, ax, ay) >= 0;
  const sb = cross(l.x1, l.y1, l.x2, l.y2, bx, by) >= 0;
  if (sa === sb) return false;
  const p = cross(ax, ay, bx, by, l.x1, l.y1);
  const q = cross(ax, ay, bx, by, l.x2, l.y2);
  return (p <= 0 && q >= 0) || (p >= 0 && q <= 0);
}

/** Wall flags: `down[r * CELLS + c]` between (r, c) and (r + 1, c); `right[...]` between (r, c) and (r, c + 1). */
function buildWalls(lines: readonly DesignLine[]): { down: Uint8Array; right: Uint8Array } {
  const down = new Uint8Array(CELLS * CELLS);
  const right = new Uint8Array(CELLS * CELLS);
  const centre = (i: number) => i * TRACE_SNAP_STEP + TRACE_SNAP_STEP / 2;
  for (const l of lines) {
    if (l.x1 === l.x2 && l.y1 === l.y2) continue;
    // Only cells whose centres lie within a cell of the seam's box can be separated by it.
    const c0 = Math.max(0, Math.floor(Math.min(l.x1, l.x2) / TRACE_SNAP_STEP) - 1);
    const c1 = Math.min(CELLS - 1, Math.floor(Math.max(l.x1, l.x2) / TRACE_SNAP_STEP) + 1);
    const r0 = Math.max(0, Math.floor(Math.min(l.y1, l.y2) / TRACE_SNAP_STEP) - 1);
    const r1 = Math.min(CELLS - 1, Math.floor(Math.max(l.y1, l.y2) / TRACE_SNAP_STEP) + 1);
    for (let r = r0; r <= r1; r++) {
      for (let c = c0; c <= c1; c++) {
        const at = r * CELLS + c;
        if (r + 1 < CELLS && !down[at] && separates(l, centre(c), centre(r), centre(c), centre(r + 1))) down[at] = 1;
        if (c + 1 < CELLS && !right[at] && separates(l, centre(c), centre(r), centre(c + 1), centre(r))) right[at] = 1;
      }
    }
  }
  return { down, right };
}

/** Cell labels by flood fill (last in, first out; neighbours pushed above, below, left, right). */
function labelCells(walls: { down: Uint8Array; right: Uint8Array }): { label: Int32Array; cells: number[][] } {
  const label = new Int32Array(CELLS * CELLS).fill(-1);
  const cells: number[][] = [];
  for (let start = 0; start < CELLS * CELLS; start++) {
    if (label[start] >= 0) continue;
    const id = cells.length;
    const list: number[] = [];
    cells.push(list);
    const stack = [start];
    while (stack.length > 0) {
      const at = stack.pop() as number;
      if (label[at] >= 0) continue;
      label[at] = id;
      list.push(at);
      const r = Math.floor(at / CELLS);
      const c = at % CELLS;
      if (r > 0 && !walls.down[at - CELLS]) stack.push(at - CELLS);
      if (r + 1 < CELLS && !walls.down[at]) stack.push(at + CELLS);
      if (c > 0 && !walls.right[at - 1]) stack.push(at - 1);
      if (c + 1 < CELLS && !walls.right[at]) stack.push(at + 1);
    }
  }
  return { label, cells };
}

/** The grid neighbours of a cell inside the board, above, below, left, right. */
function neighbours(at: number): number[] {
  const r = Math.floor(at / CELLS);
  const c = at % CELLS;
  const out: number[] = [];
  if (r > 0) out.push(at - CELLS);
  if (r + 1 < CELLS) out.push(at + CELLS);
  if (c > 0) out.push(at - 1);
  if (c + 1 < CELLS) out.push(at + 1);
  return out;
}

/** Folds each region under 12 cells (at its turn) into its largest neighbouring region, across walls. */
function foldSmallRegions(label: Int32Array, cells: number[][]): void {
  for (let id = 0; id < cells.length; id++) {
    const own = cells[id];
    if (own.length === 0 || own.length >= MIN_REGION_CELLS) continue;
    let target = -1;
    for (const at of own) {
      for (const n of neighbours(at)) {
        const other = label[n];
        if (other < 0 || other === id) continue;
        if (target < 0 || cells[other].length > cells[target].length) target = other;
      }
    }
    if (target < 0) continue;
    for (const at of own) label[at] = target;
    cells[target].push(...own);
    cells[id] = [];
  }
}

type Point = [number, number];

/** The region's outline rings along cell edges, each with the region on its right (y down). */
export function outlineCells(list: readonly number[], label: Int32Array, id: number): string {
  const inside = (r: number, c: number) => r >= 0 && c >= 0 && r < CELLS && c < CELLS && label[r * CELLS + c] === id;
  const edges: { from: Point; to: Point }[] = [];
  for (const at of list) {
    const r = Math.floor(at / CELLS);
    const c = at % CELLS;
    const x0 = c * TRACE_SNAP_STEP;
    const y0 = r * TRACE_SNAP_STEP;
    const x1 = x0 + TRACE_SNAP_STEP;
    const y1 = y0 + TRACE_SNAP_STEP;
    if (!inside(r - 1, c)) edges.push({ from: [x0, y0], to: [x1, y0] });
    if (!inside(r + 1, c)) edges.push({ from: [x1, y1], to: [x0, y1] });
    if (!inside(r, c - 1)) edges.push({ from: [x0, y1], to: [x0, y0] });
    if (!inside(r, c + 1)) edges.push({ from: [x1, y0], to: [x1, y1] });
  }
  const byStart = new Map<string, number[]>();
  edges.forEach((e, i) => {
    const key = `${e.from[0]},${e.from[1]}`;
    const at = byStart.get(key);
    if (at) at.push(i);
    else byStart.set(key, [i]);
  });
  const used = new Uint8Array(edges.length);
  const rings: string[] = [];
  for (let i = 0; i < edges.length; i++) {
    if (used[i]) continue;
    used[i] = 1;
    const first = edges[i].from;
    const points: Point[] = [first];
    let last = edges[i];
    while (!(last.to[0] === first[0] && last.to[1] === first[1])) {
      const next = byStart.get(`${last.to[0]},${last.to[1]}`)?.find((j) => !used[j]);
      if (next === undefined) break;
      used[next] = 1;
      points.push(edges[next].from);
      last = edges[next];
    }
    if (points.length < 3) continue;
    rings.push(ringPath(dropStraightPoints(points)));
  }
  return rings.join(' ');
}

/** Removes points where the ring goes straight on; keeps all when fewer than 3 would remain. */
function dropStraightPoints(points: readonly Point[]): Point[] {
  const n = points.length;
  const kept = points.filter((p, i) => {
    const a = points[(i - 1 + n) % n];
    const b = points[(i + 1) % n];
    return !(p[0] - a[0] === b[0] - p[0] && p[1] - a[1] === b[1] - p[1]);
  });
  return kept.length < 3 ? [...points] : kept;
}

const ringPath = (points: readonly Point[]) => `M ${points.map((p) => `${p[0]} ${p[1]}`).join(' L ')} Z`;

/** "Region A" to "Region Z", then "Region 26" and on. */
export function regionName(index: number): string {
  return `Region ${index < 26 ? String.fromCharCode(65 + index) : String(index)}`;
}

/** The regions the lines enclose, in board units. */
export function detectTraceRegions(lines: readonly DesignLine[]): TemplateRegion[] {
  const walls = buildWalls(joinLineEndpoints(lines));
  const { label, cells } = labelCells(walls);
  foldSmallRegions(label, cells);
  const out: TemplateRegion[] = [];
  cells.forEach((list, id) => {
    if (list.length === 0) return;
    const index = out.length;
    out.push({ id: `region-${index}`, name: regionName(index), path: outlineCells(list, label, id) });
  });
  return out;
}
