import { describe, expect, it } from 'vitest';
import type { AppliquePiece, FabricAssignment, Wall } from './types';
import { designState, type DesignState, type OpContext } from './design-state';
import { createIdSource } from './ids';
import { OPERATIONS, OPERATION_NAMES, type OperationName } from './operations';
import { block, fabric, present, wallWith } from './test-support';

function ctx(published: Wall, random = () => 0): OpContext {
  return { ids: createIdSource(() => 5, 1), random, published };
}

/** Runs one operation on a design whose published wall is the same wall. */
function run(name: OperationName, state: DesignState, ...args: unknown[]): DesignState {
  const op = OPERATIONS[name].run as (s: DesignState, c: OpContext, ...a: unknown[]) => DesignState;
  return op(state, ctx(state.wall), ...args);
}

const at = (id: string, row: number, col: number, extra = {}) => block(id, row, col, extra);
const assignment = (regionId: string, fabricId: string, rotation = 0, scale = 1): FabricAssignment => ({
  regionId,
  fabricId,
  rotation,
  scale,
});
const cells = (s: DesignState) => s.wall.blocks.map((b) => `${b.row},${b.col}`);
const piece = (id: string, zIndex: number): AppliquePiece => ({
  id,
  shapeId: 'heart',
  svgPath: 'M0 0',
  name: id,
  fabricId: null,
  x: 0,
  y: 0,
  width: 10,
  height: 10,
  rotation: 0,
  zIndex,
});

describe('operation table', () => {
  it('lists the 39 operations once each with the undo policy of each', () => {
    const policies = Object.fromEntries(OPERATION_NAMES.map((n) => [n, OPERATIONS[n].undo]));
    expect(OPERATION_NAMES).toHaveLength(39);
    expect(
      Object.entries(policies)
        .filter(([, p]) => p === 'none')
        .map(([n]) => n),
    ).toEqual([
      'addFabric',
      'importFabric',
      'removeFabric',
      'updateFabric',
      'addSewnBlock',
      'addCustomTemplate',
      'updateApplique',
      'reorderApplique',
    ]);
    expect(
      Object.entries(policies)
        .filter(([, p]) => p === 'clear' || p === 'record-if-changed')
        .map(([n]) => n),
    ).toEqual(['stampBlockToAll', 'newProject', 'loadProjectState', 'scrappyFill']);
  });
});

describe('placing and removing blocks', () => {
  it('placeBlock replaces the block in an occupied cell and appends the new one bare', () => {
    const s = designState(wallWith([at('a', 0, 0, { fabricAssignments: [assignment('r', 'f')] }), at('b', 1, 1)]));
    const next = run('placeBlock', s, 'star', 0, 0);
    expect(next.wall.blocks.map((b) => b.id)).toEqual(['b', 'block-1']);
    expect(next.wall.blocks[1]).toEqual({
      id: 'block-1',
      templateId: 'star',
      fabricAssignments: [],
      rotation: 0,
      row: 0,
      col: 0,
    });
  });

  it('placeBlockRange adds one block per empty cell in list order, skipping repeats and occupied cells', () => {
    const s = designState(wallWith([at('a', 0, 1)]));
    const next = run('placeBlockRange', s, 't', [
      { row: 0, col: 0 },
      { row: 0, col: 1 },
      { row: 0, col: 0 },
      { row: 2, col: 2 },
    ]);
    expect(cells(next)).toEqual(['0,1', '0,0', '2,2']);
  });

  it('fillAllBlocks fills empty cells row by row; alternateBlocks replaces in place', () => {
    const s = designState(wallWith([at('a', 0, 1, { rotation: 90 })], 2, 2));
    expect(cells(run('fillAllBlocks', s, 't'))).toEqual(['0,1', '0,0', '1,0', '1,1']);
    const alt = run('alternateBlocks', s, 'A', 'B');
    expect(alt.wall.blocks.map((b) => `${b.row},${b.col}:${b.templateId}:${b.rotation}`)).toEqual([
      '0,1:B:0',
      '0,0:A:0',
      '1,0:B:0',
      '1,1:A:0',
    ]);
    expect(alt.wall.blocks[0].id).toBe('block-2');
  });

  it('removeBlock on an empty cell keeps the wall value', () => {
    const s = designState(wallWith([at('a', 0, 0)]));
    expect(run('removeBlock', s, 3, 3).wall).toBe(s.wall);
    expect(cells(run('removeBlock', s, 0, 0))).toEqual([]);
  });

  it('swapBlocks exchanges cells, moves into an empty cell, and keeps ids and order', () => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 1, 1)]));
    expect(cells(run('swapBlocks', s, 0, 0, 1, 1))).toEqual(['1,1', '0,0']);
    expect(cells(run('swapBlocks', s, 0, 0, 2, 3))).toEqual(['2,3', '1,1']);
    expect(run('swapBlocks', s, 1, 1, 1, 1).wall).toBe(s.wall);
  });
});

