import { describe, expect, it } from 'vitest';
import type { Fabric, PlacedBlock, Wall } from '../model';
import { createEmptyWall } from '../model';
import { buildCutList } from './cut-list';
import { describeCutPiece } from './cut-pieces';
import { describePolygonCut, eighthsInch, squareCutTriangle } from './piece-cuts';

const HST_CUT = (size: string) => `${size} square, cut once diagonally (2 per square)`;
const QST_CUT = (size: string) => `${size} square, cut twice diagonally (4 per square)`;
const TEMPLATE = (size: string) => `~${size} (cut from the printed template)`;

describe('eighthsInch', () => {
  it.each([
    [12.875, '12 7/8"'],
    [4.5, '4 1/2"'],
    [9, '9"'],
    [0.5, '1/2"'],
    // 1.32" leg + 7/8": 2.195 is cut at the next eighth up, never short.
    [2.195, '2 1/4"'],
    // Float dust around an eighth is that eighth.
    [12.875000001, '12 7/8"'],
    [12.874999, '12 7/8"'],
    [12.89, '13"'],
  ])('%s inches reads %s', (inches, text) => expect(eighthsInch(inches)).toBe(text));
});

describe('squareCutTriangle', () => {
  const t = (...xy: number[]) => [0, 2, 4].map((i) => ({ x: xy[i], y: xy[i + 1] }));
  it.each([
    ['legs along the top and left sides', t(0, 0, 4, 0, 0, 4), { kind: 'half-square', grainSide: 4 }],
    ['turned a quarter', t(4, 0, 4, 4, 0, 4), { kind: 'half-square', grainSide: 4 }],
    ['mirrored, right angle last', t(0, 4, 4, 0, 4, 4), { kind: 'half-square', grainSide: 4 }],
    ['long side along the top, point down', t(0, 0, 4, 0, 2, 2), { kind: 'quarter-square', grainSide: 4 }],
    ['long side upright', t(0, 0, 0, 4, 2, 2), { kind: 'quarter-square', grainSide: 4 }],
    ['point up', t(0, 2, 4, 2, 2, 0), { kind: 'quarter-square', grainSide: 4 }],
    ['a leg one drawing unit long of 4"', t(0, 0, 4.03, 0, 0, 4), { kind: 'half-square', grainSide: 4.03 }],
    ['half-rectangle triangle', t(0, 0, 2, 0, 0, 4), null],
    ['legs a tenth apart', t(0, 0, 4.1, 0, 0, 4), null],
    ['tall star point (apex on the far side)', t(0, 0, 4, 0, 2, 4), null],
    ['right isosceles turned 30 degrees', t(0, 0, 3.4641, 2, 1.4641, 5.4641), null],
    ['equilateral', t(0, 0, 4, 0, 2, 3.4641), null],
  ] as const)('%s', (_, corners, want) => expect(squareCutTriangle(corners, 0.04)).toEqual(want));
});

// A designer piece: the lower-left half of a 3 x 3 grid of 100-unit cells, written as whole cells
// and the two quarter-cell triangles of each diagonal cell that lie below the diagonal.
function designerHalf(): string {
  const parts: string[] = [];
  for (let r = 0; r < 3; r++) {
    for (let c = 0; c < 3; c++) {
      const [x0, y0, x1, y1, cx, cy] = [c * 100, r * 100, c * 100 + 100, r * 100 + 100, c * 100 + 50, r * 100 + 50];
      if (r > c) parts.push(`M ${x0} ${y0} H ${x1} V ${y1} H ${x0} Z`);
      if (r === c)
        parts.push(`M ${x0} ${y0} L ${cx} ${cy} L ${x0} ${y1} Z`, `M ${x0} ${y1} L ${cx} ${cy} L ${x1} ${y1} Z`);
    }
  }
  return parts.join(' ');
}

