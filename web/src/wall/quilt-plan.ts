// The quilt as the wall describes it, in inches and fills, before anything is drawn: which block
// stands where, how wide the sashing and borders are, and how each region of each block is
// painted. Every painter (the screen, the exported picture, the PDF and the printed sheet) draws
// from this, so a change of rule shows the same everywhere.
import { EMPTY_REGION_GREYS, findTemplate } from '../catalogue';
import {
  drawableImageAddress,
  regionColor,
  type BlockTemplate,
  type Cell,
  type Fabric,
  type PlacedBlock,
  type Wall,
} from '../model';
import type { BlockOrientation } from './block-transform';

export interface PlannedBlock {
  block: PlacedBlock;
  template: BlockTemplate;
}

export interface QuiltPlan {
  rows: number;
  cols: number;
  blockInches: number;
  /** Sashing width in inches; 0 when sashing is off. */
  sashingInches: number;
  /** Outer and inner border widths in inches; 0 when absent or off. */
  borderInches: number;
  innerBorderInches: number;
  /** Fabric ids of the frame, named only while their record is enabled. */
  sashingFabricId: string | null;
  borderFabricId: string | null;
  innerBorderFabricId: string | null;
  /** Placed blocks whose template is known, in the wall's order. */
  blocks: PlannedBlock[];
  /** Cells holding no placed block at all, row by row (a block without a template still occupies its cell). */
  emptyCells: Cell[];
  placedCount: number;
}

/** The wall's layout in inches: every layout is planned as a straight grid of its rows and columns. */
export function planQuilt(wall: Wall): QuiltPlan {
  const sashing = wall.sashing?.enabled ? wall.sashing : undefined;
  const border = wall.border?.enabled ? wall.border : undefined;
  const occupied = new Set(wall.blocks.map((b) => `${b.row}:${b.col}`));
  const emptyCells: Cell[] = [];
  for (let row = 0; row < wall.rows; row++)
    for (let col = 0; col < wall.cols; col++) if (!occupied.has(`${row}:${col}`)) emptyCells.push({ row, col });
  const blocks: PlannedBlock[] = [];
  for (const block of wall.blocks) {
    const template = findTemplate(block.templateId, wall.customTemplates);
    if (template) blocks.push({ block, template });
  }
  return {
    rows: wall.rows,
    cols: wall.cols,
    blockInches: wall.blockSizeInches,
    sashingInches: sashing ? sashing.widthInches : 0,
    borderInches: border ? border.widthInches : 0,
    innerBorderInches: border?.innerBorder ? border.innerBorder.widthInches : 0,
    sashingFabricId: sashing?.fabricId ?? null,
    borderFabricId: border?.fabricId ?? null,
    innerBorderFabricId: border?.innerBorder ? border.innerBorder.fabricId : null,
    blocks,
    emptyCells,
    placedCount: wall.blocks.length,
  };
}

/** The fabric ids the quilt shows: every assignment, the sashing and both borders (not the corner fabric). */
export function usedFabricIds(wall: Wall): Set<string> {
  const ids = new Set<string>();
  for (const b of wall.blocks) for (const a of b.fabricAssignments) ids.add(a.fabricId);
  if (wall.sashing?.enabled && wall.sashing.fabricId) ids.add(wall.sashing.fabricId);
  if (wall.border?.enabled) {
    if (wall.border.fabricId) ids.add(wall.border.fabricId);
    if (wall.border.innerBorder?.fabricId) ids.add(wall.border.innerBorder.fabricId);
  }
  return ids;
}

export interface RegionFill {
  regionId: string;
  path: string;
  /** The region's own colour or its grey: what shows when there is no photo to draw. */
  colour: string;
  /** The assigned fabric whose photo may be drawn, when there is one. */
  fabricId: string | null;
  imageUrl: string | null;
  /** Degrees the photo is turned inside the region. */
  rotation: number;
  /** The block has an assignment for the region, whether or not its photo can be drawn. */
  assigned: boolean;
}

/**
 * Each fabric's photo address when it may be drawn, else null, by fabric id (the first fabric of
 * an id wins). Worked out once per drawing: photo addresses are long data URLs, and checking
 * them again for every region of every block of a large wall took seconds.
 */
export function drawableFabricImages(fabrics: readonly Fabric[]): Map<string, string | null> {
  const out = new Map<string, string | null>();
  for (const f of fabrics) if (!out.has(f.id)) out.set(f.id, drawableImageAddress(f.imageUrl));
  return out;
}

/**
 * How each region of a block is painted, in template order, given the drawable photo of each
 * fabric (`drawableFabricImages`). `greys` is how many of the grey table's colours take turns
 * over unfilled regions (the screen uses all of them).
 */
export function regionFills(
  template: BlockTemplate,
  block: PlacedBlock,
  images: ReadonlyMap<string, string | null>,
  greys = EMPTY_REGION_GREYS.length,
): RegionFill[] {
  // The first assignment of each region, found once: a 49-region block has as many assignments.
  const byRegion = new Map<string, PlacedBlock['fabricAssignments'][number]>();
  for (const x of block.fabricAssignments) if (!byRegion.has(x.regionId)) byRegion.set(x.regionId, x);
  return template.regions.map((r, k) => {
    const a = byRegion.get(r.id);
    const imageUrl = (a && images.get(a.fabricId)) || null;
    return {
      regionId: r.id,
      path: r.path,
      colour: regionColor(r.defaultColor) ?? EMPTY_REGION_GREYS[k % greys],
      fabricId: imageUrl && a ? a.fabricId : null,
      imageUrl,
      rotation: (imageUrl && a?.rotation) || 0,
      assigned: !!a,
    };
  });
}

export interface ViewBoxSize {
  width: number;
  height: number;
}

/** The width and height of a template's view box ("x y w h"); 1 stands in for anything unreadable. */
export function viewBoxSize(viewBox: string): ViewBoxSize {
  const parts = viewBox
    .trim()
    .split(/[\s,]+/)
    .map(Number);
  const ok = (v: number | undefined) => (v !== undefined && Number.isFinite(v) && v > 0 ? v : 1);
  return { width: ok(parts[2]), height: ok(parts[3]) };
}

/** An affine matrix [a, b, c, d, e, f] as canvas and SVG take it. */
export type Matrix = readonly [number, number, number, number, number, number];

/**
 * The matrix that orients a square drawing of side `size` like a placed block on the wall: mirrored
 * in its own frame first, then turned about its centre (the same mapping as `orientPoint`).
 */
export function orientMatrix(o: BlockOrientation, size: number): Matrix {
  const a = ((o.rotation || 0) * Math.PI) / 180;
  const [cos, sin] = [Math.cos(a), Math.sin(a)];
  const fx = o.flipH ? -1 : 1;
  const fy = o.flipV ? -1 : 1;
  const c = size / 2;
  const m: Matrix = [cos * fx, sin * fx, -sin * fy, cos * fy, 0, 0];
  // The centre maps to itself.
  return [m[0], m[1], m[2], m[3], c - (m[0] * c + m[2] * c), c - (m[1] * c + m[3] * c)];
}
