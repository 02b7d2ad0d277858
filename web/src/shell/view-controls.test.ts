import { describe, expect, it } from 'vitest';
import { clampZoom, fitZoom, pinchMove, pinchStart, wheelZoom } from './view-controls';

const P = (x: number, y: number) => ({ x, y });

describe('zoom steps', () => {
  it.each([
    [40 - 25, 25],
    [390 + 25, 400],
    [112.6, 113],
    [Number.NaN, 100],
    [Number.POSITIVE_INFINITY, 100],
  ])('clamps %d to %d', (z, expected) => expect(clampZoom(z)).toBe(expected));

  it.each([
    [100, 1, 90],
    [100, -1, 110],
    [100, 0, 110],
    [30, 5, 25],
    [395, -5, 400],
  ])('wheel at %d with delta %d gives %d', (z, d, expected) => expect(wheelZoom(z, d)).toBe(expected));
});

describe('fitZoom', () => {
  it.each([
    ['a small wall', { width: 1000, height: 900 }, { width: 100, height: 100 }, 200],
    ['a large wall', { width: 1000, height: 900 }, { width: 1936, height: 1640 }, 50],
    ['a huge wall', { width: 1000, height: 900 }, { width: 20000, height: 20000 }, 25],
    ['the taller side', { width: 1032, height: 580 }, { width: 500, height: 1000 }, 50],
    ['nothing drawn', { width: 1000, height: 900 }, { width: 0, height: 0 }, 100],
    ['a one-pixel-high panel', { width: 1000, height: 1 }, { width: 10, height: 10 }, 25],
  ])('fits %s', (_what, panel, quilt, expected) => expect(fitZoom(panel, quilt)).toBe(expected));
});

describe('pinch', () => {
  it.each([
    [2, 300],
    [3, 400],
    [0.1, 25],
  ])('scales the finger distance by %d from 150 % to %d %', (factor, expected) => {
    const start = pinchStart(P(0, 0), P(100, 0), 150, P(0, 0));
    expect(pinchMove(start, P(0, 0), P(100 * factor, 0)).zoom).toBe(expected);
  });

  it('pans by the midpoint', () => {
    const start = pinchStart(P(0, 0), P(100, 0), 100, P(5, 5));
    expect(pinchMove(start, P(10, 20), P(110, 20)).pan).toEqual({ x: 15, y: 25 });
  });

  it('keeps the zoom while two fingers share one spot, then measures from where they part', () => {
    const start = pinchStart(P(50, 50), P(50, 50), 120, P(0, 0));
    const still = pinchMove(start, P(50, 50), P(50, 50));
    expect(still.zoom).toBe(120);
    const apart = pinchMove(still.start, P(40, 50), P(60, 50));
    expect(apart.zoom).toBe(120);
    expect(pinchMove(apart.start, P(30, 50), P(70, 50)).zoom).toBe(240);
  });
});
