import { describe, expect, it } from 'vitest';
import type { BlockTemplate, PlacedBlock, Wall } from '../../model';
import {
  firstEmptyCell,
  regionForBlockClick,
  scrappyTakesClick,
  stepGrid,
  canGrow,
  toggleMark,
  withoutCustomTemplate,
} from './wall-actions';

const template: BlockTemplate = {
  id: 'four',
  name: 'Four',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 100 100',
  regions: ['a', 'b', 'c'].map((id) => ({ id, name: id, path: 'M 0 0 H 1 V 1 Z' })),
};

const block = (row: number, col: number, assigned: string[] = []): PlacedBlock => ({
  id: `block-${row}-${col}`,
  templateId: 'four',
  rotation: 0,
  row,
  col,
  fabricAssignments: assigned.map((regionId) => ({ regionId, fabricId: 'f', rotation: 0, scale: 1 })),
});

const wall = (rows: number, cols: number, blocks: PlacedBlock[] = []): Wall => ({
  rows,
  cols,
  blockSizeInches: 12,
  blocks,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
});

describe('scrappy region clicks', () => {
  it.each([
    [false, ['x', 'y'], false],
    [true, [], false],
    [true, ['x'], false],
    [true, ['x', 'y'], true],
  ])('scrappy %s with %j marked takes the click: %s', (mode, marked, expected) => {
    expect(scrappyTakesClick(mode, marked)).toBe(expected);
  });

  it('marks and unmarks in the order marked', () => {
    expect(toggleMark(['a', 'b'], 'c')).toEqual(['a', 'b', 'c']);
    expect(toggleMark(['a', 'b', 'c'], 'b')).toEqual(['a', 'c']);
  });
});

describe('block click with a fabric selected', () => {
  it.each([
    ['no region filled', [], 'a'],
    ['the first filled', ['a'], 'b'],
    ['a gap in the middle', ['a', 'c'], 'b'],
    ['every region filled', ['c', 'a', 'b'], 'a'],
  ])('%s paints %s', (_, assigned, expected) => {
    expect(regionForBlockClick(block(0, 0, assigned), template)).toBe(expected);
  });

  it('paints nothing on a block whose template is not found', () => {
    expect(regionForBlockClick(block(0, 0), undefined)).toBeNull();
  });
});

describe('first empty cell', () => {
  it.each([
    ['an empty wall', wall(2, 2), { row: 0, col: 0 }],
    ['a wall filled to (0,1)', wall(2, 2, [block(0, 0), block(0, 1)]), { row: 1, col: 0 }],
    ['a gap before later blocks', wall(2, 3, [block(1, 2), block(0, 0)]), { row: 0, col: 1 }],
    ['a full wall', wall(1, 2, [block(0, 0), block(0, 1)]), null],
  ])('on %s', (_, w, expected) => {
    expect(firstEmptyCell(w)).toEqual(expected);
  });
});

describe('grid steps', () => {
  it.each([
    ['rows', 1, { rows: 5, cols: 4 }],
    ['rows', -1, { rows: 3, cols: 4 }],
    ['cols', 1, { rows: 4, cols: 5 }],
    ['cols', -1, { rows: 4, cols: 3 }],
  ] as const)('%s %d', (axis, delta, expected) => {
    expect(stepGrid({ rows: 4, cols: 4 }, axis, delta)).toEqual(expected);
  });

  it('never goes below one nor above the largest wall a design may be stored with', () => {
    expect(stepGrid({ rows: 1, cols: 1 }, 'rows', -1)).toEqual({ rows: 1, cols: 1 });
    expect(stepGrid({ rows: 1, cols: 1 }, 'cols', -1)).toEqual({ rows: 1, cols: 1 });
    expect(stepGrid({ rows: 199, cols: 1 }, 'rows', 1)).toEqual({ rows: 200, cols: 1 });
    expect(stepGrid({ rows: 200, cols: 200 }, 'rows', 1)).toEqual({ rows: 200, cols: 200 });
    expect(stepGrid({ rows: 3, cols: 200 }, 'cols', 1)).toEqual({ rows: 3, cols: 200 });
    expect(stepGrid({ rows: 200, cols: 1 }, 'rows', -1)).toEqual({ rows: 199, cols: 1 });
  });

  it.each([
    [{ rows: 199, cols: 200 }, true, false],
    [{ rows: 200, cols: 4 }, false, true],
  ])('a side can grow only below the largest (%o)', (w, rows, cols) => {
    expect([canGrow(w, 'rows'), canGrow(w, 'cols')]).toEqual([rows, cols]);
  });
});

it('deleting a custom template keeps the blocks placed from it', () => {
  const w = { ...wall(2, 2, [block(0, 0)]), customTemplates: [template, { ...template, id: 'other' }] };
  const next = withoutCustomTemplate(w, 'four');
  expect(next.customTemplates?.map((t) => t.id)).toEqual(['other']);
  expect(next.blocks).toBe(w.blocks);
});
