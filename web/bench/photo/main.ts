// The photo tools' pure work, timed in the browser: region detection from 200 seams and a mosaic
// recompute at width 60 (one 60 x 45 picture's palette and grid).
import { computeMosaic } from '../../src/photo/bench';
import type { DesignLine } from '../../src/photo/bench';
import { detectTraceRegions } from '../../src/photo/bench';

/** 200 seams: a 20 x 20 lattice of short strokes with crossings, joins and diagonals. */
function lines200(): DesignLine[] {
  const out: DesignLine[] = [];
  for (let i = 0; i < 100; i++) {
    const v = 30 + (i % 10) * 55;
    const w = 30 + Math.floor(i / 10) * 55;
    out.push({ id: `h${i}`, x1: v, y1: w, x2: Math.min(600, v + 60), y2: w });
    out.push({ id: `d${i}`, x1: v, y1: w, x2: Math.min(600, v + 40), y2: Math.min(600, w + 53) });
  }
  return out;
}

function photoPixels(cols: number, rows: number): Uint8ClampedArray {
  const canvas = document.createElement('canvas');
  canvas.width = cols;
  canvas.height = rows;
  const ctx = canvas.getContext('2d', { willReadFrequently: true }) as CanvasRenderingContext2D;
  const g = ctx.createLinearGradient(0, 0, cols, rows);
  g.addColorStop(0, '#b03a2e');
  g.addColorStop(0.5, '#f4e3c1');
  g.addColorStop(1, '#1f2f56');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, cols, rows);
  ctx.fillStyle = '#7dba7d';
  ctx.beginPath();
  ctx.arc(cols / 2, rows / 2, rows / 4, 0, Math.PI * 2);
  ctx.fill();
  return ctx.getImageData(0, 0, cols, rows).data;
}

function time(run: () => unknown): number {
  const start = performance.now();
  run();
  return performance.now() - start;
}

declare global {
  interface Window {
    __photoBench: { regions(): number; mosaic(): number; regionCount(): number };
  }
}

const lines = lines200();
const pixels = photoPixels(60, 45);
window.__photoBench = {
  regions: () => time(() => detectTraceRegions(lines)),
  regionCount: () => detectTraceRegions(lines).length,
  mosaic: () => time(() => computeMosaic(pixels, 60, 45, 32)),
};
