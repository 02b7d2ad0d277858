import { describe, expect, it } from 'vitest';
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../model';
import {
  computeYardage,
  formatEighths,
  formatEighthsReduced,
  formatYardsRoundedUp,
  totalYards,
  yardsForArea,
} from './yardage';

function template(id: string, regionCount: number): BlockTemplate {
  return {
    id,
    name: id,
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 100 100',
    regions: Array.from({ length: regionCount }, (_, i) => ({
      id: `r${i}`,
      name: `R${i}`,
      path: 'M 0 0 H 100 V 100 H 0 Z',
    })),
  };
}

function block(row: number, col: number, templateId: string, fabricIds: string[]): PlacedBlock {
  return {
    id: `block-${row}-${col}`,
    templateId,
    row,
    col,
    rotation: 0,
    fabricAssignments: fabricIds.map((fabricId, i) => ({ regionId: `r${i}`, fabricId, rotation: 0, scale: 1 })),
  };
}

function wall(partial: Partial<Wall>): Wall {
  return {
    rows: 2,
    cols: 2,
    blockSizeInches: 12,
    blocks: [],
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    customTemplates: [template('quad', 4), template('pair', 2)],
    ...partial,
  };
}

const fabric = (id: string, name = id): Fabric => ({ id, name, imageUrl: '' });
const A = fabric('A');
const B = fabric('B');
const C = fabric('C');

describe('computeYardage', () => {
  it('works the hand example: four-region blocks and sashing without a corner fabric', () => {
    const w = wall({
      blocks: [0, 1].flatMap((r) => [0, 1].map((c) => block(r, c, 'quad', ['A', 'A', 'A', 'A']))),
      sashing: { enabled: true, widthInches: 2, fabricId: 'B', cornerFabricId: null },
    });
    const rows = computeYardage(w, [A, B]);
    expect(rows.map((r) => [r.fabric.id, r.squareInches, r.yards, r.regionCount])).toEqual([
      ['A', 576, 0.5, 16],
      ['B', 100, 0.125, 0],
    ]);
    expect(totalYards(rows)).toBe(0.625);
  });

  it.each([
    // [area in square inches, eighths]
    [144, 1],
    [172, 1],
    [173, 2],
    [0.0001, 1],
  ])('rounds %f square inches up to %i eighths', (area, eighths) => {
    expect(yardsForArea(area)).toBe(eighths / 8);
  });

  it('splits sashing strips and cornerstones by the corner fabric', () => {
    const base = { enabled: true, widthInches: 2, fabricId: 'B' };
    const cases: [string | null, [string, number][]][] = [
      [
        'C',
        [
          ['B', 96],
          ['C', 4],
        ],
      ],
      ['B', [['B', 100]]],
      [null, [['B', 100]]],
    ];
    for (const [corner, expected] of cases) {
      const rows = computeYardage(wall({ sashing: { ...base, cornerFabricId: corner } }), [A, B, C]);
      expect(rows.map((r) => [r.fabric.id, r.squareInches])).toEqual(expected);
    }
  });

  it('counts no sashing that is off or has no fabric, even with a corner fabric', () => {
    for (const sashing of [
      { enabled: false, widthInches: 2, fabricId: 'B', cornerFabricId: 'C' },
      { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: 'C' },
    ]) {
      expect(computeYardage(wall({ sashing }), [A, B, C])).toEqual([]);
    }
  });

  it('gives no row for sashing areas that are zero on a one-row or one-column wall', () => {
    const sashing = { enabled: true, widthInches: 2, fabricId: 'B', cornerFabricId: 'C' };
    // One row: only the strips between columns; no cornerstones at all.
    expect(
      computeYardage(wall({ rows: 1, cols: 3, sashing }), [A, B, C]).map((r) => [r.fabric.id, r.squareInches]),
    ).toEqual([['B', 48]]);
    expect(computeYardage(wall({ rows: 1, cols: 1, sashing }), [A, B, C])).toEqual([]);
  });

  it('skips blocks with a missing template for area but counts their pieces', () => {
    const w = wall({ blocks: [block(0, 0, 'no-such-template', ['A', 'A']), block(0, 1, 'pair', ['A'])] });
    const [row] = computeYardage(w, [A]);
    expect(row).toMatchObject({ squareInches: 72, regionCount: 3, yards: 0.125 });
  });

  it('leaves out fabrics no longer in the list, and keeps first-area order on ties', () => {
    const w = wall({ blocks: [block(0, 0, 'quad', ['gone', 'C', 'A', 'C'])] });
    const rows = computeYardage(w, [A, C]);
    expect(rows.map((r) => r.fabric.id)).toEqual(['C', 'A']);
    expect(totalYards(rows)).toBe(0.25);
    const tie = computeYardage(wall({ blocks: [block(0, 0, 'pair', ['B', 'A'])] }), [A, B]);
    expect(tie.map((r) => r.fabric.id)).toEqual(['B', 'A']);
  });

  it('takes a built-in template over a custom one with the same id', () => {
    const w = wall({ customTemplates: [template('nine-patch', 1)], blocks: [block(0, 0, 'nine-patch', ['A'])] });
    expect(computeYardage(w, [A])[0].squareInches).toBe(16);
  });

  it('gives no rows for an empty wall', () => {
    expect(computeYardage(wall({}), [A, B])).toEqual([]);
    expect(formatEighths(totalYards([]))).toBe('0');
  });
});

describe('yard formats', () => {
  it.each([
    // yards, formatEighths, formatEighthsReduced, formatYardsRoundedUp
    [0, '0', '0', '0'],
    [0.125, '1/8', '1/8', '1/8'],
    [0.25, '2/8', '1/4', '1/4'],
    [0.5, '4/8', '1/2', '1/2'],
    [1.25, '1 2/8', '1 1/4', '1 1/4'],
    [1.5, '1 4/8', '1 1/2', '1 1/2'],
    [2, '2', '2', '2'],
    [2.375, '2 3/8', '2 3/8', '2 3/8'],
    [3.75, '3 6/8', '3 3/4', '3 3/4'],
    [0.1, '1/8', '1/8', '1/8'],
    [0.3, '2/8', '1/4', '3/8'],
    [0.9, '7/8', '7/8', '1'],
    [0.97, '1', '1', '1'],
    [2.01, '2', '2', '2 1/8'],
  ])('%f yards', (yards, eighths, reduced, roundedUp) => {
    expect(formatEighths(yards)).toBe(eighths);
    expect(formatEighthsReduced(yards)).toBe(reduced);
    expect(formatYardsRoundedUp(yards)).toBe(roundedUp);
  });
});
