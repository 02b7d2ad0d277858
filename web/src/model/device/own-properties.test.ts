// Fabric ids are any text from outside the page: ids that name Object.prototype's members, and
// stored image entries that are not text, must neither lose an image nor break later saves.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fabric, present, wallWith } from '../test-support';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage, type FakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { loadCurrentDesign, saveCurrentDesign } from './current-design';
import { listGlobalFabrics, mergeGlobalFabrics } from './global-fabrics';
import { createImageJobReceiver, type ToWorker } from './image-job-receiver';

const ODD_IDS = ['__proto__', 'constructor', 'toString', 'hasOwnProperty', 'valueOf'];
const wall = wallWith([]);

let kv: FakeKeyValueStorage;
let db: FakeIndexedStore;
let warn: ReturnType<typeof vi.spyOn>;

/** The record's own entries, as JSON would keep them. */
const own = (record: unknown) => JSON.parse(JSON.stringify(record)) as Record<string, unknown>;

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

describe('fabric ids that name prototype members', () => {
  it('are stored, loaded, saved again and merged into the library like any other id', async () => {
    const fabrics = [...ODD_IDS, 'plain'].map((id) => fabric(id));
    await saveCurrentDesign(wall, fabrics, 'u1');
    const expected = Object.fromEntries(fabrics.map((f) => [f.id, f.imageUrl]));
    expect(own(db.get('fabric-images', 'current-u1'))).toEqual(expected);

    setDevice({ kv, db });
    const loaded = present(await loadCurrentDesign('u1'), 'the saved design');
    expect(loaded.fabrics).toEqual(fabrics);
    const added = [...loaded.fabrics, fabric('later')];
    await saveCurrentDesign({ ...wall, rows: 5 }, added, 'u1');
    await mergeGlobalFabrics(added);
    expect(warn).not.toHaveBeenCalled();
    expect(own(db.get('fabric-images', 'current-u1'))).toEqual({ ...expected, later: fabric('later').imageUrl });
    expect(Object.keys(own(db.get('global-fabrics', 'library')))).toEqual(added.map((f) => f.id));
    expect(await listGlobalFabrics()).toEqual(added);
  });

  it('a fabric with such an id but no stored image loads without one', async () => {
    await saveCurrentDesign(wall, [fabric('plain')], 'u1');
    kv.data.set('tessaline-fabrics-u1', JSON.stringify(ODD_IDS.map((id) => ({ id, name: id }))));
    const loaded = present(await loadCurrentDesign('u1'), 'the saved design');
    expect(loaded.fabrics.map((f) => f.imageUrl)).toEqual(ODD_IDS.map(() => ''));
  });

  it('pass through the worker staging with their images', async () => {
    const replies: unknown[] = [];
    const receive = createImageJobReceiver(db, (m) => replies.push(m));
    const send = (m: ToWorker) => receive(structuredClone(m));
    for (const id of ODD_IDS) send({ type: 'stage', batch: 1, id, image: `data:image/png;base64,${id}` });
    send({ type: 'job', id: 1, job: { kind: 'images', key: 'current-u1', updates: {}, keep: null }, staged: 1 });
    await vi.waitFor(() => expect(replies).toHaveLength(1));
    expect(replies[0]).toEqual({ id: 1, ok: true, result: { ids: ODD_IDS } });
    expect(own(db.get('fabric-images', 'current-u1'))).toEqual(
      Object.fromEntries(ODD_IDS.map((id) => [id, `data:image/png;base64,${id}`])),
    );
  });
});

describe('stored image entries that are not text', () => {
  it.each([
    ['a number', 42],
    ['an object', { url: 'data:image/png;base64,x' }],
    ['a list', ['data:image/png;base64,x']],
    ['null', null],
  ])('%s is no image: the fabric loads without one, and saves and merges go on', async (_what, value) => {
    kv.data.set('tessaline-wall-u1', JSON.stringify(wall));
    kv.data.set(
      'tessaline-fabrics-u1',
      JSON.stringify([
        { id: 'f1', name: 'f1' },
        { id: 'f2', name: 'f2' },
      ]),
    );
    db.set('fabric-images', 'current-u1', { f1: value, f2: fabric('f2').imageUrl });
    const loaded = present(await loadCurrentDesign('u1'), 'the stored design');
    expect(loaded.fabrics.map((f) => f.imageUrl)).toEqual(['', fabric('f2').imageUrl]);

    await saveCurrentDesign(wall, loaded.fabrics, 'u1');
    await mergeGlobalFabrics(loaded.fabrics);
    await saveCurrentDesign(wall, [fabric('f1'), loaded.fabrics[1]], 'u1');
    expect(warn).not.toHaveBeenCalled();
    expect(db.get('fabric-images', 'current-u1')).toEqual({ f1: fabric('f1').imageUrl, f2: fabric('f2').imageUrl });
    expect(Object.keys(own(db.get('global-fabrics', 'library')))).toEqual(['f2']);
  });

  it('a library entry from an image map that is not text is not set', async () => {
    db.set('fabric-images', 'current-u1', { f1: 7 });
    const replies: unknown[] = [];
    createImageJobReceiver(db, (m) => replies.push(m))({
      type: 'job',
      id: 1,
      job: { kind: 'library', updates: [{ meta: { id: 'f1', name: 'f1' }, imageFrom: 'current-u1' }] },
    });
    await vi.waitFor(() => expect(replies).toEqual([{ id: 1, ok: true, result: { ids: [] } }]));
  });
});
