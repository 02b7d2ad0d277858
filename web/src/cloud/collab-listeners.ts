// What the collaboration hook makes of each report of the session document and of the partner's
// pointer. Own writes coming back are never handed on as the partner's design, so this side's
// undo history survives its own edits; a partner pointer's age counts from its arrival here, as
// the two machines' clocks need not agree.
import { restoreProjectState } from '../model';
import { drawableFabrics, type ImageCache } from './collab-images';
import { CURSOR_MAX_AGE_MS, pairKey, readCursor } from './collab-records';
import type { CollabCursor, CollabSession, RemoteDesign } from './tool-props';

export interface SessionMemory {
  cache: ImageCache;
  /** The pair this side wrote last, and the partner pair handed on last. */
  lastPushedKey: string | null;
  lastReceivedKey: string | null;
  /** Counts the partner designs handed on; a slower check of an older one is dropped. */
  version: number;
}

export const newSessionMemory = (cache: ImageCache): SessionMemory => ({
  cache,
  lastPushedKey: null,
  lastReceivedKey: null,
  version: 0,
});

/** True when the report holds a design this side has not written and not handed on yet. */
export function isPartnerDesign(memory: SessionMemory, data: CollabSession, pendingWrite: boolean): boolean {
  if (pendingWrite) return false;
  const key = pairKey(data.wall, data.fabrics);
  if (key === memory.lastPushedKey || key === memory.lastReceivedKey) return false;
  memory.lastReceivedKey = key;
  return true;
}

/** The partner's design checked by the restore funnel with its images ready, or null when it fails. */
export async function partnerDesign(memory: SessionMemory, data: CollabSession): Promise<RemoteDesign | null> {
  const version = ++memory.version;
  const fabrics = await drawableFabrics(data.fabrics, memory.cache);
  if (version !== memory.version) return null;
  const restored = restoreProjectState({ wall: data.wall, fabrics });
  if (!restored.ok) {
    console.warn('Ignored a damaged design from the collaboration session:', restored.reason);
    return null;
  }
  return { ...restored.value, version };
}

export interface PointerMemory {
  lastSeen: number | null;
  arrivedAt: number;
  first: boolean;
}

export const newPointerMemory = (): PointerMemory => ({ lastSeen: null, arrivedAt: 0, first: true });

/**
 * The pointer to show after a report, or undefined to leave what is shown. A report that repeats
 * the last one is not a new arrival. The first report after listening starts may be an old
 * pointer, so it is taken only when its own time is recent.
 */
export function pointerAfterReport(memory: PointerMemory, data: unknown, now: number): CollabCursor[] | undefined {
  const cursor = readCursor(data);
  const first = memory.first;
  memory.first = false;
  if (!cursor) return undefined;
  if (cursor.lastSeen === memory.lastSeen) return undefined;
  memory.lastSeen = cursor.lastSeen;
  if (first && Math.abs(now - cursor.lastSeen) >= CURSOR_MAX_AGE_MS) return [];
  memory.arrivedAt = now;
  return [cursor];
}

export const pointerExpired = (memory: PointerMemory, now: number) => now - memory.arrivedAt >= CURSOR_MAX_AGE_MS;
