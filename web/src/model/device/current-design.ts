// The current design of a scope on the device: wall and fabric records in key-value storage,
// fabric images in the indexed database. The two records are written the moment a save starts, so
// no slow image host or held database can keep a design from being kept; the image parts of saves
// run one after the other.
import type { Fabric, FabricImageMap, FabricMeta, ProjectState, StorageScope, Wall } from '../types';
import type { LoadOutcome } from '../load-outcome';
import { resolveScope } from '../environment';
import { restoreFabrics, restoreWall, type RestoreResult } from '../restore';
import { device, hasDesignStore, type ResolvedDevice } from './gateway';
import { forgetMap, knownMap, learnMapJob } from './stored-images';
import { fillImages, readImagesWhenFree, stillWaiting, withinGrace } from './load-images';
import type { IndexedStore } from './idb';
import type { KeyValueStorage } from './kv';
import { emptyImageMap, imagesOf, ownImage } from './image-map';
import { imageDataFor } from './image-data';
import { photosOnTheirWay, prefetchPhotos } from './photo-prefetch';
import { createSerialQueue } from './serial';
import {
  FABRIC_IMAGES_STORE,
  LEGACY_CURRENT_IMAGES_KEY,
  LEGACY_FABRICS_KEY,
  LEGACY_WALL_KEY,
  currentImagesKey,
  fabricsKey,
  unreadableKey,
  wallKey,
} from './keys';
import { reportStorageProblem, reportStorageResolved } from './notices';
import { rememberRecords, SAVE_WARNING, wallTextFrom, writeDesignRecords } from './design-records';
import { noteLoaded } from './durable-design';
import { toFabricMeta } from './design-parts';

export { toFabricMeta };
import { findDurableRecord, keyValueMarks, saveRecords, type FoundRecord } from './durable-current';

export { SAVE_WARNING };
export const LOAD_WARNING = 'Load failed:';

const saves = createSerialQueue();
const handovers = new Set<Promise<void>>();

/**
 * Resolves once every save started so far has handed its images to the image jobs (not written
 * them): a library merge that waits for this can take those images by reference. Saves started
 * later are not waited for, so a steady run of slow saves never holds a merge back.
 */
export function savesHandedOver(): Promise<void> {
  return Promise.all(handovers).then(() => undefined);
}

function startedSave(): () => void {
  let resolve!: () => void;
  const handover = new Promise<void>((r) => (resolve = r));
  handovers.add(handover);
  return () => {
    handovers.delete(handover);
    resolve();
  };
}

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

/** The photos of the listed fabrics, in their order. */
function photoAddresses(metas: readonly FabricMeta[], images: FabricImageMap): string[] {
  return metas.flatMap((m) => ownImage(images, m.id) ?? []);
}

function withImage(meta: FabricMeta, images: FabricImageMap): Fabric {
  const fabric: Fabric = { id: meta.id, name: meta.name, imageUrl: ownImage(images, meta.id) ?? '' };
  if (meta.color !== undefined) fabric.color = meta.color;
  if (meta.tags !== undefined) fabric.tags = meta.tags;
  if (meta.cropRect !== undefined) fabric.cropRect = meta.cropRect;
  return fabric;
}

export interface SaveOptions {
  /** False keeps stored images of fabrics not in the list (their list could not be read). */
  pruneImages?: boolean;
  /** True leaves a stored map of the wrong kind as it is: the user has not changed the design yet. */
  keepUnreadable?: boolean;
}

