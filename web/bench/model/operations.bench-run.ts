// Median time of every design store operation on the benchmark design, through the store
// (operation, undo recording, publish), and of undo and redo on a small and a large wall.
import { expect, it } from 'vitest';
import type { WallStore } from '../../src/model';
import { createWallStore, type WallStoreHandle } from '../../src/model';
import { createEmptyWall } from '../../src/model';
import { OPERATION_NAMES, type OperationName } from '../../src/model';
import { bigDesign, TEMPLATE } from './big-design';

const RUNS = 101;
const BUDGET_MS = 2;
const design = bigDesign();
const tpl = { ...TEMPLATE, id: 'bench-new' };
const firstPiece = design.wall.applique?.[0];
if (!firstPiece) throw new Error('the benchmark design has no applique piece to copy');
const piece = { ...firstPiece, id: 'ap-new' };
const mid = 'block-821';

const CALLS: Record<Exclude<OperationName, 'undo' | 'redo'>, (s: WallStore) => unknown> = {
  addFabric: (s) => s.addFabric('New', 'data:image/png;base64,AA'),
  importFabric: (s) => s.importFabric({ id: 'fabric-x', name: 'X', imageUrl: '' }),
  removeFabric: (s) => s.removeFabric('fabric-3'),
  updateFabric: (s) => s.updateFabric('fabric-3', { name: 'Renamed', color: 'red' }),
  placeBlock: (s) => s.placeBlock('bench-49', 20, 20),
  placeBlockRange: (s) =>
    s.placeBlockRange('bench-49', [
      { row: 1, col: 1 },
      { row: 41, col: 41 },
    ]),
  removeBlock: (s) => s.removeBlock(20, 20),
  assignFabric: (s) => s.assignFabric(mid, 'r10', 'fabric-7'),
  clearRegionFabric: (s) => s.clearRegionFabric(mid, 'r10'),
  clearBlockFabrics: (s) => s.clearBlockFabrics(mid),
  resetBlock: (s) => s.resetBlock(mid),
  rotateBlock: (s) => s.rotateBlock(mid),
  swapBlocks: (s) => s.swapBlocks(0, 0, 39, 39),
  resizeWall: (s) => s.resizeWall(30, 30),
  scaleWall: (s) => s.scaleWall(40, 40),
  duplicateBlock: (s) => s.duplicateBlock(mid, 0, 0),
  stampBlockToAll: (s) => s.stampBlockToAll(mid),
  toggleLayout: (s) => s.toggleLayout(),
  setSettingFabric: (s) => s.setSettingFabric('fabric-1'),
  setBlockSize: (s) => s.setBlockSize(10),
  newProject: (s) => s.newProject(),
  loadProjectState: (s) => s.loadProjectState(design.wall, design.fabrics),
  rotateQuilt: (s) => s.rotateQuilt(),
  addSewnBlock: (s) => s.addSewnBlock('Sewn', 'data:image/png;base64,AA'),
  setBorder: (s) => s.setBorder({ enabled: true, widthInches: 3, fabricId: 'fabric-1' }),
  setSashing: (s) => s.setSashing({ enabled: true, widthInches: 2, fabricId: 'fabric-1', cornerFabricId: null }),
  fillAllBlocks: (s) => s.fillAllBlocks('bench-49'),
  scrappyFill: (s) =>
    s.scrappyFill(
      'r3',
      design.fabrics.map((f) => f.id),
    ),
  flipBlock: (s) => s.flipBlock(mid, 'h'),
  flipAllBlocks: (s) => s.flipAllBlocks('v', 'alternate-checker'),
  alternateBlocks: (s) => s.alternateBlocks('bench-49', 'other'),
  rotateAlternate: (s) => s.rotateAlternate('alternate-row', 90),
  addCustomTemplate: (s) => s.addCustomTemplate(tpl),
  addApplique: (s) => s.addApplique(piece),
  updateApplique: (s) => s.updateApplique('ap-1', { x: 50 }),
  removeApplique: (s) => s.removeApplique('ap-1'),
  reorderApplique: (s) => s.reorderApplique('ap-1', 'up'),
};

function median(xs: number[]): number {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

/** Times one batch per run (the call and its publish), each run from the same starting design. */
function time(handle: WallStoreHandle, setup: (s: WallStore) => void, call: (s: WallStore) => unknown): number {
  const samples: number[] = [];
  for (let i = 0; i < RUNS; i++) {
    setup(handle.getSnapshot().api);
    handle.flush();
    const t0 = performance.now();
    call(handle.getSnapshot().api);
    handle.flush();
    samples.push(performance.now() - t0);
  }
  return median(samples);
}

const reload = (s: WallStore) => s.loadProjectState(design.wall, design.fabrics);

/** Fills the history with 21 walls of the given design, then undoes half of them. */
function withHistory(wall: typeof design.wall) {
  return (s: WallStore, handle: WallStoreHandle) => {
    s.loadProjectState(wall, design.fabrics);
    handle.flush();
    for (let i = 0; i < 21; i++) {
      handle.getSnapshot().api.setBlockSize(i + 1);
      handle.flush();
    }
    for (let i = 0; i < 10; i++) {
      handle.getSnapshot().api.undo();
      handle.flush();
    }
  };
}

it('every store operation on a 40 x 40 wall of 49-region blocks', () => {
  const handle = createWallStore({ isDesktopHost: () => false });
  const rows: [string, number][] = [];
  for (const name of OPERATION_NAMES) {
    if (name === 'undo' || name === 'redo') continue;
    rows.push([name, time(handle, reload, CALLS[name])]);
  }
  for (const [label, wall] of [
    ['40 x 40', design.wall],
    ['4 x 4', createEmptyWall()],
  ] as const) {
    const prepare = withHistory(wall);
    rows.push([
      `undo (${label})`,
      time(
        handle,
        (s) => prepare(s, handle),
        (s) => s.undo(),
      ),
    ]);
    rows.push([
      `redo (${label})`,
      time(
        handle,
        (s) => prepare(s, handle),
        (s) => s.redo(),
      ),
    ]);
  }
  const report = rows.map(([n, ms]) => `${n.padEnd(20)} ${(ms * 1000).toFixed(1).padStart(8)} µs`).join('\n');
  console.log(
    `median of ${RUNS} runs per operation (40 x 40 wall, 49 regions per block, ${design.fabrics.length} fabrics)\n${report}`,
  );
  const slow = rows.filter(([, ms]) => ms >= BUDGET_MS);
  expect(slow, `operations at or over ${BUDGET_MS} ms median`).toEqual([]);
});
