// @vitest-environment jsdom
// A click that only selects must not render whoever holds the design: the store keeps its record
// while only the selection changes, and the selection is followed on its own.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it } from 'vitest';
import { block, makeStore, wallWith } from './test-support';
import { useWallSelection, useWallStore } from './use-wall-store';
import type { WallStore } from './types';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;
afterEach(() => act(() => root?.unmount()));

const design = { wall: wallWith([block('b1', 0, 0), block('b2', 1, 1)]), fabrics: [] };

const renders = { root: 0, reader: 0 };
const seen: (string | null)[] = [];
let store: WallStore | undefined;

function Reader({ of }: { of: WallStore }) {
  renders.reader++;
  seen.push(useWallSelection(of).selectedBlockId);
  return null;
}

function Holder() {
  renders.root++;
  store = useWallStore('local');
  return <Reader of={store} />;
}

describe('selection apart from the design', () => {
  it('keeps the store record while only the selection changes, and reads the latest selection through it', () => {
    const s = makeStore(design);
    const record = s.handle.getSnapshot();
    const before = s.handle.getSelection();
    s.act((a) => {
      a.setSelectedBlockId('b1');
      a.setSelectedRegionId('fill');
    });
    expect(s.handle.getSnapshot()).toBe(record);
    expect(s.handle.getSelection()).not.toBe(before);
    expect(s.handle.getSelection()).toEqual({
      selectedFabricId: null,
      selectedBlockId: 'b1',
      selectedRegionId: 'fill',
    });
    expect([record.api.selectedBlockId, record.api.selectedRegionId]).toEqual(['b1', 'fill']);
  });

  it('keeps the selection object while only the design changes', () => {
    const s = makeStore(design);
    s.act((a) => a.setSelectedBlockId('b2'));
    const selection = s.handle.getSelection();
    s.act((a) => a.rotateBlock('b2'));
    expect(s.handle.getSelection()).toBe(selection);
    expect(s.api.wall.blocks[1].rotation).toBe(90);
  });

  it('renders the root once per design change and the selection readers once per selection change', async () => {
    renders.root = 0;
    renders.reader = 0;
    seen.length = 0;
    root = createRoot(document.createElement('div'));
    await act(async () => root?.render(<Holder />));
    await act(async () => {
      await new Promise((r) => setTimeout(r, 0));
    });
    const settled = { ...renders };
    const api = () => store as WallStore;
    for (const id of ['b1', 'b2', null]) {
      await act(async () => api().setSelectedBlockId(id));
    }
    expect(renders.root - settled.root).toBe(0);
    expect(renders.reader - settled.reader).toBe(3);
    expect(seen.slice(-3)).toEqual(['b1', 'b2', null]);
    await act(async () => api().resizeWall(5, 5));
    expect(renders.root - settled.root).toBe(1);
  });
});
