import { describe, expect, it } from 'vitest';
import { createEmptyWall, restoreWall } from '../model';
import {
  BLOCK_SIZE_CHOICES,
  BORDER_WIDTH_RANGE,
  SASHING_WIDTH_RANGE,
  bestBlockSize,
  clampWidth,
  differenceText,
  fitQuiltGrid,
  fitRefusal,
  quiltTarget,
} from './quilt-math';

const none = { sashingOn: false, sashingWidth: 1.5, borderOn: false, borderWidth: 3 };

describe('fitQuiltGrid', () => {
  it.each([
    // name, target, block, sashing, border -> rows, cols, actual
    ['Queen, 12-inch', 88, 108, 12, [false, 0], [false, 0], { rows: 9, cols: 7, actualW: 84, actualH: 108 }],
    ['Lap, 10-inch, 6.5 rounds up', 50, 65, 10, [false, 0], [false, 0], { rows: 7, cols: 5, actualW: 50, actualH: 70 }],
    ['Crib, 2" sashing, 3" border', 36, 52, 6, [true, 2], [true, 3], { rows: 6, cols: 4, actualW: 36, actualH: 52 }],
    ['smaller than two blocks', 5, 5, 12, [false, 0], [false, 0], { rows: 2, cols: 2, actualW: 24, actualH: 24 }],
    ['border wider than the target', 10, 10, 4, [false, 0], [true, 6], { rows: 2, cols: 2, actualW: 20, actualH: 20 }],
    ['sashing 0 fits as none', 48, 48, 12, [true, 0], [false, 0], { rows: 4, cols: 4, actualW: 48, actualH: 48 }],
    // 30 / 12 = 2.5 rounds to 3 (halves upward)
    ['half rounds upward', 30, 30, 12, [false, 0], [false, 0], { rows: 3, cols: 3, actualW: 36, actualH: 36 }],
  ] as const)('%s', (_, w, h, b, [so, sw], [bo, bw], want) => {
    expect(fitQuiltGrid(w, h, b, so, sw, bo, bw)).toEqual(want);
  });

  it('rounds a negative half upward before the two-block floor', () => {
    // iw = 10 - 2 * 7.5 = -5; -5 / 2 = -2.5 -> -2 (not -3) -> floored to 2.
    expect(fitQuiltGrid(10, 10, 2, false, 0, true, 7.5).cols).toBe(2);
    expect(Math.round(-2.5)).toBe(-2);
  });
});

describe('auto fit', () => {
  it.each([
    ['Twin: 4 and 6 tie at 2, the smaller wins', 68, 90, none, 4],
    ['Queen', 88, 108, none, 4],
    [
      'Crib with sashing and border: exact at 6',
      36,
      52,
      { ...none, sashingOn: true, sashingWidth: 2, borderOn: true },
      6,
    ],
    ['24 x 36 exact with every size dividing', 48, 48, none, 4],
    ['King 108: 4 fits exactly', 108, 108, none, 4],
    ['70 x 70: 10 is the first exact fit', 70, 70, none, 10],
  ] as const)('%s', (_, w, h, frame, want) => {
    expect(bestBlockSize(w, h, frame)).toBe(want);
  });

  it('a strictly better later size replaces an earlier one', () => {
    // 98 x 98: 4 -> 25 blocks = 100 (score 4), 6 -> 16 = 96 (4), 8 -> 12 = 96 (4), 14 -> 7 = 98 (0).
    expect(bestBlockSize(98, 98, none)).toBe(14);
  });
});

describe('quiltTarget', () => {
  it.each([
    ['Full with the drop', 'Full', true, { width: 90, height: 104 }],
    ['Queen', 'Queen', false, { width: 88, height: 108 }],
    ['custom', '', false, { width: 70, height: 80 }],
    ['custom with the drop', '', true, { width: 80, height: 94 }],
    ['unknown preset name reads as custom', 'Huge', false, { width: 70, height: 80 }],
  ] as const)('%s', (_, name, drop, want) => {
    expect(quiltTarget(name, 70, 80, drop)).toEqual(want);
  });
});