describe('fabrics on blocks', () => {
  it("assignFabric keeps a replaced assignment's rotation and scale and moves it last", () => {
    const s = designState(
      wallWith([at('a', 0, 0, { fabricAssignments: [assignment('r1', 'f1', 90, 2), assignment('r2', 'f2')] })]),
    );
    const next = run('assignFabric', s, 'a', 'r1', 'f9');
    expect(next.wall.blocks[0].fabricAssignments).toEqual([assignment('r2', 'f2'), assignment('r1', 'f9', 90, 2)]);
  });

  it('an unknown block id changes nothing in the wall', () => {
    const s = designState(wallWith([at('a', 0, 0)]));
    for (const [name, args] of [
      ['assignFabric', ['x', 'r', 'f']],
      ['clearRegionFabric', ['x', 'r']],
      ['clearBlockFabrics', ['x']],
      ['resetBlock', ['x']],
      ['rotateBlock', ['x']],
      ['flipBlock', ['x', 'h']],
      ['duplicateBlock', ['x', 1, 1]],
    ] as [OperationName, unknown[]][]) {
      expect(run(name, s, ...args).wall, name).toBe(s.wall);
    }
  });

  it('stampBlockToAll copies the assignment list to other blocks of the template only', () => {
    const list = [assignment('r', 'f')];
    const s = designState(
      wallWith([
        at('a', 0, 0, { fabricAssignments: list }),
        at('b', 0, 1, { rotation: 90 }),
        at('c', 1, 0, { templateId: 'other' }),
      ]),
    );
    const next = run('stampBlockToAll', s, 'a');
    expect(next.wall.blocks.map((b) => b.fabricAssignments.length)).toEqual([1, 1, 0]);
    expect(next.wall.blocks[1].rotation).toBe(90);
  });

  it('scrappyFill gives every block its own draw, whatever the template', () => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 0, 1, { templateId: 'other' })]));
    const draws = [0.1, 0.9];
    const op = OPERATIONS.scrappyFill.run;
    const next = op(
      s,
      ctx(s.wall, () => present(draws.shift(), 'another random draw')),
      'r',
      ['f1', 'f2'],
    );
    expect(next.wall.blocks.map((b) => b.fabricAssignments[0].fabricId)).toEqual(['f1', 'f2']);
    expect(run('scrappyFill', s, 'r', [])).toBe(s);
  });
});

