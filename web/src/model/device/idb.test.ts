import { describe, expect, it, vi } from 'vitest';
import { browserIndexedStore, DatabaseHeldError } from './idb';
import { lateAnswer } from './time-limit';

/** An open request that never answers, as when another page holds the database mid-upgrade. */
const silentFactory = () => ({ open: () => ({}) }) as unknown as IDBFactory;

describe('indexed database time limits', () => {
  it.each([
    ['read', (s: ReturnType<typeof browserIndexedStore>) => s.read('fabric-images', 'current-u1')],
    ['write', (s: ReturnType<typeof browserIndexedStore>) => s.write('fabric-images', 'current-u1', {})],
    ['remove', (s: ReturnType<typeof browserIndexedStore>) => s.remove('fabric-images', 'current')],
  ])('a %s on a database that never opens fails after the limit', async (_op, run) => {
    const store = browserIndexedStore(silentFactory, 20);
    await expect(run(store)).rejects.toMatchObject({ name: 'TimeoutError' });
  });
});

describe('a database another page holds at an older version', () => {
  it('fails at once with the open that goes on, which answers once that page lets go', async () => {
    const request: Record<string, unknown> = {};
    const factory = () => ({ open: () => request }) as unknown as IDBFactory;
    const store = browserIndexedStore(factory, 60_000);
    const read = store.read('fabric-images', 'current-u1');
    (request.onblocked as () => void)();
    const error = await read.catch((e: unknown) => e);
    expect(error).toBeInstanceOf(DatabaseHeldError);
    const database = { close: vi.fn() };
    request.result = database;
    (request.onsuccess as () => void)();
    await expect(lateAnswer(error)).resolves.toBe(database);
    // Given up on, the late connection is closed so it holds nobody else back.
    await vi.waitFor(() => expect(database.close).toHaveBeenCalled());
  });
});
