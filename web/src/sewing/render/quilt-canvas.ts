// Draws the whole quilt into one canvas for the exports: borders, sashing, every placed block
// with its fabrics, a caption and the fabric legend. Blocks are drawn straight onto the quilt's
// canvas through a cache of region paths and fabric tiles, and blocks that look alike are drawn
// once and copied (one canvas per block made a 200 x 200 wall take many seconds); the page gets
// control back between blocks so a big export never freezes it.
import {
  drawableFabricImages,
  EXPORT_OUTLINE,
  paintBlock,
  planQuilt,
  regionFills,
  TileCache,
  usedFabricIds,
  type BlockLook,
  type BlockToPaint,
  type PlannedBlock,
  type QuiltPlan,
  type RegionFill,
} from '../../wall';
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../../model';
import { boundedCanvas, captionText, cellOrigin, SWATCH, type CanvasPlan } from './canvas-plan';
import { loadImage } from './load-image';

export interface RenderedQuilt {
  canvas: HTMLCanvasElement;
  /** Decoded photo of every fabric whose image loaded. */
  fabricImages: Map<string, HTMLImageElement>;
  /** The fabrics the legend shows, in the design's order. */
  usedFabrics: Fabric[];
}

const COLOURS = {
  ground: '#ffffff',
  border: '#d4c8b8',
  innerBorder: '#c8bca8',
  quiltArea: '#e0d8d0',
  emptyCell: '#f5f0eb',
  text: '#333',
  swatch: '#ddd',
  outline: '#999',
};
const LEGEND_FONT = '14px sans-serif';
/** How long the renderer keeps the page busy before letting it handle input and paint. */
const SLICE_MS = 30;

type Ctx = CanvasRenderingContext2D;

function newCanvas(width: number, height: number): { canvas: HTMLCanvasElement; ctx: Ctx } {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error(`a ${width} x ${height} canvas could not be made`);
  return { canvas, ctx };
}

/** The exports' look of a block: 80-unit fabric tiles, grey outlines, on white. */
const EXPORT_LOOK: BlockLook = { fit: 'tile', outline: EXPORT_OUTLINE, ground: COLOURS.ground };

/** A block as the exports draw it, with the decoded photos of its fabrics. */
function exported(
  block: PlacedBlock,
  template: BlockTemplate,
  drawable: ReadonlyMap<string, string | null>,
  images: ReadonlyMap<string, HTMLImageElement>,
): BlockToPaint {
  const photo = (f: RegionFill) => {
    const img = f.fabricId ? images.get(f.fabricId) : undefined;
    return img ? { image: img, width: img.naturalWidth || img.width, height: img.naturalHeight || img.height } : null;
  };
  return { block, template, fills: regionFills(template, block, drawable, 10), photo };
}

/** A new sizePx square canvas with the one block drawn on it. */
export async function renderBlockCanvas(
  placedBlock: PlacedBlock,
  template: BlockTemplate,
  fabricImages: ReadonlyMap<string, HTMLImageElement>,
  sizePx: number,
): Promise<HTMLCanvasElement> {
  const { canvas, ctx } = newCanvas(sizePx, sizePx);
  ctx.fillStyle = COLOURS.ground;
  ctx.fillRect(0, 0, sizePx, sizePx);
  // The images were checked when they were loaded; their own addresses stand in for the fabrics'.
  const drawable = new Map([...fabricImages].map(([id, img]) => [id, img.src]));
  const tiles = new TileCache(newCanvas);
  paintBlock(
    { ctx, x: 0, y: 0, n: sizePx, tiles },
    exported(placedBlock, template, drawable, fabricImages),
    EXPORT_LOOK,
  );
  return canvas;
}

/** Every fabric's photo, one after another in list order; one that fails is left out. */
async function loadFabricImages(fabrics: readonly Fabric[]): Promise<Map<string, HTMLImageElement>> {
  const images = new Map<string, HTMLImageElement>();
  for (const f of fabrics) {
    try {
      images.set(f.id, await loadImage(f.imageUrl));
    } catch {
      // Drawn and listed without its photo.
    }
  }
  return images;
}

function fillWith(ctx: Ctx, style: string | CanvasPattern | null, x: number, y: number, w: number, h: number) {
  if (style === null) return;
  ctx.fillStyle = style;
  ctx.fillRect(x, y, w, h);
}

/** The frame fill: the fabric's photo repeated at its own size, nothing while it has not loaded, or the plain colour. */
function frameStyle(ctx: Ctx, fabricId: string | null, images: Map<string, HTMLImageElement>, plain: string) {
  if (!fabricId) return plain;
  const img = images.get(fabricId);
  return img ? ctx.createPattern(img, 'repeat') : null;
}

