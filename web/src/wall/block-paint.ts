// How each region of a placed block is painted: with the photo of its fabric through an SVG
// pattern, or without one in its own colour or a grey. Pattern ids are built from the block's
// cell and the region's index under the view's own prefix: block and region ids come from stored
// designs and may hold quotes, spaces or parentheses, and two walls on one page (the snapshot
// comparison) hold the same block ids.
import { emptyGreyAt } from '../catalogue';
import { drawableImageAddress, regionColor, type BlockTemplate, type Fabric, type PlacedBlock } from '../model';
import { photoState, type PhotoState } from './fabric-photos';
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

/**
 * One pattern for every unturned region of a block that shows the same photo: its tile is the
 * bounding box of whichever region it fills, and its view box is the photo's own size, so the
 * photo covers each box centred and cropped exactly as a pattern of that region alone would.
 */
export interface SharedPattern {
  id: string;
  href: string;
  width: number;
  height: number;
}

/** A fabric as a block draws it: the address that may be drawn, and what is known of the photo. */
export interface FabricPaint {
  fabric: Fabric;
  href: string | null;
  photo: PhotoState;
}

/** Finds a fabric of the design by id. */
export type FabricSource = (fabricId: string) => FabricPaint | undefined;

export function fabricPaintOf(fabric: Fabric): FabricPaint {
  const href = drawableImageAddress(fabric.imageUrl);
  return { fabric, href, photo: href === null ? { kind: 'unknown' } : photoState(href) };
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
  shared: SharedPattern[];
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

// The browser fits an object-bounding-box tile to the region's geometric box, which is the box
// `pathBounds` gives only for regions of straight lines; curves and arcs keep their own pattern.
const STRAIGHT_PATH = /^[\sMmLlHhVvZz0-9.,+eE-]*$/;

export function sharedPatternId(prefix: string, block: Pick<PlacedBlock, 'row' | 'col'>, n: number): string {
  return `pat-${prefix}-r${block.row}c${block.col}-f${n}`;
}

function patternFor(
  template: BlockTemplate,
  block: PlacedBlock,
  regionIndex: number,
  href: string,
  rotation: number,
  prefix: string,
): FabricPattern {
  const box = pathBounds(template.regions[regionIndex].path);
  const p: FabricPattern = { id: regionPatternId(prefix, block, regionIndex), href, box };
  if (rotation) p.transform = `rotate(${rotation} ${box.x + box.width / 2} ${box.y + box.height / 2})`;
  return p;
}

function sourceOf(fabrics: readonly Fabric[] | FabricSource): FabricSource {
  if (typeof fabrics === 'function') return fabrics;
  return (id) => {
    const f = fabrics.find((x) => x.id === id);
    return f && fabricPaintOf(f);
  };
}

/** How each assigned region is filled: a pattern id, or null when no photo can be drawn. */
function regionFills(template: BlockTemplate, block: PlacedBlock, fabrics: FabricSource, prefix: string) {
  const fillByRegion = new Map<string, string | null>();
  const patterns: FabricPattern[] = [];
  const shared = new Map<string, SharedPattern>();
  for (const a of block.fabricAssignments) {
    const index = template.regions.findIndex((r) => r.id === a.regionId);
    if (index < 0 || fillByRegion.has(a.regionId)) continue;
    const paint = fabrics(a.fabricId);
    const rotation = a.rotation || 0;
    const shareable = !rotation && STRAIGHT_PATH.test(template.regions[index].path);
    // A photo that cannot be decoded would show the broken-image glyph: the region draws unfilled.
    // So does one still decoding that will be shared: drawing it once per region meanwhile would
    // decode and lay out a large wall twice.
    if (!paint?.href || paint.photo.kind === 'broken' || (shareable && paint.photo.kind === 'loading')) {
      fillByRegion.set(a.regionId, null);
    } else if (shareable && paint.photo.kind === 'ready') {
      let p = shared.get(paint.href);
      if (!p) {
        const { width, height, src } = paint.photo;
        p = { id: sharedPatternId(prefix, block, shared.size), href: src, width, height };
        shared.set(paint.href, p);
      }
      fillByRegion.set(a.regionId, p.id);
    } else {
      const p = patternFor(template, block, index, paint.href, rotation, prefix);
      patterns.push(p);
      fillByRegion.set(a.regionId, p.id);
    }
  }
  const sharedList = [...shared.values()].map(({ id, href, width, height }) => ({ id, href, width, height }));
  return { fillByRegion, patterns, shared: sharedList };
}

/**
 * The patterns and region paints of one placed block drawn from its template. `fabrics` is the
 * design's list or a lookup of the fabrics by id (the walls hand each block only those it uses).
 */
export function paintBlock(
  template: BlockTemplate,
  block: PlacedBlock,
  fabrics: readonly Fabric[] | FabricSource,
  o: PaintOptions,
): BlockPaint {
  const { fillByRegion, patterns, shared } = regionFills(template, block, sourceOf(fabrics), o.prefix);
  const regions = template.regions.map((r, i): RegionPaint => {
    const filled = fillByRegion.has(r.id);
    const patternId = fillByRegion.get(r.id);
    const selected = o.isSelected && o.selectedRegionId === r.id;
    return {
      id: r.id,
      path: r.path,
      // A fabric that is gone, or whose photo may not be drawn, leaves the region looking unfilled.
      fill: patternId ? `url(#${patternId})` : (regionColor(r.defaultColor) ?? emptyGreyAt(i)),
      stroke: selected ? SELECTED_STROKE : filled ? FILLED_STROKE : EMPTY_STROKE,
      strokeWidth: selected ? 3 : filled ? 1.5 : 1,
      className: `block-region${o.hasFabricSelected ? ' fabric-target' : ''}${filled ? ' region-filled' : ''}`,
      title: `${r.name}${REGION_TOOLTIP_SUFFIX}`,
      filled,
    };
  });
  return { patterns, shared, regions };
}
