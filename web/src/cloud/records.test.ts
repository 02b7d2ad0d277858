import { describe, expect, it } from 'vitest';
import { stripUndefined, summaryOf } from './records';

describe('stripUndefined', () => {
  it.each([
    ['fields without a value are left out', { a: 1, b: undefined }, { a: 1 }],
    ['list elements without a value become null', [1, undefined, 3], [1, null, 3]],
    ['null and plain values stay', { a: null, b: 0, c: '', d: false }, { a: null, b: 0, c: '', d: false }],
    [
      'nested records and lists are cleaned',
      { w: { blocks: [{ flipH: undefined, id: 'x' }] } },
      { w: { blocks: [{ id: 'x' }] } },
    ],
  ])('%s', (_what, input, expected) => {
    expect(stripUndefined(input)).toEqual(expected);
    expect(JSON.stringify(stripUndefined(input))).toBe(JSON.stringify(expected));
  });
});

describe('summaryOf', () => {
  it('falls back field by field for a damaged document', () => {
    expect(summaryOf('p1', { name: '', wall: 'nope', fabrics: 3 })).toEqual({
      id: 'p1',
      name: 'Untitled',
      savedAt: 0,
      rows: 0,
      cols: 0,
      blockCount: 0,
      fabricCount: 0,
    });
  });
  it('counts blocks and stored fabrics', () => {
    const doc = { name: 'Barn', savedAt: 5, wall: { rows: 3, cols: 2, blocks: [{}, {}] }, fabrics: [{}] };
    expect(summaryOf('p2', doc)).toMatchObject({
      name: 'Barn',
      savedAt: 5,
      rows: 3,
      cols: 2,
      blockCount: 2,
      fabricCount: 1,
    });
  });
});
