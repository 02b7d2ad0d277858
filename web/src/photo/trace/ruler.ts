// The measurement graphic's geometry: ticks every quarter inch or centimetre across the segment,
// labels on the whole ones and the length text, all turned to read upright. The board's 600
// units stand for 12 inches.
import type { RulerUnit } from './board-ops';

export interface RulerTick {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  major: boolean;
  label: { x: number; y: number; text: string } | null;
}

export interface RulerGeometry {
  ticks: RulerTick[];
  /** The bars across each end. */
  ends: { x1: number; y1: number; x2: number; y2: number }[];
  text: { x: number; y: number; text: string };
  /** Degrees to turn the texts by. */
  angle: number;
}

const SCALE: Record<RulerUnit, number> = { in: 12 / 600, cm: (12 * 2.54) / 600 };
const STEP: Record<RulerUnit, number> = { in: 0.25, cm: 1 };

export function rulerGeometry(x1: number, y1: number, x2: number, y2: number, unit: RulerUnit): RulerGeometry | null {
  const dx = x2 - x1;
  const dy = y2 - y1;
  const length = Math.hypot(dx, dy);
  if (length < 1) return null;
  const real = length * SCALE[unit];
  const stepUnits = STEP[unit] / SCALE[unit];
  const nx = -dy / length;
  const ny = dx / length;
  const ticks: RulerTick[] = [];
  const count = Math.floor(real / STEP[unit] + 1e-9);
  for (let k = 1; k <= count; k++) {
    const t = (k * stepUnits) / length;
    const px = x1 + dx * t;
    const py = y1 + dy * t;
    const major = unit === 'cm' || k % 4 === 0;
    const half = (major ? 14 : 8) / 2;
    const labelAt = half + 7;
    ticks.push({
      x1: px - nx * half,
      y1: py - ny * half,
      x2: px + nx * half,
      y2: py + ny * half,
      major,
      label: major ? { x: px + nx * labelAt, y: py + ny * labelAt, text: String(unit === 'cm' ? k : k / 4) } : null,
    });
  }
  const bar = (x: number, y: number) => ({ x1: x - nx * 8, y1: y - ny * 8, x2: x + nx * 8, y2: y + ny * 8 });
  let angle = (Math.atan2(dy, dx) * 180) / Math.PI;
  // Half a turn more (the same as one less) keeps the text from standing upside down.
  if (angle > 90) angle -= 180;
  else if (angle < -90) angle += 180;
  return {
    ticks,
    ends: [bar(x1, y1), bar(x2, y2)],
    text: {
      x: (x1 + x2) / 2 + nx * 20,
      y: (y1 + y2) / 2 + ny * 20,
      text: unit === 'in' ? `${real.toFixed(2)}"` : `${real.toFixed(1)} cm`,
    },
    angle,
  };
}
