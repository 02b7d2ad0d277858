// Which rows' records a change builds again. A batch and its undo come from the store itself, so
// the walls are the ones the wall is handed (unchanged blocks keep their objects).
import { describe, expect, it } from 'vitest';
import { createWallStore, type PlacedBlock, type Wall } from '../model';
import type { FabricPaint } from './block-fabrics';
import type { WallPicture } from './block-picture';
import { blocksByRow, rowModels, type RowInputs, type RowModels } from './wall-rows';

const SIDE = 40;
const block = (r: number, c: number, fabricId: string | null): PlacedBlock => ({
  id: `b${r}-${c}`,
  templateId: 'nine-patch',
  fabricAssignments: fabricId ? [{ regionId: 'r1', fabricId, rotation: 0, scale: 1 }] : [],
  rotation: 0,
  row: r,
  col: c,
});
const photoWall = (): Wall => ({
  rows: SIDE,
  cols: SIDE,
  blockSizeInches: 12,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  blocks: Array.from({ length: SIDE * SIDE }, (_, i) => block(Math.floor(i / SIDE), i % SIDE, `f${i % 40}`)),
});

const NONE: readonly FabricPaint[] = [];

/** The wall's row inputs, with a picture per block object (as `usePictures` keeps them) and a log of look-ups. */
function rowsOf() {
  const looked: string[] = [];
  const pictures = new WeakMap<PlacedBlock, WallPicture>();
  const inputs = (wall: Wall): RowInputs => ({
    rows: wall.rows,
    cols: wall.cols,
    pitch: 10,
    blocks: wall.blocks,
    paintsOf: () => NONE,
    pictureOf: (b) => {
      looked.push(b.id);
      const p = pictures.get(b) ?? ({ block: b } as unknown as WallPicture);
      pictures.set(b, p);
      return p;
    },
    empty: [],
    context: [],
  });
  return { looked, inputs };
}

const changedRows = (a: RowModels, b: RowModels) => b.models.flatMap((m, r) => (m === a.models[r] ? [] : [r]));
const rowsLookedAt = (ids: readonly string[]) => [...new Set(ids.map((id) => Number(id.slice(1).split('-')[0])))];

describe('rowModels', () => {
  it('a batch of 36 blocks and its undo build the six rows they touch, and repaint those 36 only', () => {
    const handle = createWallStore({ isDesktopHost: () => false, initial: { wall: photoWall(), fabrics: [] } });
    handle.flush();
    const api = () => handle.getSnapshot().api;
    const { looked, inputs } = rowsOf();
    const first = rowModels(inputs(api().wall), null);
    const SIX = [0, 1, 2, 3, 4, 5];
    /** One batch published; the rows it built again and those it looked at are the six it touched. */
    const step = (prev: RowModels, batch: () => void) => {
      batch();
      handle.flush();
      looked.length = 0;
      const next = rowModels(inputs(api().wall), prev);
      expect([changedRows(prev, next), rowsLookedAt(looked)]).toEqual([SIX, SIX]);
      return next;
    };
    const cleared = api().wall.blocks.filter((b) => b.row < 6 && b.col < 6);
    const batch = step(first, () => {
      for (const b of cleared) api().clearBlockFabrics(b.id);
    });
    const undone = step(batch, () => api().undo());
    // In those rows only the 36 blocks undone have a new picture: a row repaints what changed.
    const repainted = undone.models.flatMap((m, r) =>
      m.pictures
        .filter((p, i) => p.picture !== batch.models[r].pictures[i].picture)
        .map((p) => (p.picture as unknown as { block: PlacedBlock }).block.id),
    );
    expect(repainted.sort()).toEqual(cleared.map((b) => b.id).sort());
    // The undo brings back the very blocks of before the batch.
    expect(undone.models.slice(0, 6).map((m) => m.blocks)).toEqual(first.models.slice(0, 6).map((m) => m.blocks));
  });

  const ALL = Array.from({ length: SIDE }, (_, r) => r);
  it.each([
    ['the fabrics as drawn', (i: RowInputs) => ({ ...i, context: ['other paints'] }), []],
    ['the pitch', (i: RowInputs) => ({ ...i, pitch: 12 }), ALL],
    ['the columns', (i: RowInputs) => ({ ...i, cols: SIDE - 1 }), ALL],
  ])('a new %s looks at every row again, and keeps the records that stay the same', (_, change, changed) => {
    const { looked, inputs } = rowsOf();
    const wall = photoWall();
    const first = rowModels(inputs(wall), null);
    looked.length = 0;
    const again = rowModels(change(inputs(wall)), first);
    expect([rowsLookedAt(looked), changedRows(first, again)]).toEqual([ALL, changed]);
  });

  it('puts each block in its cell: the last given for a cell wins, and blocks off the grid are left out', () => {
    const a = block(0, 1, null);
    const b = { ...block(0, 1, 'f'), id: 'later' };
    const off = [block(-1, 0, null), block(0, 3, null), block(2, 0, null), { ...block(0, 0, null), row: 0.5 }];
    expect(blocksByRow([a, b, ...off], 2, 3)).toEqual([
      [undefined, b, undefined],
      [undefined, undefined, undefined],
    ]);
  });
});
