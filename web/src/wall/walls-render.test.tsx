// @vitest-environment jsdom
// Only the changed cell draws again: each block view render is counted while the walls are
// given new walls the way the store produces them (unchanged blocks keep their records) and new
// callback functions on every render, as a root component would pass them.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../model';
import { DesignWall } from './DesignWall';
import { setPhotoLoader } from './fabric-photos';
import { OnPointWall } from './OnPointWall';

const renders: string[] = [];
vi.mock('./QuiltBlockView', () => ({
  QuiltBlockView: (p: { block: PlacedBlock }) => {
    renders.push(p.block.id);
    return null;
  },
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const template: BlockTemplate = {
  id: 'sq',
  name: 'Square',
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 10 10',
  regions: [{ id: 'fill', name: 'Fill', path: 'M 0 0 H 10 V 10 H 0 Z' }],
};
const block = (r: number, c: number): PlacedBlock => ({
  id: `b${r}${c}`,
  templateId: 'sq',
  fabricAssignments: [],
  rotation: 0,
  row: r,
  col: c,
});
const start: Wall = {
  rows: 3,
  cols: 3,
  blockSizeInches: 12,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  customTemplates: [template],
  blocks: [0, 1, 2].flatMap((r) => [0, 1, 2].map((c) => block(r, c))),
};

let root: Root;
beforeEach(() => {
  root = createRoot(document.createElement('div'));
});
afterEach(() => {
  act(() => root.unmount());
  setPhotoLoader(null);
});

type Change = [string, (w: Wall) => Wall, { selectedBlockId?: string }, string[]];
const changes: Change[] = [
  [
    'a block placed in a cell',
    (w) => ({ ...w, blocks: [...w.blocks.filter((b) => b.id !== 'b11'), { ...block(1, 1), id: 'new' }] }),
    {},
    ['new'],
  ],
  [
    'a fabric assigned to one block',
    (w) => ({
      ...w,
      blocks: w.blocks.map((b) =>
        b.id === 'b02' ? { ...b, fabricAssignments: [{ regionId: 'fill', fabricId: 'f', rotation: 0, scale: 1 }] } : b,
      ),
    }),
    {},
    ['b02'],
  ],
  ['a block selected', (w) => w, { selectedBlockId: 'b20' }, ['b20']],
];

const fabrics: Fabric[] = [];

function props(wall: Wall, selectedBlockId: string | null) {
  return {
    wall,
    fabrics,
    selectedBlockId,
    selectedRegionId: null,
    selectedTemplateId: null,
    selectedFabricId: null,
    onClickRegion: () => {},
    onClickBlock: () => {},
    onClearRegion: () => {},
    onClearBlock: () => {},
    onPlaceBlock: () => {},
    onSwapBlocks: () => {},
    onRemoveBlock: () => {},
    onSetSettingFabric: () => {},
  };
}

describe.each([
  ['DesignWall', DesignWall, 'straight'],
  ['DesignWall', DesignWall, 'brick'],
  ['OnPointWall', OnPointWall, 'on-point'],
] as const)('%s (%s)', (_name, View, layout) => {
  it.each(changes)('draws only the changed cell again after %s', (_change, change, sel, expected) => {
    const wall = { ...start, layout };
    act(() => root.render(<View {...props(wall, null)} />));
    expect(renders.splice(0).sort()).toEqual(wall.blocks.map((b) => b.id).sort());
    act(() => root.render(<View {...props(change(wall), sel.selectedBlockId ?? null)} />));
    expect(renders.splice(0)).toEqual(expected);
  });
  it('draws again only the blocks that show a fabric when that fabric or its photo changes', async () => {
    const decoded = new Map<string, () => void>();
    setPhotoLoader(
      (href) =>
        new Promise((done) =>
          decoded.set(href, () => done({ width: 12, height: 9, image: { href } as unknown as CanvasImageSource })),
        ),
    );
    const f: Fabric = { id: 'f', name: 'F', imageUrl: 'data:image/png;base64,RkY=' };
    const g: Fabric = { id: 'g', name: 'G', imageUrl: 'data:image/png;base64,R0c=' };
    const uses = { regionId: 'fill', fabricId: 'f', rotation: 0, scale: 1 };
    const wall = {
      ...start,
      layout,
      blocks: start.blocks.map((b) => (b.id === 'b02' ? { ...b, fabricAssignments: [uses] } : b)),
    };
    const draw = (list: Fabric[]) => act(() => root.render(<View {...props(wall, null)} fabrics={list} />));
    // A photo decoded, and the notice of it (notices follow one another at most every 100 ms).
    const decode = (href: string) =>
      act(async () => {
        decoded.get(href)?.();
        await new Promise((r) => setTimeout(r, 150));
      });
    draw([f]);
    expect(renders.splice(0)).toEqual([]); // the wall waits for its photos before drawing
    await decode(f.imageUrl);
    expect(renders.splice(0).sort()).toEqual(wall.blocks.map((b) => b.id).sort());
    draw([f, g]);
    await decode(g.imageUrl);
    expect(renders.splice(0)).toEqual([]); // a fabric added, and its photo decoded
    draw([{ ...f, name: 'F renamed' }, g]);
    expect(renders.splice(0)).toEqual(['b02']);
    draw([{ ...f, name: 'F renamed' }]);
    expect(renders.splice(0)).toEqual(['b02']); // the fabric object changed again
  });
});