describe('clampWidth', () => {
  it.each([
    ['sashing typed as 0', 0, SASHING_WIDTH_RANGE, 0.5],
    ['sashing empty (NaN)', Number.NaN, SASHING_WIDTH_RANGE, 0.5],
    ['sashing negative', -2, SASHING_WIDTH_RANGE, 0.5],
    ['sashing too wide', 9, SASHING_WIDTH_RANGE, 3],
    ['sashing in range', 1.25, SASHING_WIDTH_RANGE, 1.25],
    ['border typed as 0', 0, BORDER_WIDTH_RANGE, 1],
    ['border too narrow', 0.5, BORDER_WIDTH_RANGE, 1],
    ['border too wide', 12, BORDER_WIDTH_RANGE, 6],
    ['border infinite', Number.POSITIVE_INFINITY, BORDER_WIDTH_RANGE, 6],
  ] as const)('%s', (_, value, range, want) => {
    expect(clampWidth(value, range)).toBe(want);
  });
});

describe('differenceText', () => {
  it.each([
    [
      'Queen: -4 wide, +0 tall in amber',
      { rows: 9, cols: 7, actualW: 84, actualH: 108 },
      88,
      108,
      'Difference from target: -4" wide, +0" tall',
      '#ca8a04',
    ],
    [
      'exact in green',
      { rows: 6, cols: 4, actualW: 36, actualH: 52 },
      36,
      52,
      'Difference from target: Exact match!',
      '#16a34a',
    ],
    [
      'far in red',
      { rows: 7, cols: 5, actualW: 50, actualH: 70 },
      50,
      65,
      'Difference from target: +0" wide, +5" tall',
      '#dc2626',
    ],
  ] as const)('%s', (_, fit, w, h, text, color) => {
    expect(differenceText(fit, w, h)).toEqual({ text, color });
  });
});

describe('fitRefusal', () => {
  it.each([
    [{ rows: 200, cols: 200, actualW: 800, actualH: 800 }, false],
    [{ rows: 201, cols: 2, actualW: 8, actualH: 804 }, true],
    [{ rows: 2, cols: 250, actualW: 1000, actualH: 8 }, true],
  ])('%o refused: %s', (fit, refused) => {
    expect(fitRefusal(fit) !== null).toBe(refused);
  });
});

describe('what the wizard hands back', () => {
  it.each(BLOCK_SIZE_CHOICES)(
    'loads again from storage with %i-inch blocks and the widest sashing and border',
    (size) => {
      const wall = {
        ...createEmptyWall(),
        blockSizeInches: size,
        sashing: {
          enabled: true,
          widthInches: clampWidth(99, SASHING_WIDTH_RANGE),
          fabricId: null,
          cornerFabricId: null,
        },
        border: { enabled: true, widthInches: clampWidth(99, BORDER_WIDTH_RANGE), fabricId: null },
      };
      expect(restoreWall(wall)).toEqual({ ok: true, value: wall });
    },
  );
});

describe('fitQuiltGrid with an inner border', () => {
  it.each([
    // Queen with the drop, 98 x 122, 12" blocks, 2" sashing, 4" border:
    // without the inner border 90 x 114 inside: 6.4 -> 6 columns, 8.1 -> 8 rows, 90 x 118;
    // with 1.5" more each side 87 x 111 inside: 6.2 -> 6, 7.9 -> 8, 93 x 121.
    [0, { rows: 8, cols: 6, actualW: 90, actualH: 118 }],
    [1.5, { rows: 8, cols: 6, actualW: 93, actualH: 121 }],
  ])('inner border %s', (inner, fit) => {
    expect(fitQuiltGrid(98, 122, 12, true, 2, true, 4, inner)).toEqual(fit);
  });

  it('counts the inner border only while the border is on', () => {
    // Crib 36 x 52, 6" blocks, 3" border and 3" inner border: 24 x 40 inside, 4 x 7 (6.67 -> 7),
    // 24 + 12 = 36 by 42 + 12 = 54. Without the border: 6 x 9 (8.67 -> 9), 36 x 54.
    expect(fitQuiltGrid(36, 52, 6, false, 0, true, 3, 3)).toEqual({ rows: 7, cols: 4, actualW: 36, actualH: 54 });
    expect(fitQuiltGrid(36, 52, 6, false, 0, false, 3, 3)).toEqual({ rows: 9, cols: 6, actualW: 36, actualH: 54 });
  });
});
