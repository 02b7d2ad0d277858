// Where the coach panel first appears: where the stylesheet puts it when that covers no control
// of the page, else the nearest place that covers none. The wall's toolbar wraps at common window
// sizes, and the panel's fixed place would then lie over controls such as "Math Wizard".

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** Space kept between the panel and a control it moves away from. */
export const CLEARANCE = 8;
/** Space the panel keeps below itself; the stylesheet's own place keeps as much. */
export const BOTTOM_GAP = 20;
/** The least height the panel is given where it scrolls its tips: its header and a tip. */
export const MIN_HEIGHT = 160;

const overlaps = (a: Box, b: Box) =>
  a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;

/**
 * The panel's top-left corner: `start` itself when the panel there covers none of `controls`;
 * otherwise the nearest corner (straight-line distance) where it covers none, keeps clear of them
 * by `CLEARANCE` and stays inside `view`; `start` again when no such place exists. A panel placed
 * lower is only as tall as the room below it (it scrolls its tips), down to `MIN_HEIGHT`. The
 * places tried put the panel's edges against a control's edge or the view's, so the answer is as
 * near as the controls allow.
 */
export function clearPlace(start: Box, controls: readonly Box[], view: { width: number; height: number }) {
  const { width } = start;
  const least = Math.min(start.height, MIN_HEIGHT);
  const heightAt = (top: number) => Math.max(least, Math.min(start.height, view.height - top - BOTTOM_GAP));
  const padded = controls.map((c) => ({
    left: c.left - CLEARANCE,
    top: c.top - CLEARANCE,
    width: c.width + 2 * CLEARANCE,
    height: c.height + 2 * CLEARANCE,
  }));
  const covers = (list: readonly Box[], left: number, top: number) =>
    list.some((c) => overlaps({ left, top, width, height: heightAt(top) }, c));
  if (!covers(controls, start.left, start.top)) return { x: start.left, y: start.top };
  const xs = [start.left, 0, view.width - width, ...padded.flatMap((c) => [c.left + c.width, c.left - width])];
  const ys = [start.top, 0, ...padded.flatMap((c) => [c.top + c.height, c.top - heightAt(c.top)])];
  // A page with a few hundred controls gives a few hundred thousand corners, each checked against
  // every control: they are tried nearest first, so the search stops at the first clear one. The
  // answer is the nearest clear corner, ties going to the earlier x, then the earlier y of the lists.
  const inView = (y: number) => y >= 0 && y + heightAt(y) <= view.height;
  const sortedX = nearestFirst(xs, start.left).filter((c) => c.v >= 0 && c.v + width <= view.width);
  const sortedY = nearestFirst(ys, start.top).filter((c) => inView(c.v));
  let best: { x: number; y: number; d: number; xi: number; yi: number } | null = null;
  const better = (d: number, xi: number, yi: number) =>
    !best || d < best.d || (d === best.d && (xi < best.xi || (xi === best.xi && yi < best.yi)));
  for (const x of sortedX) {
    if (best && x.d > best.d) break;
    for (const y of sortedY) {
      const d = Math.hypot(x.d, y.d);
      if (!better(d, x.i, y.i)) break;
      if (!covers(padded, x.v, y.v)) {
        best = { x: x.v, y: y.v, d, xi: x.i, yi: y.i };
        break;
      }
    }
  }
  return best ? { x: best.x, y: best.y } : { x: start.left, y: start.top };
}

/** The values with their places in the list, nearest to `from` first (the earlier place on a tie). */
function nearestFirst(values: readonly number[], from: number) {
  return values.map((v, i) => ({ v, i, d: Math.abs(v - from) })).sort((a, b) => a.d - b.d || a.i - b.i);
}

/** What counts as a control the panel must not cover; the wall itself is what it floats over. */
const CONTROLS = 'button, select, input:not([type="hidden"]), textarea, a[href], [role="button"], [role="tab"]';

/** The boxes of the page's shown controls outside `panel` and outside the wall's zoom area. */
export function controlBoxes(doc: Document, panel: Element): Box[] {
  const boxes: Box[] = [];
  for (const el of doc.querySelectorAll(CONTROLS)) {
    if (panel.contains(el) || el.closest('.zoom-container')) continue;
    const r = el.getBoundingClientRect();
    if (r.width > 0 && r.height > 0) boxes.push({ left: r.left, top: r.top, width: r.width, height: r.height });
  }
  return boxes;
}
