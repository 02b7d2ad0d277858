import { describe, expect, it } from 'vitest';
import { PASTEL_PALETTE } from '../../catalogue';
import { coverage } from '../../catalogue/test-support';
import type { BlockTemplate } from '../../model';
import { builderReducer, builderTemplate, EMPTY_BUILDER, type BuilderState } from './builder-state';
import {
  composeBuilderRegions,
  pathToSubPaths,
  roundCoord,
  transformUnitPath,
  unitCellTransform,
  type BuilderCell,
} from './builder-transform';
import { UNIT_SHAPES, findUnit } from './unit-shapes';

const HST_A = 'M 0 0 L 100 0 L 0 100 Z';
const VB = '0 0 100 100';

describe('transformUnitPath, worked by hand', () => {
  // Triangle A of the half-square triangle: corners (0,0) (100,0) (0,100).
  it.each([
    [0, false, 1, 1, 'M 100 100 L 200 100 L 100 200 Z'],
    [90, false, 0, 2, 'M 300 0 L 300 100 L 200 0 Z'],
    [180, false, 0, 0, 'M 100 100 L 0 100 L 100 0 Z'],
    [270, false, 0, 0, 'M 0 100 L 0 0 L 100 100 Z'],
    [0, true, 0, 0, 'M 100 0 L 0 0 L 100 100 Z'],
    [90, true, 1, 1, 'M 200 200 L 200 100 L 100 200 Z'],
    [180, true, 0, 0, 'M 0 100 L 100 100 L 0 0 Z'],
    [270, true, 2, 0, 'M 0 200 L 0 300 L 100 200 Z'],
  ])('rotation %i, mirrored %s, cell (%i, %i)', (rotation, flipH, row, col, want) => {
    expect(transformUnitPath(HST_A, VB, { rotation, flipH }, row, col)).toBe(want);
  });

  it('brings H and V back as L and keeps every sub-path', () => {
    expect(transformUnitPath('M 0 0 H 100 V 100 H 0 Z', VB, { rotation: 0, flipH: false }, 2, 0)).toBe(
      'M 0 200 L 100 200 L 100 300 L 0 300 Z',
    );
    const diamondBg = findUnit('diamond')?.regions[1].path ?? '';
    expect(transformUnitPath(diamondBg, VB, { rotation: 0, flipH: false }, 0, 0)).toBe(
      'M 0 0 L 100 0 L 100 100 L 0 100 Z M 50 15 L 15 50 L 50 85 L 85 50 Z',
    );
  });

  it('reads relative commands and scales from another view box', () => {
    expect(pathToSubPaths('m 10 10 h 20 v 20 l -20 0 z')).toEqual([
      [
        { x: 10, y: 10 },
        { x: 30, y: 10 },
        { x: 30, y: 30 },
        { x: 10, y: 30 },
      ],
    ]);
    expect(transformUnitPath('M 0 0 L 50 0 L 0 50 Z', '0 0 50 50', { rotation: 0, flipH: false }, 0, 0)).toBe(
      'M 0 0 L 100 0 L 0 100 Z',
    );
  });

  it.each([
    [-0, '0'],
    [6.123e-15, '0'],
    [-1e-13, '0'],
    [33.333, '33.33'],
    [12.5, '12.5'],
    [100, '100'],
    [-0.004, '0'],
  ])('roundCoord(%f) is %s', (v, want) => {
    expect(roundCoord(v)).toBe(want);
  });
});

