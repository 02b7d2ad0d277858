// What this page knows the indexed database holds: per image map, the very image strings it read
// or had written and the ids the map holds; for the library, the entries it had written. A save
// whose images are all known to be stored sends nothing, and comparing the same string is
// immediate, so an autosave copies no image it has stored before.
import type { FabricImageMap } from '../types';
import { imagesOf, ownEntries } from './image-map';

export interface KnownMap {
  images: Map<string, string>;
  /** The ids the stored map holds, or null when not known. */
  ids: Set<string> | null;
}

export interface StoredImages {
  maps: Map<string, KnownMap>;
  /** Images handed to a job that has not finished; jobs run in order, so later jobs may refer to them. */
  pending: Map<string, Map<string, string>>;
  library: Map<string, { image: string; meta: string }>;
  /** Maps a load is still reading (the database is held): saves of them wait, so they prune nothing unknown. */
  waiting: Map<string, Promise<unknown>>;
}

export function createStoredImages(): StoredImages {
  return { maps: new Map(), pending: new Map(), library: new Map(), waiting: new Map() };
}

export function knownMap(stored: StoredImages, key: string): KnownMap {
  let known = stored.maps.get(key);
  if (!known) {
    known = { images: new Map(), ids: null };
    stored.maps.set(key, known);
  }
  return known;
}

/** After reading a stored map whole (its own entries; only text is an image). */
export function learnMap(stored: StoredImages, key: string, map: unknown): void {
  stored.maps.set(key, { images: imagesOf(map), ids: new Set(ownEntries(map).keys()) });
}

/** After a job set `updates` and left the map holding `ids`. */
export function learnMapJob(stored: StoredImages, key: string, updates: FabricImageMap, ids: string[]): void {
  const known = knownMap(stored, key);
  const held = new Set(ids);
  for (const [id, image] of imagesOf(updates)) known.images.set(id, image);
  for (const id of known.images.keys()) if (!held.has(id)) known.images.delete(id);
  known.ids = held;
}

export function forgetMap(stored: StoredImages, key: string): void {
  stored.maps.delete(key);
}

/** Another page may have rewritten any map or the library: read them again before skipping anything. */
export function forgetAll(stored: StoredImages): void {
  stored.maps.clear();
  stored.library.clear();
}

/** The key of an image map that holds, or a job before this one will give, exactly this image. */
export function mapHolding(stored: StoredImages, id: string, image: string): string | undefined {
  for (const [key, known] of stored.maps) if (known.images.get(id) === image) return key;
  for (const [key, images] of stored.pending) if (images.get(id) === image) return key;
  return undefined;
}