/** Hands the images of the fabrics not yet stored under `key` to an image job, when anything changes. */
async function saveImages(
  dev: ResolvedDevice,
  key: string,
  fabrics: Fabric[],
  options: SaveOptions,
  handedOver: () => void,
): Promise<void> {
  const prune = options.pruneImages ?? true;
  // The load has not seen this map yet: what it holds is neither known nor to be pruned blindly.
  await dev.stored.waiting.get(key);
  const known = knownMap(dev.stored, key);
  const updates = emptyImageMap();
  for (const f of fabrics) {
    const image = await imageDataFor(f.imageUrl);
    if (image && known.images.get(f.id) !== image) updates[f.id] = image;
  }
  const keep = prune ? fabrics.map((f) => f.id) : null;
  const kept = new Set(keep);
  const removes = keep !== null && known.ids !== null && [...known.ids].some((id) => !kept.has(id));
  if (known.ids !== null && Object.keys(updates).length === 0 && !removes) return;
  const job = dev.images({ kind: 'images', key, updates, keep, keepWrongKind: options.keepUnreadable });
  handedOver();
  dev.stored.pending.set(key, imagesOf(updates));
  try {
    const result = await job;
    // A map left as it was holds none of these images: the next save sends them again.
    if (result.unreadable?.aside === null) forgetMap(dev.stored, key);
    else learnMapJob(dev.stored, key, updates, result.ids);
  } catch (error) {
    forgetMap(dev.stored, key);
    throw error;
  } finally {
    dev.stored.pending.delete(key);
  }
}

/** Never fails: a failure is a warning; when the two records cannot both be written, neither changes. */
export function saveCurrentDesign(
  wall: Wall,
  fabrics: Fabric[],
  scope?: StorageScope | null,
  options: SaveOptions = {},
): Promise<void> {
  const s = resolveScope(scope);
  if (!s) return Promise.resolve();
  let dev: ResolvedDevice;
  let records: Promise<unknown>;
  /** False when another page stored a newer design under this scope: its images are not this page's to prune. */
  let mine: Promise<boolean>;
  try {
    dev = device();
    if (hasDesignStore(dev)) {
      mine = saveRecords(dev, s, wall, fabrics, toFabricMeta).catch((error: unknown) => {
        recordsFailed(error);
        return true;
      });
      records = mine;
    } else {
      records = Promise.resolve(writeDesignRecords(dev, s, wall, fabrics.map(toFabricMeta))).then(
        () => reportStorageResolved('save-failed'),
        recordsFailed,
      );
      mine = Promise.resolve(true);
    }
  } catch (error) {
    recordsFailed(error);
    return Promise.resolve();
  }
  const handedOver = startedSave();
  const imagesSaved = saves(async () => {
    try {
      if (await mine) await saveImages(dev, currentImagesKey(s), fabrics, options, handedOver);
    } catch (error) {
      console.warn(SAVE_WARNING, error);
      reportStorageProblem('images-failed');
    } finally {
      handedOver();
    }
  });
  return Promise.all([records, imagesSaved]).then(() => undefined);
}

function recordsFailed(error: unknown): void {
  console.warn(SAVE_WARNING, error);
  reportStorageProblem('save-failed');
}

/** The design stored before designs were kept per scope; `copied` false while it could not be moved whole. */
interface Migration {
  texts: [string, string];
  copied: boolean;
}

/**
 * Copies both records to the scope's keys, or neither: a storage that runs out of room part-way
 * gets back what it held, and the unscoped keys stay until the copy is whole.
 */
function copyRecords(kv: KeyValueStorage, scope: string, [wall, fabrics]: [string, string]): boolean {
  const fabricsBefore = kv.getItem(fabricsKey(scope));
  try {
    kv.setItem(wallKey(scope), wall);
    kv.setItem(fabricsKey(scope), fabrics);
    return true;
  } catch (error) {
    console.warn(LOAD_WARNING, error);
    try {
      kv.removeItem(wallKey(scope));
      if (fabricsBefore === null) kv.removeItem(fabricsKey(scope));
      else kv.setItem(fabricsKey(scope), fabricsBefore);
    } catch {
      // What could not be taken back reads as a half design: a failed load that writes nothing.
    }
    return false;
  }
}

