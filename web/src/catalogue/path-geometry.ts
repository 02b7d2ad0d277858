// Reading the catalogue's region paths: the strict text form the catalogue is written in, and the
// polygons the paths describe (curves flattened) for measuring coverage and checking corners.

export type Point = readonly [number, number];

/** One closed outline of a region; `straight[i]` tells whether the edge ending at vertex i is a line. */
export interface SubPath {
  vertices: Point[];
  straight: boolean[];
  /** The outline with curves flattened into short lines; closed implicitly. */
  polygon: Point[];
}

const ARITY: Readonly<Record<string, number>> = { M: 2, L: 2, H: 1, V: 1, Z: 0, C: 6, S: 4, Q: 4, T: 2, A: 7 };
const CURVES = 'CSQTA';
const WHOLE = /^(0|[1-9][0-9]*)$/;
const CURVE_STEPS = 16;

/**
 * Problems with the written form of a path: absolute commands only, whole non-negative numbers
 * separated by single spaces, every sub-path from "M" to "Z", curve commands only where allowed
 * (`true` for C, Q and A, or a string of the allowed letters).
 */
export function checkPathSyntax(path: string, allowCurves: boolean | string = false): string[] {
  const allowed = allowCurves === true ? CURVES : allowCurves === false ? '' : allowCurves;
  const problems = new Set<string>();
  if (path === '') return ['the path is empty'];
  if (path !== path.trim()) problems.add('leading or trailing white space');
  if (/ {2,}|[^\S ]|,/.test(path)) problems.add('commands and numbers must be separated by single spaces');
  const tokens = path.trim().split(/[\s,]+/);
  let inSubPath = false;
  for (let i = 0; i < tokens.length; ) {
    const cmd = tokens[i];
    if (!/^[A-Za-z]$/.test(cmd)) {
      problems.add(`"${cmd}" stands where a command letter is expected`);
      i++;
      continue;
    }
    if (cmd !== cmd.toUpperCase()) problems.add(`relative command "${cmd}"`);
    const upper = cmd.toUpperCase();
    if (!(upper in ARITY)) problems.add(`unknown command "${cmd}"`);
    else if (CURVES.includes(upper) && !allowed.includes(upper))
      problems.add(`curve command "${upper}" is not allowed here`);
    if (upper === 'M' && inSubPath) problems.add('a sub-path starts with "M" before the previous one ends with "Z"');
    if (upper !== 'M' && !inSubPath) problems.add(`a sub-path must begin with "M", not "${cmd}"`);
    inSubPath = upper !== 'Z';
    let j = i + 1;
    while (j < tokens.length && !/^[A-Za-z]$/.test(tokens[j])) j++;
    const args = tokens.slice(i + 1, j);
    const arity = ARITY[upper];
    if (arity !== undefined && args.length !== arity) {
      problems.add(`"${cmd}" takes ${arity} numbers, found ${args.length}`);
    }
    for (const a of args) if (!WHOLE.test(a)) problems.add(`"${a}" is not a whole non-negative number`);
    if (upper === 'A' && args.length === 7 && !(/^[01]$/.test(args[3]) && /^[01]$/.test(args[4]))) {
      problems.add('arc flags must be 0 or 1');
    }
    i = j;
  }
  if (inSubPath) problems.add('the last sub-path does not end with "Z"');
  return [...problems];
}

