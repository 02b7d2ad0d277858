import { describe, expect, it } from 'vitest';
import type { BlockTemplate, PlacedBlock } from '../model';
import { cellName } from './cell-a11y';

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
