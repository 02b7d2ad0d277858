// Keeping a floating element (the quick picker) whole inside what the user can see: the window
// cut down by every scrolling or clipping box around it. Centred on a cell at the wall's edge it
// would otherwise hang out of the scroller, where no scrolling brings it back.

export interface Edges {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** Room kept between the element and the edge of the visible area. */
export const VIEW_MARGIN = 4;

/** How far the box must move to lie inside the bounds; too big a box keeps its top left corner in. */
export function shiftIntoView(box: Edges, bounds: Edges, margin = VIEW_MARGIN): { dx: number; dy: number } {
  const axis = (lo: number, hi: number, min: number, max: number) => {
    if (hi - lo > max - min - 2 * margin || lo < min + margin) return min + margin - lo;
    if (hi > max - margin) return max - margin - hi;
    return 0;
  };
  return {
    dx: axis(box.left, box.right, bounds.left, bounds.right),
    dy: axis(box.top, box.bottom, bounds.top, bounds.bottom),
  };
}

const clips = (style: CSSStyleDeclaration) => style.overflowX !== 'visible' || style.overflowY !== 'visible';

/** The part of the window that the element's clipping ancestors leave visible. */
export function visibleBounds(el: Element): Edges {
  const view = el.ownerDocument.defaultView;
  let bounds: Edges = { left: 0, top: 0, right: view?.innerWidth ?? 0, bottom: view?.innerHeight ?? 0 };
  for (let p = el.parentElement; p; p = p.parentElement) {
    if (!view || !clips(view.getComputedStyle(p))) continue;
    const r = p.getBoundingClientRect();
    // The client box leaves out borders and scroll bars; it is in the element's own (unzoomed) px.
    const sx = p.offsetWidth ? r.width / p.offsetWidth : 1;
    const sy = p.offsetHeight ? r.height / p.offsetHeight : 1;
    const left = r.left + p.clientLeft * sx;
    const top = r.top + p.clientTop * sy;
    bounds = {
      left: Math.max(bounds.left, left),
      top: Math.max(bounds.top, top),
      right: Math.min(bounds.right, left + p.clientWidth * sx),
      bottom: Math.min(bounds.bottom, top + p.clientHeight * sy),
    };
  }
  return bounds;
}

/** Controls fixed over the wall (the narrow layout's panel toggle) carry this attribute. */
export const FLOATS_OVER_WALL = 'data-floats-over-wall';

/** The bounds less the band under a fixed control in their lower half, which would cover the element. */
export function clearOfFloating(el: Element, bounds: Edges): Edges {
  let out = bounds;
  for (const f of el.ownerDocument.querySelectorAll(`[${FLOATS_OVER_WALL}]`)) {
    const r = f.getBoundingClientRect();
    const overlaps =
      r.width > 0 && r.left < out.right && r.right > out.left && r.top < out.bottom && r.bottom > out.top;
    if (overlaps && r.top > (out.top + out.bottom) / 2) out = { ...out, bottom: r.top };
  }
  return out;
}

/** Moves the element (by its CSS `translate`) so it lies whole inside the visible area. */
export function keepInView(el: HTMLElement): void {
  el.style.translate = '';
  const box = el.getBoundingClientRect();
  const { dx, dy } = shiftIntoView(box, clearOfFloating(el, visibleBounds(el)));
  if (dx === 0 && dy === 0) return;
  // The wall may be zoomed: a page pixel is 1 / scale of the element's own pixels.
  const scale = el.offsetWidth ? box.width / el.offsetWidth : 1;
  el.style.translate = `${dx / scale}px ${dy / scale}px`;
}
