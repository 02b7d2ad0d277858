import { describe, expect, it } from 'vitest';
import { formatEighths } from '../yardage';
import { backingAndBinding } from './backing';

describe('backingAndBinding', () => {
  it.each([
    ['4 x 4 of 12-inch blocks', 48, 48, 56, 56, 2, '3 1/8', 5, '3/8'],
    ['5 columns, 6 rows of 10-inch blocks', 50, 60, 58, 68, 2, '3 7/8', 6, '4/8'],
    ['1 x 1 of 12-inch blocks', 12, 12, 20, 20, 1, '5/8', 2, '2/8'],
  ])('%s', (_, w, h, bw, bh, panels, backing, strips, binding) => {
    const r = backingAndBinding(w, h);
    expect([r.backingWidth, r.backingHeight, r.panels, formatEighths(r.backingYards)]).toEqual([
      bw,
      bh,
      panels,
      backing,
    ]);
    expect([r.strips, formatEighths(r.bindingYards)]).toEqual([strips, binding]);
  });
});
