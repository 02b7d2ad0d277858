// Which region the pointer is on, from the template's geometry: through the block's turn and
// flips, and standing on its tip in the on-point wall's box.
import { describe, expect, it } from 'vitest';
import type { BlockTemplate, PlacedBlock } from '../model';
import { blockRegionAt } from './block-picture';

const template: BlockTemplate = {
  id: 'corner-mark',
  name: 'Corner Mark',
  category: 'foundation',
  gridSize: 2,
  defaultSizeInches: 8,
  viewBox: '0 0 200 100',
  regions: [
    { id: 'rest', name: 'Rest', path: 'M 0 0 H 200 V 100 H 0 Z' },
    { id: 'mark', name: 'Mark', path: 'M 0 0 H 60 V 30 H 0 Z' },
  ],
};
const block = (o: Partial<PlacedBlock> = {}): PlacedBlock => ({
  id: 'b',
  templateId: template.id,
  fabricAssignments: [],
  rotation: 0,
  row: 0,
  col: 0,
  ...o,
});

describe('blockRegionAt', () => {
  it.each([
    ['plain, stretched to the square', block(), [10, 10], 1],
    ['plain, outside the mark', block(), [50, 50], 0],
    ['turned 90 and flipped: the mark at the bottom right', block({ rotation: 90, flipH: true }), [90, 90], 1],
    ['turned 90: the mark at the top right', block({ rotation: 90 }), [90, 10], 1],
    ['flipped top to bottom: the mark at the bottom left', block({ flipV: true }), [10, 90], 1],
    ['outside the block', block(), [120, 10], -1],
  ] as const)('%s', (_, b, point, expected) => {
    expect(blockRegionAt({ block: b, template }, 100, false, point)).toBe(expected);
  });

  it('on its tip: the top corner of the diamond is the mark, the corners of its box are no block', () => {
    const d = 100 * Math.SQRT2;
    expect(blockRegionAt({ block: block(), template }, 100, true, [d / 2, 4])).toBe(1);
    expect(blockRegionAt({ block: block(), template }, 100, true, [d / 2, d / 2])).toBe(0);
    expect(blockRegionAt({ block: block(), template }, 100, true, [3, 3])).toBe(-1);
    expect(blockRegionAt({ block: block(), template }, 100, true, [d - 3, d - 3])).toBe(-1);
  });
});
