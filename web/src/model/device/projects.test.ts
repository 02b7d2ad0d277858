import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Fabric } from '../types';
import { block, fabric, present, wallWith } from '../test-support';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage, type FakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import {
  LOAD_PROJECT_WARNING,
  deleteDeviceProject,
  listDeviceProjects,
  loadDeviceProject,
  saveDeviceProject,
} from './projects';

let kv: FakeKeyValueStorage;
let db: FakeIndexedStore;
let warn: ReturnType<typeof vi.spyOn>;

const wall = { ...wallWith([block('b1', 0, 0), block('b2', 1, 1)], 3, 5), futureField: 1 };
const fabrics: Fabric[] = [fabric('f1', { color: 'red', tags: ['a'] }), fabric('__proto__')];
const record = (id: string) => JSON.parse(present(kv.data.get(`tessaline-project-${id}`), 'the record'));

beforeEach(() => {
  kv = createFakeKeyValueStorage();
  db = createFakeIndexedStore();
  setDevice({ kv, db });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
});

afterEach(() => {
  setDevice(null);
  vi.restoreAllMocks();
});

describe('device projects', () => {
  it('saves the whole wall, the fabric records and the images apart, and loads them back', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(1234);
    const id = await saveDeviceProject('Spring', wall, fabrics);
    expect(id).toBe('proj-1234');
    expect(record(id)).toEqual({
      wall,
      fabrics: [
        { id: 'f1', name: 'f1', color: 'red', tags: ['a'] },
        { id: '__proto__', name: '__proto__' },
      ],
    });
    const map = db.get('project-images', id) as Record<string, string>;
    expect(Object.keys(map)).toEqual(['f1', '__proto__']);
    expect(listDeviceProjects()).toEqual([
      { id, name: 'Spring', savedAt: 1234, rows: 3, cols: 5, blockCount: 2, fabricCount: 2 },
    ]);
    expect(await loadDeviceProject(id)).toEqual({ wall, fabrics });
  });

  it('saving twice under one id leaves one entry, first, with the second save', async () => {
    const now = vi.spyOn(Date, 'now').mockReturnValue(1);
    const a = await saveDeviceProject('A', wall, fabrics);
    now.mockReturnValue(2);
    await saveDeviceProject('B', wallWith([]), []);
    now.mockReturnValue(3);
    await saveDeviceProject('A again', wallWith([block('x', 0, 0)]), fabrics.slice(0, 1), a);
    expect(listDeviceProjects().map((p) => [p.id, p.name, p.savedAt, p.blockCount, p.fabricCount])).toEqual([
      ['proj-1', 'A again', 3, 1, 1],
      ['proj-2', 'B', 2, 0, 0],
    ]);
    // The image map is pruned to the fabrics of the latest save.
    expect(Object.keys(db.get('project-images', a) as object)).toEqual(['f1']);
  });

  it('a failed image fetch keeps the image stored for that fabric before', async () => {
    const id = await saveDeviceProject('P', wall, fabrics);
    const before = (db.get('project-images', id) as Record<string, string>).f1;
    await saveDeviceProject('P', wall, [{ ...fabrics[0], imageUrl: 'ftp://nowhere/x.png' }], id);
    expect(db.get('project-images', id)).toEqual({ f1: before });
  });

  it.each([
    ['without fabrics', { wall }, []],
    [
      'with inline images and no map',
      { wall, fabrics: [{ id: 'f1', name: 'n' }], images: { f1: 'data:image/png;base64,AA' } },
      [{ id: 'f1', name: 'n', imageUrl: 'data:image/png;base64,AA' }],
    ],
    ['with an image missing', { wall, fabrics: [{ id: 'f9', name: 'n' }] }, [{ id: 'f9', name: 'n', imageUrl: '' }]],
  ])('loads a record %s', async (_what, stored, expected) => {
    kv.data.set('tessaline-project-p1', JSON.stringify(stored));
    expect(await loadDeviceProject('p1')).toEqual({ wall, fabrics: expected });
  });

  it('falls back to inline images when the map cannot be read', async () => {
    kv.data.set(
      'tessaline-project-p1',
      JSON.stringify({ wall, fabrics: [{ id: 'f1', name: 'n' }], images: { f1: 'data:x' } }),
    );
    db.set('project-images', 'p1', { f1: 'data:newer' });
    db.failOn('read', new Error('held'));
    expect((await loadDeviceProject('p1'))?.fabrics[0].imageUrl).toBe('data:x');
  });

  it.each([
    ['unreadable JSON', '{"wall":'],
    ['a wall the checks refuse', JSON.stringify({ wall: { ...wall, rows: 1e9 }, fabrics: [] })],
    ['fabrics that are no list', JSON.stringify({ wall, fabrics: 'f1' })],
    ['a list instead of a record', '[]'],
  ])('loads %s as nothing, with a warning', async (_what, text) => {
    kv.data.set('tessaline-project-p1', text);
    expect(await loadDeviceProject('p1')).toBeNull();
    expect(warn).toHaveBeenCalledWith(LOAD_PROJECT_WARNING, expect.any(Error));
  });

  it('nothing stored loads as nothing, without a warning', async () => {
    expect(await loadDeviceProject('none')).toBeNull();
    expect(warn).not.toHaveBeenCalled();
  });

  it('deleting a project whose image map cannot be deleted still removes its record and entry', async () => {
    const id = await saveDeviceProject('P', wall, fabrics);
    db.failOn('remove', new Error('blocked'));
    await deleteDeviceProject(id);
    expect(kv.data.has(`tessaline-project-${id}`)).toBe(false);
    expect(listDeviceProjects()).toEqual([]);
  });

  it('a full key-value storage reaches the caller of a save and of a delete', async () => {
    kv.failOn('set', new DOMException('full', 'QuotaExceededError'));
    await expect(saveDeviceProject('P', wall, fabrics)).rejects.toThrow('full');
    await expect(deleteDeviceProject('proj-1')).rejects.toThrow('full');
  });

  it('never overwrites an image map that cannot be read; the save fails to its caller', async () => {
    db.set('project-images', 'p1', { old: 'data:kept' });
    db.failOn('read', new Error('cannot open'));
    await expect(saveDeviceProject('P', wall, fabrics, 'p1')).rejects.toThrow('cannot open');
    expect(db.get('project-images', 'p1')).toEqual({ old: 'data:kept' });
    expect(listDeviceProjects()).toEqual([]);
  });

  it('an earlier save never writes its image map over a later one', async () => {
    let release!: () => void;
    const held = new Promise<void>((r) => (release = r));
    db.delay = (c) =>
      c.op === 'write' && db.calls.filter((x) => x.op === 'write').length === 1 ? held : Promise.resolve();
    const first = saveDeviceProject('P', wall, [fabric('a')], 'p1');
    const second = saveDeviceProject('P', wall, [fabric('b')], 'p1');
    release();
    await Promise.all([first, second]);
    expect(Object.keys(db.get('project-images', 'p1') as object)).toEqual(['b']);
  });

  it('lists nothing for a missing or unreadable index, and keeps an unreadable one aside on save', async () => {
    expect(listDeviceProjects()).toEqual([]);
    kv.data.set('tessaline-projects-index', 'not json');
    expect(listDeviceProjects()).toEqual([]);
    await saveDeviceProject('P', wall, [], 'p1');
    expect(kv.data.get('tessaline-unreadable-tessaline-projects-index')).toBe('not json');
    expect(listDeviceProjects().map((p) => p.id)).toEqual(['p1']);
  });
});
