// A stored image map or library of the wrong kind (a list, a text) may be all that is left of one:
// it is kept aside under a side key, never written over.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fabric, present, wallWith } from '../test-support';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { loadCurrentDesign, saveCurrentDesign } from './current-design';
import { listGlobalFabrics, mergeGlobalFabrics } from './global-fabrics';
import type { DbStoreName } from './keys';
import { subscribeStorageNotices, type StorageNotice } from './notices';
import { makeStore } from '../test-support';

const NOW = 1_700_000_000_000;
const WRONG_KINDS: [string, unknown][] = [
  ['a list', ['data:image/png;base64,AAAA']],
  ['a text', '{"f1":"data:image/png;base64,AAAA"}'],
  ['a number', 7],
];

let db: FakeIndexedStore;
let warn: ReturnType<typeof vi.spyOn>;

const keys = (store: DbStoreName) => [...(db.data.get(store)?.keys() ?? [])].sort();

beforeEach(() => {
  db = createFakeIndexedStore();
  setDevice({ kv: createFakeKeyValueStorage(), db });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(Date, 'now').mockReturnValue(NOW);
});

afterEach(() => {
  setDevice(null);
  vi.restoreAllMocks();
});

describe('records of the wrong kind', () => {
  it.each(WRONG_KINDS)(
    'an image map that is %s is kept aside before the save writes a fresh one',
    async (_w, value) => {
      db.set('fabric-images', 'current-u1', value);
      await saveCurrentDesign(wallWith([]), [fabric('f1')], 'u1');
      expect(db.get('fabric-images', `current-u1-unreadable-${NOW}`)).toEqual(value);
      expect(db.get('fabric-images', 'current-u1')).toEqual({ f1: fabric('f1').imageUrl });
      expect(warn).toHaveBeenCalledWith(
        'Kept an unreadable record aside:',
        `fabric-images current-u1 -> current-u1-unreadable-${NOW}`,
      );
    },
  );

  it('a stored design whose image map is a list loads without images and keeps the list', async () => {
    await saveCurrentDesign(wallWith([]), [fabric('f1')], 'u1');
    db.set('fabric-images', 'current-u1', ['kept']);
    const loaded = present(await loadCurrentDesign('u1'), 'the stored design');
    expect(loaded.fabrics).toEqual([fabric('f1', { imageUrl: '' })]);
    expect(db.get('fabric-images', 'current-u1')).toEqual(['kept']);
  });

  it.each(WRONG_KINDS)('a library that is %s is kept aside before the merge writes a fresh one', async (_w, value) => {
    db.set('global-fabrics', 'library', value);
    expect(await listGlobalFabrics()).toEqual([]);
    await mergeGlobalFabrics([fabric('f1')]);
    expect(db.get('global-fabrics', `library-unreadable-${NOW}`)).toEqual(value);
    expect(keys('global-fabrics')).toEqual(['library', `library-unreadable-${NOW}`]);
    expect(await listGlobalFabrics()).toEqual([fabric('f1')]);
  });

  it('when the value cannot be kept aside, nothing is replaced', async () => {
    db.set('global-fabrics', 'library', 'old text');
    db.set('fabric-images', 'current-u1', 'old text');
    db.failOn('write', new Error('QuotaExceededError'));
    await mergeGlobalFabrics([fabric('f1')]);
    await saveCurrentDesign(wallWith([]), [fabric('f1')], 'u1');
    expect(db.get('global-fabrics', 'library')).toBe('old text');
    expect(db.get('fabric-images', 'current-u1')).toBe('old text');
    expect(keys('global-fabrics')).toEqual(['library']);
  });
});

// Each kind of record, stored wrong, and the write that would replace it.
const RECORD_KINDS: [string, DbStoreName, string, (keepUnreadable?: boolean) => Promise<void>][] = [
  [
    'the image map of the current design',
    'fabric-images',
    'current-u1',
    (keepUnreadable) => saveCurrentDesign(wallWith([]), [fabric('f1')], 'u1', keepUnreadable ? { keepUnreadable } : {}),
  ],
  [
    'the global fabric library',
    'global-fabrics',
    'library',
    (keepUnreadable) => mergeGlobalFabrics([fabric('f1')], keepUnreadable ? { keepUnreadable } : {}),
  ],
];

describe('records of the wrong kind before and after the user changes the design', () => {
  let notices: StorageNotice[];
  let stop: () => void;
  beforeEach(() => {
    notices = [];
    stop = subscribeStorageNotices((n) => notices.push(n));
  });
  afterEach(() => stop());

  describe.each(RECORD_KINDS)('%s', (_name, store, key, write) => {
    it.each(WRONG_KINDS)(
      'stored as %s, is left untouched by the start and set aside at the first change',
      async (_w, value) => {
        db.set(store, key, value);
        await write(true);
        await write(true);
        expect(keys(store)).toEqual([key]);
        expect(db.get(store, key)).toEqual(value);
        expect(notices.map((n) => n.kind)).toEqual(['record-unreadable', 'record-unreadable']);
        expect(notices[0].message).toContain(`${store} "${key}"`);

        await write(false);
        const aside = `${key}-unreadable-${NOW}`;
        expect(keys(store)).toEqual([key, aside].sort());
        expect(db.get(store, aside)).toEqual(value);
        expect(db.get(store, key)).not.toEqual(value);
        const last = present(notices.at(-1), 'a notice');
        expect(last.kind).toBe('record-set-aside');
        expect(last.message).toContain(`as "${aside}"`);
      },
    );
  });

  it('the store leaves records as they are until the user changes the loaded design', async () => {
    const s = makeStore({ wall: wallWith([]), fabrics: [fabric('f1')] });
    s.handle.setScope('u1');
    await vi.waitFor(() => expect(s.handle.getSnapshot().loaded).toBe(true));
    s.handle.flush();
    expect(s.handle.getSnapshot().save).toMatchObject({ enabled: true, keepUnreadable: true });
    s.act((api) => api.setSelectedFabricId('f1'));
    expect(s.handle.getSnapshot().save.keepUnreadable).toBe(true);
    s.act((api) => api.resizeWall(5, 4));
    expect(s.handle.getSnapshot().save).toMatchObject({ enabled: true, keepUnreadable: false });
  });
});
