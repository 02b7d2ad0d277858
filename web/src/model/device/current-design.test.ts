import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Fabric, Wall } from '../types';
import { setDesktopHostCheck } from '../environment';
import { block, fabric, present, wallWith } from '../test-support';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage, type FakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { createWallStore } from '../store';
import { mergeGlobalFabrics } from './global-fabrics';
import { forgetOpenNotices, subscribeStorageNotices } from './notices';
import { loadCurrentDesign, readCurrentDesign, saveCurrentDesign } from './current-design';
import { withTimeLimit } from './time-limit';

let kv: FakeKeyValueStorage;
let db: FakeIndexedStore;
let warn: ReturnType<typeof vi.spyOn>;

const wall = { ...wallWith([block('b1', 0, 0)]), futureField: 1 };
const images = (scope = 'u1') => db.get('fabric-images', `current-${scope}`);

beforeEach(() => {
  kv = createFakeKeyValueStorage();
  db = createFakeIndexedStore();
  setDevice({ kv, db });
  forgetOpenNotices();
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
});

afterEach(() => {
  setDevice(null);
  setDesktopHostCheck(() => false);
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('save and load', () => {
  it('keeps the whole wall, the fabric records without images, and the images apart', async () => {
    const fabrics: Fabric[] = [fabric('f1', { color: 'red', tags: ['a'], cropRect: { x: 1 } }), fabric('f2')];
    await saveCurrentDesign(wall, fabrics, 'u1');
    expect(JSON.parse(present(kv.data.get('tessaline-wall-u1'), 'the stored wall'))).toEqual(wall);
    expect(JSON.parse(present(kv.data.get('tessaline-fabrics-u1'), 'the stored fabrics'))).toEqual([
      { id: 'f1', name: 'f1', color: 'red', tags: ['a'], cropRect: { x: 1 } },
      { id: 'f2', name: 'f2' },
    ]);
    expect(images()).toEqual({ f1: fabrics[0].imageUrl, f2: fabrics[1].imageUrl });
    expect(await loadCurrentDesign('u1')).toEqual({ wall, fabrics });
  });

  it('a signed-out browser neither writes nor reads; the desktop host uses "local"', async () => {
    await saveCurrentDesign(wall, [], null);
    expect(await loadCurrentDesign(undefined)).toBeNull();
    expect([kv.calls, db.calls]).toEqual([[], []]);
    setDesktopHostCheck(() => true);
    await saveCurrentDesign(wall, [fabric('f')], null);
    expect([...kv.data.keys()]).toEqual(['tessaline-wall-local', 'tessaline-fabrics-local']);
    expect((await loadCurrentDesign(null))?.wall).toEqual(wall);
  });

  it('keeps a stored image whose address cannot be fetched; a new one gets no entry', async () => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => {
        throw new Error('offline');
      }),
    );
    await saveCurrentDesign(wall, [fabric('f1')], 'u1');
    await saveCurrentDesign(
      wall,
      [
        fabric('f1', { imageUrl: 'https://cdn.example/f1.jpg' }),
        fabric('f2', { imageUrl: 'https://cdn.example/f2.jpg' }),
      ],
      'u1',
    );
    expect(images()).toEqual({ f1: fabric('f1').imageUrl });
    const loaded = await loadCurrentDesign('u1');
    expect(loaded?.fabrics.map((f) => f.imageUrl)).toEqual([fabric('f1').imageUrl, '']);
  });

  it('prunes the images of removed fabrics unless told to keep them; an empty list empties the map', async () => {
    await saveCurrentDesign(wall, [fabric('f1'), fabric('f2')], 'u1');
    await saveCurrentDesign(wall, [fabric('f2')], 'u1', { pruneImages: false });
    expect(Object.keys(images() as object)).toEqual(['f1', 'f2']);
    await saveCurrentDesign(wall, [fabric('f2')], 'u1');
    expect(Object.keys(images() as object)).toEqual(['f2']);
    await saveCurrentDesign(wall, [], 'u1');
    expect(images()).toEqual({});
  });

  it('a later save is never overwritten by an earlier one that waited longer', async () => {
    let release!: () => void;
    const slow = new Promise<void>((r) => (release = r));
    db.delay = async (c) => {
      if (c.op === 'read' && db.calls.filter((x) => x.op === 'read').length === 1) await slow;
    };
    const first = saveCurrentDesign(wall, [fabric('old')], 'u1');
    const second = saveCurrentDesign(wall, [fabric('new')], 'u1');
    release();
    await Promise.all([first, second]);
    expect(images()).toEqual({ new: fabric('new').imageUrl });
    expect(JSON.parse(present(kv.data.get('tessaline-fabrics-u1'), 'the stored fabrics'))).toEqual([
      { id: 'new', name: 'new' },
    ]);
  });
});

