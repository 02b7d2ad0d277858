// Lays the overlay exactly over the drawn quilt. The wall element fills the room it is given and
// centres the quilt inside it, so the room's box is not the quilt's: pieces placed in per cent of
// the room would drift off their blocks whenever the window, the grid or the layout changes.
// The frame is kept in the room's own, unzoomed pixels, so the zoom around both scales it with
// the wall. Without a drawn quilt (not yet measured) the overlay covers the whole room.
import { useLayoutEffect, useState, type CSSProperties, type RefObject } from 'react';

export type Frame = CSSProperties | undefined;

function measure(room: HTMLElement, quilt: Element): Frame {
  const r = room.getBoundingClientRect();
  const q = quilt.getBoundingClientRect();
  const scale = room.offsetWidth > 0 ? r.width / room.offsetWidth : 0;
  if (!(scale > 0) || q.width <= 0 || q.height <= 0) return undefined;
  const px = (v: number) => `${Math.round((v / scale) * 100) / 100}px`;
  return { left: px(q.left - r.left), top: px(q.top - r.top), width: px(q.width), height: px(q.height) };
}

const same = (a: Frame, b: Frame) =>
  a === b || (!!a && !!b && a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height);

export function useQuiltFrame(overlayRef: RefObject<HTMLElement | null>): Frame {
  const [frame, setFrame] = useState<Frame>(undefined);
  useLayoutEffect(() => {
    const room = overlayRef.current?.parentElement;
    const canvas = room?.querySelector<HTMLElement>(':scope > .design-wall-canvas');
    if (!room || !canvas || typeof ResizeObserver === 'undefined') return;
    const update = () => {
      const quilt = canvas.firstElementChild;
      const next = quilt ? measure(room, quilt) : undefined;
      setFrame((prev) => (same(prev, next) ? prev : next));
    };
    const sizes = new ResizeObserver(update);
    const watchQuilt = () => {
      sizes.disconnect();
      sizes.observe(room);
      sizes.observe(canvas);
      if (canvas.firstElementChild) sizes.observe(canvas.firstElementChild);
      update();
    };
    const children = new MutationObserver(watchQuilt);
    children.observe(canvas, { childList: true });
    canvas.addEventListener('scroll', update, { passive: true });
    watchQuilt();
    return () => {
      sizes.disconnect();
      children.disconnect();
      canvas.removeEventListener('scroll', update);
    };
  }, [overlayRef]);
  return frame;
}
