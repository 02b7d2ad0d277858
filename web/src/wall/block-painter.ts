// The render core: one placed block painted onto a 2D canvas from the quilt's plan (its template,
// its orientation and `regionFills`). The wall's pictures, the exported PNG, the PDF and the
// printed sheet all paint blocks here; they differ only in the looks below, where the wall and the
// exports are meant to differ (how a photo is fitted into a region, the outlines, the ground).
import { parsePath } from '../catalogue';
import type { BlockTemplate, PlacedBlock } from '../model';
import { pathBounds, type Box } from './path-bounds';
import { cropPattern } from './photo-crops';
import { orientMatrix, viewBoxSize, type RegionFill } from './quilt-plan';

type Ctx = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

/** A decoded photo and the size it was taken at (a bitmap may be a smaller copy of it). */
export interface PaintPhoto {
  image: CanvasImageSource;
  width: number;
  height: number;
}

export const SELECTED_STROKE = '#2196F3';

export interface BlockLook {
  /**
   * How a photo fills its region: "cover" fits it over the region's bounding box, centred and
   * cropped (repeating past the box, as on the wall); "tile" lays 80-unit tiles over the view box
   * (the exports).
   */
  fit: 'cover' | 'tile';
  /** Outline of a region: the wall tells filled from unfilled regions, the exports do not. */
  outline: (fill: RegionFill) => readonly [string, number];
  /** Paints the block's square first (the exports' white), or leaves what lies under it. */
  ground?: string;
  /** Marks of the selection and the pointer (the wall's interactive layer only). */
  selectedRegionId?: string | null;
  isSelected?: boolean;
  /** Index of the region under the pointer and how opaque it is drawn then. */
  hover?: { index: number; opacity: number };
}

export const WALL_OUTLINE = (f: RegionFill) => (f.assigned ? (['#555', 1.5] as const) : (['#999', 1] as const));
export const EXPORT_OUTLINE = () => ['#999', 1] as const;

/** Side of one fabric tile of the exports, in view-box units. */
const TILE = 80;
const PATH_LIMIT = 4096;
const paths = new Map<string, Path2D>();
const boxes = new Map<string, { box: Box; reach: Box }>();

function cached<T>(map: Map<string, T>, key: string, make: () => T): T {
  let v = map.get(key);
  if (v === undefined) {
    if (map.size >= PATH_LIMIT) map.clear();
    v = make();
    map.set(key, v);
  }
  return v;
}

export function pathOf(d: string): Path2D {
  return cached(paths, d, () => new Path2D(d));
}

/** The region's box as its photo is fitted to it, and the box of what it really covers. */
function regionBoxes(d: string) {
  return cached(boxes, d, () => {
    const pts = parsePath(d).flat();
    const xs = pts.map((p) => p[0]);
    const ys = pts.map((p) => p[1]);
    const reach = pts.length
      ? {
          x: Math.min(...xs),
          y: Math.min(...ys),
          width: Math.max(...xs) - Math.min(...xs),
          height: Math.max(...ys) - Math.min(...ys),
        }
      : { x: 0, y: 0, width: 0, height: 0 };
    return { box: pathBounds(d), reach };
  });
}

/** How many canvas pixels one view-box unit spans at most, in the context's current transform. */
function unitPixels(ctx: Ctx): number {
  const m = ctx.getTransform();
  return Math.max(Math.hypot(m.a, m.b), Math.hypot(m.c, m.d)) || 1;
}

/**
 * The photo fitted over the region's box (centred, cropped), turned about the box's centre, and
 * repeated wherever the region reaches past its box, as an SVG pattern of that box would be.
 * One box's worth is one drawing of the photo; more (turned, or a region reaching past its box)
 * is one fill with a repeating crop: copies laid edge to edge each smooth their own edges, and
 * where two meet, turned or off the pixel grid, the region showed through as a light line.
 */
function coverRegion(ctx: Ctx, path: Path2D, d: string, photo: PaintPhoto, rotation: number) {
  const { box, reach } = regionBoxes(d);
  const k = Math.max(box.width / photo.width, box.height / photo.height);
  const [w, h] = [photo.width * k, photo.height * k];
  const [ox, oy] = [box.x + (box.width - w) / 2, box.y + (box.height - h) / 2];
  // The part of the photo one box shows, in the image's own pixels.
  const src = photo.image as { width: number; height: number };
  const [fx, fy] = [src.width / photo.width, src.height / photo.height];
  const crop = [((box.x - ox) / k) * fx, ((box.y - oy) / k) * fy, (box.width / k) * fx, (box.height / k) * fy];
  const inBox =
    !rotation &&
    reach.x >= box.x &&
    reach.y >= box.y &&
    reach.x + reach.width <= box.x + box.width &&
    reach.y + reach.height <= box.y + box.height;
  if (inBox) {
    ctx.save();
    ctx.clip(path);
    ctx.drawImage(photo.image, crop[0], crop[1], crop[2], crop[3], box.x, box.y, box.width, box.height);
    ctx.restore();
    return;
  }
  // The crop at the size it shows on the canvas, never larger than the photo's own pixels.
  const px = unitPixels(ctx);
  const tw = Math.max(1, Math.min(Math.ceil(crop[2]), Math.ceil(box.width * px)));
  const th = Math.max(1, Math.min(Math.ceil(crop[3]), Math.ceil(box.height * px)));
  const pattern = cropPattern(ctx, photo.image, crop, tw, th);
  if (!pattern) return;
  const [cx, cy] = [box.x + box.width / 2, box.y + box.height / 2];
  pattern.setTransform(
    new DOMMatrix()
      .translate(cx, cy)
      .rotate(rotation)
      .translate(box.x - cx, box.y - cy)
      .scale(box.width / tw, box.height / th),
  );
  ctx.fillStyle = pattern;
  ctx.fill(path);
}

