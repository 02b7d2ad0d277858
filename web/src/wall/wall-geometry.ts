// Sizes of the straight and brick wall. Cells are square and fitted to the measured element; the
// borders are reserved at a nominal 120 pixels per block before the cell is known, then drawn at
// full block scale, while sashing is drawn at half scale so that it never crowds the blocks.
import type { Fabric, Wall } from '../model';

export interface Size {
  width: number;
  height: number;
}

export interface WallSizes {
  /** Side of a cell in pixels. */
  cell: number;
  /** Sashing width in pixels, 0 without sashing. */
  sashing: number;
  /** Outer border width in pixels, 0 without a border. */
  border: number;
  /** Inner border width in pixels, 0 without one. */
  innerBorder: number;
}

/** Used while the element has not been measured yet. */
export const UNMEASURED: Readonly<Size> = { width: 900, height: 700 };
/** The wall element's padding of 16 pixels on each side. */
const PADDING_RESERVE = 32;
const NOMINAL_BLOCK_PX = 120;
export const MIN_CELL = 40;
export const MAX_CELL = 200;
/** Space between cells and between brick rows. */
export const CELL_GAP = 2;

type WallShape = Pick<Wall, 'rows' | 'cols' | 'blockSizeInches' | 'layout' | 'sashing' | 'border'>;

/** Half-up rounding of a scaled width, never below `min` pixels. */
function scaled(inches: number, blockInches: number, px: number, min: number): number {
  return Math.max(min, Math.round((inches / blockInches) * px));
}

function innerBorderInches(wall: WallShape): number | null {
  return wall.border?.enabled && wall.border.innerBorder ? wall.border.innerBorder.widthInches : null;
}

function borderReserve(wall: WallShape): number {
  if (!wall.border?.enabled) return PADDING_RESERVE;
  const inner = innerBorderInches(wall);
  const outer = scaled(wall.border.widthInches, wall.blockSizeInches, NOMINAL_BLOCK_PX, 8);
  const innerPx = inner === null ? 0 : scaled(inner, wall.blockSizeInches, NOMINAL_BLOCK_PX, 4);
  return PADDING_RESERVE + 2 * (outer + innerPx);
}

/** Sashing is only drawn on a straight wall. */
export function hasSashing(wall: WallShape): boolean {
  return !!wall.sashing?.enabled && wall.layout !== 'brick';
}

/** Cell, sashing and border sizes of a wall shown in an element of the given size (0 = unmeasured). */
export function wallSizes(wall: WallShape, measured: Size): WallSizes {
  const w = measured.width || UNMEASURED.width;
  const h = measured.height || UNMEASURED.height;
  const reserve = borderReserve(wall);
  const gap = wall.sashing?.enabled ? 8 : CELL_GAP;
  const units = wall.layout === 'brick' ? wall.cols + 0.5 : wall.cols;
  const cw = Math.floor((w - reserve - (wall.cols - 1) * gap) / units);
  const ch = Math.floor((h - reserve - (wall.rows - 1) * gap) / wall.rows);
  const cell = Math.max(MIN_CELL, Math.min(MAX_CELL, cw, ch));
  const inner = innerBorderInches(wall);
  const sashing = hasSashing(wall) ? wall.sashing : undefined;
  return {
    cell,
    sashing: sashing ? Math.max(4, Math.round((sashing.widthInches / wall.blockSizeInches) * cell * 0.5)) : 0,
    border: wall.border?.enabled ? scaled(wall.border.widthInches, wall.blockSizeInches, cell, 8) : 0,
    innerBorder: inner === null ? 0 : scaled(inner, wall.blockSizeInches, cell, 4),
  };
}

/** How far a brick row is pushed right: half the pitch of a cell and its gap, on odd rows only. */
export function brickIndent(row: number, cell: number): number {
  return row % 2 === 1 ? cell / 2 + CELL_GAP / 2 : 0;
}

/** Track sizes of a sashed grid: cells and sashing alternate, beginning and ending with a cell. */
export function sashedTracks(count: number, cell: number, sashing: number): number[] {
  return Array.from({ length: 2 * count - 1 }, (_, i) => (i % 2 === 0 ? cell : sashing));
}

export type GridPiece = { kind: 'cell'; row: number; col: number } | { kind: 'sashing' | 'corner' };

/** What stands at position (i, j) of a sashed grid. */
export function sashedPiece(i: number, j: number): GridPiece {
  if (i % 2 === 0 && j % 2 === 0) return { kind: 'cell', row: i / 2, col: j / 2 };
  return { kind: i % 2 === 1 && j % 2 === 1 ? 'corner' : 'sashing' };
}

/** The fabric a record names, or none when the id names no fabric of the design. */
export function namedFabric(fabrics: readonly Fabric[], id: string | null | undefined): Fabric | undefined {
  return id ? fabrics.find((f) => f.id === id) : undefined;
}

export interface FrameFabrics {
  sashing?: Fabric;
  corner?: Fabric;
  border?: Fabric;
  innerBorder?: Fabric;
}

/** The sashing, corner and border fabrics, counted only while their record is enabled. */
export function frameFabrics(wall: WallShape, fabrics: readonly Fabric[]): FrameFabrics {
  const s = wall.sashing?.enabled ? wall.sashing : undefined;
  const b = wall.border?.enabled ? wall.border : undefined;
  return {
    sashing: namedFabric(fabrics, s?.fabricId),
    corner: namedFabric(fabrics, s?.cornerFabricId),
    border: namedFabric(fabrics, b?.fabricId),
    innerBorder: namedFabric(fabrics, b?.innerBorder?.fabricId),
  };
}

/** A sashing piece shows the corner fabric at intersections when one is set, else the sashing fabric. */
export function sashingPieceFabric(kind: 'sashing' | 'corner', frame: FrameFabrics): Fabric | undefined {
  return kind === 'corner' && frame.corner ? frame.corner : frame.sashing;
}
