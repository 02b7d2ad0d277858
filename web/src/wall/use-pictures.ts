// Each placed block's resting picture for the wall's rows, kept the same object while its own
// inputs (its record, its template, the fabrics it uses) do not change, so a row repaints only
// the blocks that changed.
import { useRef } from 'react';
import { findTemplate } from '../catalogue';
import type { BlockTemplate, PlacedBlock } from '../model';
import type { FabricPaint } from './block-fabrics';
import { wallFills, type WallPicture } from './block-picture';

interface Entry {
  block: PlacedBlock;
  template: BlockTemplate | undefined;
  paints: readonly FabricPaint[];
  picture: WallPicture | null;
}

export function usePictures(
  customTemplates: readonly BlockTemplate[] | undefined,
  fabricsOf: (block: PlacedBlock) => readonly FabricPaint[],
  blockCount: number,
): (block: PlacedBlock) => WallPicture | null {
  const cache = useRef(new Map<string, Entry>());
  const entries = cache.current;
  if (entries.size > 2 * blockCount + 64) entries.clear();
  return (block) => {
    const template = findTemplate(block.templateId, customTemplates);
    const paints = fabricsOf(block);
    const e = entries.get(block.id);
    if (e && e.block === block && e.template === template && e.paints === paints) return e.picture;
    const picture = template ? wallFills(template, block, paints) : null;
    entries.set(block.id, { block, template, paints, picture });
    return picture;
  };
}