describe('saves that wait on images', () => {
  it('writes the wall and fabric list at once, also while an earlier image job never ends', async () => {
    let release!: () => void;
    const held = new Promise<void>((r) => (release = r));
    db.delay = () => held;
    const first = saveCurrentDesign(wall, [fabric('first')], 'u1');
    const second = wallWith([], 6, 6);
    const next = saveCurrentDesign(second, [fabric('second')], 'u1');
    expect(JSON.parse(present(kv.data.get('tessaline-wall-u1'), 'the stored wall'))).toEqual(second);
    expect(JSON.parse(present(kv.data.get('tessaline-fabrics-u1'), 'the stored fabrics'))).toEqual([
      { id: 'second', name: 'second' },
    ]);
    release();
    await Promise.all([first, next]);
  });

  it('gives up on an image host that never answers and keeps the image stored before', async () => {
    vi.useFakeTimers();
    db.set('fabric-images', 'current-u1', { f1: 'data:image/png;base64,kept' });
    vi.stubGlobal(
      'fetch',
      vi.fn(() => new Promise(() => {})),
    );
    const hanging = saveCurrentDesign(wall, [fabric('f1', { imageUrl: 'https://slow.example/f1.jpg' })], 'u1');
    const next = saveCurrentDesign(
      wall,
      [fabric('f1', { imageUrl: 'https://slow.example/f1.jpg' }), fabric('f2')],
      'u1',
    );
    await vi.advanceTimersByTimeAsync(31_000);
    await Promise.all([hanging, next]);
    vi.useRealTimers();
    expect(images()).toEqual({ f1: 'data:image/png;base64,kept', f2: fabric('f2').imageUrl });
    expect(warn).toHaveBeenCalledWith(
      'Failed to fetch fabric image, will preserve existing:',
      'https://slow.example/f1.jpg',
      expect.objectContaining({ name: 'TimeoutError' }),
    );
  });
});

describe('images fetched from the web', () => {
  it('are fetched once and their data reused by every later save and library merge', async () => {
    const fetch = vi.fn(
      async () =>
        new Response(new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 2]), {
          headers: { 'content-type': 'image/png' },
        }),
    );
    vi.stubGlobal('fetch', fetch);
    const web = [fabric('f1', { imageUrl: 'https://cdn.example/f1.png' })];
    for (let i = 0; i < 3; i++) {
      await saveCurrentDesign(wallWith([], 4 + i, 4), web, 'u1');
      await mergeGlobalFabrics(web);
    }
    expect(fetch).toHaveBeenCalledTimes(1);
    expect(images()).toEqual({ f1: 'data:image/png;base64,iVBORw0KGgoC' });
  });
});

