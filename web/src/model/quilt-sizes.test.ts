import { describe, expect, it } from 'vitest';
import { QUILT_SIZE_PRESETS, gridForQuiltSize, presetLabel } from './quilt-sizes';

const preset = (name: string) => {
  const p = QUILT_SIZE_PRESETS.find((x) => x.name === name);
  if (!p) throw new Error(name);
  return p;
};

describe('gridForQuiltSize', () => {
  it.each([
    ['Full', 12, 7, 7],
    ['Lap', 12, 4, 6],
    ['Crib', 8, 5, 5],
    ['Crib', 12, 3, 3],
    ['Twin', 10, 6, 9],
    ['Queen', 6, 14, 15],
    ['King', 4, 25, 27],
    ['King', 16, 6, 7],
    ['Crib', 100, 1, 1],
  ] as const)('%s at %i" gives %i cols by %i rows', (name, size, cols, rows) => {
    const p = preset(name);
    expect(gridForQuiltSize(p.widthInches, p.heightInches, size)).toEqual({ cols, rows });
  });

  it('takes halves upwards', () => {
    expect(gridForQuiltSize(9, 27, 2)).toEqual({ cols: 5, rows: 14 });
  });

  it.each([0.001, 1e-300, Number.MIN_VALUE])('never passes the largest side for a block of %d"', (size) => {
    expect(gridForQuiltSize(98, 106, size)).toEqual({ cols: 200, rows: 200 });
  });

  it.each([0, -4, Number.NaN, Number.POSITIVE_INFINITY])('gives one block for a block size of %d', (size) => {
    expect(gridForQuiltSize(36, 36, size)).toEqual({ cols: 1, rows: 1 });
  });
});

describe('presetLabel', () => {
  it('names each preset with inch marks joined by a times sign', () => {
    expect(QUILT_SIZE_PRESETS.map(presetLabel)).toEqual([
      'Crib (36" × 36")',
      'Lap (48" × 66")',
      'Twin (63" × 87")',
      'Full (78" × 87")',
      'Queen (84" × 92")',
      'King (98" × 106")',
    ]);
  });
});
