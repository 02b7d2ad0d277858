// The coach benchmark page: the local tips over the model benchmark's 40 x 40 wall, a wall change
// reaching the next frame with the coach hook mounted, the measuring pass over forty different
// photos (fresh and cached), the palette's hue cache over them, and From Photo on a phone photo.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { flushSync } from 'react-dom';
import type { Fabric, FabricAnalysis, Wall } from '../../src/model';
import { coachCounts } from '../../src/coach/bench';
import { localTips } from '../../src/coach/bench';
import { signatureText } from '../../src/coach/bench';
import { measuringPass } from '../../src/coach/bench';
import { useQuiltCoach } from '../../src/coach';
import { averageImageColor, photoFilePixels } from '../../src/coach/bench';
import { extractPalette } from '../../src/coach/bench';
import { measureFabric } from '../../src/fabrics';
import { bigDesign, FABRICS } from '../model/big-design';

const longTasks: number[] = [];
new PerformanceObserver((list) => longTasks.push(...list.getEntries().map((e) => e.duration))).observe({
  type: 'longtask',
});
const frame = () => new Promise((r) => requestAnimationFrame(() => r(null)));
const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function analyses(): Map<string, FabricAnalysis> {
  const out = new Map<string, FabricAnalysis>();
  for (let i = 0; i < FABRICS; i++) {
    const l = 20 + ((i * 37) % 60);
    out.set(`fabric-${i}`, {
      id: `fabric-${i}`,
      avgLightness: l,
      avgSaturation: 40,
      avgHue: (i * 9) % 360,
      isWarm: i % 3 === 0,
      isCool: i % 3 === 1,
      valueCategory: l > 65 ? 'light' : l < 35 ? 'dark' : 'medium',
      isBusy: i % 2 === 0,
    });
  }
  return out;
}

function tipsRuns(runs: number): number[] {
  const { wall, fabrics } = bigDesign();
  const measured = analyses();
  const out: number[] = [];
  for (let i = 0; i < runs + 40; i++) {
    const t = performance.now();
    const counts = coachCounts(wall);
    localTips(wall, fabrics, measured, true, counts);
    signatureText(wall, fabrics, counts);
    if (i >= 40) out.push(performance.now() - t);
  }
  return out;
}

const design = bigDesign();
let change: (w: Wall) => void = () => {};
const noMeasure = { measure: async () => null };

function Bench() {
  const [wall, setWall] = useState(design.wall);
  change = setWall;
  const coach = useQuiltCoach(wall, design.fabrics, true, noMeasure);
  return <p>{coach.tips.length} tips</p>;
}

/** A wall change with the coach hook mounted: the render and the coach's work before the frame. */
async function wallOperationRuns(runs: number): Promise<number[]> {
  const host = document.getElementById('root') as HTMLElement;
  createRoot(host).render(<Bench />);
  await frame();
  await frame();
  const out: number[] = [];
  let wall = design.wall;
  for (let i = 0; i < runs; i++) {
    const blocks = wall.blocks.slice();
    const b = blocks[i];
    blocks[i] = {
      ...b,
      fabricAssignments: [
        { ...b.fabricAssignments[0], fabricId: `fabric-${(i * 7) % FABRICS}` },
        ...b.fabricAssignments.slice(1),
      ],
    };
    wall = { ...wall, blocks };
    const t = performance.now();
    flushSync(() => change(wall));
    out.push(performance.now() - t);
    await frame();
  }
  return out;
}

/** Forty different 1200 x 900 JPEG photos as data addresses. */
function photos(count: number): string[] {
  const c = document.createElement('canvas');
  c.width = 1200;
  c.height = 900;
  const g = c.getContext('2d') as CanvasRenderingContext2D;
  const out: string[] = [];
  for (let i = 0; i < count; i++) {
    g.fillStyle = `hsl(${(i * 9) % 360} 60% ${30 + (i % 5) * 10}%)`;
    g.fillRect(0, 0, 1200, 900);
    g.fillStyle = `hsl(${(i * 9 + 150) % 360} 50% 70%)`;
    for (let x = 0; x < 1200; x += 60) g.fillRect(x + (i % 7), 0, 20, 900);
    out.push(c.toDataURL('image/jpeg', 0.9));
  }
  return out;
}

async function measuring() {
  const fabrics: Fabric[] = photos(FABRICS).map((imageUrl, i) => ({ id: `f${i}`, name: `F${i}`, imageUrl }));
  const cache = new Map<string, FabricAnalysis>();
  const measure = (f: Pick<Fabric, 'id' | 'imageUrl'>) => measureFabric(f, undefined, cache);
  await frame();
  longTasks.length = 0;
  let t = performance.now();
  const fresh = await measuringPass(fabrics, measure, () => true);
  const freshMs = performance.now() - t;
  const freshLongest = Math.max(0, ...longTasks);
  t = performance.now();
  await measuringPass(fabrics, measure, () => true);
  const cachedMs = performance.now() - t;
  await frame();
  longTasks.length = 0;
  t = performance.now();
  await Promise.all(fabrics.map((f) => averageImageColor(f.imageUrl).catch(() => null)));
  const hueMs = performance.now() - t;
  const hueLongest = Math.max(0, ...longTasks);
  return { measured: fresh?.size ?? 0, freshMs, freshLongest, cachedMs, hueMs, hueLongest };
}

async function phonePhoto(): Promise<Blob> {
  const c = document.createElement('canvas');
  c.width = 4000;
  c.height = 3000;
  const g = c.getContext('2d') as CanvasRenderingContext2D;
  const sky = g.createLinearGradient(0, 0, 0, 3000);
  sky.addColorStop(0, '#8ec5e8');
  sky.addColorStop(1, '#2e7d32');
  g.fillStyle = sky;
  g.fillRect(0, 0, 4000, 3000);
  for (let i = 0; i < 400; i++) {
    g.fillStyle = `hsl(${(i * 47) % 360} 70% 55%)`;
    g.beginPath();
    g.arc((i * 397) % 4000, 1500 + ((i * 211) % 1500), 40 + (i % 30), 0, Math.PI * 2);
    g.fill();
  }
  return new Promise((r) => c.toBlob((b) => r(b as Blob), 'image/jpeg', 0.9));
}

async function fromPhoto(runs: number) {
  const file = await phonePhoto();
  const out: { ms: number; longest: number; colours: number }[] = [];
  for (let i = 0; i < runs + 1; i++) {
    await frame();
    longTasks.length = 0;
    const t = performance.now();
    const palette = extractPalette(await photoFilePixels(file));
    await frame();
    if (i > 0) out.push({ ms: performance.now() - t, longest: Math.max(0, ...longTasks), colours: palette.length });
  }
  return { bytes: file.size, runs: out };
}

Object.assign(window, {
  __coachBench: { tipsRuns, wallOperationRuns, measuring, fromPhoto, median },
});
