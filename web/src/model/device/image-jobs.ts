// The read-modify-write of the two big records of the indexed database: a fabric image map and
// the global fabric library. Each is one value holding every image, so reading and writing it
// copies every image; the page hands these jobs to a worker (image-worker.ts) to keep that copying
// off its own thread, and sends only the images the record does not hold yet.
import type { FabricImageMap, GlobalFabricEntry } from '../types';
import type { IndexedStore } from './idb';
import type { DbStoreName } from './keys';
import { imagesOf, isRecord, ownEntries, recordOf } from './image-map';
import { createSerialQueue } from './serial';
import type { UnreadableRecord } from './notices';
import { FABRIC_IMAGES_STORE, GLOBAL_FABRICS_STORE, GLOBAL_LIBRARY_KEY, type PROJECT_IMAGES_STORE } from './keys';

/** Sets images in the map under `key`; with `keep`, removes every other id. */
export interface ImageMapJob {
  kind: 'images';
  /** The current designs' store unless given (device projects keep theirs apart). */
  store?: typeof FABRIC_IMAGES_STORE | typeof PROJECT_IMAGES_STORE;
  key: string;
  updates: FabricImageMap;
  keep: string[] | null;
  /** A record of the wrong kind is left as it is (the user has not changed the design yet). */
  keepWrongKind?: boolean;
}

/** One library entry to set: its image given, or taken from the image map under `imageFrom`. */
export interface LibraryUpdate {
  meta: GlobalFabricEntry['meta'];
  image?: string;
  imageFrom?: string;
}

export interface LibraryJob {
  kind: 'library';
  updates: LibraryUpdate[];
  keepWrongKind?: boolean;
}

export type ImageJob = ImageMapJob | LibraryJob;

/** The ids the record holds after the job (image maps), or the ids set (library). */
export interface ImageJobResult {
  ids: string[];
  /** The record was of the wrong kind: left as it was, or set aside and replaced. */
  unreadable?: UnreadableRecord;
}

export type ImageJobRunner = (job: ImageJob) => Promise<ImageJobResult>;

export const SET_ASIDE_WARNING = 'Kept an unreadable record aside:';

/** The side key under which an unreadable record of `key` is kept (same store). */
export const asideKey = (key: string, now: number) => `${key}-unreadable-${now}`;

export const KEPT_WRONG_KIND_WARNING = 'Left an unreadable record as it is until the design changes:';

/**
 * A stored value of the wrong kind (a list, a text) is no map, but it may be all that is left of
 * one. Until the user changes the design nothing touches it (the start of a session writes back
 * only what it just loaded); then it is kept under a side key before a fresh record takes its
 * place, and if that write fails the job fails and nothing is replaced.
 */
async function setAsideWrongKind(
  db: IndexedStore,
  store: DbStoreName,
  key: string,
  stored: unknown,
  keep: boolean | undefined,
): Promise<UnreadableRecord | undefined> {
  if (stored === undefined || stored === null || isRecord(stored)) return undefined;
  if (keep) {
    console.warn(KEPT_WRONG_KIND_WARNING, `${store} ${key}`);
    return { store, key, aside: null };
  }
  const aside = asideKey(key, Date.now());
  await db.write(store, aside, stored);
  console.warn(SET_ASIDE_WARNING, `${store} ${key} -> ${aside}`);
  return { store, key, aside };
}

async function runImageMapJob(db: IndexedStore, job: ImageMapJob): Promise<ImageJobResult> {
  // A map that cannot be read is not replaced (the read throws): writing a fresh one would drop
  // every image whose address cannot be fetched again.
  const store = job.store ?? FABRIC_IMAGES_STORE;
  const stored = await db.read(store, job.key);
  const unreadable = await setAsideWrongKind(db, store, job.key, stored, job.keepWrongKind);
  if (unreadable?.aside === null) return { ids: [], unreadable };
  const map = ownEntries(stored);
  let changed = !isRecord(stored);
  for (const [id, image] of imagesOf(job.updates)) {
    if (map.get(id) === image) continue;
    map.set(id, image);
    changed = true;
  }
  if (job.keep) {
    const kept = new Set(job.keep);
    for (const id of [...map.keys()]) {
      if (kept.has(id)) continue;
      map.delete(id);
      changed = true;
    }
  }
  if (changed) await db.write(store, job.key, recordOf(map));
  return unreadable ? { ids: [...map.keys()], unreadable } : { ids: [...map.keys()] };
}

function sameEntry(a: unknown, b: GlobalFabricEntry): boolean {
  return isRecord(a) && a.image === b.image && JSON.stringify(a.meta) === JSON.stringify(b.meta);
}

async function runLibraryJob(db: IndexedStore, job: LibraryJob): Promise<ImageJobResult> {
  // A library that cannot be read is not replaced: it holds every other design's fabrics.
  const stored = await db.read(GLOBAL_FABRICS_STORE, GLOBAL_LIBRARY_KEY);
  const unreadable = await setAsideWrongKind(db, GLOBAL_FABRICS_STORE, GLOBAL_LIBRARY_KEY, stored, job.keepWrongKind);
  if (unreadable?.aside === null) return { ids: [], unreadable };
  const library = ownEntries(stored);
  let changed = !isRecord(stored);
  const maps = new Map<string, Promise<Map<string, string>>>();
  const mapOf = (key: string) => {
    let map = maps.get(key);
    if (!map) {
      map = db.read(FABRIC_IMAGES_STORE, key).then(imagesOf, () => new Map<string, string>());
      maps.set(key, map);
    }
    return map;
  };
  const set: string[] = [];
  for (const u of job.updates) {
    const image = u.image ?? (u.imageFrom ? (await mapOf(u.imageFrom)).get(u.meta.id) : undefined);
    if (typeof image !== 'string' || !image) continue;
    const entry: GlobalFabricEntry = { meta: u.meta, image };
    set.push(u.meta.id);
    if (sameEntry(library.get(u.meta.id), entry)) continue;
    library.set(u.meta.id, entry);
    changed = true;
  }
  if (changed) await db.write(GLOBAL_FABRICS_STORE, GLOBAL_LIBRARY_KEY, recordOf(library));
  return unreadable ? { ids: set, unreadable } : { ids: set };
}

export function runImageJob(db: IndexedStore, job: ImageJob): Promise<ImageJobResult> {
  return job.kind === 'images' ? runImageMapJob(db, job) : runLibraryJob(db, job);
}

/** Runs the jobs on this thread, one after the other as the worker does (tests, pages without a worker). */
export function localImageJobs(db: IndexedStore): ImageJobRunner {
  const inOrder = createSerialQueue();
  return (job) => inOrder(() => runImageJob(db, job));
}