/** Moves a design stored before designs were kept per scope to this scope; null when there is none. */
async function migrate(kv: KeyValueStorage, db: IndexedStore, scope: string): Promise<Migration | null> {
  const wall = kv.getItem(LEGACY_WALL_KEY);
  const fabrics = kv.getItem(LEGACY_FABRICS_KEY);
  if (wall === null || fabrics === null) return null;
  if (!copyRecords(kv, scope, [wall, fabrics])) return { texts: [wall, fabrics], copied: false };
  kv.removeItem(LEGACY_WALL_KEY);
  kv.removeItem(LEGACY_FABRICS_KEY);
  try {
    const images = await db.read(FABRIC_IMAGES_STORE, LEGACY_CURRENT_IMAGES_KEY);
    if (isRecord(images)) {
      await db.write(FABRIC_IMAGES_STORE, currentImagesKey(scope), images);
      await db.remove(FABRIC_IMAGES_STORE, LEGACY_CURRENT_IMAGES_KEY);
    }
  } catch {
    // The images stay under the old key; the design itself has moved.
  }
  return { texts: [wall, fabrics], copied: true };
}

/** Keeps a record that cannot be read apart, so the next save does not destroy it. */
function setAside(kv: KeyValueStorage, key: string, text: string): void {
  try {
    kv.setItem(unreadableKey(key), text);
  } catch (error) {
    console.warn(LOAD_WARNING, error);
  }
}

/** The stored wall, and its text as stored when it could be read. */
async function readWall(db: IndexedStore, text: string): Promise<[RestoreResult<Wall>, string | null]> {
  try {
    const body = await wallTextFrom(db, text);
    return [parse(body, restoreWall, 'the stored wall'), body];
  } catch (error) {
    return [{ ok: false, reason: (error as Error).message }, null];
  }
}

const missing = <T>(what: string): RestoreResult<T> => ({ ok: false, reason: `${what} is missing` });

function parse<T>(text: string, restore: (raw: unknown) => RestoreResult<T>, what: string): RestoreResult<T> {
  try {
    return restore(JSON.parse(text));
  } catch (error) {
    return { ok: false, reason: `${what} is not readable JSON (${(error as Error).message})` };
  }
}

/** The stored records as read from key-value storage, for remembering or setting them aside. */
interface RecordTexts {
  wallText: string | null;
  fabricsText: string | null;
  copied: boolean;
}

/**
 * The design of the records read, with its images: read from the start (and their photos decoded)
 * while the wall is read; images that do not come in time are filled in when they come.
 */
async function withImages(
  dev: ResolvedDevice,
  s: string,
  metas: RestoreResult<FabricMeta[]>,
  wallRead: () => Promise<[RestoreResult<Wall>, string | null]>,
  texts: RecordTexts | null,
): Promise<LoadOutcome> {
  const read = readImagesWhenFree(dev, currentImagesKey(s));
  if (metas.ok && metas.value.length) {
    const prefetched = read.then((images) => images && prefetchPhotos(photoAddresses(metas.value, images)));
    photosOnTheirWay(prefetched);
  }
  const [wall, wallBody] = await wallRead();
  const early = await withinGrace(read);
  const late = stillWaiting(early) ? { lateImages: read } : {};
  const images = stillWaiting(early) || early === null ? emptyImageMap() : early;
  const fabrics = metas.ok ? metas.value.map((m) => withImage(m, images)) : undefined;
  const reasons = [wall, metas].flatMap((r) => (r.ok ? [] : [r.reason]));
  if (texts && !texts.copied) reasons.push('the design stored without a scope could not be copied whole');
  if (wall.ok && fabrics && reasons.length === 0) {
    const { wallText, fabricsText } = texts ?? {};
    if (texts?.copied && wallText && wallBody !== null && fabricsText) {
      rememberRecords(dev, s, wallText, wallBody, fabricsText);
    }
    return { kind: 'loaded', state: { wall: wall.value, fabrics }, ...late };
  }
  console.warn(LOAD_WARNING, new Error(reasons.join('; ')));
  if (texts) {
    if (!wall.ok && texts.wallText !== null) setAside(dev.kv, wallKey(s), texts.wallText);
    if (!metas.ok && texts.fabricsText !== null) setAside(dev.kv, fabricsKey(s), texts.fabricsText);
  }
  return { kind: 'failed', wall: wall.ok ? wall.value : undefined, fabrics, ...late };
}

