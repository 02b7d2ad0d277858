import { describe, expect, it } from 'vitest';
import type { BlockTemplate } from '../../model';
import { BUILTIN_ROWS } from './catalogue-table';
import { FIXED_GEOMETRY } from './fixed-geometry';
import { checkCorners, checkPathSyntax, coverage, parsePath, parseSubPaths, validateTemplate } from './validate';

function templateOf(id: string): BlockTemplate {
  const row = BUILTIN_ROWS.find((r) => r.id === id);
  if (!row) throw new Error(`no catalogue row ${id}`);
  const regions = FIXED_GEOMETRY[id].map(([rid, name, path]) => ({ id: rid, name, path }));
  return {
    id,
    name: row.name,
    category: row.category,
    gridSize: row.gridSize,
    defaultSizeInches: row.defaultSizeInches,
    viewBox: row.viewBox,
    regions,
  };
}

const square = (path: string): BlockTemplate => ({
  id: 'test-square',
  name: 'Test',
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 6,
  viewBox: '0 0 100 100',
  regions: [{ id: 'a', name: 'A', path }],
});

describe('checkPathSyntax', () => {
  it.each([
    ['M 0 0 H 10 V 10 H 0 Z', false, []],
    ['M 0 0 L 10 0 L 10 10 Z M 20 20 L 30 20 L 30 30 Z', false, []],
    ['M 0 0 C 1 2 3 4 5 6 Z', 'C', []],
    ['M 0 0 A 5 5 0 0 1 10 0 Z', true, []],
    ['M 0 0 C 1 2 3 4 5 6 Z', false, ['curve command "C" is not allowed here']],
    ['M 0 0 Q 1 2 3 4 Z', 'C', ['curve command "Q" is not allowed here']],
    ['M 0 0 h 10 V 10 H 0 Z', false, ['relative command "h"']],
    ['M 0 0 H 10.5 V 10 H 0 Z', false, ['"10.5" is not a whole non-negative number']],
    ['M 0 0 H -5 V 10 H 0 Z', false, ['"-5" is not a whole non-negative number']],
    ['M 0 0  H 10 V 10 H 0 Z', false, ['commands and numbers must be separated by single spaces']],
    ['M 0,0 H 10 V 10 H 0 Z', false, ['commands and numbers must be separated by single spaces']],
    ['M 0 0 H 10 V 10 H 0', false, ['the last sub-path does not end with "Z"']],
    ['M 0 0 H 10 Z L 5 5 Z', false, ['a sub-path must begin with "M", not "L"']],
    ['M 0 0 H 10 M 5 5 V 10 Z', false, ['a sub-path starts with "M" before the previous one ends with "Z"']],
    ['M 0 0 L 10 Z', false, ['"L" takes 2 numbers, found 1']],
    ['M 0 0 A 5 5 0 2 1 10 0 Z', 'A', ['arc flags must be 0 or 1']],
  ] as const)('%s (curves %s)', (path, curves, problems) => {
    expect(checkPathSyntax(path, curves)).toEqual(problems);
  });
});

describe('parsePath', () => {
  it('reads straight commands into corner lists, one per sub-path', () => {
    expect(parsePath('M 0 0 H 10 V 20 L 0 20 Z M 30 30 L 40 30 L 40 40 Z')).toEqual([
      [
        [0, 0],
        [10, 0],
        [10, 20],
        [0, 20],
      ],
      [
        [30, 30],
        [40, 30],
        [40, 40],
      ],
    ]);
  });

  it('flattens curves onto their end points and through their bulge', () => {
    const [arc] = parsePath('M 0 50 A 50 50 0 0 1 100 50 Z');
    expect(arc.at(-1)).toEqual([100, 50]);
    const top = Math.min(...arc.map((p) => p[1]));
    expect(top).toBeCloseTo(0, 0);
    const [cubic] = parsePath('M 0 0 C 0 100 100 100 100 0 Z');
    expect(Math.max(...cubic.map((p) => p[1]))).toBeCloseTo(75, 0);
  });

  it.each([
    // S mirrors the previous cubic's second control point; T the previous quadratic's control.
    ['M 0 0 C 0 100 100 100 100 0 S 200 -100 200 0 Z', 'M 0 0 C 0 100 100 100 100 0 C 100 -100 200 -100 200 0 Z'],
    ['M 0 0 Q 50 100 100 0 T 200 0 Z', 'M 0 0 Q 50 100 100 0 Q 150 -100 200 0 Z'],
    ['m 0 0 q 50 100 100 0 t 100 0 z', 'M 0 0 Q 50 100 100 0 Q 150 -100 200 0 Z'],
    // Without a curve before it, the mirrored point is the current point.
    ['M 0 0 L 100 0 S 200 100 200 0 Z', 'M 0 0 L 100 0 C 100 0 200 100 200 0 Z'],
    ['M 0 0 L 100 0 T 200 0 Z', 'M 0 0 L 100 0 Q 100 0 200 0 Z'],
  ])('reads the smooth curve %s as %s', (smooth, written) => {
    expect(parsePath(smooth)).toEqual(parsePath(written));
  });
});

