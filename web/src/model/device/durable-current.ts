// How the current design's save and load use the durable store beside the key-value records. A
// save commits the change at once and leaves the whole key-value copy for when the user rests (or
// the page goes away); where the durable store cannot be written, the key-value records are
// written at once as before. A load opens the durable record unless the key-value records hold a
// design it has never seen (one stored before it, or by a version that knows only them).
import type { Fabric, FabricMeta, Wall } from '../types';
import type { DurableDevice, ResolvedDevice } from './gateway';
import { pageActivity } from '../user-activity';
import { SAVE_WARNING, writeDesignRecords } from './design-records';
import { commitDesign, inConflict, readStoredDesign, rememberCopy, type StoredDesign } from './durable-design';
import { reportStorageProblem, reportStorageResolved } from './notices';
import { fingerprint } from './design-parts';
import { fabricsKey, wallKey } from './keys';

/** The fingerprint of the scope's key-value records as they stand, or null when there are none. */
export function keyValueMark(dev: ResolvedDevice, scope: string): string | null {
  const wall = dev.kv.getItem(wallKey(scope));
  const fabrics = dev.kv.getItem(fabricsKey(scope));
  copyLengths.set(scope, (wall?.length ?? 0) + (fabrics?.length ?? 0));
  return wall === null && fabrics === null ? null : fingerprint(wall, fabrics);
}

/** How long the scope's key-value copy was when last read or written (characters). */
const copyLengths = new Map<string, number>();
/** A copy this short is written with the commit: it costs the page well under a millisecond. */
export const SMALL_COPY_CHARS = 100_000;

/** How long after the last commit the user must rest before the whole key-value copy is written. */
export const COPY_REST_MS = 1000;
/** Input this recent means the user is still at work: the copy waits. */
const QUIET_MS = 400;

export interface FoundRecord {
  record: StoredDesign | null;
  /** The record is as new as the key-value records (or there are none): it is the one to open. */
  current: boolean;
  /** The stored revision, also when the record could not be put together. */
  rev: number;
}

/** The scope's durable record and whether it, not the key-value records, holds the design to open. */
export async function findDurableRecord(dev: DurableDevice, s: string): Promise<FoundRecord> {
  let record: StoredDesign | null = null;
  try {
    record = await readStoredDesign(dev.designs, s);
  } catch (error) {
    console.warn('The design store could not be read; reading the key-value copy:', error);
    return { record: null, current: false, rev: 0 };
  }
  if (!record) return { record, current: false, rev: 0 };
  let mark: string | null = null;
  try {
    mark = keyValueMark(dev, s);
  } catch {
    // Key-value storage refused: the record is all there is.
  }
  return { record, current: mark === null || record.known.includes(mark), rev: record.rev };
}

/** The key-value copies the next commit is as new as: those known before and the one just read. */
export function keyValueMarks(dev: ResolvedDevice, s: string, known: string[]): string[] {
  try {
    const mark = keyValueMark(dev, s);
    return mark === null || known.includes(mark) ? known : [...known, mark];
  } catch {
    return known;
  }
}

interface Requested {
  dev: DurableDevice;
  wall: Wall;
  fabrics: readonly Fabric[];
  toMeta: (f: Fabric) => FabricMeta;
}

/** The design last handed to a save, per scope, for its key-value copy. */
const requested = new Map<string, Requested>();
let copyTimer: ReturnType<typeof setTimeout> | null = null;

/**
 * Commits the design's change. Resolves true once the change is stored (or found unchanged), false
 * when another page stored a newer revision (nothing is written, images included); fails when
 * neither store could be written.
 */
export async function saveRecords(
  dev: DurableDevice,
  s: string,
  wall: Wall,
  fabrics: readonly Fabric[],
  toMeta: (f: Fabric) => FabricMeta,
): Promise<boolean> {
  if (inConflict(s)) return false;
  requested.set(s, { dev, wall, fabrics, toMeta });
  let outcome: Awaited<ReturnType<typeof commitDesign>>;
  try {
    outcome = await commitDesign(dev.designs, s, wall, fabrics, toMeta);
  } catch (error) {
    // No durable store here (or it failed): the whole records now, as before there was one. A
    // large wall's body may take a while; the images need not wait for it.
    console.warn(SAVE_WARNING, error);
    requested.delete(s);
    const written = new Promise((resolve) => resolve(writeDesignRecords(dev, s, wall, fabrics.map(toMeta))));
    written.then(
      () => reportStorageResolved('save-failed'),
      (failed: unknown) => {
        console.warn(SAVE_WARNING, failed);
        reportStorageProblem('save-failed');
      },
    );
    return true;
  }
  if (outcome === 'conflict') {
    requested.delete(s);
    return false;
  }
  reportStorageResolved('save-failed');
  if (outcome === 'committed') {
    const length = copyLengths.get(s);
    if (length !== undefined && length <= SMALL_COPY_CHARS) writeKeyValueCopies();
    else copyWhenResting();
  }
  return true;
}

function copyWhenResting(delay = COPY_REST_MS): void {
  if (copyTimer !== null) clearTimeout(copyTimer);
  copyTimer = setTimeout(() => {
    copyTimer = null;
    const activity = pageActivity();
    if (activity.gestureHeld() || Date.now() - activity.lastInputAt() < QUIET_MS) {
      copyWhenResting(QUIET_MS);
      return;
    }
    if (typeof requestIdleCallback === 'function') requestIdleCallback(() => writeKeyValueCopies(), { timeout: 500 });
    else writeKeyValueCopies();
  }, delay);
}

/**
 * Writes the whole key-value records of every design saved since their last copy: when the user
 * rests, and at once when the page goes away or the program is about to restart.
 */
export function writeKeyValueCopies(): void {
  if (copyTimer !== null) clearTimeout(copyTimer);
  copyTimer = null;
  for (const [s, r] of [...requested]) {
    requested.delete(s);
    if (inConflict(s)) continue;
    const remember = () => {
      const mark = keyValueMark(r.dev, s);
      if (mark !== null) return rememberCopy(r.dev.designs, s, mark);
    };
    try {
      const written = writeDesignRecords(r.dev, s, r.wall, r.fabrics.map(r.toMeta));
      // The copy is a second copy: the design itself is in the durable store already.
      void Promise.resolve(written)
        .then(remember)
        .catch((error: unknown) => console.warn(SAVE_WARNING, error));
    } catch (error) {
      console.warn(SAVE_WARNING, error);
    }
  }
}

/** Drops copies not yet written (tests). */
export function forgetKeyValueCopies(): void {
  requested.clear();
  copyLengths.clear();
  if (copyTimer !== null) clearTimeout(copyTimer);
  copyTimer = null;
}
