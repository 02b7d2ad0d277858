// Builders shared by the model's unit tests: stores from a chosen state, small walls and blocks.
import type { Fabric, PlacedBlock, Wall } from './types';
import { createIdSource } from './ids';
import { createWallStore, type StoreOptions } from './store';
import { createEmptyWall } from './wall';

export function block(id: string, row: number, col: number, extra: Partial<PlacedBlock> = {}): PlacedBlock {
  return { id, templateId: 't', fabricAssignments: [], rotation: 0, row, col, ...extra };
}

export function wallWith(blocks: PlacedBlock[], rows = 4, cols = 4, extra: Partial<Wall> = {}): Wall {
  return { ...createEmptyWall(rows, cols), blocks, ...extra };
}

export function fabric(id: string, extra: Partial<Fabric> = {}): Fabric {
  return { id, name: id, imageUrl: `data:image/png;base64,${id}`, ...extra };
}

/** A store already loaded with a chosen design, its own id source and a fixed clock. */
export function makeStore(initial: { wall?: Wall; fabrics?: Fabric[] } = {}, options: StoreOptions = {}) {
  const handle = createWallStore({
    ids: createIdSource(() => 1000),
    random: () => 0,
    isDesktopHost: () => true,
    loadDesign: async () => ({
      kind: 'loaded',
      state: { wall: initial.wall ?? createEmptyWall(), fabrics: initial.fabrics ?? [] },
    }),
    initial,
    ...options,
  });
  return {
    handle,
    get api() {
      return handle.getSnapshot().api;
    },
    /** Runs one batch (one handler) and publishes it. */
    act<T>(fn: (api: ReturnType<typeof handle.getSnapshot>['api']) => T): T {
      const result = fn(handle.getSnapshot().api);
      handle.flush();
      return result;
    },
  };
}

/** The value, or a failing test that says what was missing (where a lookup must have found something). */
export function present<T>(value: T | null | undefined, what: string): T {
  if (value === null || value === undefined) throw new Error(`expected ${what}, found ${value}`);
  return value;
}

/** Tells the storage notice a problem, as device storage does (tests of whoever shows it). */
export { reportStorageProblem, reportStorageResolved } from './device/notices';
