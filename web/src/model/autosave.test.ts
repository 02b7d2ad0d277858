import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createAutoSaver } from './autosave';
import { fabric, wallWith } from './test-support';

import type { Fabric } from './types';
import { saveCurrentDesign } from './device/current-design';
import { mergeGlobalFabrics } from './device/global-fabrics';
import { setDevice } from './device/gateway';
import { createFakeKeyValueStorage } from './device/kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './device/idb-fake';

let save: ReturnType<typeof vi.fn<typeof saveCurrentDesign>>;
let merge: ReturnType<typeof vi.fn<typeof mergeGlobalFabrics>>;
const saver = (isDesktopHost = false) => createAutoSaver({ save, merge, isDesktopHost: () => isDesktopHost });
const wall = (rows: number) => wallWith([], rows, 4);

beforeEach(() => {
  vi.useFakeTimers();
  save = vi.fn<typeof saveCurrentDesign>(async () => {});
  merge = vi.fn<typeof mergeGlobalFabrics>(async () => {});
});

afterEach(() => vi.useRealTimers());

describe('autosave', () => {
  it('writes ten changes 100 ms apart within 500 ms of each: one write per half second, the latest design each time', () => {
    const a = saver();
    for (let i = 1; i <= 10; i++) {
      a.feed(wall(i), [], 'u1');
      vi.advanceTimersByTime(100);
      // The first write comes 500 ms after the first change, holding the five made by then.
      if (i === 4) expect(save).not.toHaveBeenCalled();
      if (i === 5) expect(save).toHaveBeenLastCalledWith(wall(5), [], 'u1', { pruneImages: true });
    }
    // The tenth, made at 900 ms, is written with the next five at 1,000 ms.
    expect(save).toHaveBeenCalledTimes(2);
    expect(save).toHaveBeenLastCalledWith(wall(10), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(2000);
    expect(save).toHaveBeenCalledTimes(2);
  });

  it('adds the fabrics to the library only when there are some, without waiting for the save', () => {
    save.mockImplementation(() => new Promise(() => {}));
    const a = saver();
    a.feed(wall(1), [fabric('f')], 'u1', { pruneImages: false });
    vi.advanceTimersByTime(500);
    expect(save).toHaveBeenCalledWith(wall(1), [fabric('f')], 'u1', { pruneImages: false });
    expect(merge).toHaveBeenCalledWith([fabric('f')]);
    a.feed(wall(2), [], 'u1');
    vi.advanceTimersByTime(500);
    expect(merge).toHaveBeenCalledTimes(1);
  });

  it('tells the save and the library merge to leave unreadable records alone until the user changes the design', () => {
    const a = saver();
    a.feed(wall(1), [fabric('f')], 'u1', { keepUnreadable: true });
    vi.advanceTimersByTime(500);
    expect(save).toHaveBeenLastCalledWith(wall(1), [fabric('f')], 'u1', { pruneImages: true, keepUnreadable: true });
    expect(merge).toHaveBeenLastCalledWith([fabric('f')], { keepUnreadable: true });
    a.feed(wall(2), [fabric('f')], 'u1', { keepUnreadable: false });
    vi.advanceTimersByTime(500);
    expect(save).toHaveBeenLastCalledWith(wall(2), [fabric('f')], 'u1', { pruneImages: true });
    expect(merge).toHaveBeenLastCalledWith([fabric('f')]);
  });

  it('sets no write with no scope outside the desktop host, and writes for "local" inside it', () => {
    saver(false).feed(wall(1), [], null);
    vi.advanceTimersByTime(1000);
    expect(save).not.toHaveBeenCalled();
    saver(true).feed(wall(1), [], null);
    vi.advanceTimersByTime(500);
    expect(save).toHaveBeenCalledWith(wall(1), [], null, { pruneImages: true });
  });

  it('a write held back cancels the pending one', () => {
    const a = saver();
    a.feed(wall(1), [], 'u1');
    a.feed(wall(1), [], 'u1', { enabled: false });
    vi.advanceTimersByTime(1000);
    expect(save).not.toHaveBeenCalled();
  });

  it('a write pending when the scope changes is made at once under its own scope', () => {
    const a = saver();
    a.feed(wall(7), [], 'u1');
    vi.advanceTimersByTime(200);
    a.feed(wall(7), [], 'u2', { enabled: false });
    expect(save).toHaveBeenCalledTimes(1);
    expect(save).toHaveBeenCalledWith(wall(7), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(1000);
    expect(save).toHaveBeenCalledTimes(1);
  });
});

describe('autosave on the device', () => {
  let db: FakeIndexedStore;
  let writes: Promise<void>[];

  beforeEach(() => {
    db = createFakeIndexedStore();
    setDevice({ kv: createFakeKeyValueStorage(), db });
    writes = [];
    save.mockImplementation((...args) => {
      const done = saveCurrentDesign(...args);
      writes.push(done);
      return done;
    });
    merge.mockImplementation((...args) => {
      const done = mergeGlobalFabrics(...args);
      writes.push(done);
      return done;
    });
  });

  afterEach(() => setDevice(null));

  /** Feeds one published design and lets its write run to the end. */
  async function publish(a: ReturnType<typeof saver>, fabrics: Fabric[]) {
    a.feed(wall(4), fabrics, 'u1');
    vi.advanceTimersByTime(500);
    await Promise.all(writes);
  }

  it('a removed fabric loses its stored image but stays in the library; an empty list empties the map only', async () => {
    const a = saver();
    await publish(a, [fabric('f1'), fabric('f2')]);
    await publish(a, [fabric('f2')]);
    const library = () => Object.keys(db.get('global-fabrics', 'library') as object);
    expect(Object.keys(db.get('fabric-images', 'current-u1') as object)).toEqual(['f2']);
    expect(library()).toEqual(['f1', 'f2']);
    await publish(a, []);
    expect(db.get('fabric-images', 'current-u1')).toEqual({});
    expect(library()).toEqual(['f1', 'f2']);
  });
});

describe('leaving the page', () => {
  it('flush makes a pending write at once, and only once', () => {
    const a = saver();
    a.feed(wall(5), [], 'u1');
    vi.advanceTimersByTime(100);
    a.flush();
    expect(save).toHaveBeenCalledWith(wall(5), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(1000);
    a.flush();
    expect(save).toHaveBeenCalledTimes(1);
  });
});
