import { describe, expect, it } from 'vitest';
import {
  APPLIQUE_SIZE_MAX,
  BLOCK_SIZE_RANGE,
  BORDER_WIDTH_RANGE,
  MAX_APPLIQUE_PATH_LENGTH,
  MAX_TEMPLATE_POINTS,
  MAX_TEMPLATE_REGIONS,
  SASHING_WIDTH_RANGE,
} from './design-bounds';
import { restoreWall } from './restore';
import { STARTER_LAYOUTS } from './starter-layouts';
import { block, makeStore } from './test-support';
import type { AppliquePiece, BlockTemplate, Wall } from './types';
import { createEmptyWall, MAX_WALL_SIDE } from './wall';

const HOSTILE = [Number.NaN, Number.POSITIVE_INFINITY, Number.NEGATIVE_INFINITY, 1e300, -1e300];

const square = (i: number) => ({ id: `r${i}`, name: `R${i}`, path: 'M 0 0 H 10 V 10 H 0 Z' });
/** One outline of exactly `points` points (pairs of numbers). */
const outline = (points: number) =>
  `M 0 0 ${Array.from({ length: points - 1 }, (_, i) => `L ${i % 300} ${(i * 7) % 300}`).join(' ')} Z`;
const template = (regions: BlockTemplate['regions']): BlockTemplate => ({
  id: 'custom-1',
  name: 'Mine',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions,
});
const piece = (box: Partial<AppliquePiece>): AppliquePiece => ({
  id: 'ap-1',
  shapeId: 'heart',
  svgPath: 'M 0 0 L 10 10 Z',
  name: 'Heart',
  fabricId: null,
  x: 40,
  y: 40,
  width: 15,
  height: 15,
  rotation: 0,
  zIndex: 0,
  ...box,
});

const wall = (extra: Partial<Wall> | Record<string, unknown>) => ({ ...createEmptyWall(4, 4), ...extra });
const sashing = (widthInches: number) =>
  wall({ sashing: { enabled: true, widthInches, fabricId: null, cornerFabricId: null } });
const border = (widthInches: number) => wall({ border: { enabled: true, widthInches, fabricId: null } });
const inner = (widthInches: number) =>
  wall({ border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches, fabricId: null } } });

type Row = [string, unknown, string | null];

const numberRows = (name: string, make: (v: number) => unknown, field: string, ok: number[], bad: number[]): Row[] => [
  ...ok.map((v): Row => [`${name} ${v}`, make(v), null]),
  ...[...bad, ...HOSTILE].map((v): Row => [`${name} ${v}`, make(v), field]),
];

const CASES: Row[] = [
  ...numberRows(
    'block size',
    (v) => wall({ blockSizeInches: v }),
    `wall.blockSizeInches must be a number from ${BLOCK_SIZE_RANGE.min} to ${BLOCK_SIZE_RANGE.max}`,
    [BLOCK_SIZE_RANGE.min, BLOCK_SIZE_RANGE.max],
    [BLOCK_SIZE_RANGE.min - 0.01, BLOCK_SIZE_RANGE.max + 0.01, 0],
  ),
  ...numberRows(
    'sashing width',
    sashing,
    'wall.sashing.widthInches must be a number from 0 to 3',
    [0, 0.5, SASHING_WIDTH_RANGE.max],
    [-0.5, SASHING_WIDTH_RANGE.max + 0.5],
  ),
  ...numberRows(
    'border width',
    border,
    'wall.border.widthInches must be a number from 0 to 6',
    [0, 1, BORDER_WIDTH_RANGE.max],
    [-1, BORDER_WIDTH_RANGE.max + 0.5],
  ),
  ...numberRows(
    'inner border width',
    inner,
    'wall.border.innerBorder.widthInches',
    [1.5, BORDER_WIDTH_RANGE.max],
    [-1.5, BORDER_WIDTH_RANGE.max + 0.5],
  ),
  ...numberRows('rows', (v) => wall({ rows: v }), 'wall.rows', [1, MAX_WALL_SIDE], [MAX_WALL_SIDE + 1, 0]),
  ...numberRows('cols', (v) => wall({ cols: v }), 'wall.cols', [1, MAX_WALL_SIDE], [MAX_WALL_SIDE + 1, 0]),
  ...numberRows('a block in row', (v) => wall({ blocks: [block('b', v, 0)] }), 'wall.blocks[0].row', [0, 3], [4, -1]),
  ...numberRows(
    'a block in column',
    (v) => wall({ blocks: [block('b', 0, v)] }),
    'wall.blocks[0].col',
    [0, 3],
    [4, -1],
  ),
  ...numberRows(
    'a piece at x',
    (v) => wall({ applique: [piece({ x: v })] }),
    'wall.applique[0].x must be a number from 0 to 100',
    [0, 100],
    [-0.1, 100.1],
  ),
  ...numberRows(
    'a piece at y',
    (v) => wall({ applique: [piece({ y: v })] }),
    'wall.applique[0].y',
    [0, 100],
    [-0.1, 100.1],
  ),
  ...numberRows(
    'a piece as wide as',
    (v) => wall({ applique: [piece({ width: v })] }),
    'wall.applique[0].width must be a number above 0',
    [3, APPLIQUE_SIZE_MAX],
    [0, -3, APPLIQUE_SIZE_MAX + 1],
  ),
  ...numberRows(
    'a piece as high as',
    (v) => wall({ applique: [piece({ height: v })] }),
    'wall.applique[0].height',
    [0.5, APPLIQUE_SIZE_MAX],
    [0, APPLIQUE_SIZE_MAX + 1],
  ),
  [
    'a piece path at the import limit',
    wall({ applique: [piece({ svgPath: 'M'.padEnd(MAX_APPLIQUE_PATH_LENGTH, ' ') })] }),
    null,
  ],
  [
    'a piece path one character longer',
    wall({ applique: [piece({ svgPath: 'M'.padEnd(MAX_APPLIQUE_PATH_LENGTH + 1, ' ') })] }),
    'wall.applique[0].svgPath must be text of at most 1048576 characters',
  ],
  [
    'a template of 300 regions',
    wall({ customTemplates: [template(Array.from({ length: MAX_TEMPLATE_REGIONS }, (_, i) => square(i)))] }),
    null,
  ],
  [
    'a template of 301 regions',
    wall({ customTemplates: [template(Array.from({ length: MAX_TEMPLATE_REGIONS + 1 }, (_, i) => square(i)))] }),
    'wall.customTemplates[0].regions must be a list of at most 300 regions',
  ],
  [
    'a template of 12,000 regions',
    wall({ customTemplates: [template(Array.from({ length: 12_000 }, (_, i) => square(i)))] }),
    'wall.customTemplates[0].regions must be a list of at most 300 regions',
  ],
  [
    'an outline of 5,000 points',
    wall({ customTemplates: [template([{ id: 'a', name: 'A', path: outline(MAX_TEMPLATE_POINTS) }])] }),
    null,
  ],
  [
    'an outline of 5,001 points',
    wall({ customTemplates: [template([{ id: 'a', name: 'A', path: outline(MAX_TEMPLATE_POINTS + 1) }])] }),
    'wall.customTemplates[0].regions[0].path must be text of at most 5000 outline points',
  ],
];

