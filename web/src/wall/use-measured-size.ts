// The size of the wall element's border box, taken when it is first shown and on every change.
// ResizeObserver reports the layout size, which the zoom transform around the wall leaves alone.
// `ready` turns true once the element has been measured (before the first paint): a wall draws
// its cells only then, so that a large wall is laid out once at its right size rather than
// first at the default size and then again.
// `same` says when a new size draws nothing differently (a wall whose cells keep their size): the
// size is then kept for the next render without asking for one. A mode tab changes the wall box's
// height with the toolbar, and the wall would otherwise render and lay out again for nothing.
import { useLayoutEffect, useRef, useState, type RefObject } from 'react';
import type { Size } from './wall-geometry';

const ZERO: Size = { width: 0, height: 0 };

const sameSize = (a: Size, b: Size) => a.width === b.width && a.height === b.height;

export function useMeasuredSize<T extends HTMLElement>(
  same: (was: Size, now: Size) => boolean = sameSize,
): [RefObject<T | null>, Size, boolean] {
  const ref = useRef<T>(null);
  // The latest size, read by every render; the state only asks for a render when it matters.
  const latest = useRef<Size>(ZERO);
  const sameNow = useLatest(same);
  const [, setDrawn] = useState<Size>(ZERO);
  const [ready, setReady] = useState(false);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const update = (width: number, height: number) => {
      const was = latest.current;
      if (sameSize(was, { width, height })) return;
      latest.current = { width, height };
      if (!sameNow.current(was, latest.current)) setDrawn(latest.current);
    };
    latest.current = { width: el.offsetWidth, height: el.offsetHeight };
    setDrawn(latest.current);
    setReady(true);
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver((entries) => {
      const box = entries[entries.length - 1].borderBoxSize?.[0];
      if (box) update(Math.round(box.inlineSize), Math.round(box.blockSize));
      else update(el.offsetWidth, el.offsetHeight);
    });
    observer.observe(el, { box: 'border-box' });
    return () => observer.disconnect();
  }, [sameNow]);
  return [ref, latest.current, ready];
}

/** A ref that always holds the latest value, for handlers that must stay the same function. */
export function useLatest<T>(value: T): RefObject<T> {
  const ref = useRef(value);
  useLayoutEffect(() => {
    ref.current = value;
  });
  return ref;
}
