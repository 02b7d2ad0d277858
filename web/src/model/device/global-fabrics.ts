// The device-wide library of fabrics used before, offered as "Previously Used". It only grows;
// merges run one after the other so a later one is never overwritten by an earlier one.
import type { Fabric, GlobalFabricEntry } from '../types';
import { device } from './gateway';
import { imageDataFor } from './image-data';
import { GLOBAL_FABRICS_STORE, GLOBAL_LIBRARY_KEY } from './keys';
import { createSerialQueue } from './serial';
import type { LibraryUpdate } from './image-jobs';
import { mapHolding } from './stored-images';
import { isRecord } from './image-map';
import { savesHandedOver } from './current-design';

export const MERGE_WARNING = 'Save global fabrics failed:';

const merges = createSerialQueue();

function metaOf(f: Fabric): GlobalFabricEntry['meta'] {
  const meta: GlobalFabricEntry['meta'] = { id: f.id, name: f.name };
  if (f.color !== undefined) meta.color = f.color;
  if (f.tags !== undefined) meta.tags = f.tags;
  return meta;
}

export interface MergeOptions {
  /** True leaves a library of the wrong kind as it is: the user has not changed the design yet. */
  keepUnreadable?: boolean;
}

/** Sends the entries the library is not known to hold; an image stored in a known map goes by reference. */
async function mergeNow(fabrics: Fabric[], options: MergeOptions): Promise<void> {
  await savesHandedOver();
  const dev = device();
  const updates: LibraryUpdate[] = [];
  const sent = new Map<string, { image: string; meta: string }>();
  for (const f of fabrics) {
    const image = await imageDataFor(f.imageUrl);
    if (!image) continue;
    const meta = metaOf(f);
    const entry = { image, meta: JSON.stringify(meta) };
    const known = dev.stored.library.get(f.id);
    if (known && known.image === image && known.meta === entry.meta) continue;
    const from = mapHolding(dev.stored, f.id, image);
    updates.push(from ? { meta, imageFrom: from } : { meta, image });
    sent.set(f.id, entry);
  }
  if (updates.length === 0) return;
  const keepWrongKind = options.keepUnreadable;
  const first = await dev.images({ kind: 'library', updates, keepWrongKind });
  // A library left as it was took nothing: the next merge sends it all again.
  if (first.unreadable?.aside === null) return;
  const set = new Set(first.ids);
  // A map can lose an image between the look-up and the job (a later save pruned it, another
  // page rewrote it): those entries go again with their image.
  const missed = updates.filter((u) => u.imageFrom && !set.has(u.meta.id));
  if (missed.length > 0) {
    const resend = missed.flatMap((u) => {
      const entry = sent.get(u.meta.id);
      return entry ? [{ meta: u.meta, image: entry.image }] : [];
    });
    const again = await dev.images({ kind: 'library', updates: resend, keepWrongKind });
    for (const id of again.ids) set.add(id);
  }
  for (const id of set) {
    const entry = sent.get(id);
    if (entry) dev.stored.library.set(id, entry);
  }
}

/** Never fails: a failure is a warning. */
export function mergeGlobalFabrics(fabrics: Fabric[], options: MergeOptions = {}): Promise<void> {
  if (fabrics.length === 0) return Promise.resolve();
  return merges(() =>
    mergeNow(fabrics, options).catch((error) => {
      console.warn(MERGE_WARNING, error);
    }),
  );
}

/** The library's fabrics in the order first added; an unreadable library gives none. */
export async function listGlobalFabrics(): Promise<Fabric[]> {
  try {
    const stored = await device().db.read(GLOBAL_FABRICS_STORE, GLOBAL_LIBRARY_KEY);
    if (!isRecord(stored)) return [];
    return Object.entries(stored).flatMap(([id, entry]) => {
      if (!isRecord(entry) || !isRecord(entry.meta)) return [];
      const meta = entry.meta as Partial<Record<keyof GlobalFabricEntry['meta'], unknown>>;
      const fabric: Fabric = {
        id: typeof meta.id === 'string' ? meta.id : id,
        name: typeof meta.name === 'string' ? meta.name : '',
        imageUrl: typeof entry.image === 'string' ? entry.image : '',
      };
      if (meta.color !== undefined) fabric.color = meta.color as Fabric['color'];
      if (meta.tags !== undefined) fabric.tags = meta.tags as Fabric['tags'];
      return [fabric];
    });
  } catch {
    return [];
  }
}
