import { describe, expect, it } from 'vitest';
import { STARTER_LAYOUTS, starterSizeLine, type StarterLayout } from './starter-layouts';

const layout = (id: string): StarterLayout => {
  const found = STARTER_LAYOUTS.find((l) => l.id === id);
  if (!found) throw new Error(id);
  return found;
};
const rotations = (id: string, row: number) => {
  const l = layout(id);
  return Array.from({ length: l.cols }, (_, c) => l.pattern(row, c).rotation);
};

describe('starter layouts', () => {
  it('keeps the fourteen layouts in their order', () => {
    expect(STARTER_LAYOUTS.map((l) => l.id)).toEqual([
      'checkerboard',
      'barn-raising',
      'pinwheel-party',
      'star-garden',
      'flying-geese-rows',
      'log-cabin-light-dark',
      'rail-fence-weave',
      'irish-chain',
      'disappearing-nine-patch',
      'strip-and-flip',
      'charm-pack-layout',
      'trip-around-the-world',
      'courthouse-steps',
      'zigzag',
    ]);
  });

  // Hand-worked rows: ring layouts by their centre, middle and outer rings, parities, halves going up.
  it.each([
    ['barn-raising', 0, [0, 0, 0, 0, 0, 0]],
    ['barn-raising', 1, [0, 180, 180, 180, 180, 0]],
    ['barn-raising', 2, [0, 180, 0, 0, 180, 0]],
    ['trip-around-the-world', 0, [270, 270, 270, 270, 270, 270]],
    ['trip-around-the-world', 1, [270, 180, 180, 180, 180, 270]],
    ['trip-around-the-world', 2, [270, 180, 90, 90, 180, 270]],
    ['zigzag', 0, [0, 0, 270, 270, 0, 0]],
    ['zigzag', 1, [90, 90, 180, 180, 90, 90]],
    ['pinwheel-party', 1, [90, 180, 270, 0, 90]],
    ['courthouse-steps', 3, [270, 0, 90, 180]],
    ['disappearing-nine-patch', 2, [0, 90, 180, 270]],
    ['flying-geese-rows', 1, [180, 180, 180, 180, 180, 180]],
    ['log-cabin-light-dark', 0, [0, 180, 0, 180]],
    ['rail-fence-weave', 1, [90, 0, 90, 0, 90]],
    ['strip-and-flip', 3, [90, 90, 90, 90, 90]],
  ] as const)('%s row %i turns %j', (id, row, expected) => {
    expect(rotations(id, row)).toEqual(expected);
  });

  it.each([
    ['star-garden', 0, 0, 'ohio-star'],
    ['star-garden', 0, 1, 'nine-patch'],
    ['irish-chain', 1, 1, 'nine-patch'],
    ['irish-chain', 2, 1, 'hst-block'],
    ['charm-pack-layout', 5, 5, 'mosaic-4patch'],
  ] as const)('%s (%i, %i) is %s', (id, r, c, template) => {
    expect(layout(id).pattern(r, c)).toEqual({ templateId: template, rotation: 0 });
  });

  it('writes the size line with an inch mark', () => {
    expect(starterSizeLine(layout('charm-pack-layout'))).toBe('6x6 — 5" blocks');
    expect(starterSizeLine(layout('pinwheel-party'))).toBe('4x5 — 10" blocks');
  });
});
