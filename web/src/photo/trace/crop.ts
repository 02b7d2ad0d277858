// The crop view's box gestures and the cut, in pixels of the crop area.
export interface CropBox {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface CropDrag {
  action: 'resize' | 'move';
  startX: number;
  startY: number;
  origBox: CropBox;
}

const HANDLE = 16;
const MIN_SIDE = 30;

/** What a press at (x, y) starts, and the box it leaves. */
export function startCropDrag(box: CropBox | null, x: number, y: number): { box: CropBox; drag: CropDrag } {
  if (box && Math.abs(x - (box.x + box.w)) < HANDLE && Math.abs(y - (box.y + box.h)) < HANDLE) {
    return { box, drag: { action: 'resize', startX: x, startY: y, origBox: box } };
  }
  if (box && x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h) {
    return { box, drag: { action: 'move', startX: x, startY: y, origBox: box } };
  }
  const fresh = { x, y, w: 0, h: 0 };
  return { box: fresh, drag: { action: 'resize', startX: x, startY: y, origBox: fresh } };
}

/**
 * The box during a gesture, never past the area's edges: a resize keeps at least 30 x 30 only
 * where the area leaves room for it, and a new box pressed near an edge is moved in to fit.
 */
export function dragCropBox(drag: CropDrag, x: number, y: number, areaW: number, areaH: number): CropBox {
  const o = drag.origBox;
  if (drag.action === 'move') {
    return {
      ...o,
      x: Math.min(Math.max(0, o.x + x - drag.startX), Math.max(0, areaW - o.w)),
      y: Math.min(Math.max(0, o.y + y - drag.startY), Math.max(0, areaH - o.h)),
    };
  }
  const bx = Math.min(Math.max(0, o.x), Math.max(0, areaW - MIN_SIDE));
  const by = Math.min(Math.max(0, o.y), Math.max(0, areaH - MIN_SIDE));
  const w = Math.min(areaW - bx, Math.max(MIN_SIDE, Math.min(areaW - bx, x - bx)));
  const h = Math.min(areaH - by, Math.max(MIN_SIDE, Math.min(areaH - by, y - by)));
  return { x: bx, y: by, w, h };
}

export const canCut = (box: CropBox | null) => box !== null && box.w >= MIN_SIDE && box.h >= MIN_SIDE;

/**
 * The part of the photo under the box, in the photo's own pixels: the box relative to the photo
 * as displayed (at `shown`), scaled to its natural size and cut to the photo, so a box reaching
 * past the displayed photo yields only photo. Null when the box misses the photo.
 */
export function cropSourceRect(
  box: CropBox,
  shown: { x: number; y: number; w: number; h: number },
  natural: { w: number; h: number },
): { sx: number; sy: number; sw: number; sh: number } | null {
  const left = Math.max(box.x, shown.x);
  const top = Math.max(box.y, shown.y);
  const right = Math.min(box.x + box.w, shown.x + shown.w);
  const bottom = Math.min(box.y + box.h, shown.y + shown.h);
  if (right <= left || bottom <= top) return null;
  const kx = natural.w / shown.w;
  const ky = natural.h / shown.h;
  const sx = Math.round((left - shown.x) * kx);
  const sy = Math.round((top - shown.y) * ky);
  return {
    sx,
    sy,
    sw: Math.max(1, Math.min(natural.w - sx, Math.round((right - left) * kx))),
    sh: Math.max(1, Math.min(natural.h - sy, Math.round((bottom - top) * ky))),
  };
}

/** Where a photo of natural size sits when shown whole, at most the area's size, centred. */
export function fitPhoto(natural: { w: number; h: number }, areaW: number, areaH: number) {
  const k = Math.min(1, areaW / natural.w, areaH / natural.h);
  const w = natural.w * k;
  const h = natural.h * k;
  return { x: (areaW - w) / 2, y: (areaH - h) / 2, w, h };
}
