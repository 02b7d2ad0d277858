// Draws the whole quilt into one canvas for the exports: borders, sashing, every placed block
// with its fabrics, a caption and the fabric legend. Blocks are drawn straight onto the quilt's
// canvas through a cache of region paths and fabric tiles, and blocks that look alike are drawn
// once and copied (one canvas per block made a 200 x 200 wall take many seconds); the page gets
// control back every few milliseconds between blocks, so a big export never freezes it, and hears
// how far the drawing has got.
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
import { boundedCanvas, captionText, cellOrigin, stripBounds, SWATCH, type CanvasPlan } from './canvas-plan';
import { loadImage } from './load-image';
import { fillBanded, Pacer } from './pacer';

/** A decoded fabric photo: an image element, or a bitmap decoded away from the page. */
export type FabricImage = HTMLImageElement | ImageBitmap;

export interface RenderedQuilt<C extends Surface = HTMLCanvasElement, I extends FabricImage = HTMLImageElement> {
  canvas: C;
  /** Decoded photo of every fabric whose image loaded. */
  fabricImages: Map<string, I>;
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

type Surface = HTMLCanvasElement | OffscreenCanvas;
type Ctx = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;
/** How much of the drawing is done, from 0 to 1. */
export type DrawProgress = (done: number) => void;

function newCanvas(width: number, height: number): { canvas: HTMLCanvasElement; ctx: CanvasRenderingContext2D } {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error(`a ${width} x ${height} canvas could not be made`);
  return { canvas, ctx };
}

function newOffscreen(width: number, height: number): { canvas: OffscreenCanvas; ctx: Ctx } {
  const canvas = new OffscreenCanvas(width, height);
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
  images: ReadonlyMap<string, FabricImage>,
): BlockToPaint {
  const photo = (f: RegionFill) => {
    const img = f.fabricId ? images.get(f.fabricId) : undefined;
    if (!img) return null;
    const natural = img instanceof ImageBitmap ? img : { width: img.naturalWidth, height: img.naturalHeight };
    return { image: img, width: natural.width || img.width, height: natural.height || img.height };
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

/** Decodes every fabric's photo; one that fails is left out. */
export type LoadImages<I extends FabricImage> = (fabrics: readonly Fabric[]) => Promise<Map<string, I>>;

/** Every fabric's photo, one after another in list order; one that fails is left out. */
export async function loadFabricImages(fabrics: readonly Fabric[]): Promise<Map<string, HTMLImageElement>> {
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
function frameStyle(ctx: Ctx, fabricId: string | null, images: Map<string, FabricImage>, plain: string) {
  if (!fabricId) return plain;
  const img = images.get(fabricId);
  return img ? ctx.createPattern(img, 'repeat') : null;
}

async function drawFrame(ctx: Ctx, c: CanvasPlan, plan: QuiltPlan, images: Map<string, FabricImage>, pacer?: Pacer) {
  const [o, i] = [c.border, c.innerBorder];
  const t = o + i;
  await fillBanded(ctx, COLOURS.ground, [0, 0, c.width, c.height], pacer);
  if (o > 0) {
    const style = frameStyle(ctx, plan.borderFabricId, images, COLOURS.border);
    await fillBanded(ctx, style, [20, 20, c.gridWidth + 2 * t, c.gridHeight + 2 * t], pacer);
  }
  if (i > 0) {
    const style = frameStyle(ctx, plan.innerBorderFabricId, images, COLOURS.innerBorder);
    await fillBanded(ctx, style, [20 + o, 20 + o, c.gridWidth + 2 * i, c.gridHeight + 2 * i], pacer);
  }
  const grid = [c.gridLeft, c.gridTop, c.gridWidth, c.gridHeight] as const;
  await fillBanded(ctx, COLOURS.quiltArea, grid, pacer);
  const sashingImage = c.sashing > 0 && plan.sashingFabricId ? images.get(plan.sashingFabricId) : undefined;
  if (sashingImage) await fillBanded(ctx, ctx.createPattern(sashingImage, 'repeat'), grid, pacer);
}

/** Blocks that look the same (template, orientation and fills) share one drawing. */
function lookKey({ block, template }: PlannedBlock, drawable: ReadonlyMap<string, string | null>): string {
  const fills = regionFills(template, block, drawable, 10).map((f) =>
    f.fabricId ? `${f.fabricId}@${f.rotation}` : '',
  );
  return JSON.stringify([template.id, block.rotation || 0, !!block.flipH, !!block.flipV, fills]);
}

/** At most this many shared drawings are kept while one picture is drawn. */
const SHARED_LIMIT = 256;

/** What the blocks of one picture share while it is drawn, strip after strip. */
interface BlockDrawing {
  tiles: TileCache;
  drawable: ReadonlyMap<string, string | null>;
  keys: string[];
  counts: Map<string, number>;
  shared: Map<string, HTMLCanvasElement>;
}

function blockDrawing(plan: QuiltPlan, fabrics: readonly Fabric[]): BlockDrawing {
  const drawable = drawableFabricImages(fabrics);
  const keys = plan.blocks.map((b) => lookKey(b, drawable));
  const counts = new Map<string, number>();
  for (const k of keys) counts.set(k, (counts.get(k) ?? 0) + 1);
  return { tiles: new TileCache(newCanvas), drawable, keys, counts, shared: new Map() };
}

/** The picture's rows a canvas holds: all of them, or one strip. */
interface Band {
  top: number;
  bottom: number;
}

async function drawBlocks(
  ctx: Ctx,
  c: CanvasPlan,
  plan: QuiltPlan,
  images: Map<string, FabricImage>,
  d: BlockDrawing,
  pacer: Pacer,
  band: Band,
  progress?: DrawProgress,
) {
  const n = c.blockPx;
  for (const [i, planned] of plan.blocks.entries()) {
    const { block, template } = planned;
    const { x, y } = cellOrigin(c, block.row, block.col);
    if (y >= band.bottom || y + n <= band.top) continue;
    const key = d.keys[i];
    let drawing = d.shared.get(key);
    if (!drawing && (d.counts.get(key) ?? 0) > 1 && d.shared.size < SHARED_LIMIT) {
      const own = newCanvas(n, n);
      paintBlock(
        { ctx: own.ctx, x: 0, y: 0, n, tiles: d.tiles },
        exported(block, template, d.drawable, images),
        EXPORT_LOOK,
      );
      drawing = own.canvas;
      d.shared.set(key, drawing);
    }
    if (drawing) ctx.drawImage(drawing, x, y);
    else paintBlock({ ctx, x, y, n, tiles: d.tiles }, exported(block, template, d.drawable, images), EXPORT_LOOK);
    if (await pacer.after()) progress?.((i + 1) / plan.blocks.length);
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
  images: Map<string, FabricImage>,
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
export function renderQuiltCanvas(
  wall: Wall,
  fabrics: Fabric[],
  blockPx = 300,
  progress?: DrawProgress,
): Promise<RenderedQuilt> {
  return drawQuilt(wall, fabrics, blockPx, progress);
}

/** Whether this page can draw the picture in strips it can hand to a worker. */
export const canDrawOffscreen = () =>
  typeof OffscreenCanvas !== 'undefined' && typeof createImageBitmap !== 'undefined';

/** The picture as strips of rows, each a bitmap, to be put together (and encoded) in a worker. */
export interface QuiltStrips<I extends FabricImage> {
  width: number;
  height: number;
  strips: { top: number; image: ImageBitmap }[];
  fabricImages: Map<string, I>;
  usedFabrics: Fabric[];
}

/** What every drawing of the picture starts from: the plan, the photos, the pixel layout. */
async function layout<I extends FabricImage>(wall: Wall, fabrics: Fabric[], blockPx: number, load: LoadImages<I>) {
  const plan = planQuilt(wall);
  const fabricImages = await load(fabrics);
  const used = usedFabricIds(wall);
  const usedFabrics = fabrics.filter((f) => used.has(f.id));
  const measure = newCanvas(1, 1).ctx;
  measure.font = LEGEND_FONT;
  const c = boundedCanvas(
    plan,
    blockPx,
    usedFabrics.map((f) => measure.measureText(f.name).width),
  );
  return { plan, fabricImages, usedFabrics, c };
}

/**
 * The quilt picture drawn strip by strip on one small canvas, a few milliseconds at a time,
 * telling `progress` how much is drawn as it goes.
 */
export async function renderQuiltStrips<I extends FabricImage>(
  wall: Wall,
  fabrics: Fabric[],
  blockPx: number,
  load: LoadImages<I>,
  progress: DrawProgress,
): Promise<QuiltStrips<I>> {
  const { plan, fabricImages, usedFabrics, c } = await layout(wall, fabrics, blockPx, load);
  const { height, tops } = stripBounds(c, wall.rows);
  const { canvas, ctx } = newOffscreen(c.width, height);
  const pacer = new Pacer(ctx);
  const blocks = blockDrawing(plan, fabrics);
  const strips: QuiltStrips<I>['strips'] = [];
  for (const [i, top] of tops.entries()) {
    const bottom = i + 1 < tops.length ? tops[i + 1] : c.height;
    ctx.setTransform(1, 0, 0, 1, 0, -top);
    await drawFrame(ctx, c, plan, fabricImages);
    await drawBlocks(ctx, c, plan, fabricImages, blocks, pacer, { top, bottom });
    if (bottom > c.captionY - 30) drawCaptionAndLegend(ctx, c, plan, usedFabrics, fabricImages);
    strips.push({ top, image: await createImageBitmap(canvas, 0, 0, c.width, bottom - top) });
    progress(bottom / c.height);
    await pacer.after();
  }
  return { width: c.width, height: c.height, strips, fabricImages, usedFabrics };
}

async function drawQuilt(
  wall: Wall,
  fabrics: Fabric[],
  blockPx: number,
  progress?: DrawProgress,
): Promise<RenderedQuilt> {
  const { plan, fabricImages, usedFabrics, c } = await layout(wall, fabrics, blockPx, loadFabricImages);
  const { canvas, ctx } = newCanvas(c.width, c.height);
  const pacer = new Pacer(ctx);
  await drawFrame(ctx, c, plan, fabricImages);
  const everything = { top: 0, bottom: c.height };
  await drawBlocks(ctx, c, plan, fabricImages, blockDrawing(plan, fabrics), pacer, everything, progress);
  drawCaptionAndLegend(ctx, c, plan, usedFabrics, fabricImages);
  return { canvas, fabricImages, usedFabrics };
}