/** The grid's picture of a point: the SVG transform list applied last item first. */
function viaSvgTransform(text: string | undefined, p: { x: number; y: number }) {
  const items = [...(text ?? '').matchAll(/(\w+)\(([^)]*)\)/g)].map(
    (m) => [m[1], m[2].split(',').map(Number)] as const,
  );
  let { x, y } = p;
  for (const [kind, args] of items.reverse()) {
    if (kind === 'translate') [x, y] = [x + args[0], y + (args[1] ?? 0)];
    else if (kind === 'scale') [x, y] = [x * args[0], y * (args[1] ?? args[0])];
    else if (kind === 'rotate') {
      const r = (args[0] * Math.PI) / 180;
      const [cx, cy] = [args[1] ?? 0, args[2] ?? 0];
      [x, y] = [
        cx + (x - cx) * Math.cos(r) - (y - cy) * Math.sin(r),
        cy + (x - cx) * Math.sin(r) + (y - cy) * Math.cos(r),
      ];
    }
  }
  return { x: Math.round(x * 100) / 100 + 0, y: Math.round(y * 100) / 100 + 0 };
}

describe('the grid shows each cell as it is saved', () => {
  const cases = UNIT_SHAPES.flatMap((u) =>
    [0, 90, 180, 270].flatMap((rotation) => [false, true].map((flipH) => [u.id, rotation, flipH] as const)),
  );
  it.each(cases)('%s at %i, mirrored %s', (unitId, rotation, flipH) => {
    const unit = findUnit(unitId);
    if (!unit) throw new Error(unitId);
    const cell = { rotation, flipH };
    for (const r of unit.regions) {
      const shown = pathToSubPaths(r.path).map((s) => s.map((p) => viaSvgTransform(unitCellTransform(cell), p)));
      expect(pathToSubPaths(transformUnitPath(r.path, unit.viewBox, cell, 0, 0))).toEqual(shown);
    }
  });

  it.each([
    [{ rotation: 0, flipH: false }, undefined],
    [{ rotation: 90, flipH: false }, 'rotate(90, 50, 50)'],
    [{ rotation: 0, flipH: true }, 'translate(100, 0) scale(-1, 1)'],
    [{ rotation: 90, flipH: true }, 'rotate(90, 50, 50) translate(100, 0) scale(-1, 1)'],
  ])('unitCellTransform(%o)', (cell, want) => {
    expect(unitCellTransform(cell)).toBe(want);
  });
});

describe('the units', () => {
  it('are the 23 units in order, 6 corner, 7 side, 4 center, 6 universal', () => {
    expect(UNIT_SHAPES).toHaveLength(23);
    const types = UNIT_SHAPES.map((u) => u.type);
    expect(types.filter((t) => t === 'corner')).toHaveLength(6);
    expect(types.filter((t) => t === 'side')).toHaveLength(7);
    expect(types.filter((t) => t === 'center')).toHaveLength(4);
    expect(UNIT_SHAPES.map((u) => u.id).slice(0, 3)).toEqual(['solid', 'hst', 'hst-rev']);
  });

  const asTemplate = (id: string, regions: BlockTemplate['regions'], viewBox = VB): BlockTemplate => ({
    id,
    name: id,
    category: '9-patch',
    gridSize: 1,
    defaultSizeInches: 6,
    viewBox,
    regions,
  });

  // Every region can be seen (and so clicked) and the unit is covered exactly once; this fails for
  // the small corner and bowtie backgrounds drawn over the whole square.
  it.each(UNIT_SHAPES.map((u) => [u.id]))('%s covers its square once with every region visible', (id) => {
    const unit = findUnit(id);
    if (!unit) throw new Error(id);
    const c = coverage(asTemplate(id, unit.regions), 2);
    expect(c.uncovered).toBe(0);
    expect(c.doubled).toBe(0);
    for (const v of c.regionVisible) expect(v).toBeGreaterThan(0);
  });

  it.each(UNIT_SHAPES.map((u) => [u.id]))('%s turned and mirrored in nine cells still covers the block once', (id) => {
    const grid: (BuilderCell | null)[] = Array.from({ length: 9 }, (_, i) => ({
      unitId: id,
      rotation: (i % 4) * 90,
      flipH: i % 2 === 1,
    }));
    const c = coverage(asTemplate(id, composeBuilderRegions(grid), '0 0 300 300'), 1);
    expect(c.uncovered).toBeLessThan(0.001);
    expect(c.doubled).toBeLessThan(0.001);
  });
});

