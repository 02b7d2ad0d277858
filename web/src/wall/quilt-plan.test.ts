import { describe, expect, it } from 'vitest';
import { createEmptyWall, type BlockTemplate, type Fabric, type PlacedBlock, type Wall } from '../model';
import { orientPoint } from './block-transform';
import {
  drawableFabricImages,
  orientMatrix,
  planQuilt,
  regionFills,
  usedFabricIds,
  viewBoxSize,
  type Matrix,
} from './quilt-plan';

const block = (row: number, col: number, extra: Partial<PlacedBlock> = {}): PlacedBlock => ({
  id: `b${row}${col}`,
  templateId: 'nine-patch',
  fabricAssignments: [],
  rotation: 0,
  row,
  col,
  ...extra,
});

const template: BlockTemplate = {
  id: 't',
  name: 'T',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 200 100',
  regions: Array.from({ length: 12 }, (_, k) => ({
    id: `r${k}`,
    name: `R${k}`,
    path: `M ${k} 0 H 10 V 10 Z`,
    ...(k === 1 ? { defaultColor: '#123456' } : {}),
  })),
};

describe('planQuilt', () => {
  it('plans every layout as a straight grid and lists the empty cells row by row', () => {
    const wall: Wall = {
      ...createEmptyWall(2, 3),
      layout: 'on-point',
      blocks: [block(0, 1), block(1, 0, { templateId: 'no-such-template' })],
    };
    const plan = planQuilt(wall);
    expect(plan.blocks.map((b) => b.block.id)).toEqual(['b01']);
    expect(plan.emptyCells).toEqual([
      { row: 0, col: 0 },
      { row: 0, col: 2 },
      { row: 1, col: 1 },
      { row: 1, col: 2 },
    ]);
    expect(plan.placedCount).toBe(2);
  });

  it.each([
    ['sashing on', { sashing: { enabled: true, widthInches: 2, fabricId: 's', cornerFabricId: 'c' } }, 2, 's', 0, 0],
    [
      'sashing off',
      { sashing: { enabled: false, widthInches: 2, fabricId: 's', cornerFabricId: null } },
      0,
      null,
      0,
      0,
    ],
    [
      'border with inner border',
      { border: { enabled: true, widthInches: 3, fabricId: 'b', innerBorder: { widthInches: 1.5, fabricId: 'i' } } },
      0,
      null,
      3,
      1.5,
    ],
    ['border off', { border: { enabled: false, widthInches: 3, fabricId: 'b' } }, 0, null, 0, 0],
  ])('%s', (_, extra, sashing, sashingFabric, border, inner) => {
    const plan = planQuilt({ ...createEmptyWall(4, 4), ...extra } as Wall);
    expect([plan.sashingInches, plan.sashingFabricId, plan.borderInches, plan.innerBorderInches]).toEqual([
      sashing,
      sashingFabric,
      border,
      inner,
    ]);
  });
});

describe('usedFabricIds', () => {
  it('counts assignments, sashing and both borders while enabled, never the corner fabric', () => {
    const wall: Wall = {
      ...createEmptyWall(2, 2),
      blocks: [block(0, 0, { fabricAssignments: [{ regionId: 'a', fabricId: 'f1', rotation: 0, scale: 1 }] })],
      sashing: { enabled: true, widthInches: 2, fabricId: 's', cornerFabricId: 'c' },
      border: { enabled: true, widthInches: 3, fabricId: 'b', innerBorder: { widthInches: 1, fabricId: 'i' } },
    };
    expect([...usedFabricIds(wall)].sort()).toEqual(['b', 'f1', 'i', 's']);
    expect(
      [
        ...usedFabricIds({ ...wall, sashing: { enabled: false, widthInches: 2, fabricId: 's', cornerFabricId: 'c' } }),
      ].sort(),
    ).toEqual(['b', 'f1', 'i']);
  });
});

describe('regionFills', () => {
  const fabrics: Fabric[] = [
    { id: 'photo', name: 'Photo', imageUrl: 'data:image/png;base64,AAAA' },
    { id: 'script', name: 'Script', imageUrl: 'javascript:alert(1)' },
  ];
  const placed = block(0, 0, {
    fabricAssignments: [
      { regionId: 'r0', fabricId: 'photo', rotation: 45, scale: 1 },
      { regionId: 'r2', fabricId: 'script', rotation: 30, scale: 1 },
      { regionId: 'r3', fabricId: 'gone', rotation: 0, scale: 1 },
    ],
  });

  it('draws only drawable photos and paints the rest in their colour or grey', () => {
    const fills = regionFills(template, placed, drawableFabricImages(fabrics), 10);
    expect(fills[0]).toMatchObject({ fabricId: 'photo', imageUrl: 'data:image/png;base64,AAAA', rotation: 45 });
    expect(fills[1]).toMatchObject({ colour: '#123456', imageUrl: null });
    expect(fills[2]).toMatchObject({ colour: '#c0c0c0', imageUrl: null, fabricId: null, rotation: 0 });
    expect(fills[3]).toMatchObject({ colour: '#b8b8b8', imageUrl: null });
  });

  it.each([
    [10, 10, '#e8e8e8'],
    [10, 11, '#d0d0d0'],
    [17, 10, '#eee'],
    [17, 11, '#d5d5d5'],
  ])('with %i greys region %i is %s', (greys, k, colour) => {
    expect(regionFills(template, block(0, 0), new Map(), greys)[k].colour).toBe(colour);
  });
});

describe('viewBoxSize', () => {
  it.each([
    ['0 0 200 100', 200, 100],
    ['0,0,300,300', 300, 300],
    ['0 0 x -4', 1, 1],
  ])('%s', (vb, width, height) => expect(viewBoxSize(vb)).toEqual({ width, height }));
});

describe('orientMatrix', () => {
  const apply = (m: Matrix, [x, y]: readonly [number, number]) => [
    m[0] * x + m[2] * y + m[4],
    m[1] * x + m[3] * y + m[5],
  ];
  it.each([
    { rotation: 0 },
    { rotation: 90 },
    { rotation: 90, flipH: true },
    { rotation: 180, flipV: true },
    { rotation: 270, flipH: true, flipV: true },
  ])('maps points like the wall does: %o', (o) => {
    const m = orientMatrix(o, 300);
    for (const p of [
      [0, 0],
      [300, 0],
      [40, 250],
      [150, 150],
    ] as const) {
      const [x, y] = apply(m, p);
      const [ex, ey] = orientPoint(o, 300, p);
      expect(x).toBeCloseTo(ex, 6);
      expect(y).toBeCloseTo(ey, 6);
    }
  });
});
