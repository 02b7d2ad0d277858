// A placed block as the wall paints it: its fills from the quilt's plan (the same rule as the
// exports), each region's decoded photo, and the region under a point of its picture.
import type { BlockTemplate, PlacedBlock } from '../model';
import type { FabricPaint } from './block-fabrics';
import { WALL_OUTLINE, type BlockToPaint, type PaintPhoto } from './block-painter';
import { unorientPoint, type Point } from './block-transform';
import { regionFills, viewBoxSize, type RegionFill } from './quilt-plan';
import { regionIndexAt } from './region-hit';

export interface WallPicture extends BlockToPaint {
  outline: (fill: RegionFill) => readonly [string, number];
}

/** The block's fills and photos from the fabrics it uses (only those are looked up). */
export function wallFills(template: BlockTemplate, block: PlacedBlock, paints: readonly FabricPaint[]): WallPicture {
  const byId = new Map<string, FabricPaint>();
  for (const p of paints) if (!byId.has(p.fabric.id)) byId.set(p.fabric.id, p);
  const images = new Map([...byId].map(([id, p]) => [id, p.href]));
  const fills = regionFills(template, block, images);
  const photo = (fill: RegionFill): PaintPhoto | null => {
    const state = fill.fabricId ? byId.get(fill.fabricId)?.photo : undefined;
    return state?.kind === 'ready' ? { image: state.image, width: state.width, height: state.height } : null;
  };
  return { block, template, fills, photo, outline: WALL_OUTLINE };
}

/**
 * The index of the region seen at a point of the block's picture (CSS pixels of its box), or -1
 * where no region lies or, standing on its tip, outside the block.
 */
export function blockRegionAt(
  p: Pick<BlockToPaint, 'block' | 'template'>,
  size: number,
  onPoint: boolean,
  [x, y]: Point,
): number {
  let [u, v] = [x, y];
  if (onPoint) {
    const c = (size * Math.SQRT2) / 2;
    const [dx, dy] = [x - c, y - c];
    // Turned back by 45 degrees into the block's own square.
    u = (dx + dy) * Math.SQRT1_2 + size / 2;
    v = (dy - dx) * Math.SQRT1_2 + size / 2;
  }
  if (u < 0 || v < 0 || u > size || v > size) return -1;
  const [bx, by] = unorientPoint(p.block, size, [u, v]);
  const vb = viewBoxSize(p.template.viewBox);
  return regionIndexAt(p.template, (bx * vb.width) / size, (by * vb.height) / size);
}
