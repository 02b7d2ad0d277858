import { describe, expect, it } from 'vitest';
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../model';
import { createEmptyWall } from '../model';
import { describeCutPiece, readOutlinePoints } from './cut-pieces';
import { buildCutList, groupCutList, viewBoxSize } from './cut-list';
import { clampOverhang, computeBacking, computeBinding } from './backing-binding';
import { formatYardsRoundedUp } from './yardage';

const SQ = 'M 0 0 L 100 0 L 100 100 L 0 100 Z';

describe('describeCutPiece', () => {
  it.each([
    ['4-inch square, cut', SQ, 12, 300, true, 'Square', '4.5" (cut 4.0" + seam)'],
    ['4-inch square, finished', SQ, 12, 300, false, 'Square', '4.0" finished'],
    [
      'half-square triangle, cut from a square',
      'M 0 0 L 300 0 L 0 300 Z',
      12,
      300,
      true,
      'Triangle (HST)',
      '12 7/8" square, cut once diagonally (2 per square)',
    ],
    [
      'triangle unchanged in the finished view',
      'M 0 0 L 300 0 L 0 300 Z',
      12,
      300,
      false,
      'Triangle (HST)',
      '12.0" x 12.0"',
    ],
    [
      'repeated first point: five corners',
      'M 0 0 L 100 0 L 100 100 L 0 100 L 0 0 Z',
      12,
      300,
      false,
      '5-sided piece',
      '~4.0" x 4.0"',
    ],
    [
      'sliver corner merged',
      'M 0 0 L 100 0 L 100.5 0.5 L 100 100 L 0 100 Z',
      12,
      300,
      true,
      'Square',
      '4.5" (cut 4.0" + seam)',
    ],
    ['rectangle, cut', 'M 0 0 H 200 V 100 H 0 Z', 12, 300, true, 'Rectangle', '8.5" x 4.5" (+ seam)'],
    ['rectangle, finished', 'M 0 0 H 200 V 100 H 0 Z', 12, 300, false, 'Rectangle', '8.0" x 4.0" finished'],
    [
      'relative letters read as absolute',
      'm 0 0 l 100 0 l 100 100 l 0 100 z',
      12,
      300,
      true,
      'Square',
      '4.5" (cut 4.0" + seam)',
    ],
    [
      'curve numbers count as pairs',
      'M 0 0 L 100 0 C 100 50 50 100 0 100 Z',
      12,
      300,
      false,
      '5-sided piece',
      '~4.0" x 4.0"',
    ],
    ['comma separated', 'M0,0 L100,0 L100,100 L0,100 Z', 12, 200, true, 'Square', '6.5" (cut 6.0" + seam)'],
    // 0.35 is held as slightly less than 0.35: one decimal from the exact double gives 0.3.
    ['0.35 rounds down', 'M 0 0 L 10 0 L 0 20 Z', 0.35, 10, false, 'Triangle (HST)', '0.3" x 0.7"'],
    ['0.25 rounds up', 'M 0 0 L 25 0 L 0 25 Z', 1, 100, false, 'Triangle (HST)', '0.3" x 0.3"'],
    ['no points', '', 12, 300, true, '0-sided piece', '~0.0" x 0.0"'],
  ] as const)('%s', (_, path, b, vw, cut, shape, size) => {
    expect(describeCutPiece(path, b, vw, cut)).toMatchObject({ shape, sizeInches: size });
  });

  it.each([
    // A 400 x 200 view box on a 12-inch block: 0.03 inch per unit across, 0.06 down.
    [
      'wide box: a unit square is a rectangle',
      'M 0 0 H 100 V 100 H 0 Z',
      400,
      200,
      'Rectangle',
      '3.5" x 6.5" (+ seam)',
    ],
    ['wide box: a 2:1 region is square', 'M 0 0 H 200 V 100 H 0 Z', 400, 200, 'Square', '6.5" (cut 6.0" + seam)'],
    [
      'tall box',
      'M 0 0 L 150 0 L 0 300 Z',
      150,
      300,
      'Triangle (HST)',
      '12 7/8" square, cut once diagonally (2 per square)',
    ],
  ] as const)('non-square view box: %s', (_, path, vw, vh, shape, size) => {
    expect(describeCutPiece(path, 12, vw, true, vh)).toMatchObject({ shape, sizeInches: size });
  });

  it('keeps the current point across H and V and drops stray tokens', () => {
    expect(readOutlinePoints('M 10 20 H 30 V 40 L 5 x 6 7 Z')).toEqual([
      { x: 10, y: 20 },
      { x: 30, y: 20 },
      { x: 30, y: 40 },
      { x: 5, y: 6 },
    ]);
  });
});

describe('viewBoxSize', () => {
  it.each([
    ['0 0 300 300', { vw: 300, vh: 300 }],
    ['0 0 400.9 200', { vw: 400, vh: 200 }],
    ['0 0 0 0', { vw: 300, vh: 300 }],
    ['0 0 abc', { vw: 300, vh: 300 }],
    ['0,0,100,50', { vw: 100, vh: 50 }],
  ])('%s', (box, want) => expect(viewBoxSize(box)).toEqual(want));
});

