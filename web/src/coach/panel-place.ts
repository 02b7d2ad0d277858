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
  let best: { x: number; y: number } | null = null;
  let bestDistance = Number.POSITIVE_INFINITY;
  for (const x of xs) {
    if (x < 0 || x + width > view.width) continue;
    for (const y of ys) {
      if (y < 0 || y + heightAt(y) > view.height) continue;
      const distance = Math.hypot(x - start.left, y - start.top);
      if (distance < bestDistance && !covers(padded, x, y)) {
        best = { x, y };
        bestDistance = distance;
      }
    }
  }
  return best ?? { x: start.left, y: start.top };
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
