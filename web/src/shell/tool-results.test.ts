import { describe, expect, it, vi } from 'vitest';
import { createEmptyWall, createWallStore } from '../model';
import { present } from '../model/test-support';
import type { BlockTemplate, Fabric, MosaicWallPatch, PlacedBlock, QuiltMathResult, RegionImage, Wall } from '../model';
import { applyMosaic, applyQuiltMath, saveToolBlock } from './tool-results';

/** A real store on a chosen design; `run` is one user action (one batch), published at once. */
function storeWith(wall: Wall = createEmptyWall(2, 2), fabrics: Fabric[] = []) {
  const handle = createWallStore({ initial: { wall, fabrics }, isDesktopHost: () => true });
  return {
    get api() {
      return handle.getSnapshot().api;
    },
    run(fn: (api: ReturnType<typeof handle.getSnapshot>['api']) => void) {
      fn(handle.getSnapshot().api);
      handle.flush();
    },
  };
}

const navy: Fabric = { id: 'navy', name: 'Navy', imageUrl: 'data:image/png;base64,bmF2eQ==' };
const sashing = { enabled: true, widthInches: 2, fabricId: 'navy', cornerFabricId: 'cream' };
const border = {
  enabled: false,
  widthInches: 4,
  fabricId: 'navy',
  innerBorder: { widthInches: 1.5, fabricId: 'cream' },
};

describe('applying the quilt-math wizard', () => {
  it.each<[string, Partial<Wall>, QuiltMathResult, Partial<Wall>]>([
    [
      'a result without sashing or border leaves them as they were',
      { sashing },
      { rows: 6, cols: 5, blockSizeInches: 10 },
      { rows: 6, cols: 5, blockSizeInches: 10, sashing },
    ],
    [
      'sashing takes the width and keeps its fabrics',
      { sashing: { ...sashing, enabled: false } },
      { rows: 3, cols: 3, blockSizeInches: 12, sashing: { enabled: true, widthInches: 1.5 } },
      { sashing: { ...sashing, widthInches: 1.5 } },
    ],
    [
      'sashing on a wall without any starts without fabrics',
      {},
      { rows: 3, cols: 3, blockSizeInches: 12, sashing: { enabled: true, widthInches: 3 } },
      { sashing: { enabled: true, widthInches: 3, fabricId: null, cornerFabricId: null } },
    ],
    [
      'a border keeps its fabric and inner border',
      { border },
      { rows: 3, cols: 3, blockSizeInches: 12, border: { enabled: true, widthInches: 5 } },
      { border: { ...border, enabled: true, widthInches: 5 } },
    ],
    [
      'a border on a wall without any starts plain',
      {},
      { rows: 3, cols: 3, blockSizeInches: 12, border: { enabled: true, widthInches: 2 } },
      { border: { enabled: true, widthInches: 2, fabricId: null } },
    ],
  ])('%s', (_, start, result, expected) => {
    const store = storeWith({ ...createEmptyWall(2, 2), ...start });
    store.run((api) => applyQuiltMath(api, result));
    expect(store.api.wall).toMatchObject(expected);
  });

  it('is undone as one step', () => {
    const store = storeWith({ ...createEmptyWall(2, 2), sashing });
    store.run((api) =>
      applyQuiltMath(api, { rows: 7, cols: 7, blockSizeInches: 6, sashing: { enabled: false, widthInches: 1 } }),
    );
    store.run((api) => api.undo());
    expect(store.api.wall).toMatchObject({ rows: 2, cols: 2, blockSizeInches: 12, sashing });
    expect(store.api.canUndo).toBe(false);
  });
});

describe('applying the photo mosaic', () => {
  it('lays the squares over the wall, appends the fabrics and starts a fresh history', () => {
    const custom: BlockTemplate = {
      id: 'custom-1',
      name: 'Mine',
      category: 'foundation',
      gridSize: 1,
      defaultSizeInches: 12,
      viewBox: '0 0 10 10',
      regions: [],
    };
    const store = storeWith(
      { ...createEmptyWall(4, 4), layout: 'on-point', customTemplates: [custom], sashing, border },
      [navy],
    );
    store.run((api) => api.resizeWall(5, 5));
    const square = (id: string, row: number, col: number): PlacedBlock => ({
      id,
      templateId: 'solid-square',
      rotation: 0,
      row,
      col,
      fabricAssignments: [{ regionId: 'square', fabricId: 'mosaic-1', rotation: 0, scale: 1 }],
    });
    const patch: MosaicWallPatch = {
      rows: 1,
      cols: 2,
      blockSizeInches: 2,
      layout: 'straight',
      blocks: [square('m1', 0, 0), square('m2', 0, 1)],
    };
    const added: Fabric = { id: 'mosaic-1', name: 'Mosaic 1', imageUrl: '', color: 'red' };
    store.run((api) => applyMosaic(api, patch, [added]));
    expect(store.api.wall).toMatchObject({ ...patch, customTemplates: [custom], sashing, border });
    expect(store.api.fabrics).toEqual([navy, added]);
    expect(store.api.canUndo).toBe(false);
  });
});

