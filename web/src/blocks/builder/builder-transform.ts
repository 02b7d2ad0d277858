// Unit regions moved into their cells of the 300-unit block: mirrored first, then turned clockwise
// about the cell's centre, then moved. The grid's SVG transform says the same thing, so a cell
// looks in the grid exactly as it is saved.
import { PASTEL_PALETTE } from '../../catalogue';
import type { TemplateRegion } from '../../model';
import type { PiecePoint } from '../geometry/piece-geometry';
import { findUnit } from './unit-shapes';

export const BUILDER_SIZE = 300;
export const BUILDER_CELL = 100;

export interface BuilderCell {
  unitId: string;
  rotation: number;
  flipH: boolean;
}

export type BuilderGrid = (BuilderCell | null)[];

const TOKEN = /[MmLlHhVvZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;

/** The sub-paths of a path of M, L, H, V and Z commands (absolute or relative), as point lists. */
export function pathToSubPaths(path: string): PiecePoint[][] {
  const tokens = path.match(TOKEN) ?? [];
  const out: PiecePoint[][] = [];
  let current: PiecePoint[] | null = null;
  let x = 0;
  let y = 0;
  let command = '';
  const add = () => {
    if (!current) {
      current = [];
      out.push(current);
    }
    current.push({ x, y });
  };
  for (let i = 0; i < tokens.length; ) {
    const t = tokens[i];
    if (/[A-Za-z]/.test(t)) {
      command = t;
      i += 1;
      if (t === 'M' || t === 'm') current = null;
      continue;
    }
    const a = Number(t);
    const rel = command === command.toLowerCase();
    const c = command.toUpperCase();
    if (c === 'M' || c === 'L') {
      const b = Number(tokens[i + 1]);
      if (!Number.isFinite(b)) break;
      [x, y] = rel ? [x + a, y + b] : [a, b];
      i += 2;
    } else if (c === 'H') {
      x = rel ? x + a : a;
      i += 1;
    } else if (c === 'V') {
      y = rel ? y + a : a;
      i += 1;
    } else {
      i += 1;
      continue;
    }
    add();
  }
  return out;
}

/** Two decimals, no trailing zeros; -0 and cosine leftovers such as 6e-15 print "0". */
export function roundCoord(v: number): string {
  const r = Math.round(v * 100) / 100;
  return String(r === 0 ? 0 : r);
}

export function subPathsToPath(subPaths: readonly PiecePoint[][]): string {
  return subPaths
    .filter((s) => s.length > 0)
    .map((s) => `${s.map((p, i) => `${i === 0 ? 'M' : 'L'} ${roundCoord(p.x)} ${roundCoord(p.y)}`).join(' ')} Z`)
    .join(' ');
}

/** A unit region's path placed in cell (row, column), mirrored first and turned after. */
export function transformUnitPath(
  path: string,
  viewBox: string,
  cell: Pick<BuilderCell, 'rotation' | 'flipH'>,
  row: number,
  col: number,
): string {
  const n = viewBox
    .trim()
    .split(/[\s,]+/)
    .map(Number);
  const vw = n[2] || 100;
  const vh = n[3] || 100;
  const r = (cell.rotation * Math.PI) / 180;
  const cos = Math.cos(r);
  const sin = Math.sin(r);
  const moved = pathToSubPaths(path).map((sub) =>
    sub.map((p) => {
      let x = (p.x * BUILDER_CELL) / vw;
      const y = (p.y * BUILDER_CELL) / vh;
      if (cell.flipH) x = BUILDER_CELL - x;
      let tx = x;
      let ty = y;
      if (cell.rotation !== 0) {
        tx = 50 + (x - 50) * cos - (y - 50) * sin;
        ty = 50 + (x - 50) * sin + (y - 50) * cos;
      }
      return { x: tx + BUILDER_CELL * col, y: ty + BUILDER_CELL * row };
    }),
  );
  return subPathsToPath(moved);
}

/**
 * The SVG transform of a filled cell in the grid. A transform list applies its last item first,
 * so the mirror stands last to act first, as the saved regions do.
 */
export function unitCellTransform(cell: Pick<BuilderCell, 'rotation' | 'flipH'>): string | undefined {
  const parts: string[] = [];
  if (cell.rotation) parts.push(`rotate(${cell.rotation}, 50, 50)`);
  if (cell.flipH) parts.push('translate(100, 0) scale(-1, 1)');
  return parts.length > 0 ? parts.join(' ') : undefined;
}

/** The block's regions, cell by cell, each coloured with the next palette colour. */
export function composeBuilderRegions(grid: BuilderGrid): TemplateRegion[] {
  const regions: TemplateRegion[] = [];
  grid.forEach((cell, index) => {
    const unit = cell ? findUnit(cell.unitId) : undefined;
    if (!cell || !unit) return;
    const row = Math.floor(index / 3);
    const col = index % 3;
    for (const r of unit.regions) {
      regions.push({
        id: `c${row}${col}-${r.id}`,
        name: `R${row}C${col} ${r.name}`,
        path: transformUnitPath(r.path, unit.viewBox, cell, row, col),
        defaultColor: PASTEL_PALETTE[regions.length % PASTEL_PALETTE.length],
      });
    }
  });
  return regions;
}