const quad: BlockTemplate = {
  id: 'custom-quad',
  name: 'Quad',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [
    { id: 'a', name: 'A', path: 'M 0 0 H 150 V 150 H 0 Z' },
    { id: 'b', name: 'B', path: 'M 150 0 H 300 V 150 H 150 Z' },
    { id: 'c', name: 'C', path: 'M 0 150 L 300 150 L 0 300 Z' },
    { id: 'd', name: 'D', path: 'M 0 150 L 300 150 L 300 300 Z' },
  ],
};

const fabrics: Fabric[] = [
  { id: 'navy', name: 'Navy', imageUrl: '' },
  { id: 'cream', name: 'Cream', imageUrl: '' },
];

function block(col: number, assign: Record<string, string>, templateId = 'custom-quad'): PlacedBlock {
  return {
    id: `b${col}`,
    templateId,
    row: 0,
    col,
    rotation: 0,
    fabricAssignments: Object.entries(assign).map(([regionId, fabricId]) => ({
      regionId,
      fabricId,
      rotation: 0,
      scale: 1,
    })),
  };
}

function wallOf(blocks: PlacedBlock[]): Wall {
  return { ...createEmptyWall(1, 3), blockSizeInches: 12, customTemplates: [quad], blocks };
}

describe('buildCutList', () => {
  it('adds up equal pieces, sorts by fabric then shape, and skips what cannot be found', () => {
    const wall = wallOf([
      block(0, { a: 'navy', b: 'navy', c: 'cream', d: 'navy' }),
      block(1, { a: 'navy', b: 'navy', c: 'cream', zz: 'navy', d: 'gone' }),
      block(2, { a: 'navy' }, 'no-such-template'),
    ]);
    const list = buildCutList(wall, fabrics, true);
    expect(list.map((e) => [e.fabricName, e.shape, e.sizeInches, e.count])).toEqual([
      ['Cream', 'Triangle', '~12 1/2" x 6 1/2" (cut from the printed template)', 2],
      ['Navy', 'Square', '6.5" (cut 6.0" + seam)', 4],
      ['Navy', 'Triangle', '~12 1/2" x 6 1/2" (cut from the printed template)', 1],
    ]);
    expect(groupCutList(list, fabrics).map((g) => [g.fabric.id, g.entries.length])).toEqual([
      ['cream', 1],
      ['navy', 2],
    ]);
  });

  it('the same fabric and shape in two sizes are two entries', () => {
    const big = { ...quad, id: 'big', viewBox: '0 0 150 150' };
    const wall = { ...wallOf([block(0, { a: 'navy' }), block(1, { a: 'navy' }, 'big')]), customTemplates: [quad, big] };
    expect(buildCutList(wall, fabrics, false).map((e) => [e.sizeInches, e.count])).toEqual([
      ['6.0" finished', 1],
      ['12.0" finished', 1],
    ]);
  });

  it('a wall without assignments lists nothing', () => {
    expect(buildCutList(wallOf([block(0, {})]), fabrics, true)).toEqual([]);
  });
});

describe('backing', () => {
  it.each([
    [
      '48 x 48, 44": tie goes horizontal, no alternative',
      48,
      48,
      44,
      'auto',
      [56, 56],
      ['horizontal', 2, '3 1/8'],
      null,
    ],
    ['48 x 48, 60": one panel', 48, 48, 60, 'auto', [56, 56], ['horizontal', 1, '1 5/8'], null],
    [
      '48 x 60, auto picks vertical',
      48,
      60,
      44,
      'auto',
      [56, 68],
      ['vertical', 2, '3 1/8'],
      ['horizontal', 2, '3 7/8'],
    ],
    ['48 x 60, horizontal asked', 48, 60, 44, 'horizontal', [56, 68], ['horizontal', 2, '3 7/8'], null],
    ['48 x 60, vertical asked', 48, 60, 44, 'vertical', [56, 68], ['vertical', 2, '3 1/8'], null],
  ] as const)('%s', (_, w, h, a, piecing, size, chosen, alt) => {
    const b = computeBacking(w, h, 4, a, piecing);
    expect([b.width, b.height]).toEqual(size);
    expect([b.chosen.direction, b.chosen.panels, formatYardsRoundedUp(b.chosen.yards)]).toEqual(chosen);
    expect(
      b.alternative && [b.alternative.direction, b.alternative.panels, formatYardsRoundedUp(b.alternative.yards)],
    ).toEqual(alt);
  });

  it.each([
    [10, 6],
    [1, 2],
    [Number.NaN, 2],
    [3.5, 3.5],
  ])('overhang typed as %s becomes %s', (typed, used) => expect(clampOverhang(typed)).toBe(used));
});

describe('binding', () => {
  it.each([
    ['48 x 48 straight 2.5', 48, 48, 2.5, 'straight', { perimeter: 192, totalLength: 212, strips: 5 }, '3/8'],
    ['48 x 48 bias 2.5', 48, 48, 2.5, 'bias', { perimeter: 192, totalLength: 212, squareSide: 24 }, '3/4'],
    ['48 x 60 straight', 48, 60, 2.5, 'straight', { perimeter: 216, totalLength: 236, strips: 6 }, '1/2'],
  ] as const)('%s', (_, w, h, s, type, figures, yards) => {
    const b = computeBinding(w, h, s, 44, type);
    expect(b).toMatchObject(figures);
    expect(formatYardsRoundedUp(b.yards)).toBe(yards);
  });
});