describe('turning and flipping', () => {
  it('rotateBlock turns by 90 and wraps; resetBlock clears turns and flips but keeps fabrics', () => {
    const s = designState(
      wallWith([at('a', 0, 0, { rotation: 270, flipH: true, fabricAssignments: [assignment('r', 'f')] })]),
    );
    expect(run('rotateBlock', s, 'a').wall.blocks[0].rotation).toBe(0);
    expect(run('resetBlock', s, 'a').wall.blocks[0]).toMatchObject({
      rotation: 0,
      flipH: false,
      flipV: false,
      fabricAssignments: [assignment('r', 'f')],
    });
  });

  it.each([
    ['all', ['0,0', '0,1', '1,0', '1,1']],
    ['alternate-row', ['1,0', '1,1']],
    ['alternate-col', ['0,1', '1,1']],
    ['alternate-checker', ['0,1', '1,0']],
    ['diagonal', []],
  ])('flipAllBlocks %s flips the selected blocks', (pattern, flippedCells) => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 0, 1), at('c', 1, 0), at('d', 1, 1)]));
    const next = run('flipAllBlocks', s, 'v', pattern);
    expect(next.wall.blocks.filter((b) => b.flipV).map((b) => `${b.row},${b.col}`)).toEqual(flippedCells);
  });

  it('rotateAlternate never selects "all"; flipBlock "h" toggles flipH, anything else flipV', () => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 0, 1)]));
    expect(run('rotateAlternate', s, 'all', 90).wall.blocks.map((b) => b.rotation)).toEqual([0, 0]);
    expect(run('rotateAlternate', s, 'alternate-col', 450).wall.blocks.map((b) => b.rotation)).toEqual([0, 90]);
    expect(run('flipBlock', s, 'a', 'h').wall.blocks[0]).toMatchObject({ flipH: true });
    expect(run('flipBlock', run('flipBlock', s, 'a', 'x'), 'a', 'v').wall.blocks[0]).toMatchObject({ flipV: false });
  });

  it('toggleLayout without a value turns anything but straight into straight', () => {
    const brick = designState(wallWith([], 4, 4, { layout: 'brick' }));
    expect(run('toggleLayout', brick).wall.layout).toBe('straight');
    expect(run('toggleLayout', run('toggleLayout', brick)).wall.layout).toBe('on-point');
    expect(run('toggleLayout', brick, 'on-point').wall.layout).toBe('on-point');
  });
});

