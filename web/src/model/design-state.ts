// The state every operation works on and the context the store gives it.
import type { Fabric, Wall } from './types';
import type { IdSource } from './ids';
import { boundedWall } from './wall';

/** The design and the selection; the history is the store's, not the operations'. */
export interface DesignState {
  wall: Wall;
  fabrics: Fabric[];
  selectedFabricId: string | null;
  selectedBlockId: string | null;
  selectedRegionId: string | null;
}

export interface OpContext {
  ids: IdSource;
  /** Uniform in [0, 1). */
  random: () => number;
  /** The wall published before the running batch. */
  published: Wall;
}

// Every wall the store holds keeps to the size a stored wall may have: a larger one would be
// saved, refused at the next start and then overwritten by the first change.
export function designState(wall: Wall, fabrics: Fabric[] = []): DesignState {
  return { wall: boundedWall(wall), fabrics, selectedFabricId: null, selectedBlockId: null, selectedRegionId: null };
}

export function withWall(state: DesignState, next: Wall): DesignState {
  const wall = boundedWall(next);
  return wall === state.wall ? state : { ...state, wall };
}
