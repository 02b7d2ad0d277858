// Another window holds the indexed database (an upgrade it blocks): the stored wall and fabric
// list are still shown at once, the user is told why the images wait, they are filled in when the
// database answers, and nothing saved meanwhile writes over what is stored.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Fabric } from '../types';
import { block, fabric, present, wallWith } from '../test-support';
import { createWallStore } from '../store';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage, type FakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { DatabaseHeldError } from './idb';
import { subscribeStorageNotices } from './notices';
import { loadCurrentDesign, readCurrentDesign, saveCurrentDesign, toFabricMeta } from './current-design';
import { mergeGlobalFabrics } from './global-fabrics';
import { IMAGE_GRACE_MS, WAITING_NOTICE_MS } from './load-images';
import { setPhotoPrefetch } from './photo-prefetch';
import { TimeLimitError } from './time-limit';

// A 4 x 5 design of forty photo fabrics, as a quilter's restart finds it.
const stored = wallWith([block('b1', 0, 0), block('b2', 4, 3)], 5, 4);
const photos: Fabric[] = Array.from({ length: 40 }, (_, i) => fabric(`f${i}`, { color: 'blue' }));
const bare = photos.map((f) => ({ ...f, imageUrl: '' }));
const imageMap = () => Object.fromEntries(photos.map((f) => [f.id, f.imageUrl]));

let kv: FakeKeyValueStorage;
let db: FakeIndexedStore;
let release: () => void;
let notices: string[];
let stop: () => void;

/** The database holds every call until `release`, as when another window holds an upgrade back. */
function holdDatabase() {
  const held = new Promise<void>((r) => (release = r));
  db.delay = () => held;
}

const storedFabrics = () => JSON.parse(present(kv.data.get('tessaline-fabrics-u1'), 'the stored fabric list'));
const storedWall = () => JSON.parse(present(kv.data.get('tessaline-wall-u1'), 'the stored wall'));

beforeEach(() => {
  kv = createFakeKeyValueStorage({
    'tessaline-wall-u1': JSON.stringify(stored),
    'tessaline-fabrics-u1': JSON.stringify(photos.map(toFabricMeta)),
  });
  db = createFakeIndexedStore();
  db.set('fabric-images', 'current-u1', imageMap());
  setDevice({ kv, db });
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  notices = [];
  stop = subscribeStorageNotices((n) => notices.push(`${n.kind}${n.resolved ? ' over' : ''}`));
});

