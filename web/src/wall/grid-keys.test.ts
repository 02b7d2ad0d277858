import { describe, expect, it } from 'vitest';
import type { PlacedBlock } from '../model';
import { gridKey, inGrid, menuTarget, rowsInView, type KeyLike } from './grid-keys';

const key = (k: string, mods: Partial<KeyLike> = {}): KeyLike => ({
  key: k,
  shiftKey: false,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  ...mods,
});
// A 40 x 40 wall that shows 6 rows at once.
const G = { rows: 40, cols: 40, pageRows: 6 };

describe('gridKey', () => {
  it.each([
    ['ArrowRight', {}, [5, 5], { kind: 'move', to: { row: 5, col: 6 } }],
    ['ArrowLeft', {}, [5, 5], { kind: 'move', to: { row: 5, col: 4 } }],
    ['ArrowUp', {}, [5, 5], { kind: 'move', to: { row: 4, col: 5 } }],
    ['ArrowDown', {}, [5, 5], { kind: 'move', to: { row: 6, col: 5 } }],
    // Edges hold: the focus never leaves the grid by an arrow.
    ['ArrowLeft', {}, [3, 0], { kind: 'move', to: { row: 3, col: 0 } }],
    ['ArrowRight', {}, [3, 39], { kind: 'move', to: { row: 3, col: 39 } }],
    ['ArrowUp', {}, [0, 7], { kind: 'move', to: { row: 0, col: 7 } }],
    ['ArrowDown', {}, [39, 7], { kind: 'move', to: { row: 39, col: 7 } }],
    ['Home', {}, [5, 5], { kind: 'move', to: { row: 5, col: 0 } }],
    ['End', {}, [5, 5], { kind: 'move', to: { row: 5, col: 39 } }],
    ['Home', { ctrlKey: true }, [5, 5], { kind: 'move', to: { row: 0, col: 0 } }],
    ['End', { metaKey: true }, [5, 5], { kind: 'move', to: { row: 39, col: 39 } }],
    ['PageDown', {}, [5, 5], { kind: 'move', to: { row: 11, col: 5 } }],
    ['PageUp', {}, [5, 5], { kind: 'move', to: { row: 0, col: 5 } }],
    ['PageDown', {}, [37, 2], { kind: 'move', to: { row: 39, col: 2 } }],
    ['Enter', {}, [1, 1], { kind: 'activate' }],
    [' ', {}, [1, 1], { kind: 'activate' }],
    ['F10', { shiftKey: true }, [1, 1], { kind: 'menu' }],
    ['ContextMenu', {}, [1, 1], { kind: 'menu' }],
    // Left to the page and the browser: the undo keys, Tab, letters, Alt with anything, F10 alone.
    ['z', { ctrlKey: true }, [1, 1], null],
    ['ArrowRight', { ctrlKey: true }, [1, 1], null],
    ['ArrowRight', { altKey: true }, [1, 1], null],
    ['Enter', { ctrlKey: true }, [1, 1], null],
    ['Tab', {}, [1, 1], null],
    ['F10', {}, [1, 1], null],
    ['a', {}, [1, 1], null],
  ] as const)('%j %j at %j', (k, mods, [row, col], want) => {
    expect(gridKey(key(k, mods), { row, col }, G)).toEqual(want);
  });

  it('moves at least one row a page on a wall taller than its view', () => {
    expect(gridKey(key('PageDown'), { row: 0, col: 0 }, { ...G, pageRows: 0 })).toEqual({
      kind: 'move',
      to: { row: 1, col: 0 },
    });
  });
});

describe('inGrid and rowsInView', () => {
  it('keeps the tab stop on a wall that shrank under it', () => {
    expect(inGrid({ row: 39, col: 12 }, 4, 4)).toEqual({ row: 3, col: 3 });
    expect(inGrid({ row: 2, col: 1 }, 4, 4)).toEqual({ row: 2, col: 1 });
  });
  it.each([
    [700, 42, 16],
    [30, 42, 1],
    [0, 42, 1],
    [700, 0, 1],
  ])('%i px over a pitch of %i is %i rows', (h, pitch, rows) => {
    expect(rowsInView(h, pitch)).toBe(rows);
  });
});

describe('menuTarget', () => {
  const b: PlacedBlock = {
    id: 'b',
    templateId: 't',
    row: 0,
    col: 0,
    rotation: 0,
    fabricAssignments: [{ regionId: 'filled', fabricId: 'f', rotation: 0, scale: 1 }],
  };
  it.each([
    ['the selected filled region', 'b', 'filled', { kind: 'region', regionId: 'filled' }],
    // An unfilled region lets the right-click through to the block, as the pointer's does.
    ['an unfilled selected region', 'b', 'bare', { kind: 'block' }],
    ['another block selected', 'other', 'filled', { kind: 'block' }],
    ['no region selected', 'b', null, { kind: 'block' }],
  ] as const)('%s', (_name, selectedBlock, selectedRegion, want) => {
    expect(menuTarget(b, selectedBlock, selectedRegion)).toEqual(want);
  });
});