/** The scope's design from its key-value records (the form every earlier version stored). */
async function readKeyValueDesign(dev: ResolvedDevice, s: string): Promise<LoadOutcome> {
  const { kv, db } = dev;
  let texts: [string | null, string | null];
  let copied = true;
  try {
    texts = [kv.getItem(wallKey(s)), kv.getItem(fabricsKey(s))];
    const moved = texts[0] === null ? await migrate(kv, db, s) : null;
    if (moved) [texts, copied] = [moved.texts, moved.copied];
  } catch (error) {
    console.warn(LOAD_WARNING, error);
    reportStorageProblem('load-failed');
    return { kind: 'failed' };
  }
  const [wallText, fabricsText] = texts;
  if (wallText === null && fabricsText === null) return { kind: 'empty' };
  // Half a design (one record without the other) is a failure, not nothing stored: writing the
  // default design back would lose the half that is there and prune its images.
  const metas =
    fabricsText === null
      ? missing<FabricMeta[]>('the stored fabric list')
      : parse(fabricsText, restoreFabrics, 'the stored fabric list');
  const wallRead = async () =>
    wallText === null
      ? ([missing<Wall>('the stored wall'), null] as [RestoreResult<Wall>, null])
      : readWall(db, wallText);
  const outcome = await withImages(dev, s, metas, wallRead, { wallText, fabricsText, copied });
  if (outcome.kind === 'failed') reportStorageProblem('load-failed');
  return outcome;
}

/**
 * Reads the scope's stored design: its record in the durable store when that is as new as the
 * key-value records, else the key-value records (a design stored before the durable store, or
 * by a version that knows only them). A failure is told apart from nothing stored and carries the
 * parts that did read, so the caller can show them and hold back writes over the stored design.
 */
export async function readCurrentDesign(scope?: StorageScope | null): Promise<LoadOutcome> {
  const s = resolveScope(scope);
  if (!s) return { kind: 'empty' };
  const dev = device();
  if (!hasDesignStore(dev)) return readKeyValueDesign(dev, s);
  const found = await findDurableRecord(dev, s);
  if (found.record && found.current) {
    const { record } = found;
    const wallRead = async () => [restoreWall(record.wall), null] as [RestoreResult<Wall>, null];
    const outcome = await withImages(dev, s, restoreFabrics(record.fabrics), wallRead, null);
    if (outcome.kind === 'loaded') {
      noteLoaded(s, record.rev, outcome.state, record.known, false);
      return outcome;
    }
    // The key-value copy is the one to open; the record is written over by the next change.
    const fromCopy = await readKeyValueDesign(dev, s);
    if (fromCopy.kind !== 'empty') return noteKeyValueLoad(dev, s, found, fromCopy);
    // No copy either: the record stays until the user changes what the page could read of it.
    reportStorageProblem('load-failed');
    return noteKeyValueLoad(dev, s, found, outcome);
  }
  return noteKeyValueLoad(dev, s, found, await readKeyValueDesign(dev, s));
}

function noteKeyValueLoad(dev: ResolvedDevice, s: string, found: FoundRecord, outcome: LoadOutcome): LoadOutcome {
  noteLoaded(s, found.rev, null, keyValueMarks(dev, s, found.record?.known ?? []), true);
  return outcome;
}

/** The scope's stored design, or null when nothing is stored or it cannot be read. */
export async function loadCurrentDesign(scope?: StorageScope | null): Promise<ProjectState | null> {
  const outcome = await readCurrentDesign(scope);
  if (outcome.kind !== 'loaded') return null;
  if (!outcome.lateImages) return outcome.state;
  return { wall: outcome.state.wall, fabrics: fillImages(outcome.state.fabrics, await outcome.lateImages) };
}
