// The wall benchmark's page: a 20 by 20 wall of one 33-region template with a fabric photo in
// every region. The benchmark script drives it through window.__wallBench and reads the timings:
// the first render of the wall, and the update after one placeBlock and one assignFabric.
import { useLayoutEffect, useRef, useState, useSyncExternalStore } from 'react';
import { flushSync } from 'react-dom';
import type { Root } from 'react-dom/client';
import { findTemplate } from '../../src/catalogue';
import {
  createWallStore,
  createEmptyWall,
  type BlockTemplate,
  type Fabric,
  type PlacedBlock,
  type Wall,
  type WallStoreHandle,
} from '../../src/model';
import { DesignWall } from '../../src/wall';
import { benchFabrics } from './fabrics';

const SIDE = 20;

/** Used when the catalogue's "bear-paw" is not drawn yet: 32 half-square triangles and a centre. */
export const STAND_IN: BlockTemplate = {
  id: 'bench-stand-in-33',
  name: 'Stand-in (33 regions)',
  category: '9-patch',
  gridSize: 3,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [
    ...Array.from({ length: 16 }, (_, i) => {
      const [x, y] = [(i % 4) * 75, Math.floor(i / 4) * 75];
      return [
        { id: `t${i}a`, name: `Triangle ${i} A`, path: `M ${x} ${y} L ${x + 75} ${y} L ${x} ${y + 75} Z` },
        { id: `t${i}b`, name: `Triangle ${i} B`, path: `M ${x + 75} ${y} L ${x + 75} ${y + 75} L ${x} ${y + 75} Z` },
      ];
    }).flat(),
    { id: 'center', name: 'Center', path: 'M 110 110 H 190 V 190 H 110 Z' },
  ],
};

export function benchWall(template: BlockTemplate, fabrics: Fabric[], standIn: boolean): Wall {
  const blocks: PlacedBlock[] = [];
  for (let r = 0; r < SIDE; r++) {
    for (let c = 0; c < SIDE; c++) {
      blocks.push({
        id: `b-${r}-${c}`,
        templateId: template.id,
        rotation: 0,
        row: r,
        col: c,
        fabricAssignments: template.regions.map((reg, k) => ({
          regionId: reg.id,
          fabricId: fabrics[(r + c + k) % fabrics.length].id,
          rotation: 0,
          scale: 1,
        })),
      });
    }
  }
  return { ...createEmptyWall(SIDE, SIDE), blocks, ...(standIn ? { customTemplates: [template] } : {}) };
}

let onCommit: () => void = () => {};
const committed = () => new Promise<void>((resolve) => (onCommit = resolve));
const nextFrame = () => new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

// Reports each commit that brings a new wall, however the wall changed.
function CommitProbe({ wall }: { wall: Wall }) {
  const drawn = useRef<Wall | null>(null);
  useLayoutEffect(() => {
    if (drawn.current !== wall) onCommit();
    drawn.current = wall;
  });
  return null;
}

let show: () => void = () => {};

function BenchApp({ handle }: { handle: WallStoreHandle }) {
  const { api } = useSyncExternalStore(handle.subscribe, handle.getSnapshot);
  const [shown, setShown] = useState(false);
  // The wall measures its element before it draws its cells; flushSync runs both commits.
  show = () => flushSync(() => setShown(true));
  if (!shown) return null;
  return (
    <div style={{ width: 1000, height: 1000 }}>
      <DesignWall
        wall={api.wall}
        fabrics={api.fabrics}
        selectedBlockId={api.selectedBlockId}
        selectedRegionId={api.selectedRegionId}
        selectedTemplateId={null}
        selectedFabricId={api.selectedFabricId}
        onClickRegion={(b, r) => api.assignFabric(b, r, api.fabrics[0].id)}
        onClickBlock={api.setSelectedBlockId}
        onPlaceBlock={(t, r, c) => api.placeBlock(t, r, c)}
        onRemoveBlock={api.removeBlock}
        onSwapBlocks={api.swapBlocks}
      />
      <CommitProbe wall={api.wall} />
    </div>
  );
}

export interface Timing {
  /** From the change to the end of React's commit. */
  commit: number;
  /** Plus the style and layout work the change causes. */
  layout: number;
  /** Until the next frame has been produced. */
  frame: number;
  /** Wall cells whose DOM changed. */
  cellsTouched: number;
}

/** Times a change; `sync` when the change itself commits (else the next commit is awaited). */
async function timed(change: () => void, sync = false): Promise<Timing> {
  const touched = new Set<Element>();
  const note = (records: MutationRecord[]) => {
    for (const m of records) {
      const el = m.target instanceof Element ? m.target : m.target.parentElement;
      const cell = el?.closest('.wall-cell');
      if (cell) touched.add(cell);
    }
  };
  const observer = new MutationObserver(note);
  const root = document.getElementById('root');
  if (!root) throw new Error('the bench page has no #root');
  observer.observe(root, { subtree: true, childList: true, attributes: true, characterData: true });
  const done = committed();
  const t0 = performance.now();
  change();
  if (!sync) await done;
  const t1 = performance.now();
  document.body.getBoundingClientRect();
  const t2 = performance.now();
  await nextFrame();
  const t3 = performance.now();
  note(observer.takeRecords());
  observer.disconnect();
  return { commit: t1 - t0, layout: t2 - t0, frame: t3 - t0, cellsTouched: touched.size };
}

export function startBench(root: Root): void {
  const fabrics = benchFabrics();
  const drawn = findTemplate('bear-paw');
  const template = drawn ?? STAND_IN;
  const handle = createWallStore({ initial: { wall: benchWall(template, fabrics, !drawn), fabrics } });
  const api = () => handle.getSnapshot().api;
  root.render(<BenchApp handle={handle} />);
  let n = 0;
  (window as unknown as { __wallBench: unknown }).__wallBench = {
    template: template.id,
    regions: template.regions.length,
    standIn: !drawn,
    firstRender: () => timed(() => show(), true),
    placeBlock: () => {
      const i = n++;
      return timed(() => api().placeBlock(template.id, i % SIDE, (i * 7) % SIDE));
    },
    assignFabric: () => {
      const i = n++;
      const block = api().wall.blocks[(i * 37) % (SIDE * SIDE)];
      const region = template.regions[i % template.regions.length];
      return timed(() => api().assignFabric(block.id, region.id, fabrics[i % fabrics.length].id));
    },
    patterns: () => document.querySelectorAll('pattern').length,
    paths: () => document.querySelectorAll('.block-region').length,
  };
}