describe('checkCorners', () => {
  it.each([
    ['M 0 0 H 10 V 10 H 0 Z', []],
    ['M 0 0 H 10 V 10 H 0 V 0 Z', ['repeats its start point (0 0) before "Z"']],
    ['M 0 0 H 5 H 10 V 10 H 0 Z', ['point (5 0) lies on a straight edge, not at a corner']],
    ['M 0 0 L 10 10 L 10 0 L 0 10 Z', ['outline from (0 0) crosses itself']],
    ['M 0 0 L 10 0 Z', ['outline from (0 0) has fewer than three corners']],
  ])('%s', (path, problems) => {
    expect(parseSubPaths(path).flatMap(checkCorners)).toEqual(problems);
  });

  it('lets a curve close its outline on the start point', () => {
    expect(parseSubPaths(FIXED_GEOMETRY['heart-block'][1][2]).flatMap(checkCorners)).toEqual([]);
  });
});

describe('coverage', () => {
  it.each([
    ['nine-patch', 0, 0],
    ['ohio-star', 0, 0],
    ['log-cabin', 0, 0],
    ['flying-geese', 0, 0],
    ['heart-block', 0, 0],
    ['lone-star-point', 0.5, 0],
  ])('%s leaves %s uncovered and %s painted twice', (id, uncovered, doubled) => {
    const c = coverage(templateOf(id));
    expect(c.uncovered).toBeCloseTo(uncovered, 3);
    expect(c.doubled).toBeCloseTo(doubled, 3);
  });

  it('cuts a hole with a sub-path wound against the outer one and adds same-wound ones up', () => {
    const hole = coverage(square('M 0 0 H 100 V 100 H 0 Z M 25 25 V 75 H 75 V 25 Z'));
    expect(hole.uncovered).toBeCloseTo(0.25, 3);
    const same = coverage(square('M 0 0 H 100 V 100 H 0 Z M 25 25 H 75 V 75 H 25 Z'));
    expect(same.uncovered).toBe(0);
  });

  it('shows inside the heart the heart alone and outside it the background alone', () => {
    const c = coverage(templateOf('heart-block'));
    const at = (x: number, y: number) => y * c.columns + x;
    expect([c.counts[at(150, 150)], c.top[at(150, 150)]]).toEqual([1, 1]);
    expect([c.counts[at(10, 280)], c.top[at(10, 280)]]).toEqual([1, 0]);
  });
});

describe('validateTemplate', () => {
  it('passes the fixed geometry of the catalogue', () => {
    for (const id of Object.keys(FIXED_GEOMETRY).filter((k) => !k.startsWith('seasonal-'))) {
      expect(
        validateTemplate(
          templateOf(id),
          BUILTIN_ROWS.find((r) => r.id === id),
        ),
        id,
      ).toEqual([]);
    }
  });

  it('reports metadata, gaps, doubles, stray points and hidden regions', () => {
    const t = square('M 0 0 H 50 V 100 H 0 Z');
    t.regions.push(
      { id: 'a', name: 'B', path: 'M 0 0 H 50 V 100 H 0 Z' },
      { id: 'c', name: 'C', path: 'M 60 0 H 120 V 10 H 60 Z' },
    );
    expect(validateTemplate(t, { name: 'Other' })).toEqual([
      'name is "Test", expected "Other"',
      'region ids repeated: a',
      'region "c": point (120 0) lies outside the view box',
      'uncovered: 46.00 % of the view box, expected 0.00 %',
      'painted twice or more: 50.00 % of the view box, expected 0.00 %',
      'region "a" is hidden under later regions',
    ]);
  });
});
