// A template's pieces as the sheets and templates print them: its regions less the background,
// each with its outline rings, scaled to inches for a block size.
import type { BlockTemplate, TemplateRegion } from '../../model';
import { isBackgroundRegion, offsetOutline, type PiecePoint, viewBoxSize } from '../geometry/piece-geometry';
import { pieceOutline, type PieceOutline } from '../geometry/piece-outline';
import { computeSewingOrder } from '../geometry/sewing-order';

export interface SheetPiece {
  region: TemplateRegion;
  /** Place among the template's pieces (0-based). */
  index: number;
  outline: PieceOutline;
}

export function templatePieces(template: BlockTemplate): SheetPiece[] {
  return template.regions
    .filter((r) => !isBackgroundRegion(template, r))
    .map((region, index) => ({ region, index, outline: pieceOutline(region.path) }));
}

/** The pieces at the order's indices (indices past the end dropped), else in template order. */
export function orderPieces(pieces: readonly SheetPiece[], order?: readonly number[]): SheetPiece[] {
  if (!order) return [...pieces];
  return order.filter((i) => Number.isInteger(i) && i >= 0 && i < pieces.length).map((i) => pieces[i]);
}

export function sewingOrderOf(pieces: readonly SheetPiece[]): number[] {
  return computeSewingOrder(pieces.map((p) => p.region));
}

/** Inches per view-box unit at a block size. */
export function inchesPerUnit(template: BlockTemplate, blockSize: number): number {
  const { width, height } = viewBoxSize(template.viewBox);
  return blockSize / Math.max(width, height);
}

export type Ring = PiecePoint[];

export interface PieceRings {
  /** The finished outline: every ring of the piece. */
  finished: Ring[];
  /** The cut outline: outer rings grown by the allowance, holes shrunk by it (cut inside the hole). */
  cut: Ring[];
}

export function pieceRings(piece: SheetPiece, unit: number, allowance: number, mirrorWidth?: number): PieceRings {
  const finished = piece.outline.rings.map((ring) =>
    ring.map((p) => ({ x: (mirrorWidth === undefined ? p.x : mirrorWidth - p.x) * unit, y: p.y * unit })),
  );
  const cut = finished.map((ring, i) =>
    allowance === 0
      ? ring.map((p) => ({ ...p }))
      : offsetOutline(ring, piece.outline.holes[i] ? -allowance : allowance),
  );
  return { finished, cut };
}

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export function boundingBox(rings: readonly Ring[]): Box {
  let minX = Number.POSITIVE_INFINITY;
  let minY = Number.POSITIVE_INFINITY;
  let maxX = Number.NEGATIVE_INFINITY;
  let maxY = Number.NEGATIVE_INFINITY;
  for (const ring of rings) {
    for (const p of ring) {
      minX = Math.min(minX, p.x);
      minY = Math.min(minY, p.y);
      maxX = Math.max(maxX, p.x);
      maxY = Math.max(maxY, p.y);
    }
  }
  if (!Number.isFinite(minX)) return { left: 0, top: 0, width: 0, height: 0 };
  return { left: minX, top: minY, width: maxX - minX, height: maxY - minY };
}

/** The longest edge of a ring (the closing edge included, the first of equal longest). */
export function longestEdge(ring: readonly PiecePoint[]): { ux: number; uy: number; length: number } {
  let best = { ux: 1, uy: 0, length: 0 };
  for (let i = 0; i < ring.length; i++) {
    const a = ring[i];
    const b = ring[(i + 1) % ring.length];
    const length = Math.hypot(b.x - a.x, b.y - a.y);
    if (length > best.length) best = { ux: (b.x - a.x) / length, uy: (b.y - a.y) / length, length };
  }
  return best;
}

export const mapRings = (rings: readonly Ring[], f: (p: PiecePoint) => PiecePoint): Ring[] =>
  rings.map((r) => r.map(f));
