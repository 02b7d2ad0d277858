// Checks a block template against the catalogue's drawing rules: the written form of its paths,
// pieces drawn as plain corner polygons (the cutting instructions count corners), everything
// inside the view box, and how its regions cover the view box.
import type { BlockTemplate } from '../../model';
import { coverageRangeOf, CURVE_COMMANDS, type CatalogueRow, type CoverageRange } from './catalogue-table';
import { coverage, viewBoxSize } from './coverage';
import { checkPathSyntax, parseSubPaths, type Point, type SubPath } from '../path-geometry';

export { checkPathSyntax, parsePath, parseSubPaths } from '../path-geometry';
export type { Point, SubPath } from '../path-geometry';
export { coverage, rasterizeRegion, viewBoxSize } from './coverage';
export type { Coverage } from './coverage';

/** What a template must be; rows of the catalogue table, optionally with its coverage. */
export interface TemplateExpectation extends Partial<CatalogueRow> {
  curves?: string;
  coverage?: CoverageRange;
}

const ID = /^[a-z0-9]+(-[a-z0-9]+)*$/;
const VIEW_BOX = /^0 0 [1-9][0-9]* [1-9][0-9]*$/;
/** Shared edges of curved pieces are flattened alike from both sides; leave room for rounding only. */
const TOLERANCE = 0.0005;
const CURVED_TOLERANCE = 0.002;

const fmt = (p: Point) => `(${+p[0].toFixed(2)} ${+p[1].toFixed(2)})`;

/** Corner problems of one outline: repeated points, points in the middle of an edge, self-crossing. */
export function checkCorners(sub: SubPath): string[] {
  const problems: string[] = [];
  const v = sub.vertices;
  const n = v.length;
  const closed = n > 1 && same(v[0], v[n - 1]);
  // A curve may end where its outline began; a straight edge doing so only repeats a corner.
  if (closed && sub.straight[n - 1]) problems.push(`repeats its start point ${fmt(v[0])} before "Z"`);
  const pts = closed ? v.slice(0, -1) : v;
  const inStraight = pts.map((_, i) => (i === 0 ? (closed ? sub.straight[n - 1] : true) : sub.straight[i]));
  const m = pts.length;
  if (m < 3 && inStraight.every(Boolean))
    return [...problems, `outline from ${fmt(v[0])} has fewer than three corners`];
  for (let i = 0; i < m; i++) {
    const prev = pts[(i - 1 + m) % m];
    const next = pts[(i + 1) % m];
    if (same(pts[i], next)) problems.push(`zero-length edge at ${fmt(pts[i])}`);
    const straight = inStraight[i] && inStraight[(i + 1) % m];
    if (straight && !same(prev, pts[i]) && !same(pts[i], next) && cross(prev, pts[i], next) === 0) {
      problems.push(`point ${fmt(pts[i])} lies on a straight edge, not at a corner`);
    }
  }
  if (selfCrossing(sub.polygon)) problems.push(`outline from ${fmt(v[0])} crosses itself`);
  return problems;
}

const same = (a: Point, b: Point) => Math.abs(a[0] - b[0]) < 1e-9 && Math.abs(a[1] - b[1]) < 1e-9;
const cross = (a: Point, b: Point, c: Point) => (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);

function selfCrossing(poly: Point[]): boolean {
  const n = poly.length;
  for (let i = 0; i < n; i++) {
    const [a, b] = [poly[i], poly[(i + 1) % n]];
    for (let j = i + 2; j < n; j++) {
      if (i === 0 && j === n - 1) continue;
      const [c, d] = [poly[j], poly[(j + 1) % n]];
      const d1 = orient(c, d, a);
      const d2 = orient(c, d, b);
      const d3 = orient(a, b, c);
      const d4 = orient(a, b, d);
      if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    }
  }
  return false;
}

function orient(a: Point, b: Point, c: Point): number {
  const v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  return Math.abs(v) < 1e-9 ? 0 : Math.sign(v);
}

