// Where the exported picture puts things, in canvas pixels, worked out from the quilt's plan in
// inches before anything is drawn. Pure, so the sizes and the legend's wrapping are tested
// without a canvas.
import type { QuiltPlan } from '../../wall';

export const MARGIN = 20;
export const BAND = 200;
/** Space between blocks when the quilt has no sashing. */
export const PLAIN_GAP = 4;
/** Browsers refuse or silently fail to encode much larger canvases; this keeps every export drawable. */
export const MAX_CANVAS_SIDE = 8192;
export const SWATCH = 24;
/** Legend lines are a swatch high plus a little air. */
export const LEGEND_LINE_STEP = 32;
const LEGEND_GAP = 50;

export interface CanvasPlan {
  blockPx: number;
  /** Sashing width, not rounded; 0 without sashing. */
  sashing: number;
  gap: number;
  border: number;
  innerBorder: number;
  /** Grid width and height (blocks and the gaps between them). */
  gridWidth: number;
  gridHeight: number;
  gridLeft: number;
  gridTop: number;
  width: number;
  height: number;
  captionY: number;
  legend: LegendEntry[];
}

export interface LegendEntry {
  /** Index into the names the legend was planned for. */
  index: number;
  x: number;
  /** Top of the swatch; the name's baseline is 17 below. */
  y: number;
}

/** Half-up rounding, as the borders are measured. */
const roundHalfUp = (v: number) => Math.floor(v + 0.5);

function frame(plan: QuiltPlan, h: number) {
  const b = plan.blockInches;
  const sashing = plan.sashingInches > 0 ? (plan.sashingInches * h) / b : 0;
  const gap = sashing > 0 ? sashing : PLAIN_GAP;
  const border = plan.borderInches > 0 ? roundHalfUp((plan.borderInches * h) / b) : 0;
  const innerBorder =
    plan.borderInches > 0 && plan.innerBorderInches > 0 ? roundHalfUp((plan.innerBorderInches * h) / b) : 0;
  const gridWidth = plan.cols * h + (plan.cols - 1) * gap;
  const gridHeight = plan.rows * h + (plan.rows - 1) * gap;
  return { sashing, gap, border, innerBorder, gridWidth, gridHeight };
}

/**
 * Lays the legend entries out left to right, wrapping once x has passed the canvas width less 100.
 * `widths` are the measured widths of the names.
 */
export function layoutLegend(widths: readonly number[], canvasWidth: number, top: number): LegendEntry[] {
  const entries: LegendEntry[] = [];
  let x = MARGIN;
  let y = top;
  widths.forEach((w, index) => {
    if (x > canvasWidth - 100) {
      x = MARGIN;
      y += LEGEND_LINE_STEP;
    }
    entries.push({ index, x, y });
    x += w + LEGEND_GAP;
  });
  return entries;
}

/** The picture's layout at `blockPx` pixels per block, with the canvas grown so no legend line is cut off. */
export function planCanvas(plan: QuiltPlan, blockPx: number, nameWidths: readonly number[]): CanvasPlan {
  const f = frame(plan, blockPx);
  const band = f.border + f.innerBorder;
  const width = Math.trunc(f.gridWidth + 2 * band + 2 * MARGIN);
  const gridTop = MARGIN + band;
  const captionY = gridTop + f.gridHeight + band + MARGIN;
  const legend = layoutLegend(nameWidths, width, captionY + 30);
  const lastTop = legend.length ? legend[legend.length - 1].y : 0;
  const baseHeight = Math.trunc(f.gridHeight + 2 * band + 2 * MARGIN + BAND);
  const height = Math.max(baseHeight, Math.ceil(lastTop + SWATCH + MARGIN));
  return { blockPx, ...f, gridLeft: gridTop, gridTop, width, height, captionY, legend };
}

/**
 * The pixels per block to draw at: the asked size, lowered (sashing and borders follow) until the
 * canvas is at most MAX_CANVAS_SIDE on either side. Name widths depend on the font only, so the
 * legend is measured once by the caller.
 */
export function boundedCanvas(plan: QuiltPlan, blockPx: number, nameWidths: readonly number[]): CanvasPlan {
  let h = blockPx;
  let c = planCanvas(plan, h, nameWidths);
  while ((c.width > MAX_CANVAS_SIDE || c.height > MAX_CANVAS_SIDE) && h > 1) {
    const over = Math.max(c.width, c.height) / MAX_CANVAS_SIDE;
    h = Math.max(1, Math.min(h - 1, Math.floor(h / over)));
    c = planCanvas(plan, h, nameWidths);
  }
  return c;
}

/** Where block (row, col) is drawn. */
export function cellOrigin(c: CanvasPlan, row: number, col: number): { x: number; y: number } {
  return { x: c.gridLeft + col * (c.blockPx + c.gap), y: c.gridTop + row * (c.blockPx + c.gap) };
}

/** "Tessaline Design  |  48" x 48"  |  12" blocks  |  16 blocks placed" */
export function captionText(plan: QuiltPlan): string {
  const b = plan.blockInches;
  return [
    'Tessaline Design',
    `${plan.cols * b}" x ${plan.rows * b}"`,
    `${b}" blocks`,
    `${plan.placedCount} blocks placed`,
  ].join('  |  ');
}

/**
 * Where the picture is cut into strips: one a row of blocks (so each block is drawn once), the
 * margin, borders and caption band in pieces no taller than a strip. The page never makes the
 * whole picture's canvas, which took seconds to come into being.
 */
export function stripBounds(c: CanvasPlan, blockRows: number): { height: number; tops: number[] } {
  const pitch = c.blockPx + c.gap;
  const height = Math.max(pitch, 128);
  const marks = [0, c.height];
  for (let r = 0; r <= blockRows; r++) marks.push(Math.min(c.height, c.gridTop + r * pitch));
  const sorted = [...new Set(marks)].sort((a, b) => a - b);
  const tops: number[] = [];
  for (let i = 0; i + 1 < sorted.length; i++) {
    for (let top = sorted[i]; top < sorted[i + 1]; top += height) tops.push(top);
  }
  return { height, tops };
}
