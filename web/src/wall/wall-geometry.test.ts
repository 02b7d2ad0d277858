import { describe, expect, it } from 'vitest';
import type { Fabric, Wall } from '../model';
import { brickIndent, frameFabrics, sashedPiece, sashedTracks, sashingPieceFabric, wallSizes } from './wall-geometry';

function wall(over: Partial<Wall> = {}): Wall {
  return {
    rows: 4,
    cols: 4,
    blockSizeInches: 12,
    blocks: [],
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    ...over,
  };
}
const sashing = (widthInches: number) => ({ enabled: true, widthInches, fabricId: null, cornerFabricId: null });
const border = (widthInches: number, inner?: number) => ({
  enabled: true,
  widthInches,
  fabricId: null,
  ...(inner === undefined ? {} : { innerBorder: { widthInches: inner, fabricId: null } }),
});
const unmeasured = { width: 0, height: 0 };

describe('wallSizes', () => {
  it.each([
    ['4x4 straight, unmeasured', wall(), unmeasured, { cell: 165, sashing: 0, border: 0, innerBorder: 0 }],
    [
      '4x4 brick, unmeasured (width allows 191)',
      wall({ layout: 'brick' }),
      unmeasured,
      { cell: 165, sashing: 0, border: 0, innerBorder: 0 },
    ],
    [
      '2-inch sashing',
      wall({ sashing: sashing(2) }),
      unmeasured,
      { cell: 161, sashing: 13, border: 0, innerBorder: 0 },
    ],
    ['3-inch border', wall({ border: border(3) }), unmeasured, { cell: 150, sashing: 0, border: 38, innerBorder: 0 }],
    [
      '3-inch border with a 1.5-inch inner border',
      wall({ border: border(3, 1.5) }),
      unmeasured,
      { cell: 143, sashing: 0, border: 36, innerBorder: 18 },
    ],
    [
      '20x20 never goes under 40 and overflows',
      wall({ rows: 20, cols: 20 }),
      unmeasured,
      { cell: 40, sashing: 0, border: 0, innerBorder: 0 },
    ],
    [
      '2x2 in a large element stops at 200',
      wall({ rows: 2, cols: 2 }),
      { width: 1600, height: 1000 },
      { cell: 200, sashing: 0, border: 0, innerBorder: 0 },
    ],
    [
      'half-inch sashing on 6-inch blocks at 161 px',
      wall({ blockSizeInches: 6, sashing: sashing(0.5) }),
      { width: 900, height: 700 },
      { cell: 161, sashing: 7, border: 0, innerBorder: 0 },
    ],
    [
      'a disabled border reserves nothing',
      wall({ border: { ...border(3, 1.5), enabled: false } }),
      unmeasured,
      { cell: 165, sashing: 0, border: 0, innerBorder: 0 },
    ],
    [
      'brick draws no sashing but keeps its wider gap',
      wall({ layout: 'brick', sashing: sashing(2) }),
      unmeasured,
      { cell: 161, sashing: 0, border: 0, innerBorder: 0 },
    ],
    [
      'a measured width decides when it is the narrower side',
      wall(),
      { width: 500, height: 1000 },
      { cell: 115, sashing: 0, border: 0, innerBorder: 0 },
    ],
  ])('%s', (_name, w, measured, sizes) => {
    expect(wallSizes(w, measured)).toEqual(sizes);
  });
});

describe('brick rows', () => {
  it.each([
    [0, 0],
    [1, 83.5],
    [2, 0],
    [3, 83.5],
  ])('row %i is indented %d px at 165-pixel cells', (row, px) => expect(brickIndent(row, 165)).toBe(px));
});

describe('sashed grid', () => {
  it('alternates cell and sashing tracks, beginning and ending with a cell', () => {
    expect(sashedTracks(3, 100, 10)).toEqual([100, 10, 100, 10, 100]);
    expect(sashedTracks(1, 100, 10)).toEqual([100]);
  });

  it.each([
    [0, 0, { kind: 'cell', row: 0, col: 0 }],
    [4, 2, { kind: 'cell', row: 2, col: 1 }],
    [0, 1, { kind: 'sashing' }],
    [3, 2, { kind: 'sashing' }],
    [1, 3, { kind: 'corner' }],
  ])('position (%i, %i) holds %j', (i, j, piece) => expect(sashedPiece(i, j)).toEqual(piece));
});

describe('frame fabrics', () => {
  const fabrics: Fabric[] = ['s', 'c', 'b', 'i'].map((id) => ({ id, name: id, imageUrl: `https://x.test/${id}.png` }));
  const sashing: NonNullable<Wall['sashing']> = { enabled: true, widthInches: 2, fabricId: 's', cornerFabricId: 'c' };
  const border: NonNullable<Wall['border']> = {
    enabled: true,
    widthInches: 3,
    fabricId: 'b',
    innerBorder: { widthInches: 1.5, fabricId: 'i' },
  };
  const full = wall({ sashing, border });

  it('names the fabric of each enabled record', () => {
    const f = frameFabrics(full, fabrics);
    expect([f.sashing?.id, f.corner?.id, f.border?.id, f.innerBorder?.id]).toEqual(['s', 'c', 'b', 'i']);
  });

  it('counts nothing for disabled records or ids without a fabric', () => {
    const off = frameFabrics(
      { ...full, sashing: { ...sashing, enabled: false }, border: { ...border, fabricId: 'gone' } },
      fabrics,
    );
    expect([off.sashing, off.corner, off.border?.id, off.innerBorder?.id]).toEqual([
      undefined,
      undefined,
      undefined,
      'i',
    ]);
  });

  it('an intersection without a corner fabric shows the sashing fabric', () => {
    const f = frameFabrics({ ...full, sashing: { ...sashing, cornerFabricId: null } }, fabrics);
    expect(sashingPieceFabric('corner', f)?.id).toBe('s');
    expect(sashingPieceFabric('corner', frameFabrics(full, fabrics))?.id).toBe('c');
    expect(sashingPieceFabric('sashing', frameFabrics(full, fabrics))?.id).toBe('s');
  });
});
