import type { KeyboardEvent } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { BlockTemplate, PlacedBlock } from '../model';
import { cellName, onCellKey } from './cell-a11y';

const block = (templateId: string): PlacedBlock => ({
  id: 'b',
  templateId,
  row: 0,
  col: 0,
  rotation: 0,
  fabricAssignments: [],
});
const own = { id: 'mine', name: 'My Star', viewBox: '0 0 200 200', regions: [] } as unknown as BlockTemplate;

describe('cellName', () => {
  it.each([
    [0, 0, undefined, 'Row 1, column 1: empty'],
    [2, 9, block('nine-patch'), 'Row 3, column 10: Nine Patch'],
    [39, 39, block('mine'), 'Row 40, column 40: My Star'],
    [1, 0, block('gone'), 'Row 2, column 1: unknown block'],
  ])('(%i, %i) is named "%s"', (row, col, b, name) => {
    expect(cellName(row, col, b, [own])).toBe(name);
  });
});

describe('onCellKey', () => {
  const cellEl = {};
  const press = (key: string, over: Partial<KeyboardEvent> = {}) => {
    const act = vi.fn();
    const preventDefault = vi.fn();
    onCellKey({ key, target: cellEl, currentTarget: cellEl, preventDefault, ...over } as unknown as KeyboardEvent, act);
    return { acted: act.mock.calls.length, prevented: preventDefault.mock.calls.length };
  };
  it.each([
    ['Enter', {}, 1],
    [' ', {}, 1],
    ['a', {}, 0],
    ['Tab', {}, 0],
    ['Enter', { ctrlKey: true }, 0],
    // A key on a control inside the cell (a quick picker button) is that control's.
    ['Enter', { target: {} }, 0],
  ])('%j %j acts %i times', (key, over, times) => {
    expect(press(key, over as Partial<KeyboardEvent>)).toEqual({ acted: times, prevented: times });
  });
});
