// The React face of the design store: one store per component, read through
// useSyncExternalStore, loading its scope's design and feeding the autosave.
import { useEffect, useState, useSyncExternalStore } from 'react';
import type { StorageScope, WallStore } from './types';
import { createWallStore, selectionSource, type WallSelection } from './store';
import { useAutoSave } from './autosave';

/** The design store for a user scope: the signed-in user's id, or none when nobody is signed in. */
export function useWallStore(scope?: StorageScope | null): WallStore {
  return useWallStoreWithLoad(scope).store;
}

/**
 * The store and the scope whose design it has finished loading (undefined while a load runs), for
 * callers that must not put a design in place only for the scope's own design to replace it.
 */
export function useWallStoreWithLoad(scope?: StorageScope | null): {
  store: WallStore;
  loadedScope: StorageScope | null | undefined;
} {
  const [store] = useState(() => createWallStore());
  useEffect(() => {
    store.setScope(scope ?? null);
  }, [store, scope]);
  const snapshot = useSyncExternalStore(store.subscribe, store.getSnapshot, store.getSnapshot);
  const { wall, fabrics, scope: savedScope, enabled, pruneImages, keepUnreadable } = snapshot.save;
  useAutoSave(wall, fabrics, savedScope, { enabled, pruneImages, keepUnreadable });
  return { store: snapshot.api, loadedScope: snapshot.loaded ? savedScope : undefined };
}

const NO_SOURCE = () => () => {};
const NO_SELECTION = () => null;

/**
 * The selection of a store record, followed on its own: the root's record stays the same while only
 * the selection changes, so whatever shows the selection reads it here. A record the store did not
 * make (a test's plain record) is read as it stands.
 */
export function useWallSelection(store: WallStore): WallSelection {
  const source = selectionSource(store);
  const selection = useSyncExternalStore(
    source?.subscribe ?? NO_SOURCE,
    source?.getSelection ?? NO_SELECTION,
    source?.getSelection ?? NO_SELECTION,
  );
  return (
    selection ?? {
      selectedFabricId: store.selectedFabricId,
      selectedBlockId: store.selectedBlockId,
      selectedRegionId: store.selectedRegionId,
    }
  );
}
