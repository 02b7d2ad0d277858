import { afterEach, describe, expect, it, vi } from 'vitest';
import { BLOCK_TEMPLATES } from '../../catalogue';
import { QUILT_SIZE_PRESETS, STARTER_LAYOUTS, createWallStore, type Wall } from '../../model';
import { block, wallWith } from '../../model/test-support';
import { applySizePreset, applyStarterLayout, scaleToPreset, STARTER_PLACEMENT_DELAY_MS } from './layout-starts';

function storeWith(wall: Wall) {
  const handle = createWallStore({ initial: { wall, fabrics: [] }, isDesktopHost: () => true });
  return { handle, api: () => handle.getSnapshot().api };
}
const layout = (id: string) => STARTER_LAYOUTS.find((l) => l.id === id) ?? STARTER_LAYOUTS[0];
const preset = (name: string) => QUILT_SIZE_PRESETS.find((p) => p.name === name) ?? QUILT_SIZE_PRESETS[0];

afterEach(() => vi.useRealTimers());

describe('starter layouts', () => {
  it('names only catalogue templates', () => {
    const ids = new Set(BLOCK_TEMPLATES.map((t) => t.id));
    for (const l of STARTER_LAYOUTS)
      for (let r = 0; r < l.rows; r++)
        for (let c = 0; c < l.cols; c++) expect(ids).toContain(l.pattern(r, c).templateId);
  });

  it('keeps the appliqué, replaces every block, and undoes in two steps', async () => {
    vi.useFakeTimers();
    const piece = {
      id: 'a1',
      shapeId: 'heart',
      svgPath: 'M0 0',
      name: 'Heart',
      fabricId: null,
      x: 1,
      y: 1,
      width: 5,
      height: 5,
      rotation: 0,
      zIndex: 1,
    };
    const former = wallWith(
      [block('old', 0, 0, { fabricAssignments: [{ regionId: 'r', fabricId: 'f', rotation: 0, scale: 1 }] })],
      4,
      4,
      { applique: [piece] },
    );
    const { handle, api } = storeWith(former);
    const close = vi.fn();
    applyStarterLayout(api, layout('zigzag'), close);
    handle.flush();
    expect(close).toHaveBeenCalled();
    expect([api().wall.rows, api().wall.cols, api().wall.blockSizeInches]).toEqual([5, 6, 8]);
    await vi.advanceTimersByTimeAsync(STARTER_PLACEMENT_DELAY_MS);
    handle.flush();
    const { wall } = api();
    expect(wall.blocks).toHaveLength(30);
    expect(wall.blocks.every((b) => b.templateId === 'hst-block' && b.fabricAssignments.length === 0)).toBe(true);
    expect(wall.blocks.filter((b) => b.row === 1).map((b) => b.rotation)).toEqual([90, 90, 180, 180, 90, 90]);
    expect(wall.applique).toEqual([piece]);
    api().undo();
    handle.flush();
    expect([api().wall.blocks.length, api().wall.rows]).toEqual([1, 5]);
    api().undo();
    handle.flush();
    expect(api().wall).toEqual(former);
  });

  it('gives 25 plain nine-patches for the checkerboard on a 4 x 4 wall', async () => {
    vi.useFakeTimers();
    const { handle, api } = storeWith(wallWith([]));
    applyStarterLayout(api, layout('checkerboard'), () => {});
    await vi.advanceTimersByTimeAsync(STARTER_PLACEMENT_DELAY_MS);
    handle.flush();
    expect(api().wall.blocks.map((b) => `${b.templateId}@${b.rotation}`)).toEqual(Array(25).fill('nine-patch@0'));
  });
});

describe('size presets', () => {
  it.each([
    ['Full', 12, 7, 7],
    ['Lap', 12, 6, 4],
    ['Crib', 8, 5, 5],
    ['King', 4, 27, 25],
  ])('%s at %i" resizes to %i rows by %i cols', (name, size, rows, cols) => {
    const { handle, api } = storeWith({ ...wallWith([]), blockSizeInches: size });
    applySizePreset(api(), size, preset(name));
    handle.flush();
    expect([api().wall.rows, api().wall.cols]).toEqual([rows, cols]);
  });

  it('"Scale to..." tiles the design over the new grid', () => {
    const { handle, api } = storeWith(wallWith([block('a', 0, 0), block('b', 0, 1, { templateId: 'pinwheel' })], 1, 2));
    applySizePreset(api(), 12, preset('Crib'));
    handle.flush();
    expect(api().wall.blocks).toHaveLength(2);
    scaleToPreset(api(), 12, preset('Crib'));
    handle.flush();
    expect(api().wall.blocks).toHaveLength(9);
  });
});
