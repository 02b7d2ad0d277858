// The canvas reference: each photo decoded once (an image bitmap at most 512 pixels on its longer
// side), every block painted on one canvas by clipping each region's path and drawing its photo
// fitted to the region's box, centred and cropped (as the SVG pattern does). Cells are empty
// boxes over the canvas; the region under the pointer is found from the paths.
import { EMPTY_REGION_GREYS } from '../../src/catalogue';
import { cellOrigin, key, type RefBlock, type RefDesign, type RefPainter, regionBoxes } from './ref-shell';

const SELECTED = '#2196F3';
const COPY = 512;

async function decode(url: string): Promise<ImageBitmap> {
  const blob = await (await fetch(url)).blob();
  const full = await createImageBitmap(blob);
  const k = Math.min(1, COPY / Math.max(full.width, full.height));
  if (k === 1) return full;
  const small = await createImageBitmap(full, {
    resizeWidth: Math.round(full.width * k),
    resizeHeight: Math.round(full.height * k),
    resizeQuality: 'medium',
  });
  full.close();
  return small;
}

export function canvasPainter(): RefPainter {
  let g: CanvasRenderingContext2D | null = null;
  let bitmaps: ImageBitmap[] = [];
  let paths: Path2D[] = [];
  let vb = { w: 1, h: 1 };
  const probe = document.createElement('canvas').getContext('2d');

  function paint(d: RefDesign, r: number, c: number, b: RefBlock | undefined) {
    if (!g) return;
    const { x, y } = cellOrigin(d, r, c);
    const dpr = devicePixelRatio;
    g.setTransform(dpr, 0, 0, dpr, 0, 0);
    g.fillStyle = '#f5f0eb';
    g.fillRect(x, y, d.cell, d.cell);
    if (!b) return;
    const boxes = regionBoxes(d.template);
    const half = d.cell / 2;
    const base = new DOMMatrix()
      .scale(dpr)
      .translate(x + half, y + half)
      .rotate(b.rotation)
      .translate(-half, -half)
      .scale(d.cell / vb.w, d.cell / vb.h);
    paths.forEach((p, i) => {
      if (!g) return;
      g.setTransform(base);
      const photo = b.photos[i];
      const bmp = photo === null ? undefined : bitmaps[photo];
      if (bmp) {
        g.save();
        g.clip(p);
        const box = boxes[i];
        const k = Math.max(box.width / bmp.width, box.height / bmp.height);
        const [w, h] = [bmp.width * k, bmp.height * k];
        g.drawImage(bmp, box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h);
        g.restore();
      } else {
        g.fillStyle = EMPTY_REGION_GREYS[i % EMPTY_REGION_GREYS.length];
        g.fill(p);
      }
      const [stroke, width] = i === b.selected ? [SELECTED, 3] : photo !== null ? ['#555', 1.5] : ['#999', 1];
      g.strokeStyle = stroke;
      g.lineWidth = width;
      g.stroke(p);
    });
  }

  return {
    async drawAll(d, grid) {
      const [, , w, h] = d.template.viewBox.split(/\s+/).map(Number);
      vb = { w, h };
      paths = d.template.regions.map((r) => new Path2D(r.path));
      bitmaps = await Promise.all(d.photos.map(decode));
      grid.style.position = 'relative';
      const canvas = document.createElement('canvas');
      canvas.width = grid.offsetWidth * devicePixelRatio;
      canvas.height = grid.offsetHeight * devicePixelRatio;
      canvas.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%';
      g = canvas.getContext('2d');
      const frag = document.createDocumentFragment();
      frag.append(canvas);
      for (let r = 0; r < d.side; r++)
        for (let c = 0; c < d.side; c++) {
          const el = document.createElement('div');
          const o = cellOrigin(d, r, c);
          el.dataset.row = String(r);
          el.dataset.col = String(c);
          el.style.cssText = `position:absolute;left:${o.x}px;top:${o.y}px;width:${d.cell}px;height:${d.cell}px`;
          frag.append(el);
          paint(d, r, c, d.blocks.get(key(r, c)));
        }
      grid.append(frag);
    },
    drawCell: paint,
    regionAt(d, b, px, py) {
      if (!probe) return -1;
      const half = d.cell / 2;
      const m = new DOMMatrix()
        .translate(half, half)
        .rotate(b.rotation)
        .translate(-half, -half)
        .scale(d.cell / vb.w, d.cell / vb.h)
        .inverse();
      const p = m.transformPoint(new DOMPoint(px, py));
      for (let i = paths.length - 1; i >= 0; i--) if (probe.isPointInPath(paths[i], p.x, p.y, 'nonzero')) return i;
      return -1;
    },
  };
}
