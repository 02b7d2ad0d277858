import { describe, expect, it } from 'vitest';
import type { Border, Sashing } from './types';
import { block, makeStore, wallWith } from './test-support';
import { createEmptyWall } from './wall';

type Api = ReturnType<typeof makeStore>['api'];

const STORE_KEY_ORDER = [
  'wall',
  'fabrics',
  'selectedFabricId',
  'setSelectedFabricId',
  'selectedBlockId',
  'setSelectedBlockId',
  'selectedRegionId',
  'setSelectedRegionId',
  'addFabric',
  'importFabric',
  'removeFabric',
  'updateFabric',
  'placeBlock',
  'placeBlockRange',
  'removeBlock',
  'assignFabric',
  'clearRegionFabric',
  'clearBlockFabrics',
  'resetBlock',
  'rotateBlock',
  'swapBlocks',
  'resizeWall',
  'scaleWall',
  'duplicateBlock',
  'stampBlockToAll',
  'toggleLayout',
  'setSettingFabric',
  'setBlockSize',
  'newProject',
  'loadProjectState',
  'rotateQuilt',
  'addSewnBlock',
  'setBorder',
  'setSashing',
  'fillAllBlocks',
  'scrappyFill',
  'flipBlock',
  'flipAllBlocks',
  'alternateBlocks',
  'rotateAlternate',
  'addCustomTemplate',
  'addApplique',
  'updateApplique',
  'removeApplique',
  'reorderApplique',
  'undo',
  'canUndo',
  'redo',
  'canRedo',
];

describe('design store record', () => {
  it('has exactly the keys of the store, in order', () => {
    expect(Object.keys(makeStore().api)).toEqual(STORE_KEY_ORDER);
  });
});

describe('undo and redo', () => {
  it('keeps the newest 21 walls; 21 undos go back to before the fifth operation', () => {
    const s = makeStore();
    const sizes: number[] = [];
    for (let i = 1; i <= 25; i++) {
      sizes.push(s.api.wall.rows);
      s.act((a) => a.resizeWall(i + 4, 4));
    }
    for (let i = 0; i < 21; i++) s.act((a) => a.undo());
    expect(s.api.wall.rows).toBe(sizes[4]);
    expect(s.api.canUndo).toBe(false);
    const before = s.api.wall;
    s.act((a) => a.undo());
    expect(s.api.wall).toBe(before);
  });

  it('any recording operation after undos empties the redo stack', () => {
    const s = makeStore();
    s.act((a) => a.placeBlock('t', 0, 0));
    s.act((a) => a.placeBlock('t', 0, 1));
    s.act((a) => a.undo());
    s.act((a) => a.undo());
    expect(s.api.canRedo).toBe(true);
    s.act((a) => a.removeBlock(3, 3));
    expect(s.api.canRedo).toBe(false);
    expect(s.api.canUndo).toBe(true);
  });

  it('redo brings back the undone wall and history never copies walls', () => {
    const s = makeStore();
    s.act((a) => a.placeBlock('t', 0, 0));
    const placed = s.api.wall;
    s.act((a) => a.undo());
    s.act((a) => a.redo());
    expect(s.api.wall).toBe(placed);
  });

  it.each([
    ['stampBlockToAll on a missing block', (a: ReturnType<typeof makeStore>['api']) => a.stampBlockToAll('nope')],
    ['stampBlockToAll on a block without fabrics', (a: ReturnType<typeof makeStore>['api']) => a.stampBlockToAll('b1')],
    ['scrappyFill with no fabrics', (a: ReturnType<typeof makeStore>['api']) => a.scrappyFill('r', [])],
    ['a fabric operation', (a: ReturnType<typeof makeStore>['api']) => a.addFabric('x', '')],
    ['updateApplique', (a: ReturnType<typeof makeStore>['api']) => a.updateApplique('p', { x: 1 })],
  ])('%s leaves both stacks alone', (_name, op) => {
    const s = makeStore({ wall: wallWith([block('b1', 0, 0)]) });
    s.act((a) => a.placeBlock('t', 1, 1));
    s.act((a) => a.undo());
    op(s.api);
    s.handle.flush();
    expect([s.api.canUndo, s.api.canRedo]).toEqual([false, true]);
  });
  it.each([
    ['removeBlock on an empty cell', (a: Api) => a.removeBlock(3, 3)],
    ['rotateAlternate with "all"', (a: Api) => a.rotateAlternate('all', 90)],
    ['rotateBlock on a missing block', (a: Api) => a.rotateBlock('nope')],
    ['duplicateBlock of a missing block', (a: Api) => a.duplicateBlock('nope', 2, 2)],
    ['swapBlocks of a cell with itself', (a: Api) => a.swapBlocks(0, 0, 0, 0)],
    ['removeApplique of a missing piece', (a: Api) => a.removeApplique('nope')],
  ])('%s changes nothing but records and empties the redo stack', (_name, op) => {
    const s = makeStore({ wall: wallWith([block('b1', 0, 0, { rotation: 90 }), block('b2', 1, 1)]) });
    s.act((a) => a.placeBlock('t', 2, 3));
    s.act((a) => a.undo());
    const before = s.api.wall;
    s.act(op);
    expect(s.api.wall).toEqual(before);
    expect([s.api.canUndo, s.api.canRedo]).toEqual([true, false]);
    s.act((a) => a.undo());
    expect(s.api.wall).toBe(before);
  });
});