function drawFrame(ctx: Ctx, c: CanvasPlan, plan: QuiltPlan, images: Map<string, HTMLImageElement>) {
  const [o, i] = [c.border, c.innerBorder];
  const t = o + i;
  if (o > 0)
    fillWith(
      ctx,
      frameStyle(ctx, plan.borderFabricId, images, COLOURS.border),
      20,
      20,
      c.gridWidth + 2 * t,
      c.gridHeight + 2 * t,
    );
  if (i > 0) {
    const style = frameStyle(ctx, plan.innerBorderFabricId, images, COLOURS.innerBorder);
    fillWith(ctx, style, 20 + o, 20 + o, c.gridWidth + 2 * i, c.gridHeight + 2 * i);
  }
  fillWith(ctx, COLOURS.quiltArea, c.gridLeft, c.gridTop, c.gridWidth, c.gridHeight);
  const sashingImage = c.sashing > 0 && plan.sashingFabricId ? images.get(plan.sashingFabricId) : undefined;
  if (sashingImage)
    fillWith(ctx, ctx.createPattern(sashingImage, 'repeat'), c.gridLeft, c.gridTop, c.gridWidth, c.gridHeight);
}

const pause = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** Blocks that look the same (template, orientation and fills) share one drawing. */
function lookKey({ block, template }: PlannedBlock, drawable: ReadonlyMap<string, string | null>): string {
  const fills = regionFills(template, block, drawable, 10).map((f) =>
    f.fabricId ? `${f.fabricId}@${f.rotation}` : '',
  );
  return JSON.stringify([template.id, block.rotation || 0, !!block.flipH, !!block.flipV, fills]);
}

/** At most this many shared drawings are kept while one picture is drawn. */
const SHARED_LIMIT = 256;

async function drawBlocks(
  ctx: Ctx,
  c: CanvasPlan,
  plan: QuiltPlan,
  fabrics: readonly Fabric[],
  images: Map<string, HTMLImageElement>,
) {
  const tiles = new TileCache(newCanvas);
  const drawable = drawableFabricImages(fabrics);
  const keys = plan.blocks.map((b) => lookKey(b, drawable));
  const counts = new Map<string, number>();
  for (const k of keys) counts.set(k, (counts.get(k) ?? 0) + 1);
  const shared = new Map<string, HTMLCanvasElement>();
  const n = c.blockPx;
  let sliceStart = performance.now();
  for (const [i, planned] of plan.blocks.entries()) {
    const { block, template } = planned;
    const { x, y } = cellOrigin(c, block.row, block.col);
    const key = keys[i];
    let drawing = shared.get(key);
    if (!drawing && (counts.get(key) ?? 0) > 1 && shared.size < SHARED_LIMIT) {
      const own = newCanvas(n, n);
      paintBlock({ ctx: own.ctx, x: 0, y: 0, n, tiles }, exported(block, template, drawable, images), EXPORT_LOOK);
      drawing = own.canvas;
      shared.set(key, drawing);
    }
    if (drawing) ctx.drawImage(drawing, x, y);
    else paintBlock({ ctx, x, y, n, tiles }, exported(block, template, drawable, images), EXPORT_LOOK);
    if (performance.now() - sliceStart > SLICE_MS) {
      // The canvas only records drawing until something reads it; reading one pixel has the
      // recorded blocks painted now, a slice at a time, instead of all at once in the final encode.
      ctx.getImageData(0, 0, 1, 1);
      await pause();
      sliceStart = performance.now();
    }
  }
  // With a sashing fabric the empty cells show what lies under them.
  if (c.sashing > 0 && plan.sashingFabricId) return;
  ctx.fillStyle = COLOURS.emptyCell;
  for (const cell of plan.emptyCells) {
    const { x, y } = cellOrigin(c, cell.row, cell.col);
    ctx.fillRect(x, y, n, n);
  }
}

function drawCaptionAndLegend(
  ctx: Ctx,
  c: CanvasPlan,
  plan: QuiltPlan,
  used: Fabric[],
  images: Map<string, HTMLImageElement>,
) {
  ctx.fillStyle = COLOURS.text;
  ctx.font = 'bold 20px sans-serif';
  ctx.fillText(captionText(plan), 20, c.captionY);
  ctx.font = LEGEND_FONT;
  for (const { index, x, y } of c.legend) {
    const fabric = used[index];
    const img = images.get(fabric.id);
    if (img) ctx.drawImage(img, x, y, SWATCH, SWATCH);
    else fillWith(ctx, COLOURS.swatch, x, y, SWATCH, SWATCH);
    ctx.fillStyle = COLOURS.text;
    ctx.fillText(fabric.name, x + 30, y + 17);
  }
}

/**
 * The quilt picture at blockPx pixels per block, or fewer when that would make the canvas larger
 * than browsers can encode. Rejects only when drawing itself fails.
 */
export async function renderQuiltCanvas(wall: Wall, fabrics: Fabric[], blockPx = 300): Promise<RenderedQuilt> {
  const plan = planQuilt(wall);
  const fabricImages = await loadFabricImages(fabrics);
  const used = usedFabricIds(wall);
  const usedFabrics = fabrics.filter((f) => used.has(f.id));
  const measure = newCanvas(1, 1).ctx;
  measure.font = LEGEND_FONT;
  const c = boundedCanvas(
    plan,
    blockPx,
    usedFabrics.map((f) => measure.measureText(f.name).width),
  );
  const { canvas, ctx } = newCanvas(c.width, c.height);
  fillWith(ctx, COLOURS.ground, 0, 0, c.width, c.height);
  drawFrame(ctx, c, plan, fabricImages);
  await drawBlocks(ctx, c, plan, fabrics, fabricImages);
  drawCaptionAndLegend(ctx, c, plan, usedFabrics, fabricImages);
  return { canvas, fabricImages, usedFabrics };
}
