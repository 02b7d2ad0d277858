// How many device pixels a CSS pixel of the wall covers: the device pixel ratio times the zoom
// around the wall (a CSS scale the wall is not told of). Pictures are painted at this scale, and
// painted again once a zoom has settled, so blocks stay sharp at 200 % without being painted on
// every step of the zoom's easing.
import { createContext, useEffect, useState, type RefObject } from 'react';

/** Wait after the last change of a transform around the wall before painting at the new scale. */
export const ZOOM_SETTLE_MS = 200;

const dpr = () => (typeof devicePixelRatio === 'number' && devicePixelRatio > 0 ? devicePixelRatio : 1);

export const ViewScale = createContext<number>(1);

/** The scale of an element on the screen against its own layout size. */
export function scaleOf(el: HTMLElement): number {
  const w = el.offsetWidth;
  const zoom = w > 0 ? el.getBoundingClientRect().width / w : 1;
  const s = dpr() * (Number.isFinite(zoom) && zoom > 0 ? zoom : 1);
  // Steps of 1/16 keep a scale read during an easing from painting everything again.
  return Math.min(16, Math.max(0.25, Math.round(s * 16) / 16));
}

/** The element's scale, followed across zooms (style changes of its ancestors) and window changes. */
export function useViewScale(ref: RefObject<HTMLElement | null>): number {
  const [scale, setScale] = useState(dpr);
  useEffect(() => {
    const el = ref.current;
    if (!el) return;
    let timer: ReturnType<typeof setTimeout> | null = null;
    const measure = () => setScale(scaleOf(el));
    const later = () => {
      if (timer) clearTimeout(timer);
      timer = setTimeout(measure, ZOOM_SETTLE_MS);
    };
    measure();
    const mutations = typeof MutationObserver === 'function' ? new MutationObserver(later) : null;
    for (let a = el.parentElement; a; a = a.parentElement)
      mutations?.observe(a, { attributes: true, attributeFilter: ['style', 'class'] });
    window.addEventListener('resize', later);
    return () => {
      if (timer) clearTimeout(timer);
      mutations?.disconnect();
      window.removeEventListener('resize', later);
    };
  }, [ref]);
  return scale;
}
