// The React face of the design store: one store per component, read through
// useSyncExternalStore, loading its scope's design and feeding the autosave.
import { useEffect, useState, useSyncExternalStore } from 'react';
import type { StorageScope, WallStore } from './types';
import { createWallStore } from './store';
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
