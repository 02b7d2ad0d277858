// A measuring ruler as the shapes that draw it: the dashed line, an end bar at each end, ticks
// every quarter inch (or centimetre) with labels at the long ones, and the length.
import { CM_PER_UNIT, INCHES_PER_UNIT } from './designer-lines';
import type { RulerMark, RulerUnit } from './designer-state';

export interface RulerSeg {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}
export interface RulerLabel {
  x: number;
  y: number;
  text: string;
  /** Degrees, kept upright. */
  angle: number;
}
export interface RulerShapes {
  line: RulerSeg;
  ends: RulerSeg[];
  ticks: { seg: RulerSeg; long: boolean }[];
  tickLabels: RulerLabel[];
  length: RulerLabel;
}

/** The shapes of a ruler; null when it is shorter than one unit. */
export function rulerShapes(r: RulerMark, unit: RulerUnit): RulerShapes | null {
  const dx = r.x2 - r.x1;
  const dy = r.y2 - r.y1;
  const length = Math.hypot(dx, dy);
  if (length < 1) return null;
  const [ux, uy] = [dx / length, dy / length];
  // The left side: the normal (-dy, dx).
  const [nx, ny] = [-uy, ux];
  const across = (x: number, y: number, half: number): RulerSeg => ({
    x1: x - nx * half,
    y1: y - ny * half,
    x2: x + nx * half,
    y2: y + ny * half,
  });
  let angle = (Math.atan2(dy, dx) * 180) / Math.PI;
  if (angle > 90) angle -= 180;
  else if (angle < -90) angle += 180;
  const step = unit === 'in' ? 0.25 / INCHES_PER_UNIT : 1 / CM_PER_UNIT;
  const ticks: RulerShapes['ticks'] = [];
  const tickLabels: RulerLabel[] = [];
  const count = Math.floor(length / step);
  for (let i = 1; i <= count; i++) {
    const at = i * step;
    const [x, y] = [r.x1 + ux * at, r.y1 + uy * at];
    const long = unit === 'cm' || i % 4 === 0;
    ticks.push({ seg: across(x, y, long ? 5 : 3), long });
    if (long) tickLabels.push({ x: x + nx * 10, y: y + ny * 10, text: String(unit === 'in' ? i / 4 : i), angle });
  }
  const shown = unit === 'in' ? `${(length * INCHES_PER_UNIT).toFixed(2)}"` : `${(length * CM_PER_UNIT).toFixed(1)} cm`;
  const [mx, my] = [(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2];
  return {
    line: { x1: r.x1, y1: r.y1, x2: r.x2, y2: r.y2 },
    ends: [across(r.x1, r.y1, 6), across(r.x2, r.y2, 6)],
    ticks,
    tickLabels,
    length: { x: mx + nx * 16, y: my + ny * 16, text: shown, angle },
  };
}
