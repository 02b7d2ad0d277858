// Dragging and resizing pieces with a mouse, pen or finger. Travel is turned into per cent of
// the overlay by its on-screen size measured at the press, so a piece stays under the pointer
// at any zoom. Moves are applied at most once per frame; the last one is applied on release.
import { useEffect, useRef, type PointerEvent as ReactPointerEvent, type RefObject } from 'react';
import type { AppliquePiece } from '../../model';
import { draggedTo, resizedFrom, type Corner } from './pieces';

type Patch = Partial<AppliquePiece>;
type Move = (dx: number, dy: number) => Patch;

interface Gesture {
  id: string;
  startX: number;
  startY: number;
  width: number;
  height: number;
  move: Move;
}

export interface PieceGestures {
  startDrag(piece: AppliquePiece, e: ReactPointerEvent): void;
  startResize(piece: AppliquePiece, corner: Corner, e: ReactPointerEvent): void;
}

export function usePieceGestures(
  overlayRef: RefObject<HTMLElement | null>,
  onUpdatePiece: (id: string, patch: Patch) => void,
): PieceGestures {
  const update = useRef(onUpdatePiece);
  update.current = onUpdatePiece;
  const stop = useRef<(() => void) | null>(null);
  useEffect(() => () => stop.current?.(), []);

  const api = useRef<PieceGestures | null>(null);
  if (!api.current) {
    const begin = (id: string, e: ReactPointerEvent, move: Move) => {
      e.stopPropagation();
      e.preventDefault();
      const box = overlayRef.current?.getBoundingClientRect();
      if (!box || box.width <= 0 || box.height <= 0) return;
      stop.current?.();
      const g: Gesture = { id, startX: e.clientX, startY: e.clientY, width: box.width, height: box.height, move };
      stop.current = follow(g, (patch) => update.current(g.id, patch));
    };
    api.current = {
      startDrag: (piece, e) => begin(piece.id, e, (dx, dy) => draggedTo(piece, dx, dy)),
      startResize: (piece, corner, e) => begin(piece.id, e, (dx, dy) => resizedFrom(corner, piece, dx, dy)),
    };
  }
  return api.current;
}

/** Follows the pointer on the whole page until release; returns how to stop early. */
function follow(g: Gesture, apply: (patch: Patch) => void): () => void {
  let pending: PointerEvent | null = null;
  let frame = 0;
  let moved = false;
  const flush = () => {
    frame = 0;
    if (!pending) return;
    const dx = ((pending.clientX - g.startX) / g.width) * 100;
    const dy = ((pending.clientY - g.startY) / g.height) * 100;
    pending = null;
    // A plain click changes nothing; a drag that comes back to its start still lands there.
    if (!moved && dx === 0 && dy === 0) return;
    moved = true;
    apply(g.move(dx, dy));
  };
  const onMove = (e: PointerEvent) => {
    pending = e;
    if (!frame) frame = requestAnimationFrame(flush);
  };
  const end = (e?: PointerEvent) => {
    if (frame) cancelAnimationFrame(frame);
    // A release where the pointer last moved, or one that arrives without a move before it.
    if (e?.type === 'pointerup') pending = e;
    flush();
    window.removeEventListener('pointermove', onMove);
    window.removeEventListener('pointerup', end);
    window.removeEventListener('pointercancel', end);
  };
  window.addEventListener('pointermove', onMove);
  window.addEventListener('pointerup', end);
  window.addEventListener('pointercancel', end);
  return () => end();
}
