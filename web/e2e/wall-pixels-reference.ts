// The picture the wall must show, drawn as plain SVG from the plan alone (`planQuilt`, each
// region's fill by `regionFills`, the catalogue's paths and `pathBounds`), never by the wall's
// own code: each block at the place of its cell box on the page under test, turned and mirrored
// as the block says, each photo fitted to its region's box (centred, cropped, turned about the
// box's centre), outlines, selection and hover as the placed block view draws them, and the
// sashing and borders around the cells.
import { pathBounds } from '../src/wall/path-bounds';
import { drawableFabricImages, planQuilt, regionFills } from '../src/wall/quilt-plan';
import type { Fabric, PlacedBlock, Wall } from '../src/model/types';

/** A cell box of the wall under test, in page pixels (for on-point: the diamond's bounding box). */
export interface CellRect {
  row: number;
  col: number;
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Look {
  zoom: number;
  /** Colour under the blocks where no region lies. */
  surface: string;
  selected?: { blockId: string; regionId: string | null };
  hover?: { blockId: string; regionId: string };
  fabricChosen?: boolean;
}

export interface Shape {
  kind: 'rect' | 'diamond';
  x: number;
  y: number;
  width: number;
  height: number;
}

const esc = (s: string) => s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

function orientation(b: PlacedBlock): string {
  const parts = [`rotate(${b.rotation || 0})`];
  if (b.flipH) parts.push('scale(-1 1)');
  if (b.flipV) parts.push('scale(1 -1)');
  return parts.join(' ');
}

function blockSvg(
  block: PlacedBlock,
  template: { viewBox: string; regions: { id: string; path: string }[] },
  images: Map<string, string | null>,
  side: number,
  look: Look,
  n: number,
) {
  const fills = regionFills(template as never, block, images);
  const defs: string[] = [];
  const paths: string[] = [];
  const isSelected = look.selected?.blockId === block.id;
  fills.forEach((f, i) => {
    const assigned = block.fabricAssignments.some((a) => a.regionId === f.regionId);
    let fill = f.colour;
    if (f.imageUrl) {
      const box = pathBounds(f.path);
      const id = `p${n}-${i}`;
      const turn = f.rotation
        ? ` patternTransform="rotate(${f.rotation} ${box.x + box.width / 2} ${box.y + box.height / 2})"`
        : '';
      defs.push(
        `<pattern id="${id}" patternUnits="userSpaceOnUse" x="${box.x}" y="${box.y}" width="${box.width}" height="${box.height}"${turn}><image href="${esc(f.imageUrl)}" x="0" y="0" width="${box.width}" height="${box.height}" preserveAspectRatio="xMidYMid slice"/></pattern>`,
      );
      fill = `url(#${id})`;
    }
    const chosen = isSelected && look.selected?.regionId === f.regionId;
    const [stroke, width] = chosen ? ['#2196F3', 3] : assigned ? ['#555', 1.5] : ['#999', 1];
    const hovered = look.hover?.blockId === block.id && look.hover.regionId === f.regionId;
    const dim = hovered ? ` opacity="${look.fabricChosen ? 0.7 : 0.85}"` : '';
    paths.push(`<path d="${f.path}" fill="${fill}" stroke="${stroke}" stroke-width="${width}"${dim}/>`);
  });
  if (isSelected)
    paths.push('<rect x="0" y="0" width="100%" height="100%" fill="none" stroke="#2196F3" stroke-width="4"/>');
  return `<svg x="${-side / 2}" y="${-side / 2}" width="${side}" height="${side}" viewBox="${template.viewBox}" preserveAspectRatio="none" overflow="hidden"><defs>${defs.join('')}</defs>${paths.join('')}</svg>`;
}

function imageBox(href: string | null | undefined, fallback: string, r: Shape, radius = 0): string {
  const clip = `<rect x="${r.x}" y="${r.y}" width="${r.width}" height="${r.height}" rx="${radius}"/>`;
  if (!href) return clip.replace('/>', ` fill="${fallback}"/>`);
  const id = `c${Math.round(r.x * 10)}-${Math.round(r.y * 10)}-${Math.round(r.width)}`;
  return `<clipPath id="${id}">${clip}</clipPath><image clip-path="url(#${id})" href="${esc(href)}" x="${r.x}" y="${r.y}" width="${r.width}" height="${r.height}" preserveAspectRatio="xMidYMid slice"/>`;
}

const union = (cells: CellRect[]): Shape => {
  const x = Math.min(...cells.map((c) => c.x));
  const y = Math.min(...cells.map((c) => c.y));
  const right = Math.max(...cells.map((c) => c.x + c.width));
  const bottom = Math.max(...cells.map((c) => c.y + c.height));
  return { kind: 'rect', x, y, width: right - x, height: bottom - y };
};
const grow = (r: Shape, d: number): Shape => ({
  ...r,
  x: r.x - d,
  y: r.y - d,
  width: r.width + 2 * d,
  height: r.height + 2 * d,
});

/** Sashing pieces between the cells of a straight wall: [piece, is a corner]. */
function sashingPieces(cells: CellRect[]): [Shape, boolean][] {
  const xs = [...new Set(cells.map((c) => c.col))].sort((a, b) => a - b);
  const ys = [...new Set(cells.map((c) => c.row))].sort((a, b) => a - b);
  const at = (r: number, c: number) => cells.find((k) => k.row === r && k.col === c);
  const cols = xs.map((c) => at(ys[0], c) as CellRect);
  const rows = ys.map((r) => at(r, xs[0]) as CellRect);
  const out: [Shape, boolean][] = [];
  for (let i = 0; i < rows.length; i++)
    for (let j = 0; j < cols.length; j++) {
      const right = j + 1 < cols.length ? cols[j + 1].x - (cols[j].x + cols[j].width) : 0;
      const below = i + 1 < rows.length ? rows[i + 1].y - (rows[i].y + rows[i].height) : 0;
      const x2 = cols[j].x + cols[j].width;
      const y2 = rows[i].y + rows[i].height;
      if (right > 0) out.push([{ kind: 'rect', x: x2, y: rows[i].y, width: right, height: rows[i].height }, false]);
      if (below > 0) out.push([{ kind: 'rect', x: cols[j].x, y: y2, width: cols[j].width, height: below }, false]);
      if (right > 0 && below > 0) out.push([{ kind: 'rect', x: x2, y: y2, width: right, height: below }, true]);
    }
  return out;
}

export interface Reference {
  html: string;
  /** What is compared: the occupied cells (diamonds on point), sashing pieces and border bands. */
  shapes: Shape[];
}

/** The reference page for `wall` as the cells on the page place it. */
export function referencePage(
  wall: Wall,
  fabrics: Fabric[],
  cells: CellRect[],
  look: Look,
  viewport: { width: number; height: number },
): Reference {
  const plan = planQuilt(wall);
  const images = drawableFabricImages(fabrics);
  const byCell = new Map(cells.map((c) => [`${c.row}:${c.col}`, c]));
  const body: string[] = [];
  const shapes: Shape[] = [];
  const onPoint = wall.layout === 'on-point';
  const grid = union(cells);
  if (onPoint) settingArea(wall, images, cells, grid, look, body);
  else frame(wall, plan, images, cells, grid, look, body, shapes);
  plan.blocks.forEach(({ block, template }, n) => {
    const c = byCell.get(`${block.row}:${block.col}`);
    if (!c) return;
    const cx = c.x + c.width / 2;
    const cy = c.y + c.height / 2;
    const side = onPoint ? c.width / Math.SQRT2 : c.width;
    const turn = onPoint ? 'rotate(45) ' : '';
    if (!onPoint)
      body.push(`<rect x="${c.x}" y="${c.y}" width="${c.width}" height="${c.height}" fill="${look.surface}"/>`);
    body.push(
      `<g transform="translate(${cx} ${cy}) ${turn}${orientation(block)}">${blockSvg(block, template, images, side, look, n)}</g>`,
    );
    shapes.push({ kind: onPoint ? 'diamond' : 'rect', x: c.x, y: c.y, width: c.width, height: c.height });
  });
  const html = `<!doctype html><html><body style="margin:0;background:#fff"><svg xmlns="http://www.w3.org/2000/svg" width="${viewport.width}" height="${viewport.height}" style="display:block">${body.join('')}</svg></body></html>`;
  return { html, shapes };
}

/**
 * Behind the diamonds, the setting area: its fabric's photo in 80-pixel tiles anchored at the
 * drawing's corner, 40 pixels and one diagonal above and left of the first cell's centre.
 */
function settingArea(
  wall: Wall,
  images: Map<string, string | null>,
  cells: CellRect[],
  grid: Shape,
  look: Look,
  body: string[],
) {
  const first = cells.find((c) => c.row === 0 && c.col === 0);
  const href = wall.settingFabricId ? images.get(wall.settingFabricId) : null;
  if (!first) return;
  if (!href) {
    body.push(`<rect x="${grid.x}" y="${grid.y}" width="${grid.width}" height="${grid.height}" fill="#f5f0eb"/>`);
    return;
  }
  const z = look.zoom;
  const x0 = first.x + first.width / 2 - (40 * z + first.width);
  const y0 = first.y + first.height / 2 - (40 * z + first.height);
  const t = 80 * z;
  body.push(
    `<pattern id="setting" patternUnits="userSpaceOnUse" x="${x0}" y="${y0}" width="${t}" height="${t}"><image href="${esc(href)}" width="${t}" height="${t}" preserveAspectRatio="xMidYMid slice"/></pattern>`,
    `<rect x="${grid.x}" y="${grid.y}" width="${grid.width}" height="${grid.height}" fill="url(#setting)"/>`,
  );
}

function frame(
  wall: Wall,
  plan: ReturnType<typeof planQuilt>,
  images: Map<string, string | null>,
  cells: CellRect[],
  grid: Shape,
  look: Look,
  body: string[],
  shapes: Shape[],
) {
  const image = (id: string | null | undefined) => (id ? images.get(id) : null);
  const c = cells[0].width / look.zoom;
  const b = plan.borderInches ? Math.max(8, Math.round((plan.borderInches / plan.blockInches) * c)) : 0;
  const inner =
    plan.borderInches && plan.innerBorderInches
      ? Math.max(4, Math.round((plan.innerBorderInches / plan.blockInches) * c))
      : 0;
  if (b) {
    const outer = grow(grid, (b + inner) * look.zoom);
    body.push(imageBox(image(plan.borderFabricId), '#8b7355', outer, 4 * look.zoom));
    // The band without its rounded corners, as four strips.
    const w = b * look.zoom;
    const k = 4 * look.zoom;
    shapes.push(
      { kind: 'rect', x: outer.x + k, y: outer.y, width: outer.width - 2 * k, height: w },
      { kind: 'rect', x: outer.x + k, y: outer.y + outer.height - w, width: outer.width - 2 * k, height: w },
      { kind: 'rect', x: outer.x, y: outer.y + k, width: w, height: outer.height - 2 * k },
      { kind: 'rect', x: outer.x + outer.width - w, y: outer.y + k, width: w, height: outer.height - 2 * k },
    );
  }
  if (inner) {
    const box = grow(grid, inner * look.zoom);
    body.push(imageBox(image(plan.innerBorderFabricId), '#a0936e', box));
    const w = inner * look.zoom;
    shapes.push(
      { kind: 'rect', x: box.x, y: box.y, width: box.width, height: w },
      { kind: 'rect', x: box.x, y: box.y + box.height - w, width: box.width, height: w },
      { kind: 'rect', x: box.x, y: box.y + w, width: w, height: box.height - 2 * w },
      { kind: 'rect', x: box.x + box.width - w, y: box.y + w, width: w, height: box.height - 2 * w },
    );
  }
  if (!plan.sashingInches || wall.layout !== 'straight') return;
  const corner = wall.sashing?.cornerFabricId;
  for (const [piece, isCorner] of sashingPieces(cells)) {
    const href = (isCorner && corner && image(corner)) || image(plan.sashingFabricId);
    body.push(imageBox(href, '#d4c8b8', piece));
    shapes.push(piece);
  }
}
