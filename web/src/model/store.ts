// The design store outside React: applies the operations' undo policies, gathers the operations
// of one batch (everything that runs before the next microtask) into one publish and one undo
// entry, and publishes the selection apart from the design. Which scope's design it holds, its
// load and the save holds are the design session's (`design-session.ts`). `useWallStore` reads
// it through useSyncExternalStore.
import type { Fabric, StorageScope, Wall, WallStore } from './types';
import type { LoadOutcome } from './load-outcome';
import type { DesignState, OpContext } from './design-state';
import { designState } from './design-state';
import { EMPTY_HISTORY, type History, dropRedo, record, redo, undo } from './history';
import { type IdSource, programIds } from './ids';
import { OPERATIONS, OPERATION_NAMES, type OperationName } from './operations';
import { createEmptyWall } from './wall';
import { runsInDesktopHost } from './environment';
import { readCurrentDesign } from './device/current-design';
import { createDesignSession } from './design-session';

/** What the autosave is fed: the published design, its scope, and whether it may be written. */
export interface SaveFeed {
  wall: Wall;
  fabrics: Fabric[];
  scope: StorageScope | null;
  /** False while the scope's design is loading, and after a failed load until the user changes the design. */
  enabled: boolean;
  /** False when the stored fabric list could not be read, so stored images are kept. */
  pruneImages: boolean;
  /** True until the user changes the loaded design: stored records of the wrong kind are left as they are. */
  keepUnreadable: boolean;
}

/** What is selected: changes on most clicks, never the design, so only its readers follow it. */
export interface WallSelection {
  selectedFabricId: string | null;
  selectedBlockId: string | null;
  selectedRegionId: string | null;
}

export interface StoreSnapshot {
  /** Kept while only the selection changes; its selection fields read the selection published last. */
  api: WallStore;
  save: SaveFeed;
  loaded: boolean;
}

export interface StoreOptions {
  ids?: IdSource;
  random?: () => number;
  loadDesign?: (scope: StorageScope | null) => Promise<LoadOutcome>;
  isDesktopHost?: () => boolean;
  /** How long a scope's load may take before it counts as failed. */
  loadLimitMs?: number;
  /** A chosen starting state (tests build stores from it). */
  initial?: { wall?: Wall; fabrics?: Fabric[] };
}

export interface WallStoreHandle {
  subscribe(listener: () => void): () => void;
  getSnapshot(): StoreSnapshot;
  /** A new object only when the selection changed. */
  getSelection(): WallSelection;
  /** Puts the scope's design in place; the same scope twice does nothing. */
  setScope(scope: StorageScope | null | undefined): void;
  /** Publishes a pending batch at once instead of at the next microtask. */
  flush(): void;
}

/** Past this a load counts as failed; a result that comes later is still taken if nothing was edited. */
export const LOAD_LIMIT_MS = 15_000;

type Selection = keyof WallSelection;

/** How `useWallSelection` finds the selection of a store record the store made. */
const selectionSources = new WeakMap<WallStore, Pick<WallStoreHandle, 'subscribe' | 'getSelection'>>();

export function selectionSource(api: WallStore): Pick<WallStoreHandle, 'subscribe' | 'getSelection'> | undefined {
  return selectionSources.get(api);
}

