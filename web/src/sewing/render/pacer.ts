// Pacing the exports' drawing on the page: a canvas records drawing and paints it later, so the
// painting is asked for every few blocks and counted in the slice, and the page gets control back
// once a slice is spent; a large fill goes in bands of rows.
type Ctx = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

/**
 * How long the renderer draws before letting the page handle input and paint. The canvas paints
 * what was drawn when the slice ends, which takes as long again or more, so a slice stays well
 * under the 50 ms a task may take before the page feels it.
 */
const SLICE_MS = 8;

const pause = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Paces the blocks: the canvas only records drawing until something reads it, and painting what
 * was recorded may take far longer than recording it (a block copied from a shared drawing is
 * recorded in microseconds). So the recorded blocks are painted every few blocks, the painting
 * counted in the slice, and the page gets control back once a slice is spent. How many blocks go
 * between paintings follows what the last ones cost.
 */
export class Pacer {
  private sliceStart = performance.now();
  private lastPaint = this.sliceStart;
  private sincePaint = 0;
  private batch = 1;

  constructor(private readonly ctx: Ctx) {}

  /** After each block: true when the page was let run (the caller may say how far it got). */
  async after(): Promise<boolean> {
    this.sincePaint++;
    if (this.sincePaint < this.batch && performance.now() - this.sliceStart < SLICE_MS) return false;
    this.ctx.getImageData(0, 0, 1, 1);
    const now = performance.now();
    const perBlock = Math.max(0.01, (now - this.lastPaint) / this.sincePaint);
    this.batch = Math.max(1, Math.min(256, Math.floor(SLICE_MS / 2 / perBlock)));
    this.sincePaint = 0;
    this.lastPaint = now;
    if (now - this.sliceStart < SLICE_MS) return false;
    await pause();
    this.sliceStart = this.lastPaint = performance.now();
    return true;
  }
}

/** Pixels one band of a large fill covers: filling a whole picture of tens of millions took seconds. */
const BAND_PIXELS = 1 << 20;

/**
 * Fills a rectangle in bands of rows, the pacer letting the page run between them; a pattern is
 * anchored at the canvas's corner whatever the band, so the bands join without a seam.
 */
export async function fillBanded(
  ctx: Ctx,
  style: string | CanvasPattern | null,
  [x, y, w, h]: readonly [number, number, number, number],
  pacer?: Pacer,
) {
  if (style === null || w <= 0 || h <= 0) return;
  const rows = pacer ? Math.max(1, Math.floor(BAND_PIXELS / w)) : h;
  for (let top = 0; top < h; top += rows) {
    ctx.fillStyle = style;
    ctx.fillRect(x, y + top, w, Math.min(rows, h - top));
    await pacer?.after();
  }
}
