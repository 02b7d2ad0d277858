// The current design of a scope in the durable store, with its revision. Every save commits what
// changed since the last commit in one small transaction, within a moment of the change; the
// whole key-value records (the second copy older readers and older versions read) are written
// only once the user rests, or when the page goes away. A page that learns another page stored a
// newer revision of its scope stops writing it until the user chooses what to keep.
import type { Fabric, FabricMeta, Wall } from '../types';
import { HEAD_PART, revOf, type DesignBackend, type StoredParts } from './design-db';
import { diffDesign, joinDesign, toFabricMeta, writtenFrom, type HeadFields, type WrittenDesign } from './design-parts';

/** How many key-value copies a scope's record remembers as its own (older than or equal to it). */
const KNOWN_COPIES = 30;
export const KNOWN_PART = 'known';

interface ScopeState {
  /** The revision this page last saw stored (its own commit or the load). */
  rev: number;
  written: WrittenDesign | null;
  head: HeadFields | null;
  /** A newer revision another page wrote; nothing is written while it is set. */
  conflict: number | null;
  /** The design last committed, for the key-value copy. */
  committed: { wall: Wall; fabrics: readonly Fabric[] } | null;
  /** Fingerprints of the key-value copies as old as the record or older (the newest last). */
  known: string[];
  /** `known` has marks the stored record lacks. */
  knownDirty: boolean;
  /** The design last handed to a commit, for telling another page's commit of the same design apart. */
  latest: { wall: Wall; fabrics: readonly Fabric[] } | null;
  /** Commits of this scope, one after the other. */
  tail: Promise<unknown>;
}

