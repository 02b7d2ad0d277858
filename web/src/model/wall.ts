// The empty wall and small helpers over walls and placed blocks shared by the operations.
import type { Fabric, PlacedBlock, Wall } from './types';

export const DEFAULT_ROWS = 4;
export const DEFAULT_COLS = 4;
export const DEFAULT_BLOCK_SIZE_INCHES = 12;
/** The most rows or columns a wall may have: a larger one could be stored but never loaded again. */
export const MAX_WALL_SIDE = 200;

/** A side count the wall can be stored and loaded with: a whole number from 1 to the largest. */
export function fitSide(n: number): number {
  if (!Number.isFinite(n)) return 1;
  return Math.min(MAX_WALL_SIDE, Math.max(1, Math.floor(n)));
}

/**
 * The wall itself (same object) when its size can be stored and loaded again; otherwise the wall
 * cut to the nearest such size, without the blocks that fall outside it.
 */
export function boundedWall(wall: Wall): Wall {
  const rows = fitSide(wall.rows);
  const cols = fitSide(wall.cols);
  if (rows === wall.rows && cols === wall.cols) return wall;
  return { ...wall, rows, cols, blocks: wall.blocks.filter((b) => b.row < rows && b.col < cols) };
}

/** An empty straight wall of the given size; optional keys are left out, not set to empty. */
export function createEmptyWall(rows: number = DEFAULT_ROWS, cols: number = DEFAULT_COLS): Wall {
  return {
    rows,
    cols,
    blockSizeInches: DEFAULT_BLOCK_SIZE_INCHES,
    blocks: [],
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
  };
}

export function blockAt(wall: Wall, row: number, col: number): PlacedBlock | undefined {
  return wall.blocks.find((b) => b.row === row && b.col === col);
}

export function blockById(wall: Wall, id: string): PlacedBlock | undefined {
  return wall.blocks.find((b) => b.id === id);
}

/** Rotation in whole turns removed, always 0 to 359. */
export function turn(rotation: number, degrees: number): number {
  return (((rotation + degrees) % 360) + 360) % 360;
}

/** A set-membership test built on first use, so operations that make no ids pay nothing. */
export function lazyIdSet(ids: () => Iterable<string>): (id: string) => boolean {
  let set: Set<string> | null = null;
  return (id) => {
    set ??= new Set(ids());
    return set.has(id);
  };
}

export const blockIds = (wall: Wall) => () => wall.blocks.map((b) => b.id);
export const fabricIds = (fabrics: readonly Fabric[]) => () => fabrics.map((f) => f.id);
