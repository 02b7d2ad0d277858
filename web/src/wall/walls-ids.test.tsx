// @vitest-environment jsdom
// Two walls on one page (the snapshot comparison shows two) draw from their own definitions: every
// id in the document is unique and safe, each fill names a definition inside its own drawing, and
// the stored block ids reach no id or reference, whatever they hold. Blocks are pictures and
// need no ids at all.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it } from 'vitest';
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../model';
import { DesignWall } from './DesignWall';
import { OnPointWall } from './OnPointWall';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const halves: BlockTemplate = {
  id: 'halves',
  name: 'Halves',
  category: 'foundation',
  gridSize: 2,
  defaultSizeInches: 8,
  viewBox: '0 0 200 200',
  regions: [
    { id: 'left', name: 'Left', path: 'M 0 0 H 100 V 200 H 0 Z' },
    { id: 'right', name: 'Right', path: 'M 100 0 H 200 V 200 H 100 Z' },
  ],
};
const PHOTO =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const fabrics: Fabric[] = ['fab-0', 'fab-1', 'fab-2'].map((id) => ({ id, name: id, imageUrl: PHOTO }));
const fill = (regionId: string, fabricId: string) => ({ regionId, fabricId, rotation: 0, scale: 1 });
const odd = `x") url(#evil) "y z`;
const blocks: PlacedBlock[] = [
  {
    id: odd,
    templateId: 'halves',
    rotation: 0,
    row: 0,
    col: 0,
    fabricAssignments: [fill('left', 'fab-0'), fill('right', 'fab-1')],
  },
  { id: `${odd} 2`, templateId: 'halves', rotation: 0, row: 1, col: 1, fabricAssignments: [fill('left', 'fab-2')] },
];

const roots: Root[] = [];
afterEach(() => {
  for (const root of roots.splice(0)) act(() => root.unmount());
  document.body.innerHTML = '';
});

function show(View: typeof DesignWall | typeof OnPointWall, wall: Wall) {
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  roots.push(root);
  act(() =>
    root.render(
      <View
        wall={wall}
        fabrics={fabrics}
        selectedBlockId={null}
        selectedRegionId={null}
        selectedTemplateId={null}
        selectedFabricId={null}
        onClickRegion={() => {}}
        onClickBlock={() => {}}
        onPlaceBlock={() => {}}
        onSwapBlocks={() => {}}
        onRemoveBlock={() => {}}
        onSetSettingFabric={() => {}}
      />,
    ),
  );
}

describe.each([
  ['straight', DesignWall],
  ['on-point', OnPointWall],
] as const)('two %s walls on one page', (layout, View) => {
  it('draw from their own patterns, whatever the block ids hold', () => {
    const wall: Wall = {
      rows: 4,
      cols: 4,
      blockSizeInches: 12,
      layout,
      settingTriangles: [],
      settingFabricId: layout === 'on-point' ? 'fab-2' : null,
      customTemplates: [halves],
      blocks,
    };
    show(View, wall);
    show(View, wall);
    const ids = [...document.querySelectorAll('[id]')].map((e) => e.id);
    expect(new Set(ids).size).toBe(ids.length);
    for (const id of ids) expect(id).toMatch(/^[A-Za-z0-9_-]+$/);
    const refs = [...document.querySelectorAll('[fill^="url("], [clip-path^="url("]')].map((el) => {
      const m = /^url\(#([^)]*)\)$/.exec(el.getAttribute('fill') ?? el.getAttribute('clip-path') ?? '');
      const target = m && document.getElementById(m[1]);
      return !!target && target.closest('svg') === el.closest('svg');
    });
    expect(refs.every(Boolean)).toBe(true);
    expect(document.body.innerHTML).not.toContain('evil');
    expect(document.querySelectorAll('.quilt-block')).toHaveLength(4);
  });
});
