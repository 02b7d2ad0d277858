// The view benchmark's page. Three measurements, driven by run.mjs through window.__viewBench:
// a zoom or pan step around a 20 x 20 wall with a fabric photo in every region (time to the next
// frame, and how often the wall rendered), "Save Snapshot" of a design with 40 photos (time and
// heap), and saving that design as a device project on the real storage (read back to check it).
import { Profiler, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { findTemplate } from '../../src/catalogue';
import {
  createEmptyWall,
  loadDeviceProject,
  saveDeviceProject,
  useSnapshots,
  type Fabric,
  type Snapshots,
  type Wall,
} from '../../src/model';
import { DesignWall } from '../../src/wall';
import { ZoomableCenter } from '../../src/shell/bench';
import { INERT_WALL } from '../../src/shell/bench';
import { benchFabrics } from '../wall/fabrics';
import { photoFabrics } from './photos';

const SIDE = 20;
const nothing = () => {};
let wallRenders = 0;

function benchWall(fabrics: Fabric[]): Wall {
  const template = findTemplate('bear-paw');
  if (!template) throw new Error('the catalogue has no bear-paw');
  const wall = createEmptyWall(SIDE, SIDE);
  for (let row = 0; row < SIDE; row++)
    for (let col = 0; col < SIDE; col++)
      wall.blocks.push({
        id: `b-${row}-${col}`,
        templateId: template.id,
        rotation: 0,
        row,
        col,
        fabricAssignments: template.regions.map((r, i) => ({
          regionId: r.id,
          fabricId: fabrics[(row + col + i) % fabrics.length].id,
          rotation: 0,
          scale: 1,
        })),
      });
  return wall;
}

const WALL_FABRICS = benchFabrics();
const WALL = benchWall(WALL_FABRICS);
let snapshots: Snapshots | null = null;

function SnapshotProbe() {
  snapshots = useSnapshots();
  return null;
}

function Page() {
  const [box, setBox] = useState({ width: 0, height: 0 });
  return (
    <div className="app" style={{ height: '100vh', display: 'flex' }}>
      <ZoomableCenter
        mode="design"
        layout="straight"
        fabricSelected={false}
        blockSelected={false}
        templateChosen={false}
        onCancelPlacement={nothing}
        wallBox={box}
        onWallBox={setBox}
      >
        <Profiler id="wall" onRender={() => wallRenders++}>
          <DesignWall wall={WALL} fabrics={WALL_FABRICS} {...INERT_WALL} />
        </Profiler>
      </ZoomableCenter>
      <SnapshotProbe />
    </div>
  );
}

const nextFrame = () => new Promise<number>((r) => requestAnimationFrame(() => r(performance.now())));
const panel = () => document.querySelector('.center-panel') as HTMLElement;

/** Runs the step, then waits for the frame that shows it; the wall's renders in between. */
async function step(run: () => void): Promise<{ ms: number; syncMs: number; wallRenders: number }> {
  await nextFrame();
  const before = wallRenders;
  const t0 = performance.now();
  run();
  const syncMs = performance.now() - t0;
  const shown = await nextFrame();
  return { ms: shown - t0, syncMs, wallRenders: wallRenders - before };
}

let photos: Fabric[] = [];
const longTasks: PerformanceEntry[] = [];
new PerformanceObserver((list) => longTasks.push(...list.getEntries())).observe({ type: 'longtask' });
let panAt = 0;
const gc = () => (window as unknown as { gc?: () => void }).gc?.();
const heap = () => (performance as unknown as { memory: { usedJSHeapSize: number } }).memory.usedJSHeapSize;

const bench = {
  /** A frame with nothing to do: what the machine gives any step, for scale. */
  idleStep: () => step(() => {}),
  zoomStep: (i: number) =>
    step(() => (document.querySelector(i % 2 ? '[title="Zoom out"]' : '[title="Zoom in"]') as HTMLElement).click()),
  startPan() {
    panAt = 300;
    panel().dispatchEvent(new MouseEvent('mousedown', { bubbles: true, button: 1, clientX: 300, clientY: 300 }));
  },
  panStep: () =>
    step(() => {
      panAt += 3;
      panel().dispatchEvent(new MouseEvent('mousemove', { bubbles: true, button: 1, clientX: panAt, clientY: 300 }));
    }),
  endPan: () => panel().dispatchEvent(new MouseEvent('mouseup', { bubbles: true })),
  async preparePhotos(): Promise<number> {
    photos = photoFabrics(40);
    return photos.reduce((n, f) => n + f.imageUrl.length, 0);
  },
  async saveSnapshot(): Promise<{ ms: number; syncMs: number; heapBytes: number }> {
    const wall = benchWall(photos);
    gc();
    const before = heap();
    const result = await step(() => snapshots?.saveSnapshot('Bench', wall, photos));
    gc();
    return { ms: result.ms, syncMs: result.syncMs, heapBytes: heap() - before };
  },
  /** One plain copy of the 40 images, for scale: what this machine takes to copy them once. */
  copyCost(): number {
    const t0 = performance.now();
    structuredClone(photos.map((f) => f.imageUrl));
    return performance.now() - t0;
  },
  async saveProject(): Promise<{ ms: number; longest: number; readBack: boolean }> {
    const wall = benchWall(photos);
    // The last round's read-back left 24 MB of image texts behind: collected now, not during the save.
    gc();
    await new Promise((r) => setTimeout(r, 100));
    const t0 = performance.now();
    const id = await saveDeviceProject('Bench', wall, photos);
    const end = performance.now();
    const ms = end - t0;
    // The read-back starts in a task of its own, so the save's last task is not charged with it.
    await new Promise((r) => setTimeout(r, 50));
    const loaded = await loadDeviceProject(id);
    const readBack =
      loaded !== null &&
      JSON.stringify(loaded.wall) === JSON.stringify(wall) &&
      loaded.fabrics.every((f, i) => f.imageUrl === photos[i].imageUrl);
    // Long tasks (over 50 ms) of the page's main thread while the save ran.
    const during = longTasks.filter((t) => t.startTime + t.duration > t0 && t.startTime < end);
    return { ms, longest: Math.max(0, ...during.map((t) => t.duration)), readBack };
  },
};

(window as unknown as { __viewBench: typeof bench }).__viewBench = bench;
const root = document.getElementById('root');
if (!root) throw new Error('no root');
createRoot(root).render(<Page />);
