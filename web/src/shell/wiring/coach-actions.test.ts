import { describe, expect, it } from 'vitest';
import type { FabricAnalysis, Wall } from '../../model';
import { block, fabric, makeStore, wallWith } from '../../model/test-support';
import { applyCoachAction, contrastOrder, dominantFabric } from './coach-actions';

const NINE = ['tl', 'tc', 'tr', 'ml', 'mc', 'mr', 'bl', 'bc', 'br'];
const nine = (id: string, row: number, col: number, assigned: [string, string][] = []) =>
  block(id, row, col, {
    templateId: 'nine-patch',
    fabricAssignments: assigned.map(([regionId, fabricId]) => ({ regionId, fabricId, rotation: 0, scale: 1 })),
  });

/** A store on a chosen design with a known undo history of one step. */
async function designWith(wall: Wall, fabricIds: string[]) {
  const store = makeStore({ wall, fabrics: fabricIds.map((id) => fabric(id)) });
  await Promise.resolve();
  store.act((api) => api.setBlockSize(10));
  return store;
}

const analysis = (avgLightness: number): FabricAnalysis => ({
  id: '',
  avgLightness,
  avgSaturation: 0,
  avgHue: 0,
  isWarm: false,
  isCool: false,
  valueCategory: 'medium',
  isBusy: false,
});

describe('coach actions as one undoable step', () => {
  it('"fill-empty" fills every unassigned region of known templates and one undo takes it all back', async () => {
    const wall = wallWith([nine('a', 0, 0, [['tl', 'x']]), nine('b', 0, 1), block('lost', 1, 0)], 2, 2);
    const store = await designWith(wall, ['x', 'y']);
    const draws = [0.1, 0.9];
    let n = 0;
    store.act((api) => applyCoachAction(api, { label: 'Fill', type: 'fill-empty' }, { random: () => draws[n++ % 2] }));
    const [a, b, lost] = store.api.wall.blocks;
    expect(a.fabricAssignments.map((x) => x.regionId).sort()).toEqual([...NINE].sort());
    expect(a.fabricAssignments.find((x) => x.regionId === 'tl')?.fabricId).toBe('x');
    expect(b.fabricAssignments.map((x) => x.fabricId)).toEqual(['x', 'y', 'x', 'y', 'x', 'y', 'x', 'y', 'x']);
    expect(b.fabricAssignments.every((x) => x.rotation === 0 && x.scale === 1)).toBe(true);
    expect(lost.fabricAssignments).toEqual([]);
    store.act((api) => api.undo());
    expect(store.api.wall).toEqual({ ...wall, blockSizeInches: 10 });
    expect(store.api.canUndo).toBe(true);
  });

  it('"mix-dominant" swaps about half of the dominant fabric for others, undone in one step', async () => {
    const wall = wallWith(
      [
        nine('a', 0, 0, [
          ['tl', 'd'],
          ['tc', 'd'],
          ['tr', 'o'],
        ]),
      ],
      1,
      1,
    );
    const store = await designWith(wall, ['d', 'o', 'p']);
    const draws = [0.9, 0.7, 0.2];
    let n = 0;
    store.act((api) => applyCoachAction(api, { label: 'Mix', type: 'mix-dominant' }, { random: () => draws[n++] }));
    const byRegion = Object.fromEntries(
      store.api.wall.blocks[0].fabricAssignments.map((a) => [a.regionId, a.fabricId]),
    );
    expect(byRegion).toEqual({ tl: 'p', tc: 'd', tr: 'o' });
    store.act((api) => api.undo());
    expect(store.api.wall.blocks[0].fabricAssignments.map((a) => a.fabricId)).toEqual(['d', 'd', 'o']);
  });

  it('"shuffle-contrast" deals darkest, lightest, middle into the occupied cells', async () => {
    const wall = wallWith(
      [nine('light', 0, 0, [['tl', 'l']]), nine('dark', 0, 2, [['tl', 'k']]), nine('mid', 1, 1, [['tl', 'm']])],
      2,
      3,
    );
    const store = await designWith(wall, ['l', 'k', 'm']);
    const analyses = new Map([
      ['l', analysis(80)],
      ['k', analysis(20)],
      ['m', analysis(50)],
    ]);
    store.act((api) => applyCoachAction(api, { label: 'Shuffle', type: 'shuffle-contrast' }, { analyses }));
    const cells = Object.fromEntries(store.api.wall.blocks.map((b) => [b.id, [b.row, b.col]]));
    expect(cells).toEqual({ dark: [0, 0], light: [0, 2], mid: [1, 1] });
    store.act((api) => api.undo());
    expect(store.api.wall.blocks.map((b) => [b.id, b.row, b.col])).toEqual([
      ['light', 0, 0],
      ['dark', 0, 2],
      ['mid', 1, 1],
    ]);
  });

  it.each([
    ['"fill-empty" without fabrics', 'fill-empty', wallWith([nine('a', 0, 0)], 1, 1), []],
    ['"mix-dominant" with a single fabric', 'mix-dominant', wallWith([nine('a', 0, 0, [['tl', 'd']])], 1, 1), ['d']],
    ['"shuffle-contrast" with one block', 'shuffle-contrast', wallWith([nine('a', 0, 0)], 1, 1), ['d']],
    ['an unknown type', 'make-it-pretty', wallWith([nine('a', 0, 0)], 1, 1), ['d']],
  ])('%s changes nothing and keeps the history', async (_, type, wall, fabrics) => {
    const store = await designWith(wall, fabrics as string[]);
    const before = store.api.wall;
    store.act((api) => applyCoachAction(api, { label: 'x', type }));
    expect(store.api.wall).toBe(before);
    store.act((api) => api.undo());
    expect(store.api.wall.blockSizeInches).toBe(wall.blockSizeInches);
  });
});

