// What each lent interactive canvas shows, so that a change of the pointer or the selection within
// one block paints again only the regions it touches: a click that selects the region under the
// pointer adds the selection to the picture the hover already painted, rather than painting the
// block's regions (49 photo regions on the bench's blocks) a second time.
import type { PartialPaint } from './block-painter';

export interface LiveLook {
  /** The block's picture (its identity stands for its fills and photos). */
  picture: object;
  box: number;
  size: number;
  scale: number;
  onPoint: boolean;
  ground: string | undefined;
  /** How opaque the region under the pointer is drawn. */
  opacity: number;
  /** Index of the region under the pointer, or -1. */
  hover: number;
  isSelected: boolean;
  /** Index of the selected region while the block is selected, or -1. */
  selected: number;
}

const shown = new WeakMap<HTMLCanvasElement, LiveLook>();

const SAME_PICTURE: (keyof LiveLook)[] = ['picture', 'box', 'size', 'scale', 'onPoint', 'ground', 'opacity'];

/** Nothing to paint. */
export const NOTHING: PartialPaint = { regions: [], outline: false };

/**
 * How to bring a canvas showing `before` to `after`: the regions to paint again and whether the
 * block's outline is new, or null where the whole picture must be painted.
 */
export function liveChange(before: LiveLook | undefined, after: LiveLook): PartialPaint | null {
  if (!before || SAME_PICTURE.some((k) => before[k] !== after[k])) return null;
  // The block's outline lies over every region: taking it away means painting the block again.
  if (before.isSelected && !after.isSelected) return null;
  const regions = new Set<number>();
  for (const k of ['hover', 'selected'] as const) {
    if (before[k] === after[k]) continue;
    regions.add(before[k]);
    regions.add(after[k]);
  }
  regions.delete(-1);
  const outline = after.isSelected && !before.isSelected;
  return regions.size || outline ? { regions: [...regions], outline } : NOTHING;
}

export const shownOn = (canvas: HTMLCanvasElement): LiveLook | undefined => shown.get(canvas);

export function noteShown(canvas: HTMLCanvasElement, look: LiveLook): void {
  shown.set(canvas, look);
}