describe('wall size', () => {
  it('resizeWall drops blocks outside the new grid only', () => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 3, 1), at('c', 1, 3)]));
    expect(cells(run('resizeWall', s, 3, 3))).toEqual(['0,0']);
  });

  it('scaleWall tiles the pattern with new ids', () => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 1, 1, { fabricAssignments: [assignment('r', 'f')] })]));
    const next = run('scaleWall', s, 6, 6);
    expect(next.wall.blocks.every((b) => (b.row + b.col) % 2 === 0)).toBe(true);
    expect(next.wall.blocks).toHaveLength(18);
    expect(next.wall.blocks.some((b) => b.id === 'a' || b.id === 'b')).toBe(false);
    expect(
      present(
        next.wall.blocks.find((b) => b.row === 3 && b.col === 3),
        'a block at 3, 3',
      ).fabricAssignments,
    ).toEqual([assignment('r', 'f')]);
    const empty = designState(wallWith([]));
    expect(run('scaleWall', empty, 2, 9).wall).toEqual({ ...empty.wall, rows: 2, cols: 9 });
  });

  const tall = (rows: number, cols = 4) => wallWith([at('a', 0, 0), at('edge', rows - 1, 0)], rows, cols);
  it.each<[string, DesignState, OperationName, unknown[], [number, number], string[]]>([
    ['resizeWall one past the largest', designState(tall(199)), 'resizeWall', [201, 4], [200, 4], ['0,0', '198,0']],
    ['resizeWall far past it', designState(tall(4)), 'resizeWall', [4, 5000], [4, 200], ['0,0', '3,0']],
    ['resizeWall below one', designState(tall(4)), 'resizeWall', [0, -3], [1, 1], ['0,0']],
    ['resizeWall to a fraction', designState(tall(4)), 'resizeWall', [2.5, 3], [2, 3], ['0,0']],
    ['scaleWall past the largest', designState(wallWith([at('a', 0, 0)], 1, 1)), 'scaleWall', [300, 1], [200, 1], []],
    ['rotateQuilt of the largest wall', designState(tall(200, 3)), 'rotateQuilt', [], [3, 200], ['0,199', '0,0']],
    [
      'loadProjectState of a wall too tall',
      designState(tall(4)),
      'loadProjectState',
      [tall(201), []],
      [200, 4],
      ['0,0'],
    ],
    [
      'loadProjectState of a wall too wide',
      designState(tall(4)),
      'loadProjectState',
      [tall(2, 999), []],
      [2, 200],
      ['0,0', '1,0'],
    ],
  ])('%s keeps the wall to a size that can be stored and loaded', (_name, s, op, args, size, blockCells) => {
    const next = run(op, s, ...args);
    expect([next.wall.rows, next.wall.cols]).toEqual(size);
    if (op === 'scaleWall') expect(next.wall.blocks).toHaveLength(200);
    else expect(cells(next)).toEqual(blockCells);
  });

  it('a wall that fits is kept as it came', () => {
    const wall = tall(200, 200);
    expect(run('loadProjectState', designState(tall(4)), wall, []).wall).toBe(wall);
    const s = designState(wall);
    expect(s.wall).toBe(wall);
    expect(run('resizeWall', s, 200, 200).wall.blocks).toEqual(wall.blocks);
  });

  const SIZING_ARGS: Partial<Record<OperationName, unknown[]>> = {
    resizeWall: [201, 201],
    scaleWall: [201, 201],
    placeBlockRange: ['t', [{ row: 0, col: 0 }]],
    scrappyFill: ['r', ['f']],
    loadProjectState: [tall(201, 201), []],
  };
  it('no operation makes a wall larger than the largest', () => {
    const s = designState(tall(200, 200));
    for (const name of OPERATION_NAMES) {
      const args = SIZING_ARGS[name] ?? [];
      const next = run(name, s, ...args);
      expect([name, next.wall.rows <= 200 && next.wall.cols <= 200]).toEqual([name, true]);
    }
  });

  it('rotateQuilt turns the quilt a quarter clockwise', () => {
    const s = designState(wallWith([at('a', 0, 0), at('b', 2, 4, { rotation: 270 })], 3, 5));
    const next = run('rotateQuilt', s);
    expect([next.wall.rows, next.wall.cols]).toEqual([5, 3]);
    expect(next.wall.blocks.map((b) => [b.row, b.col, b.rotation])).toEqual([
      [0, 2, 90],
      [4, 0, 0],
    ]);
  });
});

describe('fabrics and templates', () => {
  it('removeFabric clears the selection only when it was that fabric and leaves references', () => {
    const s = {
      ...designState(wallWith([at('a', 0, 0, { fabricAssignments: [assignment('r', 'f1')] })]), [
        fabric('f1'),
        fabric('f2'),
      ]),
      selectedFabricId: 'f1',
    };
    const next = run('removeFabric', s, 'f1');
    expect([next.fabrics.map((f) => f.id), next.selectedFabricId, next.wall]).toEqual([['f2'], null, s.wall]);
    expect(run('removeFabric', { ...s, selectedFabricId: 'f2' }, 'f1').selectedFabricId).toBe('f2');
  });

  it('updateFabric merges fields and removes those given without a value', () => {
    const s = designState(wallWith([]), [fabric('f1', { color: 'red', tags: ['x'] })]);
    const next = run('updateFabric', s, 'f1', { name: 'New', color: undefined });
    expect(next.fabrics[0]).toEqual({ id: 'f1', name: 'New', imageUrl: fabric('f1').imageUrl, tags: ['x'] });
    expect('color' in next.fabrics[0]).toBe(false);
  });

  it('importFabric and addCustomTemplate ignore an id already present', () => {
    const s = designState(wallWith([]), [fabric('f1')]);
    expect(run('importFabric', s, fabric('f1', { name: 'other' }))).toBe(s);
    const tpl = {
      id: 'c',
      name: 'C',
      category: '4-patch',
      gridSize: 2,
      defaultSizeInches: 12,
      viewBox: '0 0 300 300',
      regions: [],
    };
    const once = run('addCustomTemplate', s, tpl);
    expect(run('addCustomTemplate', once, { ...tpl, name: 'D' }).wall.customTemplates).toEqual([tpl]);
  });

  it('addSewnBlock adds a one-region photo template and a fabric of the same name', () => {
    const next = run('addSewnBlock', designState(wallWith([])), 'My block', 'data:image/png;base64,x');
    expect(next.wall.customTemplates).toEqual([
      {
        id: 'sewn-5',
        name: 'My block',
        category: 'foundation',
        gridSize: 1,
        defaultSizeInches: 12,
        viewBox: '0 0 200 200',
        regions: [{ id: 'photo', name: 'Sewn Block Photo', path: 'M 0 0 H 200 V 200 H 0 Z' }],
      },
    ]);
    expect(next.fabrics).toEqual([{ id: 'fabric-5', name: 'My block', imageUrl: 'data:image/png;base64,x' }]);
    expect(next.wall.blocks).toEqual([]);
  });
});

