// The plain SVG reference: one SVG a cell, one pattern a region holding its photo (the floor.ts
// markup), written straight into the document; a change writes that one cell's markup again.
import { EMPTY_REGION_GREYS } from '../../src/catalogue';
import { cellOrigin, key, type RefBlock, type RefDesign, type RefPainter, regionBoxes } from './ref-shell';

const SELECTED = '#2196F3';

function blockMarkup(d: RefDesign, b: RefBlock): string {
  const boxes = regionBoxes(d.template);
  const defs: string[] = [];
  const paths: string[] = [];
  d.template.regions.forEach((reg, i) => {
    const p = b.photos[i];
    const box = boxes[i];
    let fill = EMPTY_REGION_GREYS[i % EMPTY_REGION_GREYS.length];
    if (p !== null) {
      const id = `f${b.row}-${b.col}-${i}`;
      defs.push(
        `<pattern id="${id}" patternUnits="userSpaceOnUse" x="${box.x}" y="${box.y}" width="${box.width}" height="${box.height}"><image data-p="${p}" width="${box.width}" height="${box.height}" preserveAspectRatio="xMidYMid slice"/></pattern>`,
      );
      fill = `url(#${id})`;
    }
    const [stroke, width] = i === b.selected ? [SELECTED, 3] : p !== null ? ['#555', 1.5] : ['#999', 1];
    paths.push(`<path data-i="${i}" d="${reg.path}" fill="${fill}" stroke="${stroke}" stroke-width="${width}"/>`);
  });
  const turn = b.rotation ? ` style="transform:rotate(${b.rotation}deg)"` : '';
  return `<svg width="${d.cell}" height="${d.cell}" viewBox="${d.template.viewBox}" preserveAspectRatio="none"${turn}><defs>${defs.join('')}</defs>${paths.join('')}</svg>`;
}

function cellBox(d: RefDesign, r: number, c: number): HTMLDivElement {
  const el = document.createElement('div');
  const { x, y } = cellOrigin(d, r, c);
  el.dataset.row = String(r);
  el.dataset.col = String(c);
  el.style.cssText = `position:absolute;left:${x}px;top:${y}px;width:${d.cell}px;height:${d.cell}px;background:#f5f0eb`;
  return el;
}

// Each photo address is one string set on every image that shows it, as a page's script would.
function setPhotos(d: RefDesign, el: Element) {
  for (const img of el.querySelectorAll('image'))
    img.setAttribute('href', d.photos[Number(img.getAttribute('data-p'))]);
}

export function svgPainter(): RefPainter {
  const cells = new Map<string, HTMLDivElement>();
  return {
    async drawAll(d, grid) {
      grid.style.position = 'relative';
      const frag = document.createDocumentFragment();
      for (let r = 0; r < d.side; r++)
        for (let c = 0; c < d.side; c++) {
          const el = cellBox(d, r, c);
          const b = d.blocks.get(key(r, c));
          if (b) el.innerHTML = blockMarkup(d, b);
          cells.set(key(r, c), el);
          frag.append(el);
        }
      grid.append(frag);
      setPhotos(d, grid);
    },
    drawCell(d, r, c, b) {
      const el = cells.get(key(r, c));
      if (!el) return;
      el.innerHTML = b ? blockMarkup(d, b) : '';
      setPhotos(d, el);
    },
  };
}