const states = new Map<string, ScopeState>();
export const PAGE_WRITER = `page-${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;

function stateOf(scope: string): ScopeState {
  let st = states.get(scope);
  if (!st) {
    st = {
      rev: 0,
      written: null,
      head: null,
      conflict: null,
      committed: null,
      known: [],
      knownDirty: false,
      latest: null,
      tail: Promise.resolve(),
    };
    states.set(scope, st);
  }
  return st;
}

type ConflictListener = (scope: string, rev: number) => void;
const conflictListeners = new Set<ConflictListener>();

/** Calls the listener when another page stored a newer revision of a scope this page writes. */
export function onDesignConflict(listener: ConflictListener): () => void {
  conflictListeners.add(listener);
  return () => {
    conflictListeners.delete(listener);
  };
}

export function inConflict(scope: string): boolean {
  return states.get(scope)?.conflict != null;
}

function raiseConflict(scope: string, rev: number): void {
  const st = stateOf(scope);
  if (st.conflict !== null && st.conflict >= rev) return;
  st.conflict = rev;
  for (const l of [...conflictListeners]) l(scope, rev);
}

/**
 * Another page's commit, heard through the channel (or a test). A newer revision of a design this
 * page writes is a conflict, unless it holds the very design this page has (two pages that opened
 * it at once); a page that has handed nothing over yet learns of it at its first commit.
 */
export function otherPageCommitted(scope: string, rev: number, writer: string, backend: DesignBackend | null): void {
  const st = states.get(scope);
  if (!st || writer === PAGE_WRITER || rev <= st.rev) return;
  const run = st.tail.then(async () => {
    const mine = st.latest ?? st.committed;
    if (rev <= st.rev || st.conflict !== null || !mine) return;
    if (backend && (await storedIsSame(backend, scope, mine.wall, mine.fabrics))) {
      Object.assign(st, { rev, ...writtenFrom(mine.wall, mine.fabrics) });
      return;
    }
    raiseConflict(scope, rev);
  });
  st.tail = run.catch(() => undefined);
}

let channel: BroadcastChannel | null = null;

/** Listens for other pages' commits; `onOther` hears of every one (their images may have changed). */
export function listenForOtherPages(onOther: () => void, backend: () => DesignBackend | null): void {
  if (channel || typeof BroadcastChannel === 'undefined') return;
  channel = new BroadcastChannel('tessaline-designs');
  channel.onmessage = (event: MessageEvent) => {
    const m = event.data as { scope?: unknown; rev?: unknown; writer?: unknown } | null;
    if (typeof m?.scope !== 'string' || typeof m.rev !== 'number' || typeof m.writer !== 'string') return;
    onOther();
    otherPageCommitted(m.scope, m.rev, m.writer, backend());
  };
}

function tellOtherPages(scope: string, rev: number): void {
  channel?.postMessage({ scope, rev, writer: PAGE_WRITER });
}

const sameHead = (a: HeadFields | null, b: HeadFields) =>
  a !== null &&
  a.keys.length === b.keys.length &&
  a.keys.every((k, i) => k === b.keys[i] && a.fields[k] === b.fields[k]);

export type CommitOutcome = 'committed' | 'unchanged' | 'conflict';

/**
 * Commits what changed since the last commit of the scope. Fails when the store cannot be written;
 * a newer revision stored by another page is 'conflict' and nothing is written.
 */
export function commitDesign(
  backend: DesignBackend,
  scope: string,
  wall: Wall,
  fabrics: readonly Fabric[],
  toMeta: (f: Fabric) => FabricMeta,
): Promise<CommitOutcome> {
  const st = stateOf(scope);
  st.latest = { wall, fabrics };
  const run = st.tail.then(async (): Promise<CommitOutcome> => {
    if (st.conflict !== null) return 'conflict';
    const diff = diffDesign(st.written, wall, fabrics, toMeta);
    if (st.written && !diff.puts.length && !diff.deletes.length && sameHead(st.head, diff.head)) return 'unchanged';
    const rev = st.rev + 1;
    const puts = diff.puts;
    if (st.knownDirty) puts.push([KNOWN_PART, st.known]);
    const head = { rev, writer: PAGE_WRITER, savedAt: Date.now(), ...diff.head };
    const result = await backend.commit({ scope, expectRev: st.rev, head, puts, deletes: diff.deletes });
    if (!result.ok) {
      // Two pages that opened the same design at once both write it back: no conflict in that.
      if (await storedIsSame(backend, scope, wall, fabrics)) {
        Object.assign(st, { rev: result.rev, ...writtenFrom(wall, fabrics), committed: { wall, fabrics } });
        return 'unchanged';
      }
      raiseConflict(scope, result.rev);
      return 'conflict';
    }
    Object.assign(st, { rev, written: diff.written, head: diff.head, committed: { wall, fabrics }, knownDirty: false });
    tellOtherPages(scope, rev);
    return 'committed';
  });
  st.tail = run.catch(() => undefined);
  return run;
}

/** The stored record holds exactly this design. */
async function storedIsSame(
  backend: DesignBackend,
  scope: string,
  wall: Wall,
  fabrics: readonly Fabric[],
): Promise<boolean> {
  try {
    const stored = await readStoredDesign(backend, scope);
    return (
      stored !== null &&
      JSON.stringify(stored.wall) === JSON.stringify(wall) &&
      JSON.stringify(stored.fabrics) === JSON.stringify(fabrics.map(toFabricMeta))
    );
  } catch {
    return false;
  }
}

export interface StoredDesign {
  rev: number;
  wall: unknown;
  fabrics: unknown;
  /** Fingerprints of the key-value copies the record is as new as. */
  known: string[];
}

/** The scope's record in the durable store, or null when it holds none. Throws when it cannot be read. */
export async function readStoredDesign(backend: DesignBackend, scope: string): Promise<StoredDesign | null> {
  const parts: StoredParts | null = await backend.read(scope);
  if (!parts) return null;
  const head = parts.get(HEAD_PART) as Partial<HeadFields> | undefined;
  if (!Array.isArray(head?.keys) || typeof head.fields !== 'object' || head.fields === null) {
    throw new Error('the stored design record has no wall fields');
  }
  const joined = joinDesign(parts, head as HeadFields);
  const known = parts.get(KNOWN_PART);
  return { rev: revOf(head), ...joined, known: Array.isArray(known) ? known.map(String) : [] };
}

/**
 * What the load found: the stored revision this page goes on from and, when the design put in
 * place is the durable record itself, that record as written (so feeding it back writes nothing).
 * `copies` are key-value records older than or equal to what this page will commit next.
 */
export function noteLoaded(
  scope: string,
  rev: number,
  fromStore: { wall: Wall; fabrics: readonly Fabric[] } | null,
  copies: string[],
  newCopy: boolean,
): void {
  const st = stateOf(scope);
  st.rev = rev;
  st.conflict = null;
  const was = fromStore ? writtenFrom(fromStore.wall, fromStore.fabrics) : null;
  st.written = was?.written ?? null;
  st.head = was?.head ?? null;
  st.committed = fromStore;
  st.latest = null;
  st.known = copies.slice(-KNOWN_COPIES);
  st.knownDirty = fromStore === null || newCopy;
}

/** The design last committed for the scope, when this page is still its writer. */
export function committedDesign(scope: string): { wall: Wall; fabrics: readonly Fabric[] } | null {
  const st = states.get(scope);
  return st && st.conflict === null ? st.committed : null;
}

/** Remembers, in the scope's record, that its key-value copy now stands as `mark`. */
export async function rememberCopy(backend: DesignBackend, scope: string, mark: string): Promise<void> {
  const st = stateOf(scope);
  if (st.conflict !== null || st.rev === 0) return;
  if (st.known.includes(mark)) return;
  st.known = [...st.known, mark].slice(-KNOWN_COPIES);
  st.knownDirty = true;
  await commitKnown(backend, scope);
}

function commitKnown(backend: DesignBackend, scope: string): Promise<unknown> {
  const st = stateOf(scope);
  const run = st.tail.then(async () => {
    if (st.conflict !== null || !st.head || !st.knownDirty) return;
    const head = { rev: st.rev, writer: PAGE_WRITER, savedAt: Date.now(), ...st.head };
    const result = await backend.commit({
      scope,
      expectRev: st.rev,
      head,
      puts: [[KNOWN_PART, st.known]],
      deletes: [],
    });
    if (result.ok) st.knownDirty = false;
  });
  st.tail = run.catch(() => undefined);
  return run;
}

/** Forgets every scope (tests). */
export function forgetDurableState(): void {
  states.clear();
}
