import { describe, expect, it } from 'vitest';
import { pathBounds } from './path-bounds';

describe('pathBounds', () => {
  it.each([
    ['a square in H/V form', 'M 100 0 H 200 V 100 H 100 Z', { x: 100, y: 0, width: 100, height: 100 }],
    ['a triangle of lines', 'M 100 0 L 200 0 L 150 100 Z', { x: 100, y: 0, width: 100, height: 100 }],
    [
      'several sub-paths',
      'M 100 0 L 150 100 L 100 100 Z M 200 0 L 200 100 L 150 100 Z',
      { x: 100, y: 0, width: 100, height: 100 },
    ],
    ['relative moves and lines add up', 'm 10 20 l 30 0 l 0 40 z', { x: 10, y: 20, width: 30, height: 40 }],
    ['relative h and v move only their axis', 'M 10 10 h 20 v 30 Z', { x: 10, y: 10, width: 20, height: 30 }],
    ['commas and runs of spaces separate numbers', 'M10,20   L 30 ,  60Z', { x: 10, y: 20, width: 20, height: 40 }],
    ['cubic control points count', 'M 150 250 C 75 200 0 140 0 90 Z', { x: 0, y: 90, width: 150, height: 160 }],
    ['quadratic control points count', 'M 0 100 Q 50 0 100 100 Z', { x: 0, y: 0, width: 100, height: 100 }],
    [
      'an arc counts its end point, not its bulge',
      'M 0 100 A 50 50 0 0 1 100 100 Z',
      { x: 0, y: 100, width: 100, height: 1 },
    ],
    [
      'a relative arc moves from the current point',
      'M 10 10 a 5 5 0 0 1 20 30',
      { x: 10, y: 10, width: 20, height: 30 },
    ],
    [
      'S, T and relative curves count nothing',
      'M 10 10 S 500 500 600 600 T 700 700 c 1 1 900 900 5 5 Z',
      { x: 10, y: 10, width: 1, height: 1 },
    ],
    ['a zero span becomes 1', 'M 5 5 L 5 5 Z', { x: 5, y: 5, width: 1, height: 1 }],
    ['no point at all gives the default box', '', { x: 0, y: 0, width: 200, height: 200 }],
    ['only y counted still gives the default box', 'V 40', { x: 0, y: 0, width: 200, height: 200 }],
  ])('%s', (_name, path, box) => {
    expect(pathBounds(path)).toEqual(box);
  });
});
