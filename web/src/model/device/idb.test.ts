import { describe, expect, it } from 'vitest';
import { browserIndexedStore } from './idb';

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