describe('walls too long for one stored value', () => {
  const capValues = () => {
    const write = kv.setItem.bind(kv);
    kv.setItem = (key, value) => {
      if (value.length > 5_241_856) throw new DOMException('too long', 'QuotaExceededError');
      write(key, value);
    };
  };
  const big = (rows: number) =>
    // Twenty traced blocks of 300 pieces, each outline of 200 points: over 6 million characters,
    // every template within what the restore funnel takes.
    wallWith([block('b1', 0, 0)], rows, 40, {
      customTemplates: Array.from({ length: 20 }, (_, t) => ({
        id: `c${t}`,
        name: 'C',
        category: 'foundation',
        gridSize: 1,
        defaultSizeInches: 12,
        viewBox: '0 0 300 300',
        regions: Array.from({ length: 300 }, (_, r) => ({ id: `r${r}`, name: 'R', path: 'M0 0 '.repeat(200) })),
      })),
    } as Partial<Wall>);

  it('are saved and loaded whole; a later wall that fits is stored as before and the body dropped', async () => {
    capValues();
    await saveCurrentDesign(big(40), [fabric('f1')], 'u1');
    expect(present(kv.data.get('tessaline-wall-u1'), 'the wall record').length).toBeLessThan(200);
    expect(await loadCurrentDesign('u1')).toEqual({ wall: big(40), fabrics: [fabric('f1')] });
    await saveCurrentDesign(wall, [fabric('f1')], 'u1');
    await vi.waitFor(() => expect([...(db.data.get('fabric-images')?.keys() ?? [])]).toEqual(['current-u1']));
    expect(JSON.parse(present(kv.data.get('tessaline-wall-u1'), 'the wall'))).toEqual(wall);
  });

  it('a large wall whose body is written late never replaces a later save', async () => {
    capValues();
    let release!: () => void;
    const held = new Promise<void>((r) => (release = r));
    db.delay = async (c) => {
      if (c.op === 'write' && c.key.startsWith('large-wall-')) await held;
    };
    const first = saveCurrentDesign(big(40), [fabric('f1')], 'u1');
    await saveCurrentDesign(wall, [fabric('f2')], 'u1');
    release();
    await first;
    expect(await loadCurrentDesign('u1')).toEqual({ wall, fabrics: [fabric('f2')] });
    await vi.waitFor(() => expect([...(db.data.get('fabric-images')?.keys() ?? [])]).toEqual(['current-u1']));
  });
  it('a save of the design just loaded writes nothing, unless another page has saved meanwhile', async () => {
    capValues();
    await saveCurrentDesign(big(40), [fabric('f1')], 'u1');
    const loaded = present(await loadCurrentDesign('u1'), 'the loaded design');
    const bodyWrites = () => db.calls.filter((c) => c.op === 'write' && c.key.startsWith('large-wall-')).length;
    const before = bodyWrites();
    await saveCurrentDesign(loaded.wall, loaded.fabrics, 'u1');
    expect(bodyWrites()).toBe(before);
    // Another page stores a different design under the same keys: this page's save is written.
    kv.setItem('tessaline-fabrics-u1', '[]');
    await saveCurrentDesign(loaded.wall, loaded.fabrics, 'u1');
    expect(bodyWrites()).toBe(before + 1);
    expect(await loadCurrentDesign('u1')).toEqual({ wall: big(40), fabrics: [fabric('f1')] });
  }, 30_000);

  it('a body the database writes only after its time limit still becomes the stored wall, unless a later save came', async () => {
    capValues();
    const write = db.write.bind(db);
    db.write = (store, key, value) => withTimeLimit(write(store, key, value), 300, `${store} in tessaline-db`);
    let release!: () => void;
    let held = new Promise<void>((r) => (release = r));
    db.delay = async (c) => {
      if (c.op === 'write' && c.key.startsWith('large-wall-')) await held;
    };
    await saveCurrentDesign(big(40), [fabric('f1')], 'u1');
    expect(warn).toHaveBeenCalledWith('Auto-save failed:', expect.objectContaining({ name: 'TimeoutError' }));
    expect(kv.data.get('tessaline-wall-u1')).toBeUndefined();
    const notices: string[] = [];
    const stop = subscribeStorageNotices((n) => notices.push(`${n.kind}${n.resolved ? ' over' : ''}`));
    release();
    await vi.waitFor(() => expect(kv.data.get('tessaline-wall-u1')).toBeDefined());
    stop();
    expect(notices).toEqual(['save-failed over']);
    expect(await loadCurrentDesign('u1')).toEqual({ wall: big(40), fabrics: [fabric('f1')] });

    // A late body overtaken by a later save is dropped and names nothing.
    held = new Promise<void>((r) => (release = r));
    await saveCurrentDesign(big(41), [fabric('f1')], 'u1');
    await saveCurrentDesign(wall, [fabric('f2')], 'u1');
    release();
    await vi.waitFor(() => expect([...(db.data.get('fabric-images')?.keys() ?? [])]).toEqual(['current-u1']));
    expect(await loadCurrentDesign('u1')).toEqual({ wall, fabrics: [fabric('f2')] });
    // Walls of millions of characters, written and compared several times.
  }, 30_000);
});

