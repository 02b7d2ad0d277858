// An in-memory indexed database that records every access, copies values as the browser does,
// can be told to fail, and can hold its answers back to let tests interleave saves.
import type { IndexedStore } from './idb';
import type { DbStoreName } from './keys';

export interface DbCall {
  op: 'read' | 'write' | 'remove';
  store: DbStoreName;
  key: string;
}

export interface FakeIndexedStore extends IndexedStore {
  data: Map<DbStoreName, Map<string, unknown>>;
  calls: DbCall[];
  /** Makes every later call of that kind fail with this error (null to stop). */
  failOn(op: DbCall['op'], error: Error | null): void;
  /** Runs before each call completes; tests make it wait to reorder completions. */
  delay: (call: DbCall) => Promise<void>;
  get(store: DbStoreName, key: string): unknown;
  set(store: DbStoreName, key: string, value: unknown): void;
}

export function createFakeIndexedStore(): FakeIndexedStore {
  const data = new Map<DbStoreName, Map<string, unknown>>();
  const failures = new Map<DbCall['op'], Error>();
  const table = (store: DbStoreName) => {
    let rows = data.get(store);
    if (!rows) {
      rows = new Map();
      data.set(store, rows);
    }
    return rows;
  };
  const fake: FakeIndexedStore = {
    data,
    calls: [],
    delay: () => Promise.resolve(),
    failOn(op, error) {
      if (error) failures.set(op, error);
      else failures.delete(op);
    },
    get: (store, key) => table(store).get(key),
    set: (store, key, value) => void table(store).set(key, structuredClone(value)),
    read: (store, key) => call({ op: 'read', store, key }, () => structuredClone(table(store).get(key))),
    write: (store, key, value) => {
      const copy = structuredClone(value);
      return call({ op: 'write', store, key }, () => void table(store).set(key, copy));
    },
    remove: (store, key) => call({ op: 'remove', store, key }, () => void table(store).delete(key)),
  };
  async function call<T>(c: DbCall, effect: () => T): Promise<T> {
    fake.calls.push(c);
    await fake.delay(c);
    const error = failures.get(c.op);
    if (error) throw error;
    return effect();
  }
  return fake;
}
