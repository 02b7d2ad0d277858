import { describe, expect, it } from 'vitest';
import { blocksByCell, dropAction, emptyCellsInRect, planFill } from './wall-gestures';

const block = (row: number, col: number) => ({
  id: `b${row}${col}`,
  templateId: 'nine-patch',
  fabricAssignments: [],
  rotation: 0,
  row,
  col,
});
const occupied = blocksByCell([block(0, 1), block(1, 1)]);

describe('drag fill', () => {
  it('collects the empty cells of the rectangle row by row, whichever corner it starts from', () => {
    const expected = [
      { row: 0, col: 0 },
      { row: 0, col: 2 },
      { row: 1, col: 0 },
      { row: 1, col: 2 },
    ];
    expect(emptyCellsInRect({ row: 0, col: 0 }, { row: 1, col: 2 }, occupied)).toEqual(expected);
    expect(emptyCellsInRect({ row: 1, col: 2 }, { row: 0, col: 0 }, occupied)).toEqual(expected);
  });

  it.each([
    ['ends where it started', { row: 2, col: 2 }, { row: 2, col: 2 }, true, { kind: 'none' }],
    ['covers only occupied cells', { row: 0, col: 1 }, { row: 1, col: 1 }, true, { kind: 'none' }],
    [
      'has exactly one empty cell',
      { row: 0, col: 0 },
      { row: 0, col: 1 },
      true,
      { kind: 'each', cells: [{ row: 0, col: 0 }] },
    ],
    [
      'has several empty cells',
      { row: 2, col: 0 },
      { row: 2, col: 2 },
      true,
      {
        kind: 'range',
        cells: [
          { row: 2, col: 0 },
          { row: 2, col: 1 },
          { row: 2, col: 2 },
        ],
      },
    ],
    [
      'has several cells but no range callback',
      { row: 2, col: 0 },
      { row: 2, col: 1 },
      false,
      {
        kind: 'each',
        cells: [
          { row: 2, col: 0 },
          { row: 2, col: 1 },
        ],
      },
    ],
  ])('places accordingly when it %s', (_n, start, end, canRange, plan) => {
    expect(planFill(start, end, occupied, canRange)).toEqual(plan);
  });
});

describe('drop', () => {
  const from = { row: 3, col: 1 };
  it.each([
    ['a template on an empty cell', 'ohio-star', null, false, false, { kind: 'place', templateId: 'ohio-star' }],
    ['a template on an occupied straight cell', 'ohio-star', null, true, false, { kind: 'none' }],
    ['a template on an occupied diamond', 'ohio-star', null, true, true, { kind: 'place', templateId: 'ohio-star' }],
    ['a placed block', '', from, true, false, { kind: 'swap', from }],
    ['a placed block on an empty cell', '', from, false, true, { kind: 'swap', from }],
    [
      'a template wins over a recorded source',
      'log-cabin',
      from,
      false,
      false,
      { kind: 'place', templateId: 'log-cabin' },
    ],
    ['nothing known', '', null, false, false, { kind: 'none' }],
  ])('%s', (_n, templateId, source, occ, replace, action) => {
    expect(dropAction(templateId, source, occ, replace)).toEqual(action);
  });
});
