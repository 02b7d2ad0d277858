// How each region of a placed block is painted: with the photo of its fabric through an SVG
// pattern, or without one in its own colour or a grey. Pattern ids are built from the block's
// cell and the region's index under the view's own prefix: block and region ids come from stored
// designs and may hold quotes, spaces or parentheses, and two walls on one page (the snapshot
// comparison) hold the same block ids.
import { emptyGreyAt } from '../catalogue';
import { drawableImageAddress, type BlockTemplate, type Fabric, type PlacedBlock } from '../model';
import { pathBounds, type Box } from './path-bounds';

export const SELECTED_STROKE = '#2196F3';
const FILLED_STROKE = '#555';
const EMPTY_STROKE = '#999';
export const REGION_TOOLTIP_SUFFIX = ' — right-click to clear fabric';

export interface FabricPattern {
  id: string;
  href: string;
  box: Box;
  /** SVG transform turning the photo about the centre of its box, when the assignment turns it. */
  transform?: string;
}

export interface RegionPaint {
  id: string;
  path: string;
  fill: string;
  stroke: string;
  strokeWidth: number;
  className: string;
  title: string;
  /** The region has a fabric assignment (whether or not its photo can be drawn). */
  filled: boolean;
}

export interface BlockPaint {
  patterns: FabricPattern[];
  regions: RegionPaint[];
}

export interface PaintOptions {
  /** The view's own id prefix; only letters, digits, "_" and "-". */
  prefix: string;
  isSelected: boolean;
  selectedRegionId: string | null;
  hasFabricSelected: boolean;
}

/** An id prefix usable inside url(#...) made from any text (such as a React id). */
export function idPrefix(text: string): string {
  return text.replace(/[^A-Za-z0-9_-]/g, (c) => `_${c.charCodeAt(0).toString(16)}`);
}

export function regionPatternId(prefix: string, block: Pick<PlacedBlock, 'row' | 'col'>, regionIndex: number): string {
  return `pat-${prefix}-r${block.row}c${block.col}-${regionIndex}`;
}

function patternFor(
  template: BlockTemplate,
  block: PlacedBlock,
  regionIndex: number,
  fabric: Fabric | undefined,
  rotation: number,
  prefix: string,
): FabricPattern | null {
  const href = drawableImageAddress(fabric?.imageUrl);
  if (href === null) return null;
  const box = pathBounds(template.regions[regionIndex].path);
  const p: FabricPattern = { id: regionPatternId(prefix, block, regionIndex), href, box };
  if (rotation) p.transform = `rotate(${rotation} ${box.x + box.width / 2} ${box.y + box.height / 2})`;
  return p;
}

/** The patterns and region paints of one placed block drawn from its template. */
export function paintBlock(
  template: BlockTemplate,
  block: PlacedBlock,
  fabrics: readonly Fabric[],
  o: PaintOptions,
): BlockPaint {
  const patternByRegion = new Map<string, FabricPattern | null>();
  for (const a of block.fabricAssignments) {
    const index = template.regions.findIndex((r) => r.id === a.regionId);
    if (index < 0 || patternByRegion.has(a.regionId)) continue;
    const fabric = fabrics.find((f) => f.id === a.fabricId);
    patternByRegion.set(a.regionId, patternFor(template, block, index, fabric, a.rotation || 0, o.prefix));
  }
  const regions = template.regions.map((r, i): RegionPaint => {
    const filled = patternByRegion.has(r.id);
    const pattern = patternByRegion.get(r.id);
    const selected = o.isSelected && o.selectedRegionId === r.id;
    return {
      id: r.id,
      path: r.path,
      // A fabric that is gone, or whose photo may not be drawn, leaves the region looking unfilled.
      fill: pattern ? `url(#${pattern.id})` : (r.defaultColor ?? emptyGreyAt(i)),
      stroke: selected ? SELECTED_STROKE : filled ? FILLED_STROKE : EMPTY_STROKE,
      strokeWidth: selected ? 3 : filled ? 1.5 : 1,
      className: `block-region${o.hasFabricSelected ? ' fabric-target' : ''}${filled ? ' region-filled' : ''}`,
      title: `${r.name}${REGION_TOOLTIP_SUFFIX}`,
      filled,
    };
  });
  const patterns = [...patternByRegion.values()].filter((p): p is FabricPattern => p !== null);
  return { patterns, regions };
}