describe('saving a block from the studio or the tracer', () => {
  const star: BlockTemplate = {
    id: 'traced-1',
    name: 'Star',
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 10 10',
    regions: [
      { id: 'centre', name: 'Centre', path: 'M0 0H5V5Z' },
      { id: 'points', name: 'Points', path: 'M5 5H10V10Z' },
    ],
  };
  const photo = 'data:image/jpeg;base64,cGhvdG8=';
  const image = (regionId: string): RegionImage => ({ regionId, dataUrl: `data:image/png;base64,${regionId}` });

  it.each<
    [
      string,
      string | undefined,
      RegionImage[] | undefined,
      { names: string[]; regions: Record<string, number | undefined> },
    ]
  >([
    [
      'a photo becomes one fabric on every region',
      photo,
      undefined,
      { names: ['Star'], regions: { centre: 0, points: 0 } },
    ],
    [
      'each region image becomes its own fabric, named after its region',
      '',
      [image('points'), image('gone')],
      { names: ['Star — Points', 'Star'], regions: { centre: undefined, points: 0 } },
    ],
  ])('%s, on a block in the first empty cell', (_, withPhoto, images, expected) => {
    const taken: PlacedBlock = {
      id: 'b0',
      templateId: 'ohio-star',
      rotation: 0,
      row: 0,
      col: 0,
      fabricAssignments: [],
    };
    const store = storeWith({ ...createEmptyWall(2, 2), blocks: [taken] }, [navy]);
    const choose = vi.fn();
    let placed = false;
    store.run((api) => (placed = saveToolBlock(api, star, withPhoto, images, choose)));
    expect(placed).toBe(true);
    expect(choose).not.toHaveBeenCalled();
    const { wall, fabrics } = store.api;
    expect(wall.customTemplates?.map((t) => t.id)).toEqual(['traced-1']);
    const added = fabrics.slice(1);
    expect(added.map((f) => f.name)).toEqual(expected.names);
    expect(added[0].imageUrl).toBe(withPhoto || image('points').dataUrl);
    const block = present(
      wall.blocks.find((b) => b.templateId === 'traced-1'),
      'a block of the traced template',
    );
    expect([block.row, block.col]).toEqual([0, 1]);
    const on = Object.fromEntries(
      block.fabricAssignments.map((a) => [a.regionId, added.findIndex((f) => f.id === a.fabricId)]),
    );
    expect(on).toEqual(Object.fromEntries(Object.entries(expected.regions).filter(([, i]) => i !== undefined)));
  });

  it('on a full wall the pictures still become fabrics and the template is chosen for placement', () => {
    const full = createEmptyWall(1, 1);
    full.blocks = [{ id: 'b0', templateId: 'ohio-star', rotation: 0, row: 0, col: 0, fabricAssignments: [] }];
    const store = storeWith(full);
    const choose = vi.fn();
    store.run((api) => expect(saveToolBlock(api, star, photo, [], choose)).toBe(true));
    expect(choose).toHaveBeenCalledWith('traced-1');
    expect(store.api.fabrics.map((f) => f.name)).toEqual(['Star']);
    expect(store.api.wall.blocks).toHaveLength(1);
  });

  it.each([
    ['no photo', undefined],
    ['an empty photo and no region images', ''],
  ])('with %s the template only joins the design and is chosen for placement', (_, none) => {
    const store = storeWith();
    const choose = vi.fn();
    store.run((api) => expect(saveToolBlock(api, star, none, [], choose)).toBe(false));
    expect(choose).toHaveBeenCalledWith('traced-1');
    expect(store.api.wall.customTemplates?.map((t) => t.id)).toEqual(['traced-1']);
    expect(store.api.wall.blocks).toEqual([]);
    expect(store.api.fabrics).toEqual([]);
  });
});
