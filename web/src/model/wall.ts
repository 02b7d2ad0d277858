// The empty wall and small helpers over walls and placed blocks shared by the operations.
import type { Fabric, PlacedBlock, Wall } from './types';

export const DEFAULT_ROWS = 4;
export const DEFAULT_COLS = 4;
export const DEFAULT_BLOCK_SIZE_INCHES = 12;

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
