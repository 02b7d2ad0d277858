// Appliqué pieces as plain records: making them, moving and resizing them (all in per cent of
// the overlay), their stacking and the texts that describe them.
import { APPLIQUE_POSITION_MAX, APPLIQUE_SIZE_MAX, type AppliquePiece, type IdSource } from '../../model';
import type { AppliqueShape } from './shapes';

export const NEW_PIECE_BOX = { x: 40, y: 40, width: 15, height: 15 } as const;
/** A drag keeps at least a tenth of the piece's box inside the overlay at the right and bottom. */
export const MAX_POSITION = 90;
export const MIN_SIZE = 3;
export const DUPLICATE_OFFSET = 3;

export type Corner = 'top-left' | 'top-right' | 'bottom-left' | 'bottom-right';
export const CORNERS: readonly Corner[] = ['top-left', 'top-right', 'bottom-left', 'bottom-right'];

type Box = Pick<AppliquePiece, 'x' | 'y' | 'width' | 'height'>;

/** The next free stacking place: one above the topmost piece, 0 for the first. */
export function topZIndex(pieces: readonly AppliquePiece[]): number {
  let top = -1;
  for (const p of pieces) if (p.zIndex > top) top = p.zIndex;
  return top + 1;
}

export function newPiece(
  shape: Pick<AppliqueShape, 'id' | 'name' | 'path'>,
  id: string,
  fabricId: string | null,
  pieces: readonly AppliquePiece[],
): AppliquePiece {
  return {
    id,
    shapeId: shape.id,
    svgPath: shape.path,
    name: shape.name,
    fabricId,
    ...NEW_PIECE_BOX,
    rotation: 0,
    zIndex: topZIndex(pieces),
  };
}

/**
 * A copy a little down and to the right, on top; it may lie beyond the drag limit until moved,
 * but never starts outside the wall (a design holding such a piece would not load again).
 */
export function duplicatePiece(piece: AppliquePiece, id: string, pieces: readonly AppliquePiece[]): AppliquePiece {
  return {
    ...piece,
    id,
    x: Math.min(APPLIQUE_POSITION_MAX, piece.x + DUPLICATE_OFFSET),
    y: Math.min(APPLIQUE_POSITION_MAX, piece.y + DUPLICATE_OFFSET),
    zIndex: topZIndex(pieces),
  };
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

/** Where a drag puts the piece: its position at the press plus the travel, kept in 0..90. */
export function draggedTo(start: Box, dx: number, dy: number): Pick<AppliquePiece, 'x' | 'y'> {
  return { x: clamp(start.x + dx, 0, MAX_POSITION), y: clamp(start.y + dy, 0, MAX_POSITION) };
}

/**
 * The box after dragging one corner by (dx, dy): the opposite corner stays put until the size
 * reaches its minimum; position never goes below 0; sizes stop at ten walls across, the most a
 * stored design may hold.
 */
export function resizedFrom(corner: Corner, start: Box, dx: number, dy: number): Box {
  const left = corner === 'top-left' || corner === 'bottom-left';
  const top = corner === 'top-left' || corner === 'top-right';
  const width = clamp(left ? start.width - dx : start.width + dx, MIN_SIZE, APPLIQUE_SIZE_MAX);
  const height = clamp(top ? start.height - dy : start.height + dy, MIN_SIZE, APPLIQUE_SIZE_MAX);
  const x = left ? start.x + start.width - width : start.x;
  const y = top ? start.y + start.height - height : start.y;
  return { x: Math.max(0, x), y: Math.max(0, y), width, height };
}

/** The hint under the shape panel. */
export function appliqueHint(count: number): string {
  if (count === 0) return 'Pick a shape to place it on your quilt. Select a fabric first to fill the shape.';
  return `Click a shape on the quilt to select and move it. ${count} piece${count === 1 ? '' : 's'} placed.`;
}

/** A piece id like the store's fabric ids: "ap-" and the time, past every id already in the wall. */
export function pieceId(ids: IdSource, pieces: readonly AppliquePiece[]): string {
  return ids.timedId('ap-', (id) => pieces.some((p) => p.id === id));
}

/** The shape id of an imported file: "custom-" and the time, past every shape id in the wall. */
export function customShapeId(ids: IdSource, pieces: readonly AppliquePiece[]): string {
  return ids.timedId('custom-', (id) => pieces.some((p) => p.shapeId === id));
}

/** The pieces bottom to top with their places in the stored list, which stays as it is. */
export function drawOrderOf(pieces: readonly AppliquePiece[]): { piece: AppliquePiece; index: number }[] {
  return pieces.map((piece, index) => ({ piece, index })).sort((a, b) => a.piece.zIndex - b.piece.zIndex);
}
