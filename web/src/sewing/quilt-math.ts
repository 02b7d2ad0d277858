// The quilt-math wizard's arithmetic: how many blocks of a size fill a wanted quilt, which block
// size comes closest, and the widths the wizard may hand back.
import { BORDER_WIDTH_RANGE, MAX_WALL_SIDE, SASHING_WIDTH_RANGE, type QuiltMathResult, type Wall } from '../model';
import { type FrameShape, finishedSize } from './finished-size';

/** The range a ticked width is fitted and applied within (the same the restore funnel allows). */
export { BORDER_WIDTH_RANGE, SASHING_WIDTH_RANGE };

export interface TargetSizePreset {
  name: string;
  width: number;
  height: number;
}

export const TARGET_SIZE_PRESETS: readonly TargetSizePreset[] = [
  { name: 'Crib', width: 36, height: 52 },
  { name: 'Lap', width: 50, height: 65 },
  { name: 'Twin', width: 68, height: 90 },
  { name: 'Full', width: 80, height: 90 },
  { name: 'Queen', width: 88, height: 108 },
  { name: 'King', width: 108, height: 108 },
];

export const BLOCK_SIZE_CHOICES: readonly number[] = [4, 6, 8, 10, 12, 14, 16];

/** What a mattress drop adds to the target, in inches. */
export const MATTRESS_DROP = { width: 10, height: 14 } as const;

export interface QuiltFit {
  rows: number;
  cols: number;
  actualW: number;
  actualH: number;
}

/**
 * The whole number of blocks that fills `inner` best. Halves round upward (Math.round: 5.5 -> 6,
 * -2.5 -> -2); a quilt is never narrower than two blocks.
 */
function blocksAcross(inner: number, step: number): number {
  return Math.max(2, Math.max(1, Math.round(inner / step)));
}

export function fitQuiltGrid(
  targetW: number,
  targetH: number,
  blockSize: number,
  sashingOn: boolean,
  sashingWidth: number,
  borderOn: boolean,
  borderWidth: number,
  innerBorderWidth = 0,
): QuiltFit {
  // The inner border is sewn inside the border, so it narrows the room for blocks as well.
  const o = borderOn ? borderWidth + innerBorderWidth : 0;
  const iw = targetW - 2 * o;
  const ih = targetH - 2 * o;
  if (sashingOn && sashingWidth > 0) {
    // One sashing width per block in the division, though the quilt has one strip fewer than
    // blocks: the grid errs on the side of one block more.
    const s = sashingWidth;
    const cols = blocksAcross(iw, blockSize + s);
    const rows = blocksAcross(ih, blockSize + s);
    return {
      rows,
      cols,
      actualW: cols * blockSize + (cols - 1) * s + 2 * o,
      actualH: rows * blockSize + (rows - 1) * s + 2 * o,
    };
  }
  const cols = blocksAcross(iw, blockSize);
  const rows = blocksAcross(ih, blockSize);
  return { rows, cols, actualW: cols * blockSize + 2 * o, actualH: rows * blockSize + 2 * o };
}

export interface FrameWidths {
  sashingOn: boolean;
  sashingWidth: number;
  borderOn: boolean;
  borderWidth: number;
  /** The design's inner border, which the border keeps when applied; 0 without one. */
  innerBorderWidth?: number;
}

function fitWith(w: number, h: number, size: number, f: FrameWidths): QuiltFit {
  return fitQuiltGrid(w, h, size, f.sashingOn, f.sashingWidth, f.borderOn, f.borderWidth, f.innerBorderWidth);
}

/** The distance of a fit from the target: the two differences, unsigned, added. */
export function fitScore(fit: QuiltFit, targetW: number, targetH: number): number {
  return Math.abs(fit.actualW - targetW) + Math.abs(fit.actualH - targetH);
}

/** The block size whose fit comes closest; only a strictly better score wins, so ties keep the smaller size. */
export function bestBlockSize(targetW: number, targetH: number, frame: FrameWidths): number {
  let best = BLOCK_SIZE_CHOICES[0];
  let bestScore = Number.POSITIVE_INFINITY;
  for (const size of BLOCK_SIZE_CHOICES) {
    const fit = fitWith(targetW, targetH, size, frame);
    if (fit.rows < 2 || fit.cols < 2) continue;
    const score = fitScore(fit, targetW, targetH);
    if (score < bestScore) {
      best = size;
      bestScore = score;
    }
  }
  return best;
}

/** The target in inches: a preset by name, else the custom size; the drop widens and lengthens it. */
export function quiltTarget(
  presetName: string,
  customW: number,
  customH: number,
  mattressDrop: boolean,
): { width: number; height: number } {
  const preset = TARGET_SIZE_PRESETS.find((p) => p.name === presetName);
  const width = preset ? preset.width : customW;
  const height = preset ? preset.height : customH;
  return mattressDrop
    ? { width: width + MATTRESS_DROP.width, height: height + MATTRESS_DROP.height }
    : { width, height };
}

/** A typed width clamped into its range; empty, zero, negative or not a number gives the low end. */
export function clampWidth(value: number, range: { min: number; max: number }): number {
  if (Number.isNaN(value) || value <= 0) return range.min;
  return Math.min(range.max, Math.max(range.min, value));
}

/** Why a fit cannot be applied, or null when it can: a design holds at most 200 rows and columns. */
export function fitRefusal(fit: QuiltFit): string | null {
  if (fit.rows <= MAX_WALL_SIDE && fit.cols <= MAX_WALL_SIDE) return null;
  return `${fit.rows} × ${fit.cols} is too large: a design holds at most ${MAX_WALL_SIDE} rows and ${MAX_WALL_SIDE} columns.`;
}

export interface Difference {
  text: string;
  color: string;
}

function signed(n: number): string {
  return n >= 0 ? `+${n}` : String(n);
}

/** The line under the result: how far the fit lands from the target, coloured by how far. */
export function differenceText(fit: QuiltFit, targetW: number, targetH: number): Difference {
  const dW = fit.actualW - targetW;
  const dH = fit.actualH - targetH;
  const off = Math.abs(dW) + Math.abs(dH);
  const color = off === 0 ? '#16a34a' : off <= 4 ? '#ca8a04' : '#dc2626';
  const what = dW === 0 && dH === 0 ? 'Exact match!' : `${signed(dW)}" wide, ${signed(dH)}" tall`;
  return { text: `Difference from target: ${what}`, color };
}

/**
 * The wall as applying a fit leaves it (the shell's apply: the grid and block size replaced, a
 * ticked sashing or border enabled at its width, everything else, the inner border too, kept).
 */
export function wallAfterFit(wall: Wall, result: QuiltMathResult): FrameShape {
  return {
    layout: wall.layout,
    rows: result.rows,
    cols: result.cols,
    blockSizeInches: result.blockSizeInches,
    sashing: result.sashing
      ? { fabricId: null, cornerFabricId: null, ...wall.sashing, ...result.sashing }
      : wall.sashing,
    border: result.border ? { fabricId: null, ...wall.border, ...result.border } : wall.border,
  };
}

/** The fit with the finished size the cut list will show for the applied design. */
export function finishedFit(wall: Wall, result: QuiltMathResult): QuiltFit {
  const f = finishedSize(wallAfterFit(wall, result));
  return { rows: result.rows, cols: result.cols, actualW: f.width, actualH: f.height };
}
