// The export benchmark page: builds the benchmark designs in the page and runs the real exports
// on them, reporting the time from the call to the download and the long main-thread tasks.
import type { Fabric, PlacedBlock, Wall } from '../../src/model';
import { BLOCK_TEMPLATES } from '../../src/catalogue';
import { encodeCanvas, exportPdf, exportPng } from '../../src/sewing/bench';
import { renderQuiltCanvas } from '../../src/sewing/bench';

/** A 1200 x 900 photo-like picture (gradients and noise, so it encodes like a photo). */
function photo(seed: number): string {
  const c = document.createElement('canvas');
  c.width = 1200;
  c.height = 900;
  const g = c.getContext('2d');
  if (!g) throw new Error('no canvas');
  const grad = g.createLinearGradient(0, 0, 1200, 900);
  grad.addColorStop(0, `hsl(${seed * 47} 60% 45%)`);
  grad.addColorStop(1, `hsl(${seed * 47 + 120} 60% 65%)`);
  g.fillStyle = grad;
  g.fillRect(0, 0, 1200, 900);
  for (let i = 0; i < 400; i++) {
    g.fillStyle = `hsla(${(seed * 31 + i * 7) % 360} 70% 50% / 0.4)`;
    g.beginPath();
    g.arc((i * 97) % 1200, (i * 61) % 900, 10 + (i % 40), 0, Math.PI * 2);
    g.fill();
  }
  return c.toDataURL('image/jpeg', 0.85);
}

function bearPawDesign(): { wall: Wall; fabrics: Fabric[] } {
  const template = BLOCK_TEMPLATES.find((t) => t.id === 'bear-paw');
  if (!template) throw new Error('no bear-paw');
  const fabrics: Fabric[] = Array.from({ length: 12 }, (_, i) => ({
    id: `f${i}`,
    name: `Photo ${i + 1}`,
    imageUrl: photo(i),
  }));
  const blocks: PlacedBlock[] = [];
  for (let row = 0; row < 10; row++)
    for (let col = 0; col < 10; col++)
      blocks.push({
        id: `b${row}-${col}`,
        templateId: 'bear-paw',
        row,
        col,
        rotation: ((row + col) % 4) * 90,
        fabricAssignments: template.regions.map((r, k) => ({
          regionId: r.id,
          fabricId: `f${(k + row + col) % 12}`,
          rotation: k % 3 === 0 ? 30 : 0,
          scale: 1,
        })),
      });
  const wall: Wall = {
    rows: 10,
    cols: 10,
    blockSizeInches: 12,
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    blocks,
    sashing: { enabled: true, widthInches: 2, fabricId: 'f0', cornerFabricId: null },
    border: { enabled: true, widthInches: 4, fabricId: 'f1', innerBorder: { widthInches: 1, fabricId: 'f2' } },
  };
  return { wall, fabrics };
}

function bigDesign(): { wall: Wall; fabrics: Fabric[] } {
  const blocks: PlacedBlock[] = [];
  for (let row = 0; row < 200; row++)
    for (let col = 0; col < 200; col++)
      blocks.push({
        id: `${row}-${col}`,
        templateId: 'solid',
        row,
        col,
        rotation: 0,
        fabricAssignments: [{ regionId: 's', fabricId: `f${(row * 7 + col) % 4}`, rotation: 0, scale: 1 }],
      });
  const wall: Wall = {
    rows: 200,
    cols: 200,
    blockSizeInches: 6,
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    blocks,
    customTemplates: [
      {
        id: 'solid',
        name: 'Solid',
        category: 'foundation',
        gridSize: 1,
        defaultSizeInches: 6,
        viewBox: '0 0 100 100',
        regions: [{ id: 's', name: 'S', path: 'M 0 0 H 100 V 100 H 0 Z' }],
      },
    ],
  };
  return {
    wall,
    fabrics: Array.from({ length: 4 }, (_, i) => ({ id: `f${i}`, name: `Photo ${i + 1}`, imageUrl: photo(i) })),
  };
}

interface Run {
  ms: number;
  /** Main-thread tasks over 100 ms, in order, with where they started from the call. */
  longTasks: { start: number; ms: number }[];
}

async function timed(work: () => Promise<void>): Promise<Run> {
  const longTasks: Run['longTasks'] = [];
  const t0 = performance.now();
  const observer = new PerformanceObserver((list) => {
    for (const e of list.getEntries())
      if (e.duration > 100) longTasks.push({ start: Math.round(e.startTime - t0), ms: Math.round(e.duration) });
  });
  observer.observe({ type: 'longtask', buffered: false });
  await work();
  const ms = performance.now() - t0;
  await new Promise((r) => setTimeout(r, 200));
  observer.disconnect();
  return { ms, longTasks };
}

const designs = { bearPaw: bearPawDesign, big: bigDesign };

Object.assign(window, {
  __exportBench: {
    async run(design: keyof typeof designs, kind: 'png' | 'pdf'): Promise<Run> {
      const { wall, fabrics } = designs[design]();
      await new Promise((r) => setTimeout(r, 100));
      return timed(() => (kind === 'png' ? exportPng(wall, fabrics) : exportPdf(wall, fabrics)));
    },
  },
});

// Where the time goes: drawing, reading back, and each encoding.
Object.assign(window, {
  __exportPhases: async (design: keyof typeof designs) => {
    const { wall, fabrics } = designs[design]();
    const t0 = performance.now();
    const q = await renderQuiltCanvas(wall, fabrics, 300);
    const t1 = performance.now();
    q.canvas.getContext('2d')?.getImageData(0, 0, 1, 1);
    const t2 = performance.now();
    await encodeCanvas(q.canvas, 'image/png');
    const t3 = performance.now();
    await encodeCanvas(q.canvas, 'image/jpeg', 0.92);
    const t4 = performance.now();
    return { size: [q.canvas.width, q.canvas.height], render: t1 - t0, readback: t2 - t1, png: t3 - t2, jpeg: t4 - t3 };
  },
});
