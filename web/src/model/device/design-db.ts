// The durable design store: the indexed database "tessaline-designs", where each change of a scope's
// design is committed in one small transaction holding only what changed (a few placed blocks, the
// fabric list, the wall's own fields). Kept apart from "tessaline-db", so opening it never waits on
// a window that holds that database at an older version.
import { withTimeLimit } from './time-limit';

export const DESIGNS_DB_NAME = 'tessaline-designs';
export const DESIGNS_DB_VERSION = 1;
export const PARTS_STORE = 'parts';
/** The part that names the revision, the writer and the wall's own fields. */
export const HEAD_PART = 'head';
const LIMIT_MS = 10_000;

/** A scope's stored parts, by part name; `head` among them. */
export type StoredParts = Map<string, unknown>;

export interface CommitRequest {
  scope: string;
  /** The revision this page last saw stored; the commit is refused when storage holds another. */
  expectRev: number;
  head: { rev: number } & Record<string, unknown>;
  puts: [string, unknown][];
  deletes: string[];
}

/** Committed, or refused because another page wrote revision `rev` meanwhile. */
export type CommitResult = { ok: true } | { ok: false; rev: number };

export interface DesignBackend {
  read(scope: string): Promise<StoredParts | null>;
  commit(request: CommitRequest): Promise<CommitResult>;
}

export const revOf = (head: unknown): number => {
  const rev = (head as { rev?: unknown } | null | undefined)?.rev;
  return typeof rev === 'number' && Number.isFinite(rev) ? rev : 0;
};

const scopeRange = (scope: string) => IDBKeyRange.bound([scope, ''], [scope, '\uffff']);

function openDesigns(factory: IDBFactory): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = factory.open(DESIGNS_DB_NAME, DESIGNS_DB_VERSION);
    request.onupgradeneeded = () => {
      if (!request.result.objectStoreNames.contains(PARTS_STORE)) request.result.createObjectStore(PARTS_STORE);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function done(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error ?? new Error('transaction aborted'));
  });
}

export function browserDesignBackend(factory: () => IDBFactory = () => indexedDB): DesignBackend {
  let connection: Promise<IDBDatabase> | null = null;
  const db = () => {
    if (!connection) {
      const opening = withTimeLimit(openDesigns(factory()), LIMIT_MS, `opening ${DESIGNS_DB_NAME}`);
      opening.then(
        (d) => {
          d.onversionchange = () => {
            d.close();
            connection = null;
          };
          d.onclose = () => {
            connection = null;
          };
        },
        () => {
          connection = null;
        },
      );
      connection = opening;
    }
    return connection;
  };

  async function read(scope: string): Promise<StoredParts | null> {
    const d = await db();
    const tx = d.transaction(PARTS_STORE, 'readonly');
    const store = tx.objectStore(PARTS_STORE);
    const keys = store.getAllKeys(scopeRange(scope));
    const values = store.getAll(scopeRange(scope));
    await withTimeLimit(done(tx), LIMIT_MS, `reading ${DESIGNS_DB_NAME}`);
    const parts: StoredParts = new Map();
    keys.result.forEach((key, i) => {
      parts.set((key as [string, string])[1], values.result[i]);
    });
    return parts.has(HEAD_PART) ? parts : null;
  }

  async function commit({ scope, expectRev, head, puts, deletes }: CommitRequest): Promise<CommitResult> {
    const d = await db();
    // Strict: the commit is on disk when it completes, not only handed to the browser.
    const tx = d.transaction(PARTS_STORE, 'readwrite', { durability: 'strict' });
    const store = tx.objectStore(PARTS_STORE);
    let refused: number | null = null;
    const stored = store.get([scope, HEAD_PART]);
    stored.onsuccess = () => {
      const rev = revOf(stored.result);
      if (rev !== expectRev) {
        refused = rev;
        tx.abort();
        return;
      }
      for (const part of deletes) store.delete([scope, part]);
      for (const [part, value] of puts) store.put(value, [scope, part]);
      store.put(head, [scope, HEAD_PART]);
    };
    try {
      await withTimeLimit(done(tx), LIMIT_MS, `writing ${DESIGNS_DB_NAME}`);
    } catch (error) {
      if (refused !== null) return { ok: false, rev: refused };
      throw error;
    }
    return { ok: true };
  }

  return { read, commit };
}

/** The same store in memory, for tests: values are copied in and out as the database would. */
export function createFakeDesignBackend(): DesignBackend & { scopes: Map<string, StoredParts>; fail: Error | null } {
  const scopes = new Map<string, StoredParts>();
  const fake = {
    scopes,
    fail: null as Error | null,
    async read(scope: string) {
      if (fake.fail) throw fake.fail;
      const parts = scopes.get(scope);
      return parts ? new Map([...parts].map(([k, v]) => [k, structuredClone(v)])) : null;
    },
    async commit({ scope, expectRev, head, puts, deletes }: CommitRequest): Promise<CommitResult> {
      if (fake.fail) throw fake.fail;
      const parts = scopes.get(scope) ?? new Map<string, unknown>();
      const rev = revOf(parts.get(HEAD_PART));
      if (rev !== expectRev) return { ok: false, rev };
      for (const part of deletes) parts.delete(part);
      for (const [part, value] of puts) parts.set(part, structuredClone(value));
      parts.set(HEAD_PART, structuredClone(head));
      scopes.set(scope, parts);
      return { ok: true };
    },
  };
  return fake;
}
