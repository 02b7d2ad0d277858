// The one gateway to device storage. Production code asks `device()`; tests put fakes in place.
import { browserKeyValueStorage, type KeyValueStorage } from './kv';
import { browserIndexedStore, type IndexedStore } from './idb';
import { localImageJobs, type ImageJobRunner } from './image-jobs';
import { workerImageJobs } from './image-worker-client';
import { createStoredImages, forgetAll, type StoredImages } from './stored-images';
import { FABRICS_KEY_PREFIX, WALL_KEY_PREFIX } from './keys';
import { forgetFetchedImages } from './image-data';
import { reportUnreadableRecord } from './notices';
import { browserDesignBackend, type DesignBackend } from './design-db';
import { listenForOtherPages } from './durable-design';

export interface Device {
  kv: KeyValueStorage;
  db: IndexedStore;
  /** Where image-map and library jobs run; on this thread when not given. */
  images?: ImageJobRunner;
  /** The durable design store; without it the current design is kept in key-value storage alone. */
  designs?: DesignBackend;
}

export interface ResolvedDevice extends Required<Omit<Device, 'designs'>> {
  designs: DesignBackend | null;
  stored: StoredImages;
}

export type DurableDevice = ResolvedDevice & { designs: DesignBackend };

export const hasDesignStore = (dev: ResolvedDevice): dev is DurableDevice => dev.designs !== null;

let current: ResolvedDevice | null = null;

/** Whatever runs the jobs, the user hears of a record that could not be read and where it went. */
function tellingUnreadable(run: ImageJobRunner): ImageJobRunner {
  return async (job) => {
    const result = await run(job);
    if (result.unreadable) reportUnreadableRecord(result.unreadable);
    return result;
  };
}

function resolve(d: Device): ResolvedDevice {
  const images = tellingUnreadable(d.images ?? localImageJobs(d.db));
  return { kv: d.kv, db: d.db, images, designs: d.designs ?? null, stored: createStoredImages() };
}

/**
 * Another page of this site saved a design (its wall or fabric list changed): the image maps and
 * library it may have rewritten are read again, so this page never skips an image a map lost meanwhile.
 */
export function otherPageWrote(key: string | null): void {
  const saved = key === null || key.startsWith(WALL_KEY_PREFIX) || key.startsWith(FABRICS_KEY_PREFIX);
  if (current && saved) forgetAll(current.stored);
}

if (typeof window !== 'undefined') {
  window.addEventListener('storage', (e) => otherPageWrote(e.key));
  listenForOtherPages(
    () => otherPageWrote(null),
    () => current?.designs ?? null,
  );
}

export function device(): ResolvedDevice {
  if (!current) {
    const db = browserIndexedStore();
    const designs = typeof indexedDB === 'undefined' ? undefined : browserDesignBackend();
    current = resolve({ kv: browserKeyValueStorage(), db, images: workerImageJobs(db), designs });
  }
  return current;
}

/** Replaces the device (tests pass fakes; null goes back to the browser's storage). */
export function setDevice(next: Device | null): void {
  current = next ? resolve(next) : null;
  forgetFetchedImages();
}
