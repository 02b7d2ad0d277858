// Image maps and the library are keyed by fabric ids, and a fabric id is any text the user's files,
// shares or collaborators hand in: "__proto__", "constructor" or "toString" among them. On a plain
// object such an id reaches the object's prototype (a lookup finds a function, a write to
// "__proto__" is lost), so maps are built on null-prototype objects or `Map`, and what a stored
// record holds is read through its own properties only. A value that is not text is never an image.
import type { FabricImageMap } from '../types';

export const isRecord = (v: unknown): v is Record<string, unknown> =>
  typeof v === 'object' && v !== null && !Array.isArray(v);

/** A map with no prototype, so every id is an ordinary key; it keeps its JSON shape when stored. */
export function emptyImageMap(): FabricImageMap {
  return Object.create(null) as FabricImageMap;
}

/** The record's own entries, in order, whatever their values. */
export function ownEntries(record: unknown): Map<string, unknown> {
  const entries = new Map<string, unknown>();
  if (!isRecord(record)) return entries;
  for (const id of Object.keys(record)) entries.set(id, record[id]);
  return entries;
}

/** The images of a stored map: own entries whose value is text. */
export function imagesOf(record: unknown): Map<string, string> {
  const images = new Map<string, string>();
  for (const [id, value] of ownEntries(record)) if (typeof value === 'string') images.set(id, value);
  return images;
}

/** The image stored for `id`, or undefined; never something the prototype holds. */
export function ownImage(record: unknown, id: string): string | undefined {
  if (!isRecord(record) || !Object.hasOwn(record, id)) return undefined;
  const value = record[id];
  return typeof value === 'string' ? value : undefined;
}

/** A null-prototype record of the entries, for storing or posting. */
export function recordOf<T>(entries: Iterable<[string, T]>): Record<string, T> {
  const record = Object.create(null) as Record<string, T>;
  for (const [id, value] of entries) record[id] = value;
  return record;
}
