import { describe, expect, it } from 'vitest';
import type { DesignLine } from './board';
import { detectTraceRegions, joinLineEndpoints, regionName } from './regions';

let n = 0;
const line = (x1: number, y1: number, x2: number, y2: number): DesignLine => ({ id: `l${n++}`, x1, y1, x2, y2 });
const square = (a: number, b: number) => [line(a, a, b, a), line(b, a, b, b), line(b, b, a, b), line(a, b, a, a)];
const BOARD = 'M 0 0 L 600 0 L 600 600 L 0 600 Z';

describe('joinLineEndpoints', () => {
  it.each([
    ['15 units apart: joined at the rounded midpoint', [line(0, 0, 100, 100), line(109, 112, 300, 300)], [105, 106]],
    ['16 units apart: left alone', [line(0, 0, 100, 100), line(116, 100, 300, 300)], [100, 100]],
    ['coinciding ends stay', [line(0, 0, 100, 100), line(100, 100, 300, 0)], [100, 100]],
    ['halves round up', [line(0, 0, 101, 101), line(110, 110, 300, 0)], [106, 106]],
  ])('%s', (_label, lines, [x, y]) => {
    const joined = joinLineEndpoints(lines);
    expect([joined[0].x2, joined[0].y2]).toEqual([x, y]);
    expect(lines[0].x2).not.toBe(-1);
  });

  it('does not change its input and never joins the two ends of one line', () => {
    const lines = [line(0, 0, 10, 0)];
    expect(joinLineEndpoints(lines)).toEqual(lines);
    const three = [line(0, 0, 100, 0), line(104, 0, 200, 0), line(110, 0, 110, 100)];
    const joined = joinLineEndpoints(three);
    expect(three[0].x2).toBe(100);
    // The nearest two ends pair; the third end stays where it was.
    expect(joined[0].x2).toBe(102);
    expect(joined[1].x1).toBe(102);
    expect(joined[2].x1).toBe(110);
  });
});

describe('detectTraceRegions', () => {
  it('one line across the middle gives two halves', () => {
    expect(detectTraceRegions([line(0, 300, 600, 300)])).toEqual([
      { id: 'region-0', name: 'Region A', path: 'M 0 0 L 600 0 L 600 300 L 0 300 Z' },
      { id: 'region-1', name: 'Region B', path: 'M 0 300 L 600 300 L 600 600 L 0 600 Z' },
    ]);
  });

  it.each([
    ['no lines', []],
    ['a short line dividing nothing', [line(250, 300, 350, 300)]],
    ['a dot', [line(300, 300, 300, 300)]],
  ])('%s leaves the whole board one region', (_label, lines) => {
    expect(detectTraceRegions(lines)).toEqual([{ id: 'region-0', name: 'Region A', path: BOARD }]);
  });

  it('a closed square gives the inner square and the area around it with a hole ring', () => {
    const regions = detectTraceRegions(square(200, 400));
    expect(regions.map((r) => r.path)).toEqual([
      `${BOARD} M 400 200 L 200 200 L 200 400 L 400 400 Z`,
      'M 200 200 L 400 200 L 400 400 L 200 400 Z',
    ]);
  });

  it('a nine-patch gives nine squares in reading order', () => {
    const lines = [line(200, 0, 200, 600), line(400, 0, 400, 600), line(0, 200, 600, 200), line(0, 400, 600, 400)];
    const regions = detectTraceRegions(lines);
    expect(regions).toHaveLength(9);
    expect(regions[4].path).toBe('M 200 200 L 400 200 L 400 400 L 200 400 Z');
    expect(regions[8].name).toBe('Region I');
  });

  it('a seam off the 10-unit grid still walls, and ink beside a seam notches no corner', () => {
    const regions = detectTraceRegions([line(0, 303, 600, 303), line(303, 0, 303, 303)]);
    expect(regions.map((r) => r.path)).toEqual([
      'M 0 0 L 300 0 L 300 300 L 0 300 Z',
      'M 300 0 L 600 0 L 600 300 L 300 300 Z',
      'M 0 300 L 600 300 L 600 600 L 0 600 Z',
    ]);
  });

  it('a seam ending on a cell border walls only up to that border', () => {
    // The seam stops at x = 300: cells right of it stay joined to the top half.
    const regions = detectTraceRegions([line(0, 300, 300, 300)]);
    expect(regions).toEqual([{ id: 'region-0', name: 'Region A', path: BOARD }]);
  });

  it('joins the ends of two seams 10 units apart into one seam', () => {
    expect(detectTraceRegions([line(0, 300, 600, 300), line(0, 310, 600, 310)])).toHaveLength(2);
    expect(detectTraceRegions([line(0, 300, 600, 300), line(0, 330, 600, 330)])).toHaveLength(3);
  });

  it('folds a sliver of under 12 cells into its largest neighbour, even across a wall', () => {
    // A 5 x 2 cell box just below the middle seam; the top half (1800 cells) outweighs the bottom (1790).
    const box = [
      line(100, 300, 150, 300),
      line(150, 300, 150, 320),
      line(150, 320, 100, 320),
      line(100, 320, 100, 300),
    ];
    const regions = detectTraceRegions([line(0, 300, 600, 300), ...box]);
    expect(regions.map((r) => r.path)).toEqual([
      'M 0 0 L 600 0 L 600 300 L 150 300 L 150 320 L 100 320 L 100 300 L 0 300 Z',
      'M 0 300 L 100 300 L 100 320 L 150 320 L 150 300 L 600 300 L 600 600 L 0 600 Z',
    ]);
  });

  it('diagonal seams step along the cell grid', () => {
    const [a, b] = detectTraceRegions([line(0, 0, 600, 600)]);
    expect(a.path).toMatch(/^M 0 0 L 10 0 L 10 10 L 20 10 L 20 20 /);
    expect(a.path).toMatch(/ L 590 590 L 600 590 L 600 600 L 0 600 Z$/);
    expect(b.path).toMatch(/^M 10 0 L 600 0 L 600 590 L 590 590 /);
  });

  it('names regions past Region Z by number', () => {
    expect([0, 25, 26, 40].map(regionName)).toEqual(['Region A', 'Region Z', 'Region 26', 'Region 40']);
    // A 6 x 5 grid of seams: 30 regions.
    const lines = [100, 200, 300, 400, 500].flatMap((v) => [line(v, 0, v, 600), line(0, v, 600, v)]).slice(0, 9);
    const regions = detectTraceRegions(lines);
    expect(regions).toHaveLength(30);
    expect(regions[26]).toMatchObject({ id: 'region-26', name: 'Region 26' });
  });
});
