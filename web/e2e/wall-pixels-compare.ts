// Compares a screenshot of the wall with the reference drawing, in a page (its canvas decodes
// both PNGs). What counts as a difference, and why these numbers:
// - a pixel differs when one of its channels is more than 40 levels apart: smoothing of edges and
//   photo resampling stay well below that inside flat colour, a wrong fabric, grey or photo is
//   far above it;
// - a differing pixel within one pixel of an edge (in either picture: a neighbour more than 24
//   levels apart) is anti-aliasing and is excused, so a seam drawn a fraction of a pixel
//   elsewhere never fails, while a region, a photo or a block in the wrong place leaves
//   unexcused pixels between the two edges;
// - the comparison fails when any 8 x 8 tile holds 10 or more unexcused pixels (a wrong fill of the
//   smallest region drawn is dozens) or when unexcused pixels exceed 0.05 % of those compared.
// Only the occupied cells (diamonds on point), sashing and border bands are compared, less what
// lies under other parts of the page (`hidden`).
import type { Page } from '@playwright/test';
import type { Shape } from './wall-pixels-reference';

export interface Square {
  x: number;
  y: number;
  size: number;
}

export interface Diff {
  compared: number;
  differing: number;
  unexcused: number;
  worstTile: number;
  /** A PNG data address: the reference, dimmed, with excused differences yellow and the rest red. */
  picture: string;
}

export const TILE_LIMIT = 10;
export const SHARE_LIMIT = 0.0005;

export const passes = (d: Diff) => d.worstTile < TILE_LIMIT && d.unexcused <= SHARE_LIMIT * d.compared;

interface Input {
  app: string;
  ref: string;
  shapes: Shape[];
  hidden: Square[];
}

async function inPage({ app, ref, shapes, hidden }: Input): Promise<Diff> {
  const read = async (b64: string) => {
    const bmp = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const c = new OffscreenCanvas(bmp.width, bmp.height);
    const g = c.getContext('2d') as OffscreenCanvasRenderingContext2D;
    g.drawImage(bmp, 0, 0);
    return g.getImageData(0, 0, bmp.width, bmp.height);
  };
  const [a, r] = [await read(app), await read(ref)];
  const { width: w, height: h } = r;
  const m = new OffscreenCanvas(w, h);
  const mg = m.getContext('2d') as OffscreenCanvasRenderingContext2D;
  mg.fillStyle = '#fff';
  for (const s of shapes) {
    if (s.kind === 'rect') mg.fillRect(s.x + 1, s.y + 1, s.width - 2, s.height - 2);
    else {
      const [cx, cy, k] = [s.x + s.width / 2, s.y + s.height / 2, s.width / 2 - 1.5];
      mg.beginPath();
      mg.moveTo(cx, cy - k);
      mg.lineTo(cx + k, cy);
      mg.lineTo(cx, cy + k);
      mg.lineTo(cx - k, cy);
      mg.fill();
    }
  }
  for (const q of hidden) mg.clearRect(q.x, q.y, q.size, q.size);
  const mask = mg.getImageData(0, 0, w, h).data;
  const apart = (d: Uint8ClampedArray, p: number, q: number, t: number) =>
    Math.abs(d[p] - d[q]) > t || Math.abs(d[p + 1] - d[q + 1]) > t || Math.abs(d[p + 2] - d[q + 2]) > t;
  const differs = (u: Uint8ClampedArray, v: Uint8ClampedArray, p: number) =>
    Math.abs(u[p] - v[p]) > 40 || Math.abs(u[p + 1] - v[p + 1]) > 40 || Math.abs(u[p + 2] - v[p + 2]) > 40;
  const edge = new Uint8Array(w * h);
  for (const img of [a.data, r.data])
    for (let y = 0; y < h; y++)
      for (let x = 0; x < w; x++) {
        const p = (y * w + x) * 4;
        if (x + 1 < w && apart(img, p, p + 4, 24)) edge[y * w + x] = edge[y * w + x + 1] = 1;
        if (y + 1 < h && apart(img, p, p + 4 * w, 24)) edge[y * w + x] = edge[(y + 1) * w + x] = 1;
      }
  const near = (x: number, y: number) => {
    for (let dy = -1; dy <= 1; dy++)
      for (let dx = -1; dx <= 1; dx++) {
        const [u, v] = [x + dx, y + dy];
        if (u >= 0 && v >= 0 && u < w && v < h && edge[v * w + u]) return true;
      }
    return false;
  };
  const out = new ImageData(w, h);
  const tiles = new Map<number, number>();
  let [compared, differing, unexcused] = [0, 0, 0];
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++) {
      const p = (y * w + x) * 4;
      for (let k = 0; k < 3; k++) out.data[p + k] = 128 + r.data[p + k] / 2;
      out.data[p + 3] = 255;
      if (!mask[p + 3]) continue;
      compared++;
      if (!differs(a.data, r.data, p)) continue;
      differing++;
      const excused = near(x, y);
      out.data.set(excused ? [255, 200, 0] : [230, 0, 0], p);
      if (excused) continue;
      unexcused++;
      const t = Math.floor(y / 8) * 10_000 + Math.floor(x / 8);
      tiles.set(t, (tiles.get(t) ?? 0) + 1);
    }
  const c = new OffscreenCanvas(w, h);
  (c.getContext('2d') as OffscreenCanvasRenderingContext2D).putImageData(out, 0, 0);
  const blob = await c.convertToBlob({ type: 'image/png' });
  const picture = await new Promise<string>((res) => {
    const fr = new FileReader();
    fr.onload = () => res(String(fr.result));
    fr.readAsDataURL(blob);
  });
  return { compared, differing, unexcused, worstTile: Math.max(0, ...tiles.values()), picture };
}

export function compareShots(page: Page, app: Buffer, ref: Buffer, shapes: Shape[], hidden: Square[]): Promise<Diff> {
  return page.evaluate(inPage, { app: app.toString('base64'), ref: ref.toString('base64'), shapes, hidden });
}