describe('the other coach actions', () => {
  it('"rotate-alternates" turns the blocks on odd row plus column', async () => {
    const store = await designWith(wallWith([nine('a', 0, 0), nine('b', 0, 1), nine('c', 1, 1)], 2, 2), []);
    store.act((api) => applyCoachAction(api, { label: 'r', type: 'rotate-alternates' }));
    expect(store.api.wall.blocks.map((b) => b.rotation)).toEqual([0, 90, 0]);
  });

  it.each([
    [['a', 'b'], { enabled: true, widthInches: 2, fabricId: 'b', cornerFabricId: null }],
    [[], { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null }],
  ])('"try-sashing" with fabrics %o', async (ids, sashing) => {
    const store = await designWith(wallWith([], 2, 2), ids);
    store.act((api) => applyCoachAction(api, { label: 's', type: 'try-sashing' }));
    expect(store.api.wall.sashing).toEqual(sashing);
  });

  it('"try-border" puts a 3 inch border of the first fabric and drops an inner border', async () => {
    const wall = wallWith([], 2, 2, {
      border: { enabled: false, widthInches: 5, fabricId: null, innerBorder: { widthInches: 1, fabricId: 'b' } },
    });
    const store = await designWith(wall, ['a', 'b']);
    store.act((api) => applyCoachAction(api, { label: 'b', type: 'try-border' }));
    expect(store.api.wall.border).toEqual({ enabled: true, widthInches: 3, fabricId: 'a' });
  });
});

describe('helpers', () => {
  it('counts the dominant fabric, the first counted winning a tie', () => {
    expect(
      dominantFabric([
        nine('a', 0, 0, [
          ['tl', 'p'],
          ['tc', 'q'],
          ['tr', 'q'],
          ['ml', 'p'],
        ]),
      ]),
    ).toBe('p');
    expect(dominantFabric([])).toBeNull();
  });

  it('counts unmeasured or bare blocks as lightness 50, equal values in wall order', () => {
    const order = contrastOrder(
      [nine('bare', 0, 0), nine('dark', 0, 1, [['tl', 'k']]), nine('unmeasured', 0, 2, [['tl', 'u']])],
      { k: analysis(10) },
    );
    expect(order.map((o) => o.blockId)).toEqual(['dark', 'unmeasured', 'bare']);
  });
});