export function createWallStore(options: StoreOptions = {}): WallStoreHandle {
  const ids = options.ids ?? programIds;
  const random = options.random ?? Math.random;
  const isDesktop = options.isDesktopHost ?? runsInDesktopHost;
  const loadDesign = options.loadDesign ?? readCurrentDesign;
  const loadLimitMs = options.loadLimitMs ?? LOAD_LIMIT_MS;

  let working = designState(options.initial?.wall ?? createEmptyWall(), options.initial?.fabrics ?? []);
  let published = working;
  let history: History = EMPTY_HISTORY;
  /** The open batch; `base` is the wall its first recording operation records, null once recorded. */
  let batch: { base: Wall | null } | null = null;
  const listeners = new Set<() => void>();

  function openBatch(): { base: Wall | null } {
    if (!batch) {
      batch = { base: published.wall };
      queueMicrotask(flush);
    }
    return batch;
  }

  function flush(): void {
    if (!batch) return;
    batch = null;
    published = working;
    const key = designKey();
    if (key.some((v, i) => v !== builtFrom[i])) {
      builtFrom = key;
      snapshot = buildSnapshot();
    }
    if (SELECTION_FIELDS.some((f) => published[f] !== selection[f])) selection = selectionOf(published);
    for (const l of [...listeners]) l();
  }

  function recordOnce(open: { base: Wall | null }): void {
    if (open.base) history = record(history, open.base);
    else history = dropRedo(history);
    open.base = null;
  }

  function stepHistory(open: { base: Wall | null }, step: ReturnType<typeof undo>): void {
    if (!step) return;
    history = step.history;
    working = { ...working, wall: step.wall };
    open.base = step.wall;
  }

  function apply(name: OperationName, args: unknown[]): unknown {
    const spec = OPERATIONS[name];
    const open = openBatch();
    if (spec.undo === 'undo') return stepHistory(open, undo(history, working.wall));
    if (spec.undo === 'redo') return stepHistory(open, redo(history, working.wall));
    const ctx: OpContext = { ids, random, published: published.wall };
    const run = spec.run as (s: DesignState, c: OpContext, ...a: unknown[]) => DesignState;
    const next = run(working, ctx, ...args);
    if (spec.undo === 'record' || (spec.undo === 'record-if-changed' && next.wall !== working.wall)) recordOnce(open);
    if (spec.undo === 'clear') {
      history = EMPTY_HISTORY;
      open.base = next.wall;
    }
    if (next.wall !== working.wall || next.fabrics !== working.fabrics) session.noteEdit();
    working = next;
    return (spec.result as ((s: DesignState) => unknown) | undefined)?.(working);
  }

  function select(field: Selection, id: string | null): void {
    openBatch();
    working = { ...working, [field]: id };
  }

  const session = createDesignSession(
    {
      begin: () => void openBatch(),
      replace(wall, fabrics) {
        const open = openBatch();
        working = designState(wall, fabrics);
        history = EMPTY_HISTORY;
        open.base = wall;
      },
      fabrics: () => working.fabrics,
      design: () => ({ wall: working.wall, fabrics: working.fabrics }),
      setFabrics(fabrics) {
        working = { ...working, fabrics };
      },
    },
    { loadDesign, isDesktop, loadLimitMs },
  );

  const bound = Object.fromEntries(
    OPERATION_NAMES.map((name) => [name, (...args: unknown[]) => apply(name, args)]),
  ) as Record<OperationName, (...args: unknown[]) => unknown>;
  const setters = {
    setSelectedFabricId: (id: string | null) => select('selectedFabricId', id),
    setSelectedBlockId: (id: string | null) => select('selectedBlockId', id),
    setSelectedRegionId: (id: string | null) => select('selectedRegionId', id),
  };

  /** Everything the snapshot is built from but the selection: a click that only selects keeps it. */
  const designKey = () => [published.wall, published.fabrics, history, session.state()];
  let builtFrom = designKey();

  function buildSnapshot(): StoreSnapshot {
    const s = published;
    const { scope, loaded, saveHeld, pruneImages, edited } = session.state();
    // Getters, so that handlers read the selection of the last publish through a record that
    // stays the same while only the selection changes.
    const api: Record<string, unknown> = {
      wall: s.wall,
      fabrics: s.fabrics,
      get selectedFabricId() {
        return published.selectedFabricId;
      },
      setSelectedFabricId: setters.setSelectedFabricId,
      get selectedBlockId() {
        return published.selectedBlockId;
      },
      setSelectedBlockId: setters.setSelectedBlockId,
      get selectedRegionId() {
        return published.selectedRegionId;
      },
      setSelectedRegionId: setters.setSelectedRegionId,
    };
    for (const name of OPERATION_NAMES) {
      api[name] = bound[name];
      if (name === 'undo') api.canUndo = history.undo.length > 0;
      if (name === 'redo') api.canRedo = history.redo.length > 0;
    }
    selectionSources.set(api as unknown as WallStore, face);
    return {
      api: api as unknown as WallStore,
      save: {
        wall: s.wall,
        fabrics: s.fabrics,
        scope,
        enabled: loaded && !saveHeld,
        pruneImages,
        keepUnreadable: !edited,
      },
      loaded,
    };
  }

  const face = {
    subscribe(listener: () => void) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    getSelection: () => selection,
  };
  let selection = selectionOf(published);
  let snapshot = buildSnapshot();

  return {
    ...face,
    getSnapshot: () => snapshot,
    setScope: session.setScope,
    flush,
  };
}

const SELECTION_FIELDS: readonly Selection[] = ['selectedFabricId', 'selectedBlockId', 'selectedRegionId'];

function selectionOf(s: WallSelection): WallSelection {
  return {
    selectedFabricId: s.selectedFabricId,
    selectedBlockId: s.selectedBlockId,
    selectedRegionId: s.selectedRegionId,
  };
}