/** The sub-paths of a path; lenient about spacing, so it can read any path the syntax check rejects. */
export function parseSubPaths(path: string): SubPath[] {
  const out: SubPath[] = [];
  let current: SubPath | null = null;
  let pos: Point = [0, 0];
  let start: Point = [0, 0];
  // The last control point of a cubic (C, S) or quadratic (Q, T) curve, which S and T mirror.
  let lastCubic: Point | null = null;
  let lastQuad: Point | null = null;
  const mirror = (c: Point | null): Point => (c ? [2 * pos[0] - c[0], 2 * pos[1] - c[1]] : pos);
  const close = () => {
    if (current && current.vertices.length > 0) out.push(current);
    current = null;
  };
  const add = (p: Point, straight: boolean, flat: Point[]) => {
    if (!current) current = { vertices: [pos], straight: [true], polygon: [pos] };
    current.vertices.push(p);
    current.straight.push(straight);
    current.polygon.push(...flat);
    pos = p;
  };
  for (const m of path.matchAll(/([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)/g)) {
    const cmd = m[1].toUpperCase();
    const rel = m[1] !== cmd;
    const nums =
      m[2].trim() === ''
        ? []
        : m[2]
            .trim()
            .split(/[\s,]+/)
            .map(Number);
    const abs = (x: number, y: number): Point => (rel ? [pos[0] + x, pos[1] + y] : [x, y]);
    if (cmd === 'Z') {
      close();
      pos = start;
      lastCubic = lastQuad = null;
      continue;
    }
    const arity = ARITY[cmd];
    for (let k = 0; k + arity <= nums.length; k += arity) {
      const n = nums.slice(k, k + arity);
      const cubicBefore: Point | null = lastCubic;
      const quadBefore: Point | null = lastQuad;
      lastCubic = lastQuad = null;
      if (cmd === 'M' && k === 0) {
        close();
        pos = start = abs(n[0], n[1]);
        current = { vertices: [pos], straight: [true], polygon: [pos] };
      } else if (cmd === 'M' || cmd === 'L') {
        const p = abs(n[0], n[1]);
        add(p, true, [p]);
      } else if (cmd === 'H') {
        const p: Point = [rel ? pos[0] + n[0] : n[0], pos[1]];
        add(p, true, [p]);
      } else if (cmd === 'V') {
        const p: Point = [pos[0], rel ? pos[1] + n[0] : n[0]];
        add(p, true, [p]);
      } else if (cmd === 'C' || cmd === 'S') {
        const c1: Point = cmd === 'C' ? abs(n[0], n[1]) : mirror(cubicBefore);
        const rest = cmd === 'C' ? n.slice(2) : n;
        const [c2, p] = [abs(rest[0], rest[1]), abs(rest[2], rest[3])];
        add(
          p,
          false,
          sampleCurve((t) => cubic(pos, c1, c2, p, t)),
        );
        lastCubic = c2;
      } else if (cmd === 'Q' || cmd === 'T') {
        const c: Point = cmd === 'Q' ? abs(n[0], n[1]) : mirror(quadBefore);
        const p = cmd === 'Q' ? abs(n[2], n[3]) : abs(n[0], n[1]);
        add(
          p,
          false,
          sampleCurve((t) => quad(pos, c, p, t)),
        );
        lastQuad = c;
      } else if (cmd === 'A') {
        const p = abs(n[5], n[6]);
        add(p, false, flattenArc(pos, p, n[0], n[1], n[2], n[3] !== 0, n[4] !== 0));
      }
    }
  }
  close();
  return out;
}

/** The flattened outlines of a path, one polygon per sub-path. */
export function parsePath(path: string): Point[][] {
  return parseSubPaths(path).map((s) => s.polygon);
}

function sampleCurve(at: (t: number) => Point): Point[] {
  const pts: Point[] = [];
  for (let i = 1; i <= CURVE_STEPS; i++) pts.push(at(i / CURVE_STEPS));
  return pts;
}

function cubic(a: Point, b: Point, c: Point, d: Point, t: number): Point {
  const u = 1 - t;
  const w = [u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t];
  return [w[0] * a[0] + w[1] * b[0] + w[2] * c[0] + w[3] * d[0], w[0] * a[1] + w[1] * b[1] + w[2] * c[1] + w[3] * d[1]];
}

function quad(a: Point, b: Point, c: Point, t: number): Point {
  const u = 1 - t;
  return [u * u * a[0] + 2 * u * t * b[0] + t * t * c[0], u * u * a[1] + 2 * u * t * b[1] + t * t * c[1]];
}

/** An SVG elliptical arc as points, by its centre form (radii grow when too small, as browsers do). */
function flattenArc(
  p0: Point,
  p1: Point,
  rxIn: number,
  ryIn: number,
  deg: number,
  large: boolean,
  sweep: boolean,
): Point[] {
  let rx = Math.abs(rxIn);
  let ry = Math.abs(ryIn);
  if (rx === 0 || ry === 0 || (p0[0] === p1[0] && p0[1] === p1[1])) return [p1];
  const phi = (deg * Math.PI) / 180;
  const [cos, sin] = [Math.cos(phi), Math.sin(phi)];
  const dx = (p0[0] - p1[0]) / 2;
  const dy = (p0[1] - p1[1]) / 2;
  const x1 = cos * dx + sin * dy;
  const y1 = -sin * dx + cos * dy;
  const grow = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (grow > 1) [rx, ry] = [rx * Math.sqrt(grow), ry * Math.sqrt(grow)];
  const num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  const k = (large === sweep ? -1 : 1) * Math.sqrt(Math.max(0, num / den));
  const cx1 = (k * rx * y1) / ry;
  const cy1 = (-k * ry * x1) / rx;
  const cx = cos * cx1 - sin * cy1 + (p0[0] + p1[0]) / 2;
  const cy = sin * cx1 + cos * cy1 + (p0[1] + p1[1]) / 2;
  const angle = (ux: number, uy: number) => Math.atan2(uy, ux);
  const t1 = angle((x1 - cx1) / rx, (y1 - cy1) / ry);
  let dt = angle((-x1 - cx1) / rx, (-y1 - cy1) / ry) - t1;
  if (sweep && dt < 0) dt += 2 * Math.PI;
  if (!sweep && dt > 0) dt -= 2 * Math.PI;
  const steps = Math.max(4, Math.ceil((Math.abs(dt) / (Math.PI / 2)) * CURVE_STEPS));
  const pts: Point[] = [];
  for (let i = 1; i < steps; i++) {
    const t = t1 + (dt * i) / steps;
    const ex = rx * Math.cos(t);
    const ey = ry * Math.sin(t);
    pts.push([cos * ex - sin * ey + cx, sin * ex + cos * ey + cy]);
  }
  pts.push(p1);
  return pts;
}
