import { describe, expect, it } from 'vitest';
import { pieceArea, pieceOutline } from '../geometry/piece-outline';
import { linesWithSymmetry, presetLines, snapToGrid, type PresetKey } from './designer-lines';
import { findDesignerRegions, regionName, segmentBlocksEdge } from './designer-regions';

const areas = (key: PresetKey) =>
  findDesignerRegions(presetLines(key, 1)).map((r) => Math.round(pieceArea(pieceOutline(r.path))));
const line = (x1: number, y1: number, x2: number, y2: number) => ({ x1, y1, x2, y2 });

describe('finding the regions of a drawing', () => {
  it('gives one region for an empty drawing, covering the block square by square', () => {
    const [only, ...rest] = findDesignerRegions([]);
    expect(rest).toEqual([]);
    expect(only.name).toBe('Region A');
    expect(only.path.split(' M ')).toHaveLength(144);
    expect(only.path.startsWith('M 0 0 H 25 V 25 H 0 Z M 25 0 H 50 V 25 H 25 Z')).toBe(true);
  });

  it('divides the 4-Patch start into four quarters, named across then down', () => {
    const regions = findDesignerRegions(presetLines('four-patch', 1));
    expect(regions.map((r) => r.name)).toEqual(['Region A', 'Region B', 'Region C', 'Region D']);
    expect(regions.map((r) => r.path.split('M').length - 1)).toEqual([36, 36, 36, 36]);
    expect(regions[1].path.startsWith('M 150 0 H 175 V 25 H 150 Z')).toBe(true);
    expect(regions[2].path.startsWith('M 0 150 H 25 V 175 H 0 Z')).toBe(true);
  });

  it.each([
    ['nine-patch', Array(9).fill(10_000)],
    ['diagonal', [45_000, 45_000]],
    ['x-cross', [22_500, 22_500, 22_500, 22_500]],
    ['diamond', [11_250, 45_000, 11_250, 11_250, 11_250]],
  ] as const)('%s gives the shapes it draws', (key, expected) => {
    expect(areas(key)).toEqual(expected);
  });

  it('star: a centre square, four points and four corner pieces (areas rounded)', () => {
    const found = areas('star-points');
    // Quarter-cell triangles follow the slope-2 star points closely, not exactly.
    expect(found).toHaveLength(9);
    expect(found.filter((a) => a === 10_000)).toHaveLength(1);
    expect(found.filter((a) => Math.abs(a - 5_000) < 500)).toHaveLength(4);
    expect(found.filter((a) => Math.abs(a - 15_000) < 1_000)).toHaveLength(4);
    expect(Math.abs(found.reduce((s, a) => s + a, 0) - 90_000)).toBeLessThanOrEqual(9);
  });

  it('never leaks through a closed slanted shape', () => {
    const triangle = [line(50, 250, 150, 50), line(150, 50, 250, 250), line(250, 250, 50, 250)];
    const found = findDesignerRegions(triangle).map((r) => pieceArea(pieceOutline(r.path)));
    expect(found).toHaveLength(2);
    expect(Math.abs(Math.min(...found) - 20_000)).toBeLessThan(1_000);
  });

  it('names the 25th region Region 24', () => {
    const lines = [25, 50, 75, 100, 125].flatMap((v) => [line(v, 0, v, 300), line(0, v, 300, v)]);
    const regions = findDesignerRegions(lines);
    expect(regions.length).toBeGreaterThan(25);
    expect(regions[24].name).toBe('Region 24');
    expect(regionName(23)).toBe('Region X');
  });
});

describe('lines, snapping and symmetry', () => {
  it.each([
    [12.4, 0],
    [12.5, 25],
    [-40, 0],
    [312.6, 300],
    [162, 150],
  ])('snaps %d to %d', (v, snapped) => {
    expect(snapToGrid(v)).toBe(snapped);
  });

  it.each([
    ['quad', line(0, 0, 300, 300), [line(0, 0, 300, 300), line(300, 0, 0, 300)]],
    ['diagonal', line(0, 0, 300, 300), [line(0, 0, 300, 300)]],
    [
      'quad',
      line(0, 50, 100, 50),
      [line(0, 50, 100, 50), line(300, 50, 200, 50), line(0, 250, 100, 250), line(300, 250, 200, 250)],
    ],
    ['horizontal', line(150, 0, 150, 300), [line(150, 0, 150, 300)]],
    ['none', line(0, 0, 25, 25), [line(0, 0, 25, 25)]],
  ] as const)('%s symmetry of %o', (mode, drawn, expected) => {
    const made = linesWithSymmetry(drawn, mode, 7);
    expect(made.map(({ id: _id, ...l }) => l)).toEqual(expected);
    expect(made.map((l) => l.id)).toEqual(expected.map((_, i) => `line-7-${i}`));
  });

  it.each([
    ['the line along the edge', line(0, 100, 300, 100), [0, 100, 25, 100], true],
    ['a line touching the edge at its end only', line(25, 100, 300, 100), [0, 100, 25, 100], false],
    ['a line beside the edge', line(0, 125, 300, 125), [0, 100, 25, 100], false],
    ['a vertical line along a vertical edge', line(50, 0, 50, 60), [50, 25, 50, 50], true],
    ['a slanted line through the middle of an edge', line(0, 0, 25, 200), [0, 100, 25, 100], true],
    ['a 45-degree line through the edge ends only', line(0, 0, 300, 300), [100, 100, 125, 100], false],
  ] as const)('%s', (_name, l, [x1, y1, x2, y2], blocks) => {
    expect(segmentBlocksEdge(l, x1, y1, x2, y2)).toBe(blocks);
  });
});
