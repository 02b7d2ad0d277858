// @vitest-environment jsdom
// A change reaches only the rows it touches: each row's picture and each block view render is
// counted while the wall is given new walls the way the store makes them (unchanged blocks keep
// their records) and new callback functions on every render, as the shell passes them.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { BlockTemplate, PlacedBlock, Wall } from '../model';
import { DesignWall } from './DesignWall';
import type { RowBlock } from './row-paint';

const renders = { blocks: [] as string[], rows: [] as string[] };
vi.mock('./QuiltBlockView', () => ({
  QuiltBlockView: (p: { block: PlacedBlock }) => {
    renders.blocks.push(p.block.id);
    return null;
  },
}));
vi.mock('./RowPicture', async () => {
  const { memo } = await import('react');
  return {
    // Memoised as the real one is: a row renders again only for a new list of pictures.
    RowPicture: memo(({ blocks }: { blocks: readonly RowBlock[] }) => {
      renders.rows.push(blocks.map((b) => b.picture?.block.id).join(' '));
      return null;
    }),
  };
});

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const template: BlockTemplate = {
  id: 'sq',
  name: 'Square',
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 10 10',
  regions: [
    { id: 'a', name: 'A', path: 'M 0 0 H 5 V 10 H 0 Z' },
    { id: 'b', name: 'B', path: 'M 5 0 H 10 V 10 H 5 Z' },
  ],
};
const SIDE = 6;
const block = (r: number, c: number): PlacedBlock => ({
  id: `b${r}${c}`,
  templateId: 'sq',
  fabricAssignments: [],
  rotation: 0,
  row: r,
  col: c,
});
const cells = Array.from({ length: SIDE * SIDE }, (_, i) => [Math.floor(i / SIDE), i % SIDE] as const);
const start = (layout: Wall['layout'], sashing: number): Wall => ({
  rows: SIDE,
  cols: SIDE,
  blockSizeInches: 12,
  layout,
  settingTriangles: [],
  settingFabricId: null,
  customTemplates: [template],
  sashing: sashing ? { enabled: true, widthInches: sashing, fabricId: null, cornerFabricId: null } : undefined,
  blocks: cells.filter(([r, c]) => !(r === 3 && c === 4)).map(([r, c]) => block(r, c)),
});

const fill = (id: string, regionId: string) => (w: Wall) => ({
  ...w,
  blocks: w.blocks.map((b) =>
    b.id === id ? { ...b, fabricAssignments: [{ regionId, fabricId: 'f', rotation: 0, scale: 1 }] } : b,
  ),
});

const FABRICS = [{ id: 'f', name: 'F', imageUrl: '', color: '#cc3333' }];

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

function draw(wall: Wall, selection: { block?: string; region?: string; template?: string } = {}) {
  act(() =>
    root.render(
      <DesignWall
        wall={wall}
        fabrics={FABRICS}
        selectedBlockId={selection.block ?? null}
        selectedRegionId={selection.region ?? null}
        selectedTemplateId={selection.template ?? null}
        selectedFabricId={null}
        onClickRegion={() => {}}
        onClickBlock={() => {}}
        onClearRegion={() => {}}
        onClearBlock={() => {}}
        onPlaceBlock={() => {}}
        onSwapBlocks={() => {}}
        onRemoveBlock={() => {}}
      />,
    ),
  );
  const out = { blocks: renders.blocks.splice(0).sort(), rows: renders.rows.splice(0) };
  return out;
}

type Step = [string, (w: Wall) => Wall, { block?: string; region?: string }, string[], string[]];
const steps: Step[] = [
  ['a region filled', fill('b21', 'a'), {}, ['b21'], ['b20 b21 b22 b23 b24 b25']],
  [
    'a region of the selected block filled',
    fill('b12', 'b'),
    { block: 'b12', region: 'b' },
    ['b12'],
    ['b10 b11 b12 b13 b14 b15'],
  ],
  [
    'a block placed on the empty cell',
    (w) => ({ ...w, blocks: [...w.blocks, block(3, 4)] }),
    {},
    ['b34'],
    ['b30 b31 b32 b33 b34 b35'],
  ],
  ['a block selected', (w) => w, { block: 'b50', region: 'a' }, ['b50'], []],
  ['the same wall again', (w) => w, {}, [], []],
];

describe.each([
  ['straight', 0],
  ['brick', 0],
  ['straight', 2],
] as const)('the %s wall (sashing %s)', (layout, sashing) => {
  it.each(steps)('renders only the row and block of the change after %s', (_name, change, selection, blocks, rows) => {
    const wall = start(layout, sashing);
    const first = draw(wall);
    expect(first.blocks).toHaveLength(SIDE * SIDE - 1);
    expect(first.rows).toHaveLength(SIDE);
    expect(draw(change(wall), selection)).toEqual({ blocks, rows });
  });

  it('renders no block view and no row picture when a template is chosen', () => {
    const wall = start(layout, sashing);
    draw(wall);
    // The block views do not show the placement cue; only the empty cell does, and no picture changes.
    expect(draw(wall, { template: 'sq' })).toEqual({ blocks: [], rows: [] });
  });
});

describe.each(['straight', 'brick'] as const)('the %s wall under the keyboard', (layout) => {
  const cellAt = (r: number, c: number) =>
    host.querySelector(`[role="gridcell"][data-row="${r}"][data-col="${c}"]`) as HTMLElement;
  const press = (key: string) =>
    act(() => {
      document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    });

  it('is one tab stop, and a move renders the two cells it leaves and reaches, no picture', () => {
    draw(start(layout, 0));
    const stops = () =>
      [...host.querySelectorAll('[role="gridcell"][tabindex="0"]')].map((e) => e.getAttribute('aria-label'));
    expect(stops()).toEqual(['Row 1, column 1: Square']);
    act(() => cellAt(0, 0).focus());
    renders.blocks.length = 0;
    press('ArrowRight');
    expect(document.activeElement).toBe(cellAt(0, 1));
    expect(stops()).toEqual(['Row 1, column 2: Square']);
    expect({ blocks: renders.blocks.splice(0).sort(), rows: renders.rows.splice(0) }).toEqual({
      blocks: ['b00', 'b01'],
      rows: [],
    });
    // The wall shows no rows here (no layout): a page is one row.
    press('PageDown');
    press('End');
    expect(document.activeElement).toBe(cellAt(1, SIDE - 1));
  });
});
