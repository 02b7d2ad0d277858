import { describe, expect, it } from 'vitest';
import { busyFinishActions, toggledBorder, toggledSashing, unavailableFinishActions } from './finish-actions';
import { CREATE_TOOLS, FINISH_TOOLS } from '../layout/finish-tools';

describe('sashing switch', () => {
  it.each([
    ['none yet', undefined, { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null }],
    [
      'on',
      { enabled: true, widthInches: 1.5, fabricId: 'f1', cornerFabricId: 'f2' },
      { enabled: false, widthInches: 1.5, fabricId: 'f1', cornerFabricId: 'f2' },
    ],
    [
      'off with its width and fabrics',
      { enabled: false, widthInches: 1.5, fabricId: 'f1', cornerFabricId: 'f2' },
      { enabled: true, widthInches: 1.5, fabricId: 'f1', cornerFabricId: 'f2' },
    ],
  ])('from %s', (_, current, expected) => {
    expect(toggledSashing(current)).toEqual(expected);
  });
});

describe('border switch', () => {
  const inner = { widthInches: 1.5, fabricId: 'f3' };
  it.each([
    ['none yet', undefined, { enabled: true, widthInches: 3, fabricId: null }],
    [
      'on, keeping its inner border',
      { enabled: true, widthInches: 4, fabricId: 'f1', innerBorder: inner },
      { enabled: false, widthInches: 4, fabricId: 'f1', innerBorder: inner },
    ],
    [
      'off, dropping its inner border',
      { enabled: false, widthInches: 4, fabricId: 'f1', innerBorder: inner },
      { enabled: true, widthInches: 4, fabricId: 'f1' },
    ],
  ])('from %s', (_, current, expected) => {
    expect(toggledBorder(current)).toEqual(expected);
  });
});

describe('Finish actions that would do nothing', () => {
  const all = [...FINISH_TOOLS, ...CREATE_TOOLS].map((t) => t.action);
  it.each([
    ['with every dialog built, every action runs', () => true, []],
    [
      'with only the yardage calculator built, everything else that opens a dialog is out too',
      (d: string) => d === 'yardage',
      all.filter((a) => !['yardage', 'saveFile', 'openFile', 'exportPNG', 'exportPDF', 'print'].includes(a)),
    ],
  ])('%s', (_, canOpen, expected) => {
    expect([...unavailableFinishActions(canOpen)].sort()).toEqual([...expected].sort());
  });
});

describe('busy Finish actions', () => {
  it.each([
    [false, [], []],
    [true, [], ['openFile', 'saveFile']],
    [false, ['png', 'print'], ['exportPNG', 'print']],
    [true, ['pdf'], ['exportPDF', 'openFile', 'saveFile']],
  ] as const)('file busy %s, exports %o', (fileBusy, exports, expected) => {
    expect([...busyFinishActions(fileBusy, new Set(exports))].sort()).toEqual([...expected].sort());
  });
});
