import { describe, expect, it } from 'vitest';
import { createEmptyWall, type Wall } from '../model';
import { cloudTemplate, cloudWall, stripUndefined, summaryOf } from './records';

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

describe('cloudWall and cloudTemplate: only the keys the rules take', () => {
  it('keeps a wall of known keys as it is, the same object', () => {
    const wall = {
      ...createEmptyWall(),
      sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null },
    };
    expect(cloudWall(wall)).toBe(wall);
  });

  it('drops other keys at every level of the wall and of a template', () => {
    const wall = {
      ...createEmptyWall(),
      zoom: 3,
      sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null, colour: 'x' },
      border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches: 1, fabricId: 'f', old: 1 } },
    } as unknown as Wall;
    const out = cloudWall(wall) as unknown as Record<string, Record<string, unknown>>;
    expect(Object.keys(out)).not.toContain('zoom');
    expect(out.sashing).toEqual({ enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null });
    expect(out.border.innerBorder).toEqual({ widthInches: 1, fabricId: 'f' });
    const template = {
      id: 't',
      name: 'T',
      category: 'c',
      gridSize: 2,
      defaultSizeInches: 12,
      viewBox: '0 0 1 1',
      regions: [],
      x: 1,
    };
    expect(cloudTemplate(template as never)).not.toHaveProperty('x');
  });
});
