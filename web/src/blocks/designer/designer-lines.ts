// The designer's lines: grid snapping, mirror copies and the ready-made starting points.

export const DESIGN_SIZE = 300;
export const GRID_STEP = 25;
export const INCHES_PER_UNIT = 12 / 300;
export const CM_PER_UNIT = (12 * 2.54) / 300;

export interface DesignLine {
  id: string;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export type SymmetryMode = 'none' | 'horizontal' | 'vertical' | 'quad' | 'diagonal';

export const SYMMETRY_MODES: readonly { key: SymmetryMode; label: string; title: string }[] = [
  { key: 'none', label: 'None', title: 'No mirroring' },
  { key: 'horizontal', label: 'Left/Right', title: 'Mirror lines left/right' },
  { key: 'vertical', label: 'Top/Bottom', title: 'Mirror lines top/bottom' },
  { key: 'quad', label: '4-Way', title: 'Mirror lines 4-way' },
  { key: 'diagonal', label: 'Diagonal', title: 'Mirror lines diagonal' },
];

/** Rounds to the nearest grid line and keeps the point on the block. */
export function snapToGrid(v: number): number {
  return Math.min(DESIGN_SIZE, Math.max(0, Math.round(v / GRID_STEP) * GRID_STEP));
}

type Ends = Omit<DesignLine, 'id'>;
const flipX = (l: Ends): Ends => ({ x1: DESIGN_SIZE - l.x1, y1: l.y1, x2: DESIGN_SIZE - l.x2, y2: l.y2 });
const flipY = (l: Ends): Ends => ({ x1: l.x1, y1: DESIGN_SIZE - l.y1, x2: l.x2, y2: DESIGN_SIZE - l.y2 });

/** The mirror copies a symmetry mode adds to a drawn line, in their order (duplicates included). */
export function mirrorLine(line: Ends, mode: SymmetryMode): Ends[] {
  switch (mode) {
    case 'horizontal':
      return [flipX(line)];
    case 'vertical':
      return [flipY(line)];
    case 'quad':
      return [flipX(line), flipY(line), flipY(flipX(line))];
    case 'diagonal':
      return [{ x1: line.y1, y1: line.x1, x2: line.y2, y2: line.x2 }];
    default:
      return [];
  }
}

export function sameLine(a: Ends, b: Ends): boolean {
  return (
    (a.x1 === b.x1 && a.y1 === b.y1 && a.x2 === b.x2 && a.y2 === b.y2) ||
    (a.x1 === b.x2 && a.y1 === b.y2 && a.x2 === b.x1 && a.y2 === b.y1)
  );
}

/** The drawn line and its mirror copies, a copy equal to an earlier one dropped; ids "line-<ms>-<i>". */
export function linesWithSymmetry(line: Ends, mode: SymmetryMode, now: number): DesignLine[] {
  const kept: Ends[] = [];
  for (const l of [line, ...mirrorLine(line, mode)]) if (!kept.some((k) => sameLine(k, l))) kept.push(l);
  return kept.map((l, i) => ({ id: `line-${now}-${i}`, ...l }));
}

export type PresetKey = 'four-patch' | 'nine-patch' | 'diagonal' | 'x-cross' | 'diamond' | 'star-points';

const L = (x1: number, y1: number, x2: number, y2: number): Ends => ({ x1, y1, x2, y2 });

export const PRESETS: readonly { key: PresetKey; label: string; lines: readonly Ends[] }[] = [
  { key: 'four-patch', label: '4-Patch', lines: [L(150, 0, 150, 300), L(0, 150, 300, 150)] },
  {
    key: 'nine-patch',
    label: '9-Patch',
    lines: [L(100, 0, 100, 300), L(200, 0, 200, 300), L(0, 100, 300, 100), L(0, 200, 300, 200)],
  },
  { key: 'diagonal', label: 'Diagonal', lines: [L(0, 0, 300, 300)] },
  { key: 'x-cross', label: 'X-Cross', lines: [L(0, 0, 300, 300), L(300, 0, 0, 300)] },
  {
    key: 'diamond',
    label: 'Diamond',
    lines: [L(150, 0, 300, 150), L(300, 150, 150, 300), L(150, 300, 0, 150), L(0, 150, 150, 0)],
  },
  {
    key: 'star-points',
    label: 'Star',
    lines: [
      L(100, 0, 150, 100),
      L(200, 0, 150, 100),
      L(300, 100, 200, 150),
      L(300, 200, 200, 150),
      L(200, 300, 150, 200),
      L(100, 300, 150, 200),
      L(0, 200, 100, 150),
      L(0, 100, 100, 150),
      L(100, 100, 200, 100),
      L(200, 100, 200, 200),
      L(200, 200, 100, 200),
      L(100, 200, 100, 100),
    ],
  },
];

/** A starting point's lines with ids "preset-<ms>-<i>". */
export function presetLines(key: PresetKey, now: number): DesignLine[] {
  const preset = PRESETS.find((p) => p.key === key);
  return (preset?.lines ?? []).map((l, i) => ({ id: `preset-${now}-${i}`, ...l }));
}
