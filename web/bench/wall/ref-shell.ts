// The two reference pages the application's wall is measured against (`?ref=svg`, `?ref=canvas`):
// the same photo wall as the application benchmark opens, drawn without a framework by a plain
// SVG painter (the floor) or a canvas painter (what pictures of blocks can reach). Both keep the
// application's page contract so that one driver times all three: a scroller
// `.design-wall-canvas`, one box per cell with `data-row`/`data-col`, two `.mode-tab` buttons, a
// "Rotate" button for the selected block, right-click clearing a region, Ctrl+Z undoing the last
// batch. Each answer to an input is painted before the next frame, as the application must.
import { findTemplate } from '../../src/catalogue';
import type { BlockTemplate } from '../../src/model';
import { pathBounds } from '../../src/wall';

export interface RefBlock {
  row: number;
  col: number;
  /** The photo shown by each region (index into the photos), or null for its grey. */
  photos: (number | null)[];
  rotation: number;
  /** The selected region, -1 for none. */
  selected: number;
}

export interface RefDesign {
  side: number;
  cell: number;
  template: BlockTemplate;
  /** The photos' data addresses, in fabric order. */
  photos: string[];
  blocks: Map<string, RefBlock>;
}

/** What a painter does; the shell owns the model, the page and the inputs. */
export interface RefPainter {
  /** Draws the whole wall into `scroller` (inside `grid`, already sized); resolves when drawn. */
  drawAll(design: RefDesign, grid: HTMLElement): Promise<void>;
  /** Draws one cell again (a block, or an empty cell when `block` is undefined). */
  drawCell(design: RefDesign, row: number, col: number, block: RefBlock | undefined): void;
  /** The region under a point given in the cell's pixels, or -1. */
  regionAt?(design: RefDesign, block: RefBlock, x: number, y: number): number;
}

export const key = (r: number, c: number) => `${r}:${c}`;
const GAP = 2;

/** Which photo each region shows: the application benchmark's `photoWall` rule. */
export function photoOf(r: number, c: number, i: number, count: number): number {
  const three = [0, 1, 2].map((k) => (r * 7 + c * 3 + k * 13) % count);
  return three[i < 4 ? 0 : i % 2 ? 1 : 2];
}

export function regionBoxes(template: BlockTemplate) {
  return template.regions.map((r) => pathBounds(r.path));
}

interface Start {
  side: number;
  photos: string[];
  templateId: string;
  cell: number;
  width: number;
  height: number;
  empty: [number, number][];
}

function page(): { tabs: HTMLElement; scroller: HTMLElement; grid: HTMLElement } {
  const root = document.getElementById('root');
  if (!root) throw new Error('no #root');
  root.innerHTML =
    '<div class="ref-bar"><button class="mode-tab">Design</button><button class="mode-tab">Other</button>' +
    '<button class="ref-rotate" title="Rotate 90 degrees">Rotate</button></div>' +
    '<div class="design-wall-canvas"><div class="ref-grid"></div></div>';
  const get = (s: string) => root.querySelector(s) as HTMLElement;
  return { tabs: get('.ref-bar'), scroller: get('.design-wall-canvas'), grid: get('.ref-grid') };
}