describe('describeCutPiece, cut view of pieces other than squares and rectangles', () => {
  it.each([
    [
      'square with its first point repeated: five corners',
      'M 0 0 L 100 0 L 100 100 L 0 100 L 0 0 Z',
      300,
      300,
      '5-sided piece',
      TEMPLATE('4 1/2" x 4 1/2"'),
      1,
    ],
    [
      'triangle written with its first point repeated',
      'M 0 0 L 100 0 L 0 100 L 0 0 L 0 0 Z',
      300,
      300,
      'Triangle (HST)',
      HST_CUT('4 7/8"'),
      1,
    ],
    ['relative commands read as written', 'm 0 0 l 100 0 l -50 50 z', 300, 300, 'Triangle (QST)', QST_CUT('5 1/4"'), 1],
    [
      'two separate triangles are two pieces',
      'M 0 0 L 50 0 L 0 50 Z M 250 250 L 300 250 L 300 300 Z',
      300,
      300,
      'Triangle (HST)',
      HST_CUT('2 7/8"'),
      2,
    ],
    ['a designer piece of cells is one triangle', designerHalf(), 300, 300, 'Triangle (HST)', HST_CUT('12 7/8"'), 1],
    [
      'parts with gaps are not the triangle around them',
      'M 0 0 L 0 100 L 100 100 Z M 0 200 H 100 V 300 H 0 Z M 200 200 L 300 300 L 200 300 Z',
      300,
      300,
      '10-sided piece',
      TEMPLATE('12 1/2" x 12 1/2"'),
      1,
    ],
    // The simple reading sees four corners (the arcs' numbers fall away) and would call it a square.
    [
      'an arc band',
      'M 170 0 A 170 170 0 0 1 0 170 V 130 A 130 130 0 0 0 130 0 Z',
      300,
      300,
      'Curved piece',
      TEMPLATE('7 3/8" x 7 3/8"'),
      1,
    ],
    // 0.02" across and 0.04" down a unit: the same corner numbers make a half-rectangle triangle.
    [
      'wide view box, triangle stretched',
      'M 0 0 L 300 0 L 0 300 Z',
      600,
      300,
      'Triangle',
      TEMPLATE('6 1/2" x 12 1/2"'),
      1,
    ],
    ['wide view box, square in inches', 'M 0 0 L 600 0 L 0 300 Z', 600, 300, 'Triangle (HST)', HST_CUT('12 7/8"'), 1],
    // A unit off in a 400-unit box is 0.03": still the square's triangle, cut from the longer leg.
    ['a unit off', 'M 0 0 L 401 0 L 0 400 Z', 400, 400, 'Triangle (HST)', HST_CUT('13"'), 1],
    [
      'a hexagon',
      'M 100 0 L 200 0 L 300 150 L 200 300 L 100 300 L 0 150 Z',
      300,
      300,
      '6-sided piece',
      TEMPLATE('12 1/2" x 12 1/2"'),
      1,
    ],
  ] as const)('%s', (_, path, vw, vh, shape, size, parts) => {
    const piece = describeCutPiece(path, 12, vw, true, vh);
    expect([piece.shape, piece.sizeInches, piece.partsPerRegion]).toEqual([shape, size, parts]);
  });
});

describe('describePolygonCut, stored paths from outside', () => {
  it('reads an outline of 20,000 points along one edge as the triangle it draws', () => {
    const side = 40_000;
    const edge = Array.from({ length: 20_000 }, (_, i) => `L ${i * 2} 0`).join(' ');
    const cut = describePolygonCut(`M 0 0 ${edge} L ${side} 0 L 0 ${side} Z`, 12, side, side, 20_003);
    expect(cut).toMatchObject({ shape: 'Triangle (HST)', sizeInches: HST_CUT('12 7/8"'), partsPerRegion: 1 });
  });

  it.each([
    ['no numbers', 'M Z'],
    ['a line', 'M 0 0 L 300 300 Z'],
    ['not a path', 'garbage'],
  ])('%s: nothing to cut, so no cut of its own', (_, path) => {
    expect(describePolygonCut(path, 12, 300, 300, 2)).toBeNull();
  });
});

