// What a change of the interactive picture paints: the regions whose look changed, or the whole
// block where the picture itself changed or the block's outline goes.
import { describe, expect, it } from 'vitest';
import { liveChange, NOTHING, type LiveLook } from './live-paint';

const picture = {};
const base: LiveLook = {
  picture,
  box: 60,
  size: 60,
  scale: 1,
  onPoint: false,
  ground: '#fff',
  opacity: 0.85,
  hover: 3,
  isSelected: false,
  selected: -1,
};

describe('liveChange', () => {
  it.each<[string, Partial<LiveLook>, Partial<LiveLook>, ReturnType<typeof liveChange>]>([
    [
      'the hovered region selected: it, and the new outline',
      {},
      { isSelected: true, selected: 3 },
      { regions: [3], outline: true },
    ],
    ['the pointer onto another region', {}, { hover: 5 }, { regions: [3, 5], outline: false }],
    [
      'another region of the selected block selected',
      { isSelected: true, selected: 3 },
      { isSelected: true, selected: 7, hover: 7 },
      { regions: [3, 7], outline: false },
    ],
    [
      'the pointer off the selected block',
      { isSelected: true, selected: 3 },
      { isSelected: true, selected: 3, hover: -1 },
      { regions: [3], outline: false },
    ],
    ['nothing of its look', {}, {}, NOTHING],
    ['the selection gone', { isSelected: true, selected: 3 }, {}, null],
    ['another picture of the block', {}, { picture: {} }, null],
    ['another scale', {}, { scale: 2 }, null],
    ['a fabric chosen', {}, { opacity: 0.7 }, null],
  ])('%s', (_, before, after, expected) => {
    expect(liveChange({ ...base, ...before }, { ...base, ...after })).toEqual(expected);
  });

  it('paints the whole block on a canvas that shows nothing yet', () => {
    expect(liveChange(undefined, base)).toBeNull();
  });
});
