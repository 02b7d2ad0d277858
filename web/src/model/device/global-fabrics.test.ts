import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fabric, present } from '../test-support';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { listGlobalFabrics, mergeGlobalFabrics } from './global-fabrics';

let db: FakeIndexedStore;
let warn: ReturnType<typeof vi.spyOn>;
const library = () => db.get('global-fabrics', 'library') as Record<string, unknown> | undefined;
const storedLibrary = () => present(library(), 'a stored library');

beforeEach(() => {
  db = createFakeIndexedStore();
  setDevice({ kv: createFakeKeyValueStorage(), db });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
});

afterEach(() => {
  setDevice(null);
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('global fabric library', () => {
  it('adds and replaces entries by id, keeps first-added order, and never removes', async () => {
    await mergeGlobalFabrics([fabric('a', { color: 'red', tags: ['x'], cropRect: { x: 1 } }), fabric('b')]);
    await mergeGlobalFabrics([fabric('c'), fabric('a', { name: 'Renamed' })]);
    expect(storedLibrary().a).toEqual({ meta: { id: 'a', name: 'Renamed' }, image: fabric('a').imageUrl });
    expect(await listGlobalFabrics()).toEqual([{ ...fabric('a'), name: 'Renamed' }, fabric('b'), fabric('c')]);
  });

  it('skips fabrics whose image cannot be had, and leaves the library alone when nothing is added', async () => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => new Response('', { status: 500 })),
    );
    await mergeGlobalFabrics([fabric('a', { imageUrl: 'https://x.example/a.jpg' }), fabric('b', { imageUrl: '' })]);
    await mergeGlobalFabrics([]);
    expect(db.calls).toEqual([]);
    expect(library()).toBeUndefined();
  });

  it('does not replace a library it cannot read, and warns', async () => {
    db.set('global-fabrics', 'library', { old: { meta: { id: 'old', name: 'Old' }, image: 'data:x' } });
    db.failOn('read', new Error('locked'));
    await mergeGlobalFabrics([fabric('a')]);
    expect(Object.keys(storedLibrary())).toEqual(['old']);
    expect(warn).toHaveBeenCalledWith('Save global fabrics failed:', expect.any(Error));
    expect(await listGlobalFabrics()).toEqual([]);
  });

  it('a later merge is never overwritten by an earlier one', async () => {
    let release!: () => void;
    const slow = new Promise<void>((r) => (release = r));
    db.delay = async (c) => {
      if (c.op === 'read' && db.calls.length === 1) await slow;
    };
    const first = mergeGlobalFabrics([fabric('a', { name: 'first' })]);
    const second = mergeGlobalFabrics([fabric('a', { name: 'second' })]);
    release();
    await Promise.all([first, second]);
    expect(storedLibrary().a).toMatchObject({ meta: { name: 'second' } });
  });
});