/** Per-drawing caches of the exports' fabric tiles, shared by every block of one picture. */
export class TileCache {
  private tiles = new Map<string, CanvasPattern | null>();
  constructor(private make: (w: number, h: number) => { canvas: CanvasImageSource; ctx: Ctx }) {}

  /** A fabric's photo shrunk once to the tile's size in pixels, repeating. */
  tile(ctx: Ctx, key: string, photo: PaintPhoto, px: number, py: number): CanvasPattern | null {
    const k = `${key}\n${px}x${py}`;
    if (this.tiles.has(k)) return this.tiles.get(k) ?? null;
    const own = this.make(px, py);
    own.ctx.drawImage(photo.image, 0, 0, px, py);
    const pattern = ctx.createPattern(own.canvas, 'repeat');
    this.tiles.set(k, pattern);
    return pattern;
  }
}

export interface BlockToPaint {
  block: PlacedBlock;
  template: BlockTemplate;
  fills: readonly RegionFill[];
  /** The decoded photo of a region's fabric, or null while there is none to draw. */
  photo: (fill: RegionFill) => PaintPhoto | null;
}

function tileStyle(
  ctx: Ctx,
  fill: RegionFill,
  photo: PaintPhoto,
  vb: { width: number; height: number },
  tiles: TileCache,
  n: number,
) {
  const [px, py] = [Math.max(1, Math.round((TILE * n) / vb.width)), Math.max(1, Math.round((TILE * n) / vb.height))];
  const tile = tiles.tile(ctx, fill.fabricId ?? '', photo, px, py);
  if (!tile) return null;
  // One tile per 80 x 80 units from (-80, -80), turned about the view box's centre.
  const [cx, cy] = [vb.width / 2, vb.height / 2];
  tile.setTransform(
    new DOMMatrix()
      .translate(cx, cy)
      .rotate(fill.rotation)
      .translate(-cx - TILE, -cy - TILE)
      .scale(TILE / px, TILE / py),
  );
  return tile;
}

/** One region: its fill (photo or colour) clipped to its path, then its outline. */
function paintRegion(ctx: Ctx, p: BlockToPaint, fill: RegionFill, look: BlockLook, tiles: TileCache | null, n: number) {
  const vb = viewBoxSize(p.template.viewBox);
  const path = pathOf(fill.path);
  const photo = fill.fabricId ? p.photo(fill) : null;
  // A saved canvas state is an object the page frees only at its next collection: a state per
  // region of a 40 x 40 wall of forty-nine-region blocks left 100 MB behind its first render. So
  // only a clip saves one; the styles set here are set again by every region and restored with
  // the block.
  // The exports keep each outline inside its region.
  const outlineClipped = look.fit === 'tile';
  if (outlineClipped) {
    ctx.save();
    ctx.clip(path);
  }
  if (photo && look.fit === 'cover') coverRegion(ctx, path, fill.path, photo, fill.rotation);
  else {
    const tile = photo && tiles ? tileStyle(ctx, fill, photo, vb, tiles, n) : null;
    ctx.fillStyle = tile ?? fill.colour;
    ctx.fill(path);
  }
  const selected = !!look.isSelected && look.selectedRegionId === fill.regionId;
  const [colour, width] = selected ? [SELECTED_STROKE, 3] : look.outline(fill);
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.stroke(path);
  if (outlineClipped) ctx.restore();
}

/** Draws `draw` at the given opacity as one picture, as an element's opacity does. */
function asGroup(ctx: Ctx, opacity: number, scratch: Scratch | null, draw: (c: Ctx) => void) {
  const layer = scratch?.(ctx.canvas.width, ctx.canvas.height);
  if (!layer) {
    ctx.save();
    ctx.globalAlpha = opacity;
    draw(ctx);
    ctx.restore();
    return;
  }
  layer.ctx.setTransform(ctx.getTransform());
  draw(layer.ctx);
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = opacity;
  ctx.drawImage(layer.canvas, 0, 0);
  ctx.restore();
}

/** A cleared canvas of the size asked for, to draw a group into. */
export type Scratch = (w: number, h: number) => { canvas: CanvasImageSource; ctx: Ctx } | null;

