import { describe, expect, it, vi } from 'vitest';
import { createEmptyWall, type PlacedBlock, type WallStore } from '../../model';
import { wallHandlers } from './wall-handlers';

const placed = (id: string, templateId: string, row: number, col: number, regions: string[] = []): PlacedBlock => ({
  id,
  templateId,
  rotation: 0,
  row,
  col,
  fabricAssignments: regions.map((regionId) => ({ regionId, fabricId: 'fabric-9', rotation: 0, scale: 1 })),
});

/** A store whose operations only record their calls, in order. */
function fakeStore(selectedFabricId: string | null, blocks: PlacedBlock[], rows = 2, cols = 2) {
  const calls: unknown[][] = [];
  const op =
    (name: string) =>
    (...args: unknown[]) => {
      calls.push([name, ...args]);
    };
  const store = {
    wall: { ...createEmptyWall(rows, cols), blocks },
    selectedFabricId,
    selectedBlockId: blocks[0]?.id ?? null,
    ...Object.fromEntries(
      ['setSelectedBlockId', 'setSelectedRegionId', 'assignFabric', 'scrappyFill', 'removeBlock', 'duplicateBlock'].map(
        (n) => [n, vi.fn(op(n))],
      ),
    ),
  } as unknown as WallStore;
  return { store, calls };
}

describe('region click', () => {
  it.each<[string, boolean, string[], string | null, unknown[][]]>([
    [
      'outside scrappy mode, with a fabric',
      false,
      [],
      'fabric-1',
      [
        ['setSelectedBlockId', 'block-1'],
        ['setSelectedRegionId', 'triangle-a'],
        ['assignFabric', 'block-1', 'triangle-a', 'fabric-1'],
      ],
    ],
    [
      'outside scrappy mode, without a fabric',
      false,
      ['fabric-1', 'fabric-2'],
      null,
      [
        ['setSelectedBlockId', 'block-1'],
        ['setSelectedRegionId', 'triangle-a'],
      ],
    ],
    [
      'scrappy with one mark, with a fabric',
      true,
      ['fabric-2'],
      'fabric-1',
      [
        ['setSelectedBlockId', 'block-1'],
        ['setSelectedRegionId', 'triangle-a'],
        ['assignFabric', 'block-1', 'triangle-a', 'fabric-1'],
      ],
    ],
    [
      'scrappy with one mark, without a fabric',
      true,
      ['fabric-2'],
      null,
      [
        ['setSelectedBlockId', 'block-1'],
        ['setSelectedRegionId', 'triangle-a'],
      ],
    ],
    [
      'scrappy with two marks: a fill, the selection untouched',
      true,
      ['fabric-2', 'fabric-3'],
      'fabric-1',
      [['scrappyFill', 'triangle-a', ['fabric-2', 'fabric-3']]],
    ],
  ])('%s', (_, scrappy, marks, fabric, expected) => {
    const { store, calls } = fakeStore(fabric, [placed('block-1', 'hst-block', 0, 0)]);
    wallHandlers(store, scrappy, marks).handleRegionClick('block-1', 'triangle-a');
    expect(calls).toEqual(expected);
  });
});

describe('block click', () => {
  const select = [
    ['setSelectedBlockId', 'block-1'],
    ['setSelectedRegionId', null],
  ];
  it.each<[string, PlacedBlock, string | null, unknown[][]]>([
    [
      'with a fabric paints the first region without one',
      placed('block-1', 'hst-block', 0, 0, ['triangle-a']),
      'fabric-1',
      [...select, ['assignFabric', 'block-1', 'triangle-b', 'fabric-1']],
    ],
    [
      'with every region filled paints the first region',
      placed('block-1', 'hst-block', 0, 0, ['triangle-b', 'triangle-a']),
      'fabric-1',
      [...select, ['assignFabric', 'block-1', 'triangle-a', 'fabric-1']],
    ],
    ['without a fabric only selects', placed('block-1', 'hst-block', 0, 0), null, select],
    ['on a block whose template is gone only selects', placed('block-1', 'custom-gone', 0, 0), 'fabric-1', select],
  ])('%s', (_, block, fabric, expected) => {
    const { store, calls } = fakeStore(fabric, [block]);
    wallHandlers(store, false, []).handleBlockClick('block-1');
    expect(calls).toEqual(expected);
  });
});

describe('selected-block actions', () => {
  it('remove empties the cell, then clears the block and region selection', () => {
    const { store, calls } = fakeStore(null, [placed('block-1', 'hst-block', 1, 0)]);
    wallHandlers(store, false, []).removeSelectedBlock();
    expect(calls).toEqual([
      ['removeBlock', 1, 0],
      ['setSelectedBlockId', null],
      ['setSelectedRegionId', null],
    ]);
  });

  it.each<[string, PlacedBlock[], unknown[][]]>([
    [
      'copies into the first empty cell in reading order',
      [placed('block-1', 'hst-block', 1, 1), placed('block-2', 'hst-block', 0, 0)],
      [['duplicateBlock', 'block-1', 0, 1]],
    ],
    ['does nothing on a full wall', [0, 1, 2, 3].map((i) => placed(`block-${i + 1}`, 'hst-block', i >> 1, i & 1)), []],
  ])('duplicate %s', (_, blocks, expected) => {
    const { store, calls } = fakeStore(null, blocks);
    wallHandlers(store, false, []).duplicateToNextEmpty();
    expect(calls).toEqual(expected);
  });
});
