// The page's indexed database "tessaline-db": one read, write or delete per transaction. One
// connection is kept open and reopened when the browser closes it or another page upgrades it.
// Every operation has a time limit: another page can hold the database so that it never answers.
import { DB_NAME, DB_STORES, DB_VERSION, type DbStoreName } from './keys';
import { withTimeLimit } from './time-limit';

export const DB_LIMIT_MS = 10_000;

export interface IndexedStore {
  read(store: DbStoreName, key: string): Promise<unknown>;
  write(store: DbStoreName, key: string, value: unknown): Promise<void>;
  remove(store: DbStoreName, key: string): Promise<void>;
}

/**
 * Another page holds the database open at an older version, so the upgrade waits for it to close.
 * The operation fails at once instead of waiting out its limit; `late` is the open, which goes on
 * and succeeds once that page lets go.
 */
export class DatabaseHeldError extends Error {
  readonly late: Promise<unknown>;
  constructor(late: Promise<unknown>) {
    super(`${DB_NAME} is held open at an older version by another page`);
    this.name = 'DatabaseHeldError';
    this.late = late;
    late.catch(() => undefined);
  }
}

/** The open itself, which a blocked upgrade does not end, and how the page learns of the block. */
function openDatabase(factory: IDBFactory, onBlocked: () => void): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = factory.open(DB_NAME, DB_VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      for (const name of DB_STORES) if (!db.objectStoreNames.contains(name)) db.createObjectStore(name);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
    request.onblocked = onBlocked;
  });
}

export function browserIndexedStore(
  factory: () => IDBFactory = () => indexedDB,
  limitMs: number = DB_LIMIT_MS,
): IndexedStore {
  let connection: Promise<IDBDatabase> | null = null;

  function db(): Promise<IDBDatabase> {
    if (!connection) {
      let refuse!: (error: Error) => void;
      const held = new Promise<never>((_, reject) => {
        refuse = reject;
      });
      const raw = openDatabase(factory(), () => refuse(new DatabaseHeldError(raw)));
      const opening = withTimeLimit(Promise.race([raw, held]), limitMs, `opening ${DB_NAME}`, raw).then((d) => {
        const forget = () => {
          if (connection === opening) connection = null;
        };
        d.onversionchange = () => {
          d.close();
          forget();
        };
        d.onclose = forget;
        return d;
      });
      opening.catch(() => {
        if (connection === opening) connection = null;
        // An open that answers after its time limit is closed, so it holds no other page back.
        raw.then(
          (d) => d.close(),
          () => undefined,
        );
      });
      connection = opening;
    }
    return connection;
  }

  async function run<T>(
    store: DbStoreName,
    mode: IDBTransactionMode,
    op: (s: IDBObjectStore) => IDBRequest,
  ): Promise<T> {
    const d = await db();
    const done = new Promise<T>((resolve, reject) => {
      const tx = d.transaction(store, mode);
      const request = op(tx.objectStore(store));
      tx.oncomplete = () => resolve(request.result as T);
      tx.onerror = () => reject(tx.error ?? request.error);
      tx.onabort = () => reject(tx.error ?? new Error('transaction aborted'));
    });
    return withTimeLimit(done, limitMs, `${store} in ${DB_NAME}`);
  }

  return {
    read: (store, key) => run(store, 'readonly', (s) => s.get(key)),
    write: (store, key, value) => run<unknown>(store, 'readwrite', (s) => s.put(value, key)).then(() => undefined),
    remove: (store, key) => run<unknown>(store, 'readwrite', (s) => s.delete(key)).then(() => undefined),
  };
}