export interface PaintTarget {
  ctx: Ctx;
  /** Where the block's square lies and its side, in the context's current units. */
  x: number;
  y: number;
  n: number;
  /** The exports' fabric tiles. */
  tiles?: TileCache | null;
  /** For the pointer's dimming. */
  scratch?: Scratch | null;
  /**
   * Paints again only where these regions lie (their outlines included) over the picture of this
   * block the canvas already holds, and adds the block's outline when `outline` says it is new:
   * a change of the pointer or the selection within one block.
   */
  only?: PartialPaint | null;
}

export interface PartialPaint {
  regions: readonly number[];
  outline: boolean;
}

/** How far past a region's points its outline and their smoothing reach, in view-box units. */
const OUTLINE_REACH = 3;

/**
 * The canvas pixels (whole ones) holding what the given regions draw under the transform `m`
 * from view-box units, or null for none.
 */
function regionsPixels(m: DOMMatrix, fills: readonly RegionFill[], regions: readonly number[]) {
  let [x0, y0, x1, y1] = [Number.POSITIVE_INFINITY, Number.POSITIVE_INFINITY, -Infinity, -Infinity];
  for (const i of regions) {
    const f = fills[i];
    if (!f) continue;
    const { reach: r } = regionBoxes(f.path);
    const [l, t] = [r.x - OUTLINE_REACH, r.y - OUTLINE_REACH];
    const [w, h] = [r.width + 2 * OUTLINE_REACH, r.height + 2 * OUTLINE_REACH];
    for (let k = 0; k < 4; k++) {
      const [u, v] = [l + (k & 1) * w, t + (k >> 1) * h];
      const [px, py] = [m.a * u + m.c * v + m.e, m.b * u + m.d * v + m.f];
      if (px < x0) x0 = px;
      if (px > x1) x1 = px;
      if (py < y0) y0 = py;
      if (py > y1) y1 = py;
    }
  }
  if (!(x1 > x0 && y1 > y0)) return null;
  [x0, y0] = [Math.floor(x0) - 1, Math.floor(y0) - 1];
  return { x: x0, y: y0, w: Math.ceil(x1) + 1 - x0, h: Math.ceil(y1) + 1 - y0 };
}

type Pixels = NonNullable<ReturnType<typeof regionsPixels>>;

const ONE = [0];

/** Whether what a region draws under `m` may reach into `part`. */
function touches(m: DOMMatrix, fill: RegionFill, part: Pixels): boolean {
  const r = regionsPixels(m, [fill], ONE);
  return !!r && r.x < part.x + part.w && part.x < r.x + r.w && r.y < part.y + part.h && part.y < r.y + r.h;
}

function strokeBlockOutline(ctx: Ctx, vb: { width: number; height: number }) {
  // The block's outline, half of it inside the square.
  ctx.strokeStyle = SELECTED_STROKE;
  ctx.lineWidth = 4;
  ctx.strokeRect(0, 0, vb.width, vb.height);
}

/**
 * Limits what follows to the canvas pixels of `only`'s regions and clears them there, adding the
 * block's outline first where it is new; the pixels, or null where nothing is to be painted.
 */
function beginPart(ctx: Ctx, p: BlockToPaint, look: BlockLook, only: PartialPaint, orient: () => void) {
  const vb = viewBoxSize(p.template.viewBox);
  ctx.save();
  orient();
  if (only.outline && look.isSelected) strokeBlockOutline(ctx, vb);
  const part = regionsPixels(ctx.getTransform(), p.fills, only.regions);
  ctx.restore();
  if (!part) return null;
  // Everything within the part is painted again from nothing, in the order of a whole picture.
  const square = ctx.getTransform();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.beginPath();
  ctx.rect(part.x, part.y, part.w, part.h);
  ctx.clip();
  ctx.clearRect(part.x, part.y, part.w, part.h);
  ctx.setTransform(square);
  return part;
}

/** Paints one block into the n-unit square at (x, y), oriented as the wall shows it. */
export function paintBlock(t: PaintTarget, p: BlockToPaint, look: BlockLook): void {
  const { ctx, x, y, n, only } = t;
  const vb = viewBoxSize(p.template.viewBox);
  const { block } = p;
  const orient = () => {
    if (block.rotation || block.flipH || block.flipV) ctx.transform(...orientMatrix(block, n));
    ctx.scale(n / vb.width, n / vb.height);
  };
  ctx.save();
  ctx.translate(x, y);
  ctx.beginPath();
  ctx.rect(0, 0, n, n);
  ctx.clip();
  const part = only ? beginPart(ctx, p, look, only, orient) : null;
  if (only && !part) {
    ctx.restore();
    return;
  }
  if (look.ground) {
    ctx.fillStyle = look.ground;
    ctx.fillRect(0, 0, n, n);
  }
  orient();
  const units = part ? ctx.getTransform() : null;
  p.fills.forEach((fill, i) => {
    if (part && units && !touches(units, fill, part)) return;
    if (look.hover?.index === i && look.hover.opacity < 1) {
      asGroup(ctx, look.hover.opacity, t.scratch ?? null, (c) => paintRegion(c, p, fill, look, t.tiles ?? null, n));
    } else paintRegion(ctx, p, fill, look, t.tiles ?? null, n);
  });
  if (look.isSelected) strokeBlockOutline(ctx, vb);
  ctx.restore();
}
