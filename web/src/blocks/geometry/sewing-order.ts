// The order a block is sewn in: the largest piece first, then again and again the piece that shares
// the longest seam with those already sewn. Float rounding decides near-ties in some tiles, so the
// arithmetic below keeps its written order; an "equivalent" rewrite can change which piece wins.
import type { PiecePoint } from './piece-geometry';
import { pieceArea, pieceOutline, type PieceOutline } from './piece-outline';

const TOLERANCE = 2;

/** How much of the edge C-D lies along the edge A-B, in view-box units (0 when not a seam). */
export function sharedEdgeLength(a: PiecePoint, b: PiecePoint, c: PiecePoint, d: PiecePoint): number {
  const abx = b.x - a.x;
  const aby = b.y - a.y;
  const cdx = d.x - c.x;
  const cdy = d.y - c.y;
  const lab = Math.hypot(abx, aby);
  const lcd = Math.hypot(cdx, cdy);
  if (lab < 0.1 || lcd < 0.1) return 0;
  const ux = abx / lab;
  const uy = aby / lab;
  const vx = cdx / lcd;
  const vy = cdy / lcd;
  if (Math.abs(ux * vy - uy * vx) > 0.1) return 0;
  if (Math.abs((c.x - a.x) * uy - (c.y - a.y) * ux) > TOLERANCE) return 0;
  const pc = (c.x - a.x) * ux + (c.y - a.y) * uy;
  const pd = pc + (cdx * ux + cdy * uy);
  const overlap = Math.min(lab, Math.max(pc, pd)) - Math.max(0, Math.min(pc, pd));
  return overlap > TOLERANCE ? overlap : 0;
}

function edges(piece: PieceOutline): [PiecePoint, PiecePoint][] {
  const out: [PiecePoint, PiecePoint][] = [];
  for (const ring of piece.rings) {
    for (let i = 0; i < ring.length; i++) out.push([ring[i], ring[(i + 1) % ring.length]]);
  }
  return out;
}

interface Reach {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
  /** How far from this piece's box a seam partner's box may lie and still share a seam with it. */
  margin: number;
}

/**
 * A seam is counted between edge A-B and edge C-D when C lies within TOLERANCE of A-B's line and
 * the two differ in direction by a sine of at most 0.1, so a point of C-D over A-B lies within
 * TOLERANCE + 0.1 x |CD| of A-B. Pieces whose boxes are farther apart than that share no seam,
 * and skipping them changes no sum.
 */
function reachOf(edgeList: readonly [PiecePoint, PiecePoint][]): Reach {
  const r = { minX: Infinity, minY: Infinity, maxX: -Infinity, maxY: -Infinity, margin: TOLERANCE };
  for (const [a, b] of edgeList) {
    r.minX = Math.min(r.minX, a.x);
    r.minY = Math.min(r.minY, a.y);
    r.maxX = Math.max(r.maxX, a.x);
    r.maxY = Math.max(r.maxY, a.y);
    r.margin = Math.max(r.margin, TOLERANCE + 0.1 * Math.hypot(b.x - a.x, b.y - a.y) + 1e-6);
  }
  return r;
}

const apart = (p: Reach, q: Reach, margin: number) =>
  p.minX - margin > q.maxX || q.minX - margin > p.maxX || p.minY - margin > q.maxY || q.minY - margin > p.maxY;

/** Per piece, its neighbours (ascending index) and the seam length they share. */
export function buildPieceAdjacency(pieces: readonly PieceOutline[]): Map<number, number>[] {
  const adjacency = pieces.map(() => new Map<number, number>());
  const edgeLists = pieces.map(edges);
  const reach = edgeLists.map(reachOf);
  for (let i = 0; i < pieces.length; i++) {
    for (let j = i + 1; j < pieces.length; j++) {
      if (apart(reach[i], reach[j], reach[j].margin)) continue;
      let sum = 0;
      for (const [a, b] of edgeLists[i]) for (const [c, d] of edgeLists[j]) sum += sharedEdgeLength(a, b, c, d);
      if (sum > 0) {
        adjacency[i].set(j, sum);
        adjacency[j].set(i, sum);
      }
    }
  }
  // Pairs are found in ascending order already for i's later neighbours; sort for the earlier ones.
  return adjacency.map((m) => new Map([...m].sort((x, y) => x[0] - y[0])));
}

/** The sewing order of a piece list (region paths), as indices into it. */
export function computeSewingOrder(pieces: readonly { path: string }[]): number[] {
  if (pieces.length <= 1) return pieces.map((_, i) => i);
  const outlines = pieces.map((p) => pieceOutline(p.path));
  const areas = outlines.map(pieceArea);
  const adjacency = buildPieceAdjacency(outlines);
  let first = 0;
  for (let i = 1; i < areas.length; i++) if (areas[i] > areas[first]) first = i;
  const order = [first];
  const placed = new Set(order);
  while (order.length < pieces.length) {
    let best = -1;
    let bestLength = 0;
    for (const p of order) {
      for (const [n, length] of adjacency[p]) {
        if (placed.has(n)) continue;
        if (best === -1 || length > bestLength) {
          best = n;
          bestLength = length;
        }
      }
    }
    if (best === -1) for (let i = 0; best === -1 && i < pieces.length; i++) if (!placed.has(i)) best = i;
    order.push(best);
    placed.add(best);
  }
  return order;
}