describe('restoreWall bounds every number to what the program can make or show', () => {
  it.each(CASES)('%s', (_name, raw, reason) => {
    const result = restoreWall(raw);
    if (reason === null) expect(result).toEqual({ ok: true, value: raw });
    else expect(!result.ok && result.reason).toContain(reason);
  });

  it('refuses the hostile share of absurd numbers on its first bad field', () => {
    const raw = wall({
      blockSizeInches: 1e300,
      sashing: { enabled: true, widthInches: 1e300, fabricId: null, cornerFabricId: null },
      border: { enabled: true, widthInches: -1e300, fabricId: null },
    });
    expect(restoreWall(raw)).toEqual({ ok: false, reason: 'wall.blockSizeInches must be a number from 2 to 16' });
  });
});

describe('designs the program writes at its largest allowed values still load', () => {
  it('a 200 x 200 wall of 16-inch blocks with the widest sashing and border, a tracer-sized template and edge pieces', () => {
    const regions = Array.from({ length: MAX_TEMPLATE_REGIONS }, (_, i) => square(i));
    const big = template([...regions.slice(1), { id: 'long', name: 'Long', path: outline(MAX_TEMPLATE_POINTS) }]);
    const store = makeStore();
    store.act((api) => {
      api.resizeWall(MAX_WALL_SIDE, MAX_WALL_SIDE);
      api.setBlockSize(BLOCK_SIZE_RANGE.max);
      api.fillAllBlocks('nine-patch');
      api.setSashing({ enabled: true, widthInches: SASHING_WIDTH_RANGE.max, fabricId: null, cornerFabricId: null });
      api.setBorder({
        enabled: true,
        widthInches: BORDER_WIDTH_RANGE.max,
        fabricId: null,
        innerBorder: { widthInches: BORDER_WIDTH_RANGE.max, fabricId: null },
      });
      api.addCustomTemplate(big);
      api.addApplique(piece({ x: 100, y: 100, width: APPLIQUE_SIZE_MAX, height: APPLIQUE_SIZE_MAX }));
    });
    const stored = JSON.parse(JSON.stringify(store.api.wall));
    expect(stored.blocks).toHaveLength(MAX_WALL_SIDE * MAX_WALL_SIDE);
    expect(restoreWall(stored)).toMatchObject({ ok: true });
  });

  it.each(STARTER_LAYOUTS.map((l) => [l.id, l] as const))('the starter layout %s', (_id, layout) => {
    const store = makeStore();
    store.act((api) => {
      api.resizeWall(layout.rows, layout.cols);
      api.setBlockSize(layout.blockSizeInches);
      api.fillAllBlocks('nine-patch');
    });
    expect(restoreWall(JSON.parse(JSON.stringify(store.api.wall)))).toMatchObject({ ok: true });
  });
});
