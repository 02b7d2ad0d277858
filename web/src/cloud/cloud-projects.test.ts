import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall, type Fabric } from '../model';
import {
  DELETE_FAILED,
  deleteCloudProject,
  inTurns,
  listCloudProjects,
  loadCloudProject,
  projectFolder,
  saveCloudProject,
  UPLOADS_AT_ONCE,
  type ProjectsContext,
} from './cloud-projects';
import { createFakeGateway, type FakeGateway } from './gateway-fake';

const PNG = 'data:image/png;base64,iVBORw0KGgo=';
let gw: FakeGateway;
let progress: string[];
let ctx: ProjectsContext;

beforeEach(() => {
  gw = createFakeGateway();
  progress = [];
  ctx = { gateway: async () => gw, uid: 'u1', progress: (t) => progress.push(t), now: () => 1000 };
});
afterEach(() => vi.restoreAllMocks());

const fabric = (over: Partial<Fabric>): Fabric => ({ id: 'f1', name: 'Navy', imageUrl: '', ...over });
const wall = createEmptyWall(3, 2);

describe('saving', () => {
  it('a design without fabrics writes an empty list and counts 0 fabrics', async () => {
    expect(await saveCloudProject(ctx, 'Barn', wall, [])).toBe('proj-1000');
    expect(progress).toEqual(['Preparing...', 'Uploading 0 fabric(s)...', 'Saving project data...']);
    expect(gw.docs.get('u1/proj-1000')).toEqual({ name: 'Barn', savedAt: 1000, wall, fabrics: [] });
  });
  it('a name longer than the cloud keeps is stored as its first 100 characters', async () => {
    await saveCloudProject(ctx, 'n'.repeat(150), wall, []);
    expect((gw.docs.get('u1/proj-1000') as { name: string }).name).toBe('n'.repeat(100));
  });

  it('stores each kind of image address as it should and leaves missing fields out', async () => {
    const fabrics = [
      fabric({ id: 'a', imageUrl: PNG, color: 'blue' }),
      fabric({ id: 'b', imageUrl: 'https://img.test/b.jpg', tags: ['x'] }),
      fabric({ id: 'c', imageUrl: '' }),
      fabric({ id: 'd', imageUrl: 'data:image/svg+xml,<svg/>' }),
    ];
    await saveCloudProject(ctx, 'Barn', wall, fabrics, 'proj-7');
    const stored = (gw.docs.get('u1/proj-7') as { fabrics: unknown[] }).fabrics;
    expect(stored).toEqual([
      {
        id: 'a',
        name: 'Navy',
        color: 'blue',
        storageUrl: `https://storage.test/${encodeURIComponent(`${projectFolder('u1', 'proj-7')}/a`)}`,
      },
      { id: 'b', name: 'Navy', tags: ['x'], storageUrl: 'https://img.test/b.jpg' },
      { id: 'c', name: 'Navy', storageUrl: '' },
      { id: 'd', name: 'Navy', storageUrl: '' },
    ]);
    expect(gw.calls.filter((c) => c[0] === 'uploadImage')).toEqual([
      ['uploadImage', 'users/u1/projects/proj-7/fabrics/a', 'iVBORw0KGgo=', 'image/png'],
    ]);
  });
  it('a failed upload writes no document and answers null', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    gw.failNext('uploadImage', new Error('storage/unauthorized'));
    expect(await saveCloudProject(ctx, 'Barn', wall, [fabric({ imageUrl: PNG })])).toBeNull();
    expect(gw.docs.size).toBe(0);
  });
});

describe('loading', () => {
  it('a missing document is null', async () => {
    expect(await loadCloudProject(ctx, 'nope')).toBeNull();
  });
  it('an older project with only the images object loads its images from there, in order, with progress', async () => {
    gw.docs.set('u1/old', {
      name: 'Old',
      wall,
      fabrics: [
        { id: 'a', name: 'A' },
        { id: 'b', name: 'B', storageUrl: '' },
      ],
      images: { a: PNG },
    });
    const loaded = await loadCloudProject(ctx, 'old');
    expect(loaded?.fabrics).toEqual([
      { id: 'a', name: 'A', imageUrl: PNG },
      { id: 'b', name: 'B', imageUrl: '' },
    ]);
    expect(progress).toEqual(['Loading project...', 'Loading fabric 1 of 2...', 'Loading fabric 2 of 2...']);
  });
  it('an image that cannot be fetched keeps its address', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => new Response('no', { status: 404 })),
    );
    gw.docs.set('u1/p', { wall, fabrics: [{ id: 'a', name: 'A', storageUrl: 'https://img.test/a.png' }] });
    expect((await loadCloudProject(ctx, 'p'))?.fabrics[0].imageUrl).toBe('https://img.test/a.png');
    vi.unstubAllGlobals();
  });
  it('a damaged wall is refused by the restore funnel', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    gw.docs.set('u1/bad', { wall: { rows: -1 }, fabrics: [] });
    expect(await loadCloudProject(ctx, 'bad')).toBeNull();
    expect(error).toHaveBeenCalled();
  });
});