describe('save failures', () => {
  it.each([
    ['a full key-value storage', () => kv.failOn('set', new Error('QuotaExceededError'))],
    ['an image map that cannot be written', () => db.failOn('write', new Error('db closed'))],
  ])('%s ends the save with "Auto-save failed:"', async (_name, fail) => {
    fail();
    await expect(saveCurrentDesign(wall, [fabric('f1')], 'u1')).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledWith('Auto-save failed:', expect.any(Error));
  });

  it('puts the stored wall back when the fabric list cannot be written, and touches no image', async () => {
    const first = wallWith([block('keep', 0, 0)]);
    await saveCurrentDesign(first, [fabric('f1')], 'u1');
    const before = new Map(kv.data);
    const write = kv.setItem.bind(kv);
    kv.setItem = (key, value) => {
      if (key.startsWith('tessaline-fabrics-')) throw new DOMException('full', 'QuotaExceededError');
      write(key, value);
    };
    await saveCurrentDesign(wallWith([], 9, 9), [fabric('other')], 'u1');
    expect(kv.data).toEqual(before);
    expect(images()).toEqual({ f1: fabric('f1').imageUrl });
    expect(warn).toHaveBeenCalledWith('Auto-save failed:', expect.objectContaining({ name: 'QuotaExceededError' }));
    await saveCurrentDesign(wallWith([], 9, 9), [fabric('other')], 'u2');
    expect(kv.data.has('tessaline-wall-u2')).toBe(false);
  });

  it('an image map that cannot be read is not replaced', async () => {
    db.set('fabric-images', 'current-u1', { f1: 'data:image/png;base64,kept' });
    db.failOn('read', new Error('read failed'));
    await saveCurrentDesign(wall, [fabric('f2')], 'u1');
    expect(images()).toEqual({ f1: 'data:image/png;base64,kept' });
    expect(db.calls.filter((c) => c.op === 'write')).toEqual([]);
    expect(warn).toHaveBeenCalledWith('Auto-save failed:', expect.any(Error));
    expect(kv.data.has('tessaline-wall-u1')).toBe(true);
  });
});

describe('migration of the unscoped keys', () => {
  const legacy = () => {
    kv.data.set('tessaline-wall', JSON.stringify(wall));
    kv.data.set('tessaline-fabrics', JSON.stringify([{ id: 'f1', name: 'Old' }]));
    db.set('fabric-images', 'current', { f1: 'data:image/png;base64,old' });
  };

  it('goes to the first scope that loads without a stored wall, images and all', async () => {
    legacy();
    const loaded = await loadCurrentDesign('local');
    expect(loaded).toEqual({ wall, fabrics: [{ id: 'f1', name: 'Old', imageUrl: 'data:image/png;base64,old' }] });
    expect([...kv.data.keys()].sort()).toEqual(['tessaline-fabrics-local', 'tessaline-wall-local']);
    expect(db.get('fabric-images', 'current')).toBeUndefined();
    expect(images('local')).toEqual({ f1: 'data:image/png;base64,old' });
    expect(await loadCurrentDesign('u2')).toBeNull();
  });

  it('leaves the images where they were when the database fails, and still loads', async () => {
    legacy();
    db.failOn('write', new Error('nope'));
    const loaded = await loadCurrentDesign('local');
    expect(loaded?.wall).toEqual(wall);
    expect(db.get('fabric-images', 'current')).toEqual({ f1: 'data:image/png;base64,old' });
  });

  it.each([
    ['only the unscoped wall', { 'tessaline-wall': '{}' }],
    ['nothing', {}],
  ])('%s loads nothing and migrates nothing', async (_name, seed) => {
    for (const [k, v] of Object.entries(seed)) kv.data.set(k, v);
    expect(await readCurrentDesign('local')).toEqual({ kind: 'empty' });
    expect(kv.calls.filter((c) => c.op !== 'get')).toEqual([]);
    expect(warn).not.toHaveBeenCalled();
  });
});

describe('half a design', () => {
  const metas = [{ id: 'f1', name: 'f1' }];
  it.each([
    ['a wall without its fabric list', { 'tessaline-wall-local': JSON.stringify(wall) }, { wall }],
    [
      'a fabric list without its wall',
      { 'tessaline-fabrics-local': JSON.stringify(metas) },
      { fabrics: [fabric('f1')] },
    ],
  ])('%s is a failed load that keeps the part there and writes nothing', async (_name, seed, parts) => {
    for (const [k, v] of Object.entries(seed)) kv.data.set(k, v);
    db.set('fabric-images', 'current-local', { f1: fabric('f1').imageUrl, f9: 'data:image/png;base64,f9' });
    expect(await readCurrentDesign('local')).toEqual({ kind: 'failed', ...parts });
    expect(kv.calls.filter((c) => c.op !== 'get')).toEqual([]);
    expect(db.calls.filter((c) => c.op !== 'read')).toEqual([]);
    expect(warn).toHaveBeenCalledWith('Load failed:', expect.any(Error));
  });

  it('a store given a wall without its fabric list shows it, writes nothing and prunes no image', async () => {
    kv.data.set('tessaline-wall-u1', JSON.stringify(wall));
    const store = createWallStore({ isDesktopHost: () => true });
    store.setScope('u1');
    await vi.waitFor(() => expect(store.getSnapshot().loaded).toBe(true));
    store.flush();
    expect(store.getSnapshot().save).toMatchObject({ wall, enabled: false, pruneImages: false });
  });

  it('a migration that runs out of room keeps the unscoped keys and shows the design without writing', async () => {
    kv.data.set('tessaline-wall', JSON.stringify(wall));
    kv.data.set('tessaline-fabrics', JSON.stringify(metas));
    const write = kv.setItem.bind(kv);
    kv.setItem = (key, value) => {
      if (key === 'tessaline-fabrics-local') throw new DOMException('full', 'QuotaExceededError');
      write(key, value);
    };
    const outcome = await readCurrentDesign('local');
    expect(outcome).toEqual({ kind: 'failed', wall, fabrics: [{ id: 'f1', name: 'f1', imageUrl: '' }] });
    expect([...kv.data.keys()].sort()).toEqual(['tessaline-fabrics', 'tessaline-wall']);
    expect(db.calls.filter((c) => c.op !== 'read')).toEqual([]);
  });
});

