// The finished quilt top, worked out once from the wall as the wall draws it: the blocks, the
// sashing between them (straight walls only), the cornerstones, the inner border and the border
// round them; a brick wall's half-block offset; an on-point wall's diagonal rows in their setting
// (setting squares and triangles and the band round them, no sashing or borders). Backing,
// binding, the frame's strips, the wizard and every size text take their figures from here.
import type { Wall, WallLayout } from '../model';
import { formatEighthsReduced } from './formats';

export type FrameShape = Pick<Wall, 'rows' | 'cols' | 'blockSizeInches' | 'layout' | 'sashing' | 'border'>;

export interface FinishedSize {
  layout: WallLayout;
  rows: number;
  cols: number;
  block: number;
  /** The blocks alone, cols × block by rows × block: the "quilt size" the views have always shown. */
  blocksWidth: number;
  blocksHeight: number;
  /** Inside the inner border: blocks and sashing, or the brick rows, or the on-point setting. */
  centreWidth: number;
  centreHeight: number;
  /** The whole top, borders included. */
  width: number;
  height: number;
  /** Widths as drawn; 0 where the layout draws none. */
  sashing: number;
  innerBorder: number;
  border: number;
  /** True when the top is larger than the blocks alone. */
  differs: boolean;
}

/** Rounded to the eighth inch a rotary ruler shows. */
export function toEighth(inches: number): number {
  return Math.round(inches * 8) / 8;
}

/** The on-point setting: blocks on their tips, touching tip to tip, half a diagonal round them. */
function onPointCentre(w: FrameShape): [number, number] {
  const diagonal = w.blockSizeInches * Math.SQRT2;
  return [toEighth((w.cols + 1) * diagonal), toEighth((w.rows + 1) * diagonal)];
}

function centre(w: FrameShape, sashing: number): [number, number] {
  const b = w.blockSizeInches;
  if (w.layout === 'on-point') return onPointCentre(w);
  // Odd brick rows stand half a block to the right; a one-row wall has none.
  const offset = w.layout === 'brick' && w.rows > 1 ? b / 2 : 0;
  return [w.cols * b + (w.cols - 1) * sashing + offset, w.rows * b + (w.rows - 1) * sashing];
}

export function finishedSize(w: FrameShape): FinishedSize {
  const b = w.blockSizeInches;
  const sashing = w.layout === 'straight' && w.sashing?.enabled ? w.sashing.widthInches : 0;
  const framed = w.layout !== 'on-point' && !!w.border?.enabled;
  const border = framed && w.border ? w.border.widthInches : 0;
  const innerBorder = framed && w.border?.innerBorder ? w.border.innerBorder.widthInches : 0;
  const [centreWidth, centreHeight] = centre(w, sashing);
  const band = 2 * (innerBorder + border);
  const width = centreWidth + band;
  const height = centreHeight + band;
  const blocksWidth = w.cols * b;
  const blocksHeight = w.rows * b;
  return {
    layout: w.layout,
    rows: w.rows,
    cols: w.cols,
    block: b,
    blocksWidth,
    blocksHeight,
    centreWidth,
    centreHeight,
    width,
    height,
    sashing,
    innerBorder,
    border,
    differs: width !== blocksWidth || height !== blocksHeight,
  };
}

/** Inches in the yardage fraction style: 93, 12 1/2, 84 7/8 (to the nearest eighth). */
export function inchesText(inches: number): string {
  return formatEighthsReduced(toEighth(inches));
}

/** What the top holds beyond the blocks, as words: "with sashing and borders". */
export function finishedExtras(f: FinishedSize): string {
  const parts: string[] = [];
  if (f.sashing > 0) parts.push('sashing');
  if (f.border > 0) parts.push(f.innerBorder > 0 ? 'borders' : 'border');
  if (f.layout === 'on-point') parts.push('setting triangles');
  if (f.layout === 'brick' && f.rows > 1) parts.push('brick offset');
  if (parts.length === 0) return '';
  const last = parts.pop();
  return `with ${parts.length ? `${parts.join(', ')} and ` : ''}${last}`;
}

/** `93" x 121"`, width first. */
export function finishedSizeText(f: FinishedSize, times = ' x '): string {
  return `${inchesText(f.width)}"${times}${inchesText(f.height)}"`;
}

/** The second line the views add when the top is larger than the blocks: `93" x 121" with sashing and borders`. */
export function finishedLine(f: FinishedSize, times = ' x '): string | null {
  if (!f.differs) return null;
  return `${finishedSizeText(f, times)} ${finishedExtras(f)}`.trim();
}

/**
 * A figure worked out from the top, written as the views have always written their figures
 * (`String`) while the top is the blocks alone, and in eighths once it is not.
 */
export function figure(f: FinishedSize, inches: number): string {
  return f.differs ? inchesText(inches) : String(inches);
}
