import { describe, expect, it } from 'vitest';
import { createEmptyWall, type Wall } from '../../model';
import { planQuilt } from '../../wall';
import {
  boundedCanvas,
  captionText,
  cellOrigin,
  layoutLegend,
  MAX_CANVAS_SIDE,
  planCanvas,
  stripBounds,
} from './canvas-plan';

const wallOf = (rows: number, cols: number, extra: Partial<Wall> = {}): Wall => ({
  ...createEmptyWall(rows, cols),
  ...extra,
});
const sashing = (widthInches: number, enabled = true) => ({
  sashing: { enabled, widthInches, fabricId: null, cornerFabricId: null },
});

describe('planCanvas', () => {
  it.each([
    ['1 x 1 plain', wallOf(1, 1), 340, 540, 4],
    ['4 x 4 plain', wallOf(4, 4), 1252, 1452, 4],
    ['2-inch sashing on 12-inch blocks', wallOf(2, 2, sashing(2)), 690, 890, 50],
    ['2-inch sashing on 6-inch blocks', wallOf(2, 2, { blockSizeInches: 6, ...sashing(2) }), 740, 940, 100],
    ['sashing present but off', wallOf(2, 2, sashing(2, false)), 644, 844, 4],
  ])('%s', (_, wall, width, height, gap) => {
    const c = planCanvas(planQuilt(wall), 300, []);
    expect([c.width, c.height, c.gap]).toEqual([width, height, gap]);
  });

  it('leaves sashing unrounded and truncates the canvas size', () => {
    const c = planCanvas(planQuilt(wallOf(1, 3, { blockSizeInches: 7, ...sashing(1) })), 300, []);
    expect(c.sashing).toBeCloseTo(300 / 7, 10);
    expect(c.width).toBe(Math.trunc(900 + (2 * 300) / 7 + 40));
    expect(cellOrigin(c, 0, 2).x).toBeCloseTo(20 + 2 * (300 + 300 / 7), 10);
  });

  it.each([
    [3, undefined, 75, 0],
    [3, 1.5, 75, 38],
    [1, 0.5, 25, 13],
  ])('a %s-inch border with a %s-inch inner border on 12-inch blocks', (outer, inner, o, i) => {
    const border = {
      enabled: true,
      widthInches: outer,
      fabricId: null,
      ...(inner ? { innerBorder: { widthInches: inner, fabricId: null } } : {}),
    };
    const c = planCanvas(planQuilt(wallOf(1, 1, { border })), 300, []);
    expect([c.border, c.innerBorder, c.gridLeft]).toEqual([o, i, 20 + o + i]);
    expect(c.width).toBe(300 + 2 * (o + i) + 40);
    expect(c.captionY).toBe(20 + o + i + 300 + o + i + 20);
  });
});

describe('legend', () => {
  it('wraps once x has passed the width less 100 and grows the canvas to hold every line', () => {
    const entries = layoutLegend([100, 100, 100, 100], 340, 400);
    expect(entries.map((e) => [e.x, e.y])).toEqual([
      [20, 400],
      [170, 400],
      [20, 432],
      [170, 432],
    ]);
    const plan = planQuilt(wallOf(1, 1));
    const many = planCanvas(plan, 300, Array(30).fill(200));
    const last = many.legend[many.legend.length - 1];
    expect(many.height).toBeGreaterThanOrEqual(last.y + 24);
    expect(planCanvas(plan, 300, [50]).height).toBe(540);
  });
});

describe('boundedCanvas', () => {
  it.each([
    ['200 x 200 plain', wallOf(200, 200)],
    [
      '200 x 200 with 3-inch sashing and borders',
      wallOf(200, 200, {
        ...sashing(3),
        border: { enabled: true, widthInches: 6, fabricId: null, innerBorder: { widthInches: 3, fabricId: null } },
      }),
    ],
    ['1 x 200', wallOf(1, 200)],
  ])('%s stays within the largest side browsers encode', (_, wall) => {
    const c = boundedCanvas(planQuilt(wall), 300, [80, 90]);
    expect(Math.max(c.width, c.height)).toBeLessThanOrEqual(MAX_CANVAS_SIDE);
    // Not needlessly small: one pixel more per block would not fit.
    const next = planCanvas(planQuilt(wall), c.blockPx + 1, [80, 90]);
    expect(Math.max(next.width, next.height)).toBeGreaterThan(MAX_CANVAS_SIDE - 300);
    expect(c.blockPx).toBeGreaterThan(0);
  });

  it('keeps the asked size when it fits', () => {
    expect(boundedCanvas(planQuilt(wallOf(4, 4)), 300, []).blockPx).toBe(300);
  });
});

describe('captionText', () => {
  it('names the grid without sashing or borders and counts placed blocks', () => {
    const wall = wallOf(3, 4, { blockSizeInches: 10, ...sashing(2) });
    expect(captionText(planQuilt(wall))).toBe('Tessaline Design  |  40" x 30"  |  10" blocks  |  0 blocks placed');
  });
});

describe('stripBounds', () => {
  it.each([
    ['20 x 20, no frame', wallOf(20, 20), 300],
    [
      '3 x 2 with sashing and a wide border',
      wallOf(3, 2, {
        blockSizeInches: 6,
        ...sashing(3),
        border: { enabled: true, widthInches: 6, fabricId: null, innerBorder: { widthInches: 3, fabricId: null } },
      }),
      300,
    ],
    ['200 columns, bounded', wallOf(2, 200, { blockSizeInches: 6 }), 300],
  ])('%s: strips cover the picture, none taller than the canvas, each block in one strip', (_name, wall, px) => {
    const plan = planQuilt(wall);
    const c = boundedCanvas(plan, px, []);
    const { height, tops } = stripBounds(c, wall.rows);
    const ends = [...tops.slice(1), c.height];
    expect(tops[0]).toBe(0);
    tops.forEach((top, i) => {
      expect(ends[i]).toBeGreaterThan(top);
      expect(ends[i] - top).toBeLessThanOrEqual(height);
    });
    for (let r = 0; r < wall.rows; r++) {
      const { y } = cellOrigin(c, r, 0);
      const holding = tops.filter((top, i) => top <= y && y + c.blockPx <= ends[i]);
      expect(holding, `row ${r}`).toHaveLength(1);
    }
  });
});