describe('telling the user', () => {
  const told = () => {
    const kinds: string[] = [];
    const stop = subscribeStorageNotices((n) => kinds.push(n.kind));
    return { kinds, stop };
  };

  it.each([
    ['a full storage', () => kv.failOn('set', new DOMException('full', 'QuotaExceededError')), 'save-failed'],
    ['a database that cannot be written', () => db.failOn('write', new Error('blocked')), 'images-failed'],
  ])('%s while saving shows one notice', async (_name, fail, kind) => {
    const t = told();
    fail();
    await saveCurrentDesign(wall, [fabric('f1')], 'u1');
    t.stop();
    expect(t.kinds).toEqual([kind]);
  });

  it('an unreadable record is set aside before anything can write over it, and the load is told', async () => {
    const t = told();
    kv.data.set('tessaline-wall-u1', '{"rows": 4, oops');
    kv.data.set('tessaline-fabrics-u1', 'null');
    await readCurrentDesign('u1');
    t.stop();
    expect(t.kinds).toEqual(['load-failed']);
    expect(kv.data.get('tessaline-unreadable-tessaline-wall-u1')).toBe('{"rows": 4, oops');
    expect(kv.data.get('tessaline-unreadable-tessaline-fabrics-u1')).toBe('null');
    expect(kv.data.get('tessaline-wall-u1')).toBe('{"rows": 4, oops');
  });
});

describe('load failures', () => {
  it('unreadable JSON under the wall key warns "Load failed:" and keeps the fabrics that read', async () => {
    kv.data.set('tessaline-wall-u1', '{not json');
    kv.data.set('tessaline-fabrics-u1', JSON.stringify([{ id: 'f1', name: 'F' }]));
    db.set('fabric-images', 'current-u1', { f1: 'data:image/png;base64,i' });
    expect(await readCurrentDesign('u1')).toEqual({
      kind: 'failed',
      wall: undefined,
      fabrics: [{ id: 'f1', name: 'F', imageUrl: 'data:image/png;base64,i' }],
    });
    expect(warn).toHaveBeenCalledWith(
      'Load failed:',
      expect.objectContaining({ message: expect.stringContaining('not readable JSON') }),
    );
    expect(await loadCurrentDesign('u1')).toBeNull();
  });

  it('a refused wall or fabric list is a failure with the refusal as the reason', async () => {
    kv.data.set('tessaline-wall-u1', JSON.stringify({ ...wall, rows: 0 }));
    kv.data.set('tessaline-fabrics-u1', JSON.stringify({ not: 'a list' }));
    expect(await readCurrentDesign('u1')).toEqual({ kind: 'failed', wall: undefined, fabrics: undefined });
    expect(warn).toHaveBeenCalledWith(
      'Load failed:',
      expect.objectContaining({ message: expect.stringMatching(/wall\.rows.*fabrics must be a list/) }),
    );
  });

  it('a key-value storage that refuses to be read is a failure, not nothing stored', async () => {
    kv.failOn('get', new Error('SecurityError'));
    expect(await readCurrentDesign('u1')).toEqual({ kind: 'failed' });
    expect(warn).toHaveBeenCalledWith('Load failed:', expect.any(Error));
  });

  it('an image map that cannot be read loads the fabrics without images', async () => {
    await saveCurrentDesign(wall, [fabric('f1')], 'u1');
    db.failOn('read', new Error('x'));
    expect((await loadCurrentDesign('u1'))?.fabrics).toEqual([{ ...fabric('f1'), imageUrl: '' }]);
  });
});
