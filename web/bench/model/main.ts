// The autosave benchmark page: makes 40 photo-sized JPEG fabric images and runs the real
// autosave (timer, save of the current design, library merge) against the real storage,
// marking where each write starts and ends so the driver can count main-thread time between.
import type { Fabric, Wall } from '../../src/model';
import { createAutoSaver } from '../../src/model/bench';
import { saveCurrentDesign } from '../../src/model';
import { mergeGlobalFabrics } from '../../src/model';
import { createEmptyWall } from '../../src/model';
import { TEMPLATE } from './big-design';

const IMAGES = 40;
const WIDTH = 1200;
const HEIGHT = 900;

function fabricPhoto(seed: number): string {
  const canvas = document.createElement('canvas');
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  const g = canvas.getContext('2d');
  if (!g) throw new Error('this browser draws no 2D canvas');
  g.fillStyle = `hsl(${(seed * 37) % 360} 60% 60%)`;
  g.fillRect(0, 0, WIDTH, HEIGHT);
  for (let i = 0; i < 400; i++) {
    g.fillStyle = `hsl(${(seed * 37 + i * 13) % 360} ${40 + (i % 50)}% ${30 + (i % 40)}% / 0.6)`;
    g.beginPath();
    g.arc((i * 97 * (seed + 1)) % WIDTH, (i * 61) % HEIGHT, 10 + (i % 40), 0, Math.PI * 2);
    g.fill();
  }
  // Weave-like grain, so the JPEG is as large as a fabric photo rather than a flat drawing.
  const pixels = g.getImageData(0, 0, WIDTH, HEIGHT);
  for (let p = 0; p < pixels.data.length; p += 4) {
    const n = ((p * 2654435761 + seed) >>> 24) % 24;
    pixels.data[p] += n;
    pixels.data[p + 1] += n;
    pixels.data[p + 2] += n;
  }
  g.putImageData(pixels, 0, 0);
  return canvas.toDataURL('image/jpeg', 0.92);
}

/** A 16-patch block: the design is an 8 x 8 wall of them with a fabric in every patch. */
const SIXTEEN = { ...TEMPLATE, id: 'bench-16', regions: TEMPLATE.regions.slice(0, 16) };
const COLS = 8;

function designOf(fabrics: Fabric[], rows: number): Wall {
  const wall = createEmptyWall(rows, COLS);
  wall.customTemplates = [SIXTEEN];
  for (let row = 0; row < rows; row++) {
    for (let col = 0; col < COLS; col++) {
      wall.blocks.push({
        id: `block-${row * COLS + col + 1}`,
        templateId: SIXTEEN.id,
        rotation: 0,
        row,
        col,
        fabricAssignments: SIXTEEN.regions.map((r, i) => ({
          regionId: r.id,
          fabricId: fabrics[(row + col + i) % fabrics.length].id,
          rotation: 0,
          scale: 1,
        })),
      });
    }
  }
  return wall;
}

let fabrics: Fabric[] = [];

async function clearDevice(): Promise<void> {
  localStorage.clear();
  await new Promise((resolve, reject) => {
    const r = indexedDB.deleteDatabase('tessaline-db');
    r.onsuccess = resolve;
    r.onerror = () => reject(r.error);
  });
}

/** One autosave: feed, let the 500 ms timer fire, and wait for the save and the merge. */
async function autosave(wall: Wall, list: Fabric[], label: string): Promise<void> {
  const writes: Promise<void>[] = [];
  let fired!: () => void;
  const firing = new Promise<void>((r) => (fired = r));
  const saver = createAutoSaver({
    save: (...args) => {
      performance.mark(`${label}:start`);
      const p = saveCurrentDesign(...args);
      writes.push(p);
      queueMicrotask(fired);
      return p;
    },
    merge: (f) => {
      const p = mergeGlobalFabrics(f);
      writes.push(p);
      return p;
    },
  });
  saver.feed(wall, list, 'bench');
  await firing;
  await Promise.all(writes);
  performance.mark(`${label}:end`);
}

const longTasks: { start: number; duration: number }[] = [];
new PerformanceObserver((list) => {
  for (const e of list.getEntries()) longTasks.push({ start: e.startTime, duration: e.duration });
}).observe({ type: 'longtask', buffered: true });

const bench = {
  async prepare(): Promise<{ imageBytes: number }> {
    await clearDevice();
    fabrics = Array.from({ length: IMAGES }, (_, i) => ({
      id: `fabric-${1000 + i}`,
      name: `Fabric ${i}`,
      imageUrl: fabricPhoto(i),
      color: 'blue',
    }));
    return { imageBytes: fabrics.reduce((n, f) => n + f.imageUrl.length, 0) };
  },
  /** The scenarios: the first save of the design, a wall change, and one more fabric. */
  async run(
    scenario: 'first' | 'wall-change' | 'new-fabric',
  ): Promise<{ ms: number; longTasks: number; longestSeen: number }> {
    const list =
      scenario === 'new-fabric'
        ? [...fabrics, { ...fabrics[0], id: 'fabric-new', imageUrl: fabricPhoto(99) }]
        : fabrics;
    const wall = designOf(list, scenario === 'wall-change' ? 9 : 8);
    longTasks.length = 0;
    const t0 = performance.now();
    await autosave(wall, list, scenario);
    await new Promise((r) => setTimeout(r, 100));
    const inside = longTasks.filter((t) => t.start >= t0);
    return {
      ms: performance.now() - t0,
      longTasks: inside.length,
      longestSeen: Math.max(0, ...inside.map((t) => t.duration)),
    };
  },
  /** What one plain copy of all the images costs on this machine, for scale. */
  copyCost(): number {
    const t0 = performance.now();
    structuredClone(Object.fromEntries(fabrics.map((f) => [f.id, f.imageUrl])));
    return performance.now() - t0;
  },
};

(window as unknown as { bench: typeof bench }).bench = bench;
document.title = 'ready';