describe('composed regions and the saved template', () => {
  it('names, ids and palette colours follow the cells', () => {
    const grid: (BuilderCell | null)[] = Array(9).fill(null);
    grid[1] = { unitId: 'hst', rotation: 0, flipH: false };
    grid[4] = { unitId: 'hst', rotation: 0, flipH: false };
    const regions = composeBuilderRegions(grid);
    expect(regions.map((r) => [r.id, r.name, r.defaultColor])).toEqual([
      ['c01-a', 'R0C1 Triangle A', PASTEL_PALETTE[0]],
      ['c01-b', 'R0C1 Triangle B', PASTEL_PALETTE[1]],
      ['c11-a', 'R1C1 Triangle A', PASTEL_PALETTE[2]],
      ['c11-b', 'R1C1 Triangle B', PASTEL_PALETTE[3]],
    ]);
  });

  it('nine pinwheels give 72 regions cycling the 17 colours', () => {
    const grid = Array.from({ length: 9 }, () => ({ unitId: 'pinwheel-mini', rotation: 0, flipH: false }));
    const regions = composeBuilderRegions(grid);
    expect(regions).toHaveLength(72);
    expect(regions[17].defaultColor).toBe(PASTEL_PALETTE[0]);
    expect(regions[71].defaultColor).toBe(PASTEL_PALETTE[71 % 17]);
  });

  it('saves a 9-patch of 300 units under a trimmed name', () => {
    const t = builderTemplate('  Star  ', [{ unitId: 'solid', rotation: 0, flipH: false }], 42);
    expect(t).toMatchObject({ id: 'builder-42', name: 'Star', category: '9-patch', gridSize: 3, defaultSizeInches: 6 });
    expect(t.viewBox).toBe('0 0 300 300');
  });
});

describe('editing', () => {
  const run = (actions: Parameters<typeof builderReducer>[1][], from: BuilderState = EMPTY_BUILDER) =>
    actions.reduce(builderReducer, from);

  it('placing moves the selection to the next empty cell after it, or leaves it', () => {
    expect(
      run([
        { type: 'select', index: 8 },
        { type: 'place', unitId: 'hst' },
      ]).selected,
    ).toBe(8);
    const s = run([
      { type: 'select', index: 4 },
      { type: 'place', unitId: 'hst' },
      { type: 'place', unitId: 'hst' },
      { type: 'select', index: 3 },
      { type: 'place', unitId: 'solid' },
    ]);
    expect(s.selected).toBe(6);
    expect(s.lastUnitId).toBe('solid');
  });

  it('turns within 0 to 270, flips, and does nothing to an empty cell', () => {
    const s = run([
      { type: 'place', unitId: 'hst' },
      { type: 'select', index: 0 },
      { type: 'rotate', by: -90 },
    ]);
    expect(s.grid[0]).toEqual({ unitId: 'hst', rotation: 270, flipH: false });
    expect(run([{ type: 'rotate', by: 90 }, { type: 'flip' }, { type: 'clear' }], s).grid[0]).toBeNull();
    const empty = run([{ type: 'rotate', by: 90 }]);
    expect(empty).toBe(EMPTY_BUILDER);
  });

  it('Fill All uses the last placed unit and needs one; Clear All keeps it', () => {
    expect(run([{ type: 'fillAll' }])).toBe(EMPTY_BUILDER);
    const s = run([{ type: 'select', index: 2 }, { type: 'place', unitId: 'goose' }, { type: 'fillAll' }]);
    expect(s.grid.every((c) => c?.unitId === 'goose')).toBe(true);
    const cleared = run([{ type: 'clearAll' }], s);
    expect(cleared.grid.every((c) => c === null)).toBe(true);
    expect(cleared.selected).toBe(0);
    expect(cleared.lastUnitId).toBe('goose');
  });
});
