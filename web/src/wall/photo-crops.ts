// Repeating crops of fabric photos: the part of a photo that one region's box shows, as a pattern
// the painter fills a region with where the photo repeats or is turned.
type Ctx = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

/** The repeating crop of a photo one region shows, kept per photo, crop and size in pixels. */
const crops = new WeakMap<object, Map<string, CanvasPattern | null>>();
/** Pixels held by the kept crops; past the budget they are let go and made again as needed. */
const CROP_BUDGET = 4_000_000;
let cropPixels = 0;
let cropOwners: object[] = [];

function newCanvas(w: number, h: number): { canvas: CanvasImageSource; ctx: Ctx | null } | null {
  if (typeof OffscreenCanvas === 'function') {
    const canvas = new OffscreenCanvas(w, h);
    return { canvas, ctx: canvas.getContext('2d') };
  }
  if (typeof document === 'undefined') return null;
  const canvas = document.createElement('canvas');
  [canvas.width, canvas.height] = [w, h];
  return { canvas, ctx: canvas.getContext('2d') };
}

/** The part (sx, sy, sw, sh) of `image` as a repeating pattern of w x h pixels, or null. */
export function cropPattern(ctx: Ctx, image: CanvasImageSource, crop: readonly number[], w: number, h: number) {
  const owner = image as object;
  let kept = crops.get(owner);
  const key = `${crop.map((v) => v.toFixed(2)).join(',')}:${w}x${h}`;
  if (kept?.has(key)) return kept.get(key) ?? null;
  if (cropPixels + w * h > CROP_BUDGET) {
    for (const o of cropOwners) crops.delete(o);
    [cropPixels, cropOwners, kept] = [0, [], undefined];
  }
  if (!kept) {
    kept = new Map();
    crops.set(owner, kept);
    cropOwners.push(owner);
  }
  const own = newCanvas(w, h);
  let pattern: CanvasPattern | null = null;
  if (own?.ctx) {
    own.ctx.drawImage(image, crop[0], crop[1], crop[2], crop[3], 0, 0, w, h);
    pattern = ctx.createPattern(own.canvas, 'repeat');
  }
  kept.set(key, pattern);
  cropPixels += w * h;
  return pattern;
}
