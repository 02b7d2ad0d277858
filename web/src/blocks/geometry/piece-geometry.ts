// The flat pieces of fabric a template's regions are cut as: point lists, the background test, area,
// label point, the seam-allowance offset and outlines drawn into a PDF page. Sheets, templates and
// the colour workshop's labels all measure pieces here, so they agree on every number.
import type { BlockTemplate, TemplateRegion } from '../../model';

export interface PiecePoint {
  x: number;
  y: number;
}

/** Width and height of a template's view box; 300 stands for a missing or zero number. */
export function viewBoxSize(viewBox: string | undefined): { width: number; height: number } {
  const n = (viewBox ?? '')
    .trim()
    .split(/[\s,]+/)
    .map(Number);
  const size = (v: number | undefined) => (v && Number.isFinite(v) ? v : 300);
  return { width: size(n[2]), height: size(n[3]) };
}

const TOKEN = /[MmLlHhVvZz]|[-+]?\d+(?:\.\d+)?/g;

/**
 * The outline of a path of straight commands, its points as written: absolute M, L, H and V add a
 * point each, a bare pair of numbers is a further line-to, Z adds nothing. Any other letter is
 * skipped and its numbers read as further points, so curves need `pieceRings` instead.
 */
export function flattenPiecePath(path: string): PiecePoint[] {
  const tokens = path.match(TOKEN) ?? [];
  const points: PiecePoint[] = [];
  let x = 0;
  let y = 0;
  const num = (i: number) => Number(tokens[i] ?? Number.NaN);
  for (let i = 0; i < tokens.length; ) {
    const t = tokens[i];
    if (t === 'm' || t === 'l' || t === 'h' || t === 'v') {
      // Relative commands are read by `pieceRings`; here the letter is passed over.
      i += 1;
      continue;
    }
    if (t === 'M' || t === 'L') {
      [x, y] = [num(i + 1), num(i + 2)];
      i += 3;
    } else if (t === 'H') {
      x = num(i + 1);
      i += 2;
    } else if (t === 'V') {
      y = num(i + 1);
      i += 2;
    } else if (t === 'Z' || t === 'z') {
      i += 1;
      continue;
    } else {
      [x, y] = [num(i), num(i + 1)];
      i += 2;
    }
    if (Number.isNaN(x) || Number.isNaN(y)) break;
    points.push({ x, y });
  }
  return points;
}

/** The mean of the corners (0, 0 for none): where a piece's label goes. Not the centre of area. */
export function vertexCentroid(points: readonly PiecePoint[]): PiecePoint {
  if (points.length === 0) return { x: 0, y: 0 };
  let sx = 0;
  let sy = 0;
  for (const p of points) {
    sx += p.x;
    sy += p.y;
  }
  return { x: sx / points.length, y: sy / points.length };
}

/** Twice the signed area: positive for an outline that runs clockwise on a page whose y grows down. */
export function signedAreaTwice(points: readonly PiecePoint[]): number {
  let sum = 0;
  for (let i = 0; i < points.length; i++) {
    const a = points[i];
    const b = points[(i + 1) % points.length];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

export function outlineArea(points: readonly PiecePoint[]): number {
  return Math.abs(signedAreaTwice(points)) / 2;
}

/** Grows the outline outward by `distance` with mitre joins and no mitre limit. */
export function offsetOutline(points: readonly PiecePoint[], distance: number): PiecePoint[] {
  const n = points.length;
  if (n < 3) return points.map((p) => ({ ...p }));
  const s = signedAreaTwice(points);
  const normal = (a: PiecePoint, b: PiecePoint): PiecePoint => {
    const dx = b.x - a.x;
    const dy = b.y - a.y;
    const len = Math.hypot(dx, dy);
    if (len === 0) return { x: 0, y: 0 };
    return s > 0 ? { x: dy / len, y: -dx / len } : { x: -dy / len, y: dx / len };
  };
  const out: PiecePoint[] = [];
  for (let i = 0; i < n; i++) {
    const a = points[(i - 1 + n) % n];
    const p = points[i];
    const b = points[(i + 1) % n];
    const m1 = normal(a, p);
    const m2 = normal(p, b);
    const sx = m1.x + m2.x;
    const sy = m1.y + m2.y;
    const len = Math.hypot(sx, sy);
    const bx = len === 0 ? 0 : sx / len;
    const by = len === 0 ? 0 : sy / len;
    const k = m1.x * bx + m1.y * by;
    const f = k !== 0 ? distance / k : distance;
    out.push({ x: p.x + bx * f, y: p.y + by * f });
  }
  return out;
}

/** True when the region is the block's background: four corners spanning 95 % of the view box both ways. */
export function isBackgroundRegion(
  template: Pick<BlockTemplate, 'viewBox'>,
  region: Pick<TemplateRegion, 'path'>,
): boolean {
  const points = flattenPiecePath(region.path);
  if (points.length !== 4) return false;
  const { width, height } = viewBoxSize(template.viewBox);
  const xs = points.map((p) => p.x);
  const ys = points.map((p) => p.y);
  return Math.max(...xs) - Math.min(...xs) >= 0.95 * width && Math.max(...ys) - Math.min(...ys) >= 0.95 * height;
}

/** The part of a PDF document an outline is drawn with (jsPDF's path calls). */
export interface OutlinePen {
  moveTo(x: number, y: number): unknown;
  lineTo(x: number, y: number): unknown;
  close(): unknown;
  fillStroke(): unknown;
  stroke(): unknown;
}

/** Draws a closed outline; nothing for fewer than 3 points. */
export function drawOutline(doc: OutlinePen, points: readonly PiecePoint[], filled: boolean): void {
  if (points.length < 3) return;
  doc.moveTo(points[0].x, points[0].y);
  for (let i = 1; i < points.length; i++) doc.lineTo(points[i].x, points[i].y);
  doc.lineTo(points[0].x, points[0].y);
  doc.close();
  if (filled) doc.fillStroke();
  else doc.stroke();
}