/** Starts a reference page with `painter`; the driver calls `window.__ref.draw(start)`. */
export function startReference(painter: RefPainter): void {
  let design: RefDesign | null = null;
  let selected: RefBlock | null = null;
  let undo: RefBlock[] = [];
  const els = page();
  const redraw = (b: RefBlock) => design && painter.drawCell(design, b.row, b.col, b);

  const hit = (e: MouseEvent) => {
    const cellEl = (e.target as HTMLElement).closest('[data-row]') as HTMLElement | null;
    if (!design || !cellEl) return null;
    const row = Number(cellEl.dataset.row);
    const col = Number(cellEl.dataset.col);
    const block = design.blocks.get(key(row, col));
    const box = cellEl.getBoundingClientRect();
    const region =
      block && painter.regionAt ? painter.regionAt(design, block, e.clientX - box.left, e.clientY - box.top) : -1;
    const fromTarget = Number((e.target as Element).getAttribute?.('data-i') ?? Number.NaN);
    return { row, col, block, region: Number.isNaN(fromTarget) ? region : fromTarget };
  };
  const select = (b: RefBlock | null, region: number) => {
    const before = selected;
    if (before && before !== b) {
      before.selected = -1;
      redraw(before);
    }
    selected = b;
    if (b) {
      b.selected = region;
      redraw(b);
    }
  };
  els.grid.addEventListener('click', (e) => {
    const h = hit(e);
    if (!h || !design) return;
    if (h.block) select(h.block, h.region);
    else {
      const b: RefBlock = {
        row: h.row,
        col: h.col,
        photos: design.template.regions.map(() => null),
        rotation: 0,
        selected: -1,
      };
      design.blocks.set(key(h.row, h.col), b);
      redraw(b);
    }
  });
  els.grid.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    const h = hit(e);
    if (!h?.block || h.region < 0) return;
    h.block.photos[h.region] = null;
    redraw(h.block);
  });
  els.tabs.addEventListener('click', (e) => {
    const t = e.target as HTMLElement;
    if (t.classList.contains('mode-tab')) els.scroller.style.display = t.textContent === 'Design' ? '' : 'none';
    if (t.classList.contains('ref-rotate') && selected) {
      selected.rotation = (selected.rotation + 90) % 360;
      redraw(selected);
    }
  });
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey && e.key === 'z') || !design) return;
    for (const b of undo) {
      design.blocks.set(key(b.row, b.col), b);
      redraw(b);
    }
    undo = [];
  });

  const api = {
    async draw(s: Start): Promise<number> {
      const template = findTemplate(s.templateId);
      if (!template) throw new Error(`no template ${s.templateId}`);
      const blocks = new Map<string, RefBlock>();
      const empty = new Set(s.empty.map(([r, c]) => key(r, c)));
      for (let row = 0; row < s.side; row++)
        for (let col = 0; col < s.side; col++)
          if (!empty.has(key(row, col)))
            blocks.set(key(row, col), {
              row,
              col,
              photos: template.regions.map((_, i) => photoOf(row, col, i, s.photos.length)),
              rotation: 0,
              selected: -1,
            });
      design = { side: s.side, cell: s.cell, template, photos: s.photos, blocks };
      Object.assign(els.scroller.style, { width: `${s.width}px`, height: `${s.height}px` });
      const span = s.side * s.cell + (s.side - 1) * GAP;
      Object.assign(els.grid.style, { width: `${span}px`, height: `${span}px` });
      const t0 = performance.now();
      await painter.drawAll(design, els.grid);
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      return performance.now() - t0;
    },
    /** One batch: the fabrics of the n x n blocks at the top left are cleared; Ctrl+Z brings them back. */
    batch(n: number) {
      if (!design) return;
      undo = [];
      for (let r = 0; r < n; r++)
        for (let c = 0; c < n; c++) {
          const b = design.blocks.get(key(r, c));
          if (!b) continue;
          undo.push(b);
          const cleared = { ...b, photos: b.photos.map(() => null) };
          design.blocks.set(key(r, c), cleared);
          redraw(cleared);
        }
    },
    regionBoxes(templateId: string) {
      const t = findTemplate(templateId);
      return t ? { viewBox: t.viewBox, boxes: regionBoxes(t) } : null;
    },
  };
  (window as unknown as { __ref: typeof api }).__ref = api;
}

/** Where cell (r, c) stands in the grid, in pixels. */
export function cellOrigin(design: Pick<RefDesign, 'cell'>, r: number, c: number) {
  return { x: c * (design.cell + GAP), y: r * (design.cell + GAP) };
}