const fabrics: Fabric[] = [
  { id: 'navy', name: 'Navy', imageUrl: '' },
  { id: 'cream', name: 'Cream', imageUrl: '' },
];

function wallOf(templateId: string, assign: Record<string, string>, copies = 1): Wall {
  const blocks: PlacedBlock[] = Array.from({ length: copies }, (_, col) => ({
    id: `b${col}`,
    templateId,
    row: 0,
    col,
    rotation: col % 2 === 0 ? 0 : 90,
    fabricAssignments: Object.entries(assign).map(([regionId, fabricId]) => ({
      regionId,
      fabricId,
      rotation: 0,
      scale: 1,
    })),
  }));
  return { ...createEmptyWall(1, Math.max(1, copies)), blockSizeInches: 12, blocks };
}

const each = (ids: readonly string[], fabricId: string) => Object.fromEntries(ids.map((id) => [id, fabricId]));
const rows = (wall: Wall, cut: boolean) =>
  buildCutList(wall, fabrics, cut).map((e) => [e.fabricName, e.shape, e.sizeInches, e.count, e.pieces]);

// Every figure below is worked by hand from the catalogue's drawings on a 12" block.
describe('cut list of triangle blocks, both views', () => {
  it('Half Square Triangle: three blocks, three triangles a fabric, cut from two 12 7/8" squares', () => {
    const wall = wallOf('hst-block', { 'triangle-a': 'navy', 'triangle-b': 'cream' }, 3);
    expect(rows(wall, true)).toEqual([
      ['Cream', 'Triangle (HST)', HST_CUT('12 7/8"'), 2, 3],
      ['Navy', 'Triangle (HST)', HST_CUT('12 7/8"'), 2, 3],
    ]);
    expect(rows(wall, false)).toEqual([
      ['Cream', 'Triangle (HST)', '12.0" x 12.0"', 3, undefined],
      ['Navy', 'Triangle (HST)', '12.0" x 12.0"', 3, undefined],
    ]);
  });

  it('Sawtooth Star: one 7 1/4" square for the four geese, four 3 7/8" squares for the eight sky triangles', () => {
    const corners = ['corner-tl', 'corner-tr', 'corner-bl', 'corner-br'];
    const geese = ['goose-top', 'goose-right', 'goose-bottom', 'goose-left'];
    const sky = [
      'sky-top-l',
      'sky-top-r',
      'sky-right-t',
      'sky-right-b',
      'sky-bot-l',
      'sky-bot-r',
      'sky-left-t',
      'sky-left-b',
    ];
    const wall = wallOf('sawtooth-star', {
      ...each(corners, 'cream'),
      center: 'navy',
      ...each(geese, 'navy'),
      ...each(sky, 'cream'),
    });
    expect(rows(wall, true)).toEqual([
      ['Cream', 'Square', '3.5" (cut 3.0" + seam)', 4, undefined],
      ['Cream', 'Triangle (HST)', HST_CUT('3 7/8"'), 4, 8],
      ['Navy', 'Square', '6.5" (cut 6.0" + seam)', 1, undefined],
      ['Navy', 'Triangle (QST)', QST_CUT('7 1/4"'), 1, 4],
    ]);
    expect(rows(wall, false)).toEqual([
      ['Cream', 'Square', '3.0" finished', 4, undefined],
      ['Cream', 'Triangle (HST)', '3.0" x 3.0"', 8, undefined],
      ['Navy', 'Square', '6.0" finished', 1, undefined],
      ['Navy', 'Triangle (HST)', '6.0" x 3.0"', 2, undefined],
      ['Navy', 'Triangle (HST)', '3.0" x 6.0"', 2, undefined],
    ]);
  });

  it('Ohio Star: its tall star points and half-rectangle background triangles are cut from the template', () => {
    const wall = wallOf('ohio-star', {
      ...each(['corner-tl', 'corner-tr', 'corner-bl', 'corner-br'], 'cream'),
      center: 'navy',
      ...each(['star-top-1', 'star-right-1', 'star-bottom-1', 'star-left-1'], 'navy'),
      ...each(['bg-top', 'bg-right', 'bg-bottom', 'bg-left'], 'cream'),
    });
    expect(rows(wall, true)).toEqual([
      ['Cream', 'Square', '4.5" (cut 4.0" + seam)', 4, undefined],
      // Each background region is two 2" x 4" triangles, upright above and below, lying at the sides.
      ['Cream', 'Triangle', TEMPLATE('2 1/2" x 4 1/2"'), 4, undefined],
      ['Cream', 'Triangle', TEMPLATE('4 1/2" x 2 1/2"'), 4, undefined],
      ['Navy', 'Square', '4.5" (cut 4.0" + seam)', 1, undefined],
      ['Navy', 'Triangle', TEMPLATE('4 1/2" x 4 1/2"'), 4, undefined],
    ]);
    expect(rows(wall, false)).toEqual([
      ['Cream', '6-sided piece', '~4.0" x 4.0"', 4, undefined],
      ['Cream', 'Square', '4.0" finished', 4, undefined],
      ['Navy', 'Square', '4.0" finished', 1, undefined],
      ['Navy', 'Triangle (HST)', '4.0" x 4.0"', 4, undefined],
    ]);
  });

  it('Flying Geese: drawn 2:1 and set in a square cell, its goose and sky are no longer square-cut', () => {
    const wall = wallOf('flying-geese', { goose: 'navy', 'sky-left': 'cream', 'sky-right': 'cream' });
    expect(rows(wall, true)).toEqual([
      ['Cream', 'Triangle', TEMPLATE('6 1/2" x 12 1/2"'), 2, undefined],
      ['Navy', 'Triangle', TEMPLATE('12 1/2" x 12 1/2"'), 1, undefined],
    ]);
    expect(rows(wall, false)).toEqual([
      ['Cream', 'Triangle (HST)', '6.0" x 12.0"', 2, undefined],
      ['Navy', 'Triangle (HST)', '12.0" x 12.0"', 1, undefined],
    ]);
  });

  it('4 Flying Geese: the geese are quarter-square, the sky half-square triangles', () => {
    const sky = ['sky-tl', 'sky-tr', 'sky-bl', 'sky-br'];
    const wall = wallOf('four-flying-geese', { 'goose-t': 'navy', 'goose-b': 'navy', ...each(sky, 'cream') });
    expect(rows(wall, true)).toEqual([
      ['Cream', 'Triangle (HST)', HST_CUT('6 7/8"'), 2, 4],
      ['Navy', 'Triangle (QST)', QST_CUT('13 1/4"'), 1, 2],
    ]);
    expect(rows(wall, false)).toEqual([
      ['Cream', 'Triangle (HST)', '6.0" x 6.0"', 4, undefined],
      ['Navy', 'Triangle (HST)', '12.0" x 6.0"', 2, undefined],
    ]);
  });

  it("Drunkard's Path: curved pieces are cut from the template at their true outline", () => {
    const wall = wallOf('drunkards-path', { curve: 'navy', background: 'cream' });
    expect(rows(wall, true)).toEqual([
      ['Cream', 'Curved piece', TEMPLATE('12 1/2" x 12 1/2"'), 1, undefined],
      // A quarter circle of 140 of 200 units: 8.4", plus 1/2" is 8.9", cut at 9".
      ['Navy', 'Curved piece', TEMPLATE('9" x 9"'), 1, undefined],
    ]);
    expect(rows(wall, false)).toEqual([
      ['Cream', '5-sided piece', '~12.0" x 12.0"', 1, undefined],
      ['Navy', '2-sided piece', '~8.4" x 0.0"', 1, undefined],
    ]);
  });
});