describe('appliqué', () => {
  const s = designState(wallWith([], 4, 4, { applique: [piece('p1', 1), piece('p2', 5), piece('p3', 2)] }));
  const z = (st: DesignState) => present(st.wall.applique, 'an applique list').map((p) => p.zIndex);

  it('reorderApplique exchanges zIndex with the neighbour in drawing order and never reorders the list', () => {
    // Drawn bottom to top: p1 (1), p3 (2), p2 (5).
    expect(z(run('reorderApplique', s, 'p1', 'up'))).toEqual([2, 5, 1]);
    expect(z(run('reorderApplique', s, 'p2', 'down'))).toEqual([1, 2, 5]);
    expect(z(run('reorderApplique', s, 'p3', 'down'))).toEqual([2, 5, 1]);
    expect(run('reorderApplique', s, 'p2', 'up')).toBe(s);
    expect(run('reorderApplique', s, 'p1', 'down')).toBe(s);
    expect(run('reorderApplique', s, 'nope', 'up')).toBe(s);
    expect(run('reorderApplique', s, 'p1', 'sideways')).toBe(s);
    expect(run('reorderApplique', s, 'p1', 'up').wall.applique?.map((p) => p.id)).toEqual(['p1', 'p2', 'p3']);
  });

  it('reorderApplique moves a piece one place even through equal zIndex values', () => {
    const tied = designState(wallWith([], 4, 4, { applique: [piece('a', 0), piece('b', 0), piece('c', 0)] }));
    const order = (st: DesignState) =>
      (st.wall.applique ?? [])
        .map((p, i) => ({ id: p.id, z: p.zIndex, i }))
        .sort((p, q) => p.z - q.z || p.i - q.i)
        .map((p) => p.id);
    const up = run('reorderApplique', tied, 'a', 'up');
    expect(order(up)).toEqual(['b', 'a', 'c']);
    expect(order(run('reorderApplique', up, 'a', 'up'))).toEqual(['b', 'c', 'a']);
    expect(order(run('reorderApplique', tied, 'c', 'down'))).toEqual(['a', 'c', 'b']);
    expect(up.wall.applique?.map((p) => p.id)).toEqual(['a', 'b', 'c']);
  });

  it('add, update and remove work on the list by id', () => {
    const added = run('addApplique', designState(wallWith([])), piece('p', 0));
    expect(added.wall.applique).toEqual([piece('p', 0)]);
    expect(run('updateApplique', added, 'p', { x: 40 }).wall.applique?.[0].x).toBe(40);
    expect(run('removeApplique', added, 'p').wall.applique).toEqual([]);
  });
});
