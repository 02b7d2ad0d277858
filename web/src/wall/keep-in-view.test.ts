import { describe, expect, it } from 'vitest';
import { type Edges, shiftIntoView } from './keep-in-view';

const box = (left: number, top: number, width: number, height: number): Edges => ({
  left,
  top,
  right: left + width,
  bottom: top + height,
});
const view = box(0, 100, 400, 500);

describe('shiftIntoView', () => {
  it.each<[string, Edges, { dx: number; dy: number }]>([
    ['inside: stays', box(50, 200, 220, 190), { dx: 0, dy: 0 }],
    ['out on the left (edge column)', box(-60, 200, 220, 190), { dx: 64, dy: 0 }],
    ['out on the right', box(300, 200, 220, 190), { dx: -124, dy: 0 }],
    ['above the top (top row)', box(50, 40, 220, 190), { dx: 0, dy: 64 }],
    ['below the bottom', box(50, 550, 220, 190), { dx: 0, dy: -144 }],
    ['out at a corner', box(-10, 80, 220, 190), { dx: 14, dy: 24 }],
    ['wider than the view: its left edge is kept', box(-30, 200, 500, 190), { dx: 34, dy: 0 }],
  ])('%s', (_name, b, shift) => {
    expect(shiftIntoView(b, view)).toEqual(shift);
  });
});
