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
