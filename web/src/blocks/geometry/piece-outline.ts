// The outline of a piece as its path draws it. A single sub-path of straight commands keeps its
// points as written (a five-point square stays a piece, as quilters' drawings expect). Curves and
// relative commands are flattened by the catalogue's reader. Several sub-paths (designer cells,
// two-part regions, holes) are one piece: the union of its sub-paths under SVG's non-zero rule,
// so holes come out as holes without any classifying of ours.
import { Clipper, FillRule, type PathsD } from '@countertype/clipper2-ts';
import { parseSubPaths } from '../../catalogue';
import { flattenPiecePath, outlineArea, signedAreaTwice, type PiecePoint } from './piece-geometry';

/** A piece: its rings (outer parts and holes) with the largest part first. */
export interface PieceOutline {
  rings: PiecePoint[][];
  /** Per ring: true for a hole. */
  holes: boolean[];
}

const PLAIN = /^[\sMLHVZ0-9.+-]*$/;

/** Drops points that lie on the straight line between their neighbours (and repeated points). */
export function trimCollinear(points: readonly PiecePoint[], tolerance = 1e-9): PiecePoint[] {
  let ring = [...points];
  let changed = true;
  while (changed && ring.length > 3) {
    changed = false;
    for (let i = 0; i < ring.length && ring.length > 3; i++) {
      const a = ring[(i - 1 + ring.length) % ring.length];
      const p = ring[i];
      const b = ring[(i + 1) % ring.length];
      const cross = (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
      const scale = Math.max(1, Math.hypot(b.x - a.x, b.y - a.y));
      if (Math.abs(cross) / scale <= tolerance) {
        ring = ring.filter((_, j) => j !== i);
        changed = true;
        i--;
      }
    }
  }
  return ring;
}

function single(points: PiecePoint[]): PieceOutline {
  return { rings: [points], holes: [false] };
}

/** The piece a region path cuts. */
export function pieceOutline(path: string): PieceOutline {
  const subPaths = parseSubPaths(path);
  if (subPaths.length <= 1 && PLAIN.test(path)) return single(flattenPiecePath(path));
  const polygons = subPaths.map((s) => s.polygon.map(([x, y]) => ({ x, y })));
  if (polygons.length <= 1) return single(polygons[0] ?? []);
  const united: PathsD = Clipper.unionD(polygons as PathsD, FillRule.NonZero);
  const rings = united.map((r) => trimCollinear(r.map((p) => ({ x: p.x, y: p.y })))).filter((r) => r.length >= 3);
  if (rings.length === 0) return single([]);
  rings.sort((a, b) => outlineArea(b) - outlineArea(a));
  // Outer parts wind like the largest ring; holes the other way.
  const outerSign = Math.sign(signedAreaTwice(rings[0]));
  return { rings, holes: rings.map((r) => Math.sign(signedAreaTwice(r)) !== outerSign) };
}

/** Area of a piece: its parts less its holes. */
export function pieceArea(piece: PieceOutline): number {
  return piece.rings.reduce((sum, r, i) => sum + (piece.holes[i] ? -1 : 1) * outlineArea(r), 0);
}

/** The outline of the piece's largest part, where its label and single-outline tools look. */
export function mainRing(piece: PieceOutline): PiecePoint[] {
  return piece.rings[0] ?? [];
}
