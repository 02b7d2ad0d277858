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