describe('batches', () => {
  it('publishes once, after the last operation, and ids returned are usable at once', async () => {
    const s = makeStore();
    let published = 0;
    s.handle.subscribe(() => published++);
    const before = s.api.wall;
    const id = s.api.placeBlock('t', 0, 0);
    s.api.assignFabric(id, 'fill', 'f1');
    expect(s.api.wall).toBe(before);
    await Promise.resolve();
    expect(published).toBe(1);
    expect(s.api.wall.blocks[0].fabricAssignments).toEqual([
      { regionId: 'fill', fabricId: 'f1', rotation: 0, scale: 1 },
    ]);
  });

  it('records one undo entry per batch, so earlier designs stay reachable', () => {
    const s = makeStore();
    const designs = [s.api.wall];
    for (let batch = 0; batch < 3; batch++) {
      s.act((a) => {
        for (let i = 0; i < 36; i++) a.placeBlock(`t${batch}`, Math.floor(i / 6), i % 6);
      });
      designs.push(s.api.wall);
    }
    for (let i = 2; i >= 0; i--) {
      s.act((a) => a.undo());
      expect(s.api.wall).toBe(designs[i]);
    }
  });

  it('one undo reverses a wizard apply of four operations', () => {
    const border: Border = { enabled: true, widthInches: 3, fabricId: null };
    const sashing: Sashing = { enabled: true, widthInches: 1.5, fabricId: null, cornerFabricId: null };
    const s = makeStore();
    const before = s.api.wall;
    s.act((a) => {
      a.resizeWall(6, 8);
      a.setBlockSize(10);
      a.setSashing(sashing);
      a.setBorder(border);
    });
    expect(s.api.wall).toMatchObject({ rows: 6, cols: 8, blockSizeInches: 10, sashing, border });
    s.act((a) => a.undo());
    expect(s.api.wall).toBe(before);
    expect(s.api.canUndo).toBe(false);
  });

  it('duplicateBlock and stampBlockToAll read their source from the published wall', () => {
    const s = makeStore({
      wall: wallWith([
        block('b1', 0, 0, { fabricAssignments: [{ regionId: 'r', fabricId: 'f', rotation: 0, scale: 1 }] }),
      ]),
    });
    s.act((a) => {
      a.clearBlockFabrics('b1');
      a.duplicateBlock('b1', 1, 1);
    });
    expect(s.api.wall.blocks[1].fabricAssignments).toHaveLength(1);
  });
});

describe('new and loaded designs', () => {
  it('newProject keeps fabrics and custom templates, drops the rest and clears history', () => {
    const tpl = {
      id: 'c1',
      name: 'C',
      category: 'foundation' as const,
      gridSize: 1,
      defaultSizeInches: 12,
      viewBox: '0 0 300 300',
      regions: [],
    };
    const wall = wallWith([block('b1', 0, 0)], 5, 5, {
      customTemplates: [tpl],
      applique: [],
      settingFabricId: 'f',
      border: { enabled: true, widthInches: 3, fabricId: null },
      sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null },
    });
    const s = makeStore({ wall, fabrics: [{ id: 'f', name: 'F', imageUrl: '' }] });
    s.act((a) => a.setSelectedFabricId('f'));
    s.act((a) => a.rotateQuilt());
    s.act((a) => a.newProject());
    expect(s.api.wall).toEqual({ ...createEmptyWall(), customTemplates: [tpl] });
    expect(s.api.fabrics).toHaveLength(1);
    expect([s.api.canUndo, s.api.canRedo, s.api.selectedFabricId]).toEqual([false, false, null]);
  });

  it('new block ids differ from those of a loaded design', () => {
    const s = makeStore();
    const loaded = wallWith(Array.from({ length: 9 }, (_, i) => block(`block-${i + 1}`, Math.floor(i / 3), i % 3)));
    s.act((a) => a.loadProjectState(loaded, []));
    const id = s.act((a) => a.placeBlock('t', 3, 3));
    expect(loaded.blocks.map((b) => b.id)).not.toContain(id);
  });

  it('fabric and template ids stay unique within one millisecond', () => {
    const s = makeStore();
    const ids = s.act((a) => [a.addFabric('a', ''), a.addFabric('b', ''), a.addSewnBlock('s', '').fabricId]);
    const sewn = s.act((a) => [a.addSewnBlock('x', '').templateId, a.addSewnBlock('y', '').templateId]);
    expect(new Set(ids).size).toBe(3);
    expect(ids[0]).toBe('fabric-1000');
    expect(sewn[0]).not.toBe(sewn[1]);
  });
});
