// The layer lets the pointer through to the wall beside its pieces, so a click there never
// reaches the layer itself: it is heard on the room that holds both, in the capture phase (the
// wall may stop its own clicks), and counts when it lands inside the layer's box on no piece and
// not on the piece bar.
import { useEffect, useRef, type RefObject } from 'react';

const PIECE_PARTS = '.applique-piece, .applique-piece-bar';

export function useBareClick(overlayRef: RefObject<HTMLElement | null>, onBareClick: () => void): void {
  const latest = useRef(onBareClick);
  latest.current = onBareClick;
  useEffect(() => {
    const overlay = overlayRef.current;
    const room = overlay?.parentElement;
    if (!overlay || !room) return;
    const onClick = (e: MouseEvent) => {
      if (e.target instanceof Element && e.target.closest(PIECE_PARTS)) return;
      const box = overlay.getBoundingClientRect();
      const inside = e.clientX >= box.left && e.clientX <= box.right && e.clientY >= box.top && e.clientY <= box.bottom;
      if (inside) latest.current();
    };
    room.addEventListener('click', onClick, true);
    return () => room.removeEventListener('click', onClick, true);
  }, [overlayRef]);
}
