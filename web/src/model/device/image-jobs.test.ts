import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fabric, present, wallWith } from '../test-support';
import { otherPageWrote, setDevice } from './gateway';
import { createFakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { localImageJobs, runImageJob, type ImageJob, type ImageJobResult } from './image-jobs';
import { workerImageJobs } from './image-worker-client';
import type { ToWorker } from './image-worker';
import { loadCurrentDesign, saveCurrentDesign } from './current-design';
import { mergeGlobalFabrics } from './global-fabrics';

let db: FakeIndexedStore;
let jobs: ImageJob[];
const wall = wallWith([]);

beforeEach(() => {
  db = createFakeIndexedStore();
  jobs = [];
  const local = localImageJobs(db);
  setDevice({
    kv: createFakeKeyValueStorage(),
    db,
    images: (job) => {
      jobs.push(structuredClone(job));
      return local(job);
    },
  });
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

afterEach(() => {
  setDevice(null);
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('image jobs', () => {
  it('an autosave sends only images the stored map does not hold, and none after a load', async () => {
    const fabrics = [fabric('f1'), fabric('f2')];
    await saveCurrentDesign(wall, fabrics, 'u1');
    await saveCurrentDesign({ ...wall, rows: 9 }, fabrics, 'u1');
    const added = [...fabrics, fabric('f3')];
    await saveCurrentDesign(wall, added, 'u1');
    expect(jobs.map((j) => j.kind === 'images' && Object.keys(j.updates))).toEqual([['f1', 'f2'], ['f3']]);

    setDevice({
      kv: createFakeKeyValueStorage(),
      db,
      images: (job) => {
        jobs.push(job);
        return localImageJobs(db)(job);
      },
    });
    jobs = [];
    await saveCurrentDesign(wall, added, 'u1');
    expect(jobs).toHaveLength(1);
    jobs = [];
    const loaded = present(await loadCurrentDesign('u1'), 'the saved design');
    await saveCurrentDesign(wall, loaded.fabrics, 'u1');
    expect(jobs).toEqual([]);
  });

  it('the library takes images already stored by reference and skips entries it holds', async () => {
    const fabrics = [fabric('f1'), fabric('f2')];
    await saveCurrentDesign(wall, fabrics, 'u1');
    jobs = [];
    await mergeGlobalFabrics([...fabrics, fabric('f3')]);
    expect(jobs).toEqual([
      {
        kind: 'library',
        updates: [
          { meta: { id: 'f1', name: 'f1' }, imageFrom: 'current-u1' },
          { meta: { id: 'f2', name: 'f2' }, imageFrom: 'current-u1' },
          { meta: { id: 'f3', name: 'f3' }, image: fabric('f3').imageUrl },
        ],
      },
    ]);
    expect(db.get('global-fabrics', 'library')).toEqual(
      Object.fromEntries(['f1', 'f2', 'f3'].map((id) => [id, { meta: { id, name: id }, image: fabric(id).imageUrl }])),
    );
    jobs = [];
    await mergeGlobalFabrics([fabric('f1'), fabric('f2', { name: 'Renamed' })]);
    expect(jobs).toEqual([
      { kind: 'library', updates: [{ meta: { id: 'f2', name: 'Renamed' }, imageFrom: 'current-u1' }] },
    ]);
  });

  it('a merge started with the first save takes the images that save hands over by reference', async () => {
    const fabrics = [fabric('f1'), fabric('f2')];
    await Promise.all([saveCurrentDesign(wall, fabrics, 'u1'), mergeGlobalFabrics(fabrics)]);
    expect(jobs.map((j) => (j.kind === 'library' ? j.updates.map((u) => u.imageFrom ?? 'bytes') : j.kind))).toEqual([
      'images',
      ['current-u1', 'current-u1'],
    ]);
    expect(Object.keys(db.get('global-fabrics', 'library') as object)).toEqual(['f1', 'f2']);
  });

  it('a library entry whose referenced image is gone by the time its job runs is sent again with its image', async () => {
    await saveCurrentDesign(wall, [fabric('f1'), fabric('f2')], 'u1');
    db.set('fabric-images', 'current-u1', { f2: fabric('f2').imageUrl });
    jobs = [];
    await mergeGlobalFabrics([fabric('f1'), fabric('f2')]);
    expect(
      jobs.map((j) => j.kind === 'library' && j.updates.map((u) => `${u.meta.id}:${u.imageFrom ?? 'bytes'}`)),
    ).toEqual([['f1:current-u1', 'f2:current-u1'], ['f1:bytes']]);
    expect(db.get('global-fabrics', 'library')).toEqual(
      Object.fromEntries(['f1', 'f2'].map((id) => [id, { meta: { id, name: id }, image: fabric(id).imageUrl }])),
    );
  });

  it('a merge waits only for the saves started before it, not for later ones', async () => {
    const fetches: ((r: Response) => void)[] = [];
    vi.stubGlobal(
      'fetch',
      vi.fn(() => new Promise<Response>((r) => fetches.push(r))),
    );
    const image = () =>
      new Response(new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 1]), {
        headers: { 'content-type': 'image/png' },
      });
    const remote = fabric('r', { imageUrl: 'https://cdn.example/r.png' });
    const earlier = saveCurrentDesign(wall, [remote], 'u1');
    const merged = mergeGlobalFabrics([fabric('f1')]);
    await vi.waitFor(() => expect(fetches).toHaveLength(1));
    const later = saveCurrentDesign(wall, [remote, fabric('r2', { imageUrl: 'https://cdn.example/r2.png' })], 'u1');
    fetches[0](image());
    await earlier;
    await vi.waitFor(() => expect(fetches).toHaveLength(2));
    await merged;
    expect(Object.keys(db.get('global-fabrics', 'library') as object)).toEqual(['f1']);
    fetches[1](image());
    await later;
  });

  it('after another page saved, the stored map is read again and images it lost are put back', async () => {
    const fabrics = [fabric('f1'), fabric('f2')];
    await saveCurrentDesign(wall, fabrics, 'u1');
    await mergeGlobalFabrics(fabrics);
    db.set('fabric-images', 'current-u1', { f2: fabric('f2').imageUrl });
    db.set('global-fabrics', 'library', {});
    otherPageWrote('tessaline-fabrics-u1');
    await saveCurrentDesign(wall, fabrics, 'u1');
    await mergeGlobalFabrics(fabrics);
    expect(Object.keys(db.get('fabric-images', 'current-u1') as object).sort()).toEqual(['f1', 'f2']);
    expect(Object.keys(db.get('global-fabrics', 'library') as object)).toEqual(['f1', 'f2']);
  });

  it('a library entry whose referenced image is gone is not set', async () => {
    const result = await runImageJob(db, {
      kind: 'library',
      updates: [{ meta: { id: 'x', name: 'X' }, imageFrom: 'current-none' }],
    });
    expect(result).toEqual({ ids: [] });
    expect(db.get('global-fabrics', 'library')).toEqual({});
  });

  it('after a failed job the stored map is read again before anything is skipped', async () => {
    await saveCurrentDesign(wall, [fabric('f1')], 'u1');
    db.failOn('write', new Error('disk full'));
    await saveCurrentDesign(wall, [fabric('f1'), fabric('f2')], 'u1');
    db.failOn('write', null);
    db.set('fabric-images', 'current-u1', {});
    jobs = [];
    await saveCurrentDesign(wall, [fabric('f1'), fabric('f2')], 'u1');
    expect(db.get('fabric-images', 'current-u1')).toEqual({ f1: fabric('f1').imageUrl, f2: fabric('f2').imageUrl });
  });
});

describe('image worker client', () => {
  class FakeWorker {
    static made: FakeWorker[] = [];
    onmessage: ((e: { data: unknown }) => void) | null = null;
    onerror: ((e: { preventDefault(): void }) => void) | null = null;
    posted: ToWorker[] = [];
    constructor() {
      FakeWorker.made.push(this);
    }
    postMessage(m: ToWorker) {
      this.posted.push(m);
    }
    terminate() {}
    reply(id: number, result: ImageJobResult | string) {
      present(
        this.onmessage,
        'the worker client listening',
      )({ data: typeof result === 'string' ? { id, ok: false, error: result } : { id, ok: true, result } });
    }
  }

  const job: ImageJob = { kind: 'images', key: 'current-u1', updates: { f: 'data:x' }, keep: null };

  it('runs jobs in the worker and passes its answers and errors back', async () => {
    FakeWorker.made = [];
    vi.stubGlobal('Worker', FakeWorker);
    const run = workerImageJobs(db);
    const first = run(job);
    const second = run({ ...job, updates: { a: 'data:a', b: 'data:b' } });
    const w = FakeWorker.made[0];
    await vi.waitFor(() => expect(w.posted).toHaveLength(4));
    expect(w.posted).toEqual([
      { type: 'job', id: 1, job },
      { type: 'stage', batch: 2, id: 'a', image: 'data:a' },
      { type: 'stage', batch: 2, id: 'b', image: 'data:b' },
      { type: 'job', id: 2, job: { ...job, updates: {} }, staged: 2 },
    ]);
    w.reply(2, 'DataError: bad');
    w.reply(1, { ids: ['f'] });
    await expect(first).resolves.toEqual({ ids: ['f'] });
    await expect(second).rejects.toThrow('DataError: bad');
    expect(db.calls).toEqual([]);
  });

  it('runs the jobs here when the worker cannot start', async () => {
    FakeWorker.made = [];
    vi.stubGlobal('Worker', FakeWorker);
    const run = workerImageJobs(db);
    const pending = run(job);
    present(FakeWorker.made[0].onerror, 'the worker client listening for errors')({ preventDefault() {} });
    await expect(pending).resolves.toEqual({ ids: ['f'] });
    await expect(run(job)).resolves.toEqual({ ids: ['f'] });
    expect(FakeWorker.made).toHaveLength(1);
    vi.stubGlobal('Worker', undefined);
    await expect(workerImageJobs(db)(job)).resolves.toEqual({ ids: ['f'] });
  });
});