afterEach(() => {
  setPhotoPrefetch(null);
  stop();
  setDevice(null);
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('a database another window holds', () => {
  it('gives the wall and fabric list at once, tells the user, and the images when they come', async () => {
    vi.useFakeTimers();
    holdDatabase();
    const reading = readCurrentDesign('u1');
    await vi.advanceTimersByTimeAsync(IMAGE_GRACE_MS);
    const outcome = await reading;
    expect(outcome).toMatchObject({ kind: 'loaded', state: { wall: stored, fabrics: bare } });
    expect(notices).toEqual([]);
    await vi.advanceTimersByTimeAsync(WAITING_NOTICE_MS);
    expect(notices).toEqual(['images-waiting']);
    release();
    const late = outcome.kind === 'loaded' ? await outcome.lateImages : undefined;
    expect(late).toEqual(imageMap());
    expect(notices).toEqual(['images-waiting', 'images-waiting over']);
  });

  it('a database that says it is held tells the user at once and is read again once it lets go', async () => {
    let letGo!: () => void;
    const open = new Promise<void>((r) => (letGo = r));
    const read = db.read.bind(db);
    let first = true;
    db.read = (s, k) => {
      if (!first) return read(s, k);
      first = false;
      return Promise.reject(new DatabaseHeldError(open));
    };
    const outcome = await readCurrentDesign('u1');
    expect(notices).toEqual(['images-waiting']);
    expect(outcome).toMatchObject({ kind: 'loaded', state: { fabrics: bare } });
    letGo();
    expect(outcome.kind === 'loaded' && (await outcome.lateImages)).toEqual(imageMap());
    expect(notices).toEqual(['images-waiting', 'images-waiting over']);
    expect((await loadCurrentDesign('u1'))?.fabrics).toEqual(photos);
  });

  it('a store shows the stored design at once; a change made while waiting keeps the stored wall, list and images', async () => {
    holdDatabase();
    const store = createWallStore({ isDesktopHost: () => true });
    store.setScope('u1');
    await vi.waitFor(() => expect(store.getSnapshot().loaded).toBe(true), { timeout: 2 * IMAGE_GRACE_MS + 500 });
    store.flush();
    expect(store.getSnapshot().api.wall).toEqual(stored);
    expect(store.getSnapshot().api.fabrics).toEqual(bare);

    // "Rows +" while the images wait; the autosave writes what the store publishes.
    store.getSnapshot().api.resizeWall(6, 4);
    store.getSnapshot().api.updateFabric('f3', { name: 'Renamed' });
    store.flush();
    const feed = store.getSnapshot().save;
    const saving = saveCurrentDesign(feed.wall, feed.fabrics, 'u1', feed);
    const merging = mergeGlobalFabrics(feed.fabrics);
    expect(storedWall()).toEqual({ ...stored, rows: 6 });
    expect(storedFabrics()).toEqual(
      photos.map(toFabricMeta).map((m) => (m.id === 'f3' ? { ...m, name: 'Renamed' } : m)),
    );
    expect(db.calls.filter((c) => c.op !== 'read')).toEqual([]);

    release();
    await Promise.all([saving, merging]);
    await vi.waitFor(() => expect(store.getSnapshot().api.fabrics.every((f) => f.imageUrl)).toBe(true));
    store.flush();
    const after = store.getSnapshot();
    expect(after.api.fabrics.map((f) => [f.name, f.imageUrl])).toEqual(
      photos.map((f) => [f.id === 'f3' ? 'Renamed' : f.name, f.imageUrl]),
    );
    expect(after.api.wall.rows).toBe(6);
    expect(after.api.canUndo).toBe(true);
    expect(db.get('fabric-images', 'current-u1')).toEqual(imageMap());
    expect(db.get('global-fabrics', 'library')).toBeUndefined();
    await saveCurrentDesign(after.save.wall, after.save.fabrics, 'u1', after.save);
    expect(db.get('fabric-images', 'current-u1')).toEqual(imageMap());
  });

  it('a save made while waiting that removes a fabric prunes only that image, after the images came', async () => {
    holdDatabase();
    const outcome = await readCurrentDesign('u1');
    const kept = present(outcome.kind === 'loaded' ? outcome.state : null, 'the design').fabrics.slice(1);
    const saving = saveCurrentDesign(stored, [...kept, fabric('new')], 'u1');
    release();
    await saving;
    const { f0: _gone, ...rest } = imageMap();
    expect(db.get('fabric-images', 'current-u1')).toEqual({ ...rest, new: fabric('new').imageUrl });
  });
});

describe('a large wall whose body the held database does not give', () => {
  it('is a failed load whose set-aside record keeps its body when the user then changes the design', async () => {
    const long = 'M 0 0 '.repeat(900_000);
    const template = { id: 'c', name: 'C', category: 'foundation', gridSize: 1, defaultSizeInches: 12 } as const;
    const large = {
      ...stored,
      customTemplates: [{ ...template, viewBox: '0 0 300 300', regions: [{ id: 'r', name: 'R', path: long }] }],
    };
    await saveCurrentDesign(large, photos, 'u1');
    const record = present(kv.data.get('tessaline-wall-u1'), 'the wall record');
    const body = JSON.parse(record).tessalineWallBody as string;
    db.failOn('read', new TimeLimitError('fabric-images in tessaline-db', 10_000));
    expect(await readCurrentDesign('u1')).toMatchObject({ kind: 'failed', fabrics: bare });
    db.failOn('read', null);
    await saveCurrentDesign({ ...stored, rows: 6 }, bare, 'u1');
    await new Promise((r) => setTimeout(r, 0));
    expect(kv.data.get('tessaline-unreadable-tessaline-wall-u1')).toBe(record);
    expect(db.get('fabric-images', body)).toBe(JSON.stringify(large));
    expect(db.get('fabric-images', 'current-u1')).toEqual(imageMap());
  }, 30_000);
});

describe('the stored photos handed on for decoding', () => {
  // The wall's decoder hears of the design's photos the moment the image map is read, before the
  // design is handed back (and long before the page draws it), in the fabric list's order.
  it.each([
    ['as the design is read', false],
    ['when a held database lets go, before the late images are filled in', true],
  ])('%s', async (_, held) => {
    const heard: string[][] = [];
    setPhotoPrefetch((addresses) => heard.push([...addresses]));
    // A fabric without a photo and an image of no listed fabric are not handed on.
    kv.data.set(
      'tessaline-fabrics-u1',
      JSON.stringify([...photos, fabric('plain', { imageUrl: '' })].map(toFabricMeta)),
    );
    db.set('fabric-images', 'current-u1', { ...imageMap(), gone: 'data:image/png;base64,Z29uZQ==' });
    vi.useFakeTimers();
    if (held) holdDatabase();
    const reading = readCurrentDesign('u1').then((outcome) => {
      heard.push(['(design handed back)']);
      return outcome;
    });
    await vi.advanceTimersByTimeAsync(IMAGE_GRACE_MS);
    const outcome = await reading;
    if (held) {
      expect(heard).toEqual([['(design handed back)']]);
      release();
      await (outcome.kind === 'loaded' ? outcome.lateImages : undefined);
    }
    const addresses = photos.map((f) => f.imageUrl);
    expect(heard).toEqual(held ? [['(design handed back)'], addresses] : [addresses, ['(design handed back)']]);
  });
});

describe('the wall told that photos are on their way', () => {
  // So that the wall waits for the photos rather than drawing the design without them first, it
  // hears of the image map's read before the design is handed back, and of its end only once the
  // photos are handed on (or the map could not be had).
  it.each([
    ['the map comes late', 'held'],
    ['the map cannot be read', 'failed'],
  ])('%s', async (_, how) => {
    const heard: string[] = [];
    let arrival: Promise<unknown> | null = null;
    setPhotoPrefetch(
      (addresses) => heard.push(`${addresses.length} photos`),
      (a) => {
        heard.push('on their way');
        arrival = a.then(() => heard.push('arrived'));
      },
    );
    vi.useFakeTimers();
    holdDatabase();
    if (how === 'failed') db.failOn('read', new Error('the database is gone'));
    const outcome = await (async () => {
      const reading = readCurrentDesign('u1');
      await vi.advanceTimersByTimeAsync(IMAGE_GRACE_MS);
      return reading;
    })();
    heard.push('design handed back');
    expect(outcome.kind).toBe('loaded');
    release();
    await vi.advanceTimersByTimeAsync(1);
    await arrival;
    expect(heard).toEqual(
      how === 'held'
        ? ['on their way', 'design handed back', '40 photos', 'arrived']
        : ['on their way', 'design handed back', 'arrived'],
    );
  });

  it('is not told for a design without fabrics', async () => {
    const expecting = vi.fn();
    setPhotoPrefetch(() => {}, expecting);
    kv.data.set('tessaline-fabrics-u1', '[]');
    await readCurrentDesign('u1');
    expect(expecting).not.toHaveBeenCalled();
  });
});
