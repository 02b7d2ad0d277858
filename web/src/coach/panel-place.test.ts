import { describe, expect, it } from 'vitest';
import { type Box, CLEARANCE, clearPlace } from './panel-place';

const box = (left: number, top: number, width: number, height: number): Box => ({ left, top, width, height });
const VIEW = { width: 1280, height: 900 };
const PANEL = box(296, 140, 340, 48);

// The page at 1280 x 900 in design mode: header, mode tabs, the wrapped toolbar rows, the left
// panel's first controls and the zoom row.
const HEADER = [box(728, 14, 95, 36), box(839, 14, 128, 36), box(983, 14, 120, 36), box(1171, 14, 85, 36)];
const TABS = [box(26, 78, 110, 44), box(136, 78, 103, 44), box(239, 78, 129, 44), box(943, 78, 313, 44)];
const ROW = [box(117, 144, 173, 44), box(296, 144, 113, 44), box(546, 144, 67, 44), box(697, 144, 359, 44)];
const LAYOUT_ROW = [box(111, 198, 133, 44), box(250, 198, 110, 44)];
const LEFT = [box(12, 266, 255, 42), box(12, 318, 255, 42)];
const ZOOM = [box(591, 274, 52, 36), box(649, 274, 44, 36), box(700, 284, 118, 16), box(825, 274, 44, 36)];
const PAGE = [...HEADER, ...TABS, ...ROW, ...LAYOUT_ROW, ...LEFT, ...ZOOM];
const bottomOf = (b: Box) => b.top + b.height;

describe("the coach panel's first place", () => {
  it.each<[string, Box[], { x: number; y: number }]>([
    ['stays where nothing is covered', [...HEADER, ...TABS, ...ZOOM], { x: 296, y: 140 }],
    // Straight down, clear of the toolbar rows and the zoom row: nothing nearer is clear.
    ['moves off the wrapped toolbar to the nearest clear place', PAGE, { x: 360 + CLEARANCE, y: 188 + CLEARANCE }],
    ['moves sideways when that is nearer', [box(600, 120, 60, 200)], { x: 600 - CLEARANCE - 340, y: 140 }],
    ['moves up when that is nearer', [box(400, 170, 60, 200)], { x: 296, y: 170 - CLEARANCE - 48 }],
  ])('%s', (_, controls, expected) => {
    expect(clearPlace(PANEL, controls, VIEW)).toEqual(expected);
  });

  it.each([320, 700])('keeps a panel %i px tall with its tips off the zoom row as well, shorter below it', (height) => {
    const at = clearPlace({ ...PANEL, height }, PAGE, VIEW);
    expect(at).toEqual({ x: 296, y: bottomOf(ZOOM[0]) + CLEARANCE });
  });

  it('keeps inside the view, and stays put when no place is clear', () => {
    expect(clearPlace(PANEL, [box(0, 0, 1280, 900)], VIEW)).toEqual({ x: 296, y: 140 });
    const place = clearPlace(box(1000, 140, 340, 48), [box(1000, 144, 40, 40)], VIEW);
    expect(place.x + 340).toBeLessThanOrEqual(1280);
    expect(place.x).toBeGreaterThanOrEqual(0);
  });
});

// Every corner tried in list order, the nearest clear one kept (the earlier one on a tie): the
// answer the search must give however it orders its work.
function everyCorner(start: Box, controls: readonly Box[], view: { width: number; height: number }) {
  const least = Math.min(start.height, 160);
  const heightAt = (top: number) => Math.max(least, Math.min(start.height, view.height - top - 20));
  const pad = controls.map((c) => box(c.left - CLEARANCE, c.top - CLEARANCE, c.width + 16, c.height + 16));
  const hits = (list: readonly Box[], x: number, y: number) =>
    list.some(
      (c) => x < c.left + c.width && c.left < x + start.width && y < c.top + c.height && c.top < y + heightAt(y),
    );
  if (!hits(controls, start.left, start.top)) return { x: start.left, y: start.top };
  const xs = [start.left, 0, view.width - start.width, ...pad.flatMap((c) => [c.left + c.width, c.left - start.width])];
  const ys = [start.top, 0, ...pad.flatMap((c) => [c.top + c.height, c.top - heightAt(c.top)])];
  let best = { x: start.left, y: start.top };
  let bestDistance = Number.POSITIVE_INFINITY;
  for (const x of xs)
    for (const y of ys) {
      if (x < 0 || x + start.width > view.width || y < 0 || y + heightAt(y) > view.height) continue;
      const d = Math.hypot(x - start.left, y - start.top);
      if (d < bestDistance && !hits(pad, x, y)) [best, bestDistance] = [{ x, y }, d];
    }
  return best;
}

describe('the coach panel on a page of many controls', () => {
  // A fabric palette and a block picker of small buttons, laid out on a grid, as on a full page.
  const grid = (left: number, top: number, n: number, step: number) =>
    Array.from({ length: n }, (_, i) =>
      box(left + (i % 12) * step, top + Math.floor(i / 12) * step, step - 6, step - 6),
    );
  it.each<[string, Box, Box[]]>([
    ['a palette under the toolbar', PANEL, [...PAGE, ...grid(280, 130, 240, 30)]],
    ['a picker beside it', box(900, 300, 340, 320), [...PAGE, ...grid(20, 120, 300, 40), ...grid(880, 260, 60, 20)]],
    ['controls everywhere', PANEL, grid(0, 0, 300, 60)],
  ])('finds the same place as trying every corner: %s', (_, start, controls) => {
    expect(clearPlace(start, controls, VIEW)).toEqual(everyCorner(start, controls, VIEW));
  });
});