describe('deleting', () => {
  it('removes the document, then its images', async () => {
    gw.docs.set('u1/p', { wall, fabrics: [] });
    gw.files.set('users/u1/projects/p/fabrics/a', 'x');
    gw.files.set('users/u1/projects/other/fabrics/a', 'x');
    await deleteCloudProject(ctx, 'p');
    expect(gw.docs.has('u1/p')).toBe(false);
    expect([...gw.files.keys()]).toEqual(['users/u1/projects/other/fabrics/a']);
  });
  it('a document that cannot be removed keeps its images', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    gw.files.set('users/u1/projects/p/fabrics/a', 'x');
    gw.failNext('deleteProjectDoc', new Error('permission-denied'));
    await deleteCloudProject(ctx, 'p');
    expect(gw.files.size).toBe(1);
    expect(error).toHaveBeenCalledWith(DELETE_FAILED, expect.any(Error));
  });
});

it('the list is the newest 50, and a failed listing is reported as null', async () => {
  gw.docs.set('u1/p', { name: 'P', savedAt: 3, wall, fabrics: [] });
  expect(await listCloudProjects(ctx)).toMatchObject([{ id: 'p', name: 'P', rows: 3, cols: 2 }]);
  expect(gw.calls[0]).toEqual(['listProjectDocs', 'u1', 50]);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  gw.failNext('listProjectDocs', new Error('offline'));
  expect(await listCloudProjects(ctx)).toBeNull();
});

describe('uploads in turns', () => {
  it.each([
    [0, 4, 0],
    [3, 4, 3],
    [40, 4, 4],
    [40, 1, 1],
    [5, 0, 1],
  ])('%i items, limit %i: at most %i at once, results in order', async (count, limit, most) => {
    let running = 0;
    let peak = 0;
    const items = Array.from({ length: count }, (_, i) => i);
    const out = await inTurns(items, limit, async (i) => {
      running++;
      peak = Math.max(peak, running);
      await new Promise((r) => setTimeout(r, (i * 7) % 5));
      running--;
      return i * 2;
    });
    expect(out).toEqual(items.map((i) => i * 2));
    expect(peak).toBe(most);
  });

  it('starts nothing in the calling task or its microtasks: each start waits for a timer turn', async () => {
    const started: number[] = [];
    const done = inTurns([1, 2, 3], 3, async (i) => {
      started.push(i);
    });
    for (let k = 0; k < 20; k++) await Promise.resolve();
    expect(started).toEqual([]);
    await done;
    expect(started).toEqual([1, 2, 3]);
  });

  it('a failing upload fails the save and writes no document', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const fabrics = Array.from({ length: 8 }, (_, i) => fabric({ id: `f${i}`, imageUrl: PNG }));
    gw.failNext('uploadImage', new Error('quota'));
    expect(await saveCloudProject(ctx, 'Barn', wall, fabrics)).toBeNull();
    expect(gw.docs.size).toBe(0);
  });

  it('forty photos are stored in the fabrics order, a few uploads at once', async () => {
    const fabrics = Array.from({ length: 40 }, (_, i) => fabric({ id: `f${i}`, imageUrl: PNG }));
    await saveCloudProject(ctx, 'Barn', wall, fabrics, 'proj-9');
    const stored = (gw.docs.get('u1/proj-9') as { fabrics: { id: string }[] }).fabrics;
    expect(stored.map((f) => f.id)).toEqual(fabrics.map((f) => f.id));
    expect(gw.calls.filter((c) => c[0] === 'uploadImage')).toHaveLength(40);
    expect(UPLOADS_AT_ONCE).toBeLessThan(40);
  });
});