function metadataProblems(t: BlockTemplate, expected: TemplateExpectation): string[] {
  const problems: string[] = [];
  if (!ID.test(t.id)) problems.push(`id "${t.id}" is not lower-case words joined by "-"`);
  if (!VIEW_BOX.test(t.viewBox)) problems.push(`view box "${t.viewBox}" is not "0 0 W H" in whole numbers`);
  const keys = ['id', 'name', 'category', 'gridSize', 'defaultSizeInches', 'viewBox'] as const;
  for (const key of keys) {
    if (expected[key] !== undefined && expected[key] !== t[key]) {
      problems.push(`${key} is ${JSON.stringify(t[key])}, expected ${JSON.stringify(expected[key])}`);
    }
  }
  const ids = t.regions.map((r) => r.id);
  if (expected.regionIds && ids.join(' ') !== expected.regionIds.join(' ')) {
    problems.push(`region ids are [${ids.join(' ')}], expected [${expected.regionIds.join(' ')}]`);
  }
  if (t.regions.length < 1 || t.regions.length > 49) problems.push(`${t.regions.length} regions; 1 to 49 allowed`);
  const dupes = ids.filter((id, i) => ids.indexOf(id) !== i);
  if (dupes.length) problems.push(`region ids repeated: ${[...new Set(dupes)].join(', ')}`);
  for (const r of t.regions) {
    if (!r.name || r.name.trim() !== r.name) problems.push(`region "${r.id}" needs a name without outer spaces`);
    if (r.defaultColor !== undefined) problems.push(`region "${r.id}" carries a default colour`);
  }
  return problems;
}

function pathProblems(t: BlockTemplate, curves: string): string[] {
  const { width, height } = viewBoxSize(t.viewBox);
  const problems: string[] = [];
  for (const r of t.regions) {
    const own = (p: string) => problems.push(`region "${r.id}": ${p}`);
    checkPathSyntax(r.path, curves).forEach(own);
    for (const sub of parseSubPaths(r.path)) {
      checkCorners(sub).forEach(own);
      const out = sub.polygon.find(([x, y]) => x < -0.5 || y < -0.5 || x > width + 0.5 || y > height + 0.5);
      if (out) own(`point ${fmt(out)} lies outside the view box`);
    }
  }
  return problems;
}

function coverageProblems(t: BlockTemplate, range: CoverageRange, curved: boolean): string[] {
  const c = coverage(t, 1);
  const tol = curved ? CURVED_TOLERANCE : TOLERANCE;
  const problems: string[] = [];
  const pct = (f: number) => `${(f * 100).toFixed(2)} %`;
  const check = (what: string, value: number, [lo, hi]: readonly [number, number]) => {
    if (value < lo - tol || value > hi + tol) {
      problems.push(
        `${what}: ${pct(value)} of the view box, expected ${lo === hi ? pct(lo) : `${pct(lo)} to ${pct(hi)}`}`,
      );
    }
  };
  check('uncovered', c.uncovered, range.uncovered);
  check('painted twice or more', c.doubled, range.doubled);
  t.regions.forEach((r, i) => {
    if (c.regionArea[i] === 0) problems.push(`region "${r.id}" covers nothing`);
    else if (c.regionVisible[i] === 0) problems.push(`region "${r.id}" is hidden under later regions`);
  });
  return problems;
}

/**
 * Every problem of a template: metadata against `expected` (the catalogue row, when given),
 * path form, corners, bounds and coverage (the catalogue's stated gaps and doubles for its id,
 * else covered exactly once, unless `expected.coverage` says otherwise).
 */
export function validateTemplate(template: BlockTemplate, expected: TemplateExpectation = {}): string[] {
  const curves = expected.curves ?? CURVE_COMMANDS[template.id] ?? '';
  const meta = metadataProblems(template, expected);
  const paths = pathProblems(template, curves);
  if (!VIEW_BOX.test(template.viewBox) || template.regions.length === 0) return [...meta, ...paths];
  const range = expected.coverage ?? coverageRangeOf(template.id);
  return [...meta, ...paths, ...coverageProblems(template, range, curves !== '')];
}
