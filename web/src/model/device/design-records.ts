// The two key-value records of a scope's design: the wall and the fabric list. Browsers cap one
// value at 5,241,856 characters, and a large filled wall needs more: such a wall's text goes to the
// indexed database and the wall key holds a short record naming it, so the key still names the
// current design and a load reads either form. Walls that fit are stored exactly as before.
import type { Wall } from '../types';
import type { ResolvedDevice } from './gateway';
import type { IndexedStore } from './idb';
import type { KeyValueStorage } from './kv';
import { FABRIC_IMAGES_STORE, fabricsKey, unreadableKey, wallKey } from './keys';
import { TimeLimitError } from './time-limit';
import { reportStorageResolved } from './notices';
import type { FabricMeta } from '../types';

export const SAVE_WARNING = 'Auto-save failed:';
export const MAX_VALUE_CHARS = 5_241_856;
const BODY_FIELD = 'tessalineWallBody';
const BODY_PREFIX = 'large-wall-';

/** The database key a wall record names, when it is such a record. */
export function wallBodyKey(text: string | null): string | null {
  if (text === null || text.length > 500 || !text.includes(BODY_FIELD)) return null;
  try {
    const named = (JSON.parse(text) as Record<string, unknown> | null)?.[BODY_FIELD];
    return typeof named === 'string' && named.startsWith(BODY_PREFIX) ? named : null;
  } catch {
    return null;
  }
}

/** The wall's text, read from the database when the wall key names it there. */
export async function wallTextFrom(db: IndexedStore, text: string): Promise<string> {
  const key = wallBodyKey(text);
  if (key === null) return text;
  const body = await db.read(FABRIC_IMAGES_STORE, key);
  if (typeof body !== 'string') throw new Error(`the stored wall body ${key} is missing`);
  return body;
}

/**
 * Writes the wall and then the fabric list; both or neither: when the list cannot be written (a
 * full storage), the wall stored before is put back, so a restart never shows one design's wall
 * with another's fabrics. Gives the wall text that was replaced.
 */
function writeBoth(kv: KeyValueStorage, scope: string, wallText: string, fabricsText: string): string | null {
  const key = wallKey(scope);
  const before = kv.getItem(key);
  kv.setItem(key, wallText);
  try {
    kv.setItem(fabricsKey(scope), fabricsText);
  } catch (error) {
    try {
      if (before === null) kv.removeItem(key);
      else kv.setItem(key, before);
    } catch {
      // Nothing more can be done here; the load treats a design whose parts disagree as failed.
    }
    throw error;
  }
  return before;
}

/**
 * The body named by the wall record a failed load set aside (the database did not give it in
 * time, or another window held it): that copy is all that names the wall, so its body stays.
 */
function setAsideBody(kv: KeyValueStorage, scope: string): string | null {
  try {
    return wallBodyKey(kv.getItem(unreadableKey(wallKey(scope))));
  } catch {
    return null;
  }
}

function dropBody(dev: ResolvedDevice, scope: string, replaced: string | null, kept?: string): void {
  const key = wallBodyKey(replaced);
  if (key === null || key === kept || key === setAsideBody(dev.kv, scope)) return;
  void dev.db.remove(FABRIC_IMAGES_STORE, key).catch(() => undefined);
}

/** The two records as this page last read or wrote them for a scope, per device. */
interface KnownRecords {
  wallRecord: string;
  wallText: string;
  fabricsText: string;
}
const known = new WeakMap<ResolvedDevice, Map<string, KnownRecords>>();

function knownFor(dev: ResolvedDevice): Map<string, KnownRecords> {
  let map = known.get(dev);
  if (!map) {
    map = new Map();
    known.set(dev, map);
  }
  return map;
}

/** After a load read the scope's records whole: a save of the same design writes nothing. */
export function rememberRecords(
  dev: ResolvedDevice,
  scope: string,
  wallRecord: string,
  wallText: string,
  fabricsText: string,
): void {
  knownFor(dev).set(scope, { wallRecord, wallText, fabricsText });
}

/**
 * True when storage still holds exactly this design: the start of every session feeds the loaded
 * design back to the autosave, and a large wall would otherwise be written again in full. The
 * stored records are read again each time, so another page's save is never skipped over.
 */
function alreadyStored(dev: ResolvedDevice, scope: string, wallText: string, fabricsText: string): boolean {
  const k = knownFor(dev).get(scope);
  if (!k || k.wallText !== wallText || k.fabricsText !== fabricsText) return false;
  try {
    return dev.kv.getItem(wallKey(scope)) === k.wallRecord && dev.kv.getItem(fabricsKey(scope)) === fabricsText;
  } catch {
    return false;
  }
}

/** The latest save of each scope: a large wall written late never replaces a later save's records. */
const latest = new Map<string, number>();
let saveCount = 0;

/**
 * Writes the design's two records: at once when the wall fits one value (throws on failure), or,
 * for a larger wall, once its body is in the database (the promise fails on failure).
 */
export function writeDesignRecords(
  dev: ResolvedDevice,
  scope: string,
  wall: Wall,
  metas: FabricMeta[],
): Promise<void> | null {
  const n = ++saveCount;
  latest.set(scope, n);
  const wallText = JSON.stringify(wall);
  const fabricsText = JSON.stringify(metas);
  if (alreadyStored(dev, scope, wallText, fabricsText)) return null;
  knownFor(dev).delete(scope);
  if (wallText.length <= MAX_VALUE_CHARS) {
    dropBody(dev, scope, writeBoth(dev.kv, scope, wallText, fabricsText));
    rememberRecords(dev, scope, wallText, wallText, fabricsText);
    return null;
  }
  const body = `${BODY_PREFIX}${scope}-${Date.now()}-${n}`;
  const named = () => {
    if (latest.get(scope) !== n) return dropBody(dev, scope, JSON.stringify({ [BODY_FIELD]: body }));
    const record = JSON.stringify({ [BODY_FIELD]: body, length: wallText.length });
    dropBody(dev, scope, writeBoth(dev.kv, scope, record, fabricsText), body);
    rememberRecords(dev, scope, record, wallText, fabricsText);
  };
  return dev.db.write(FABRIC_IMAGES_STORE, body, wallText).then(named, (error: unknown) => {
    // A database busy with a large image job answers late but does write the body: the save is
    // reported as failed now, and the records still name the body once it is there, unless a
    // later save has been made meanwhile. Otherwise the change would wait for the next edit.
    if (error instanceof TimeLimitError) {
      void error.late
        .then(() => {
          named();
          reportStorageResolved('save-failed');
        })
        .catch((late: unknown) => console.warn(SAVE_WARNING, late));
    }
    throw error;
  });
}
