import { afterEach, describe, expect, it } from 'vitest';
import type { LoadOutcome } from './load-outcome';
import { createIdSource } from './ids';
import { createWallStore } from './store';
import { block, fabric, present, wallWith } from './test-support';
import { createEmptyWall } from './wall';
import { setDevice } from './device/gateway';
import { createFakeKeyValueStorage } from './device/kv-fake';
import { createFakeIndexedStore } from './device/idb-fake';
import { setDesktopHostCheck } from './environment';

/** A store whose loads wait until the test answers them, scope by scope. */
function deferredStore(isDesktopHost = () => true) {
  const answers = new Map<string | null, (o: LoadOutcome) => void>();
  const handle = createWallStore({
    ids: createIdSource(() => 1),
    isDesktopHost,
    loadDesign: (scope) => new Promise((resolve) => answers.set(scope, resolve)),
  });
  const settle = async () => {
    for (let i = 0; i < 3; i++) await Promise.resolve();
    handle.flush();
  };
  return {
    handle,
    api: () => handle.getSnapshot().api,
    async answer(scope: string | null, outcome: LoadOutcome) {
      present(answers.get(scope), `a load of scope ${scope}`)(outcome);
      await settle();
    },
    settle,
  };
}

const designA = { wall: wallWith([block('a1', 0, 0)]), fabrics: [fabric('fa')] };
const designB = { wall: wallWith([block('b1', 1, 1)], 5, 5), fabrics: [fabric('fb')] };

afterEach(() => {
  setDevice(null);
  setDesktopHostCheck(() => false);
});

describe('scope load', () => {
  it('a signed-out browser gets the default design at once and reads nothing from the device', async () => {
    const kv = createFakeKeyValueStorage({
      'tessaline-wall-local': JSON.stringify(designA.wall),
      'tessaline-fabrics-local': '[]',
    });
    const db = createFakeIndexedStore();
    setDevice({ kv, db });
    const handle = createWallStore();
    handle.setScope(null);
    handle.flush();
    const snap = handle.getSnapshot();
    expect([snap.loaded, snap.api.wall, snap.api.fabrics]).toEqual([true, createEmptyWall(), []]);
    await Promise.resolve();
    expect([kv.calls, db.calls]).toEqual([[], []]);
  });

  it('the desktop host signed out loads the "local" design', async () => {
    setDevice({
      kv: createFakeKeyValueStorage({
        'tessaline-wall-local': JSON.stringify(designA.wall),
        'tessaline-fabrics-local': '[]',
      }),
      db: createFakeIndexedStore(),
    });
    setDesktopHostCheck(() => true);
    const handle = createWallStore();
    handle.setScope(undefined);
    for (let i = 0; i < 10 && !handle.getSnapshot().loaded; i++) await new Promise((r) => setTimeout(r, 0));
    expect(handle.getSnapshot().api.wall).toEqual(designA.wall);
    expect(handle.getSnapshot().save.scope).toBeNull();
  });

  it('holds the autosave back until the design is in place, then hands the loaded design over', async () => {
    const s = deferredStore();
    s.handle.setScope('u1');
    s.handle.flush();
    expect(s.handle.getSnapshot().save.enabled).toBe(false);
    await s.answer('u1', { kind: 'loaded', state: designA });
    expect(s.handle.getSnapshot().save).toMatchObject({
      enabled: true,
      scope: 'u1',
      wall: designA.wall,
      fabrics: designA.fabrics,
    });
  });

  it('sets aside a load that completes after the scope changed again', async () => {
    const s = deferredStore();
    s.handle.setScope('u1');
    s.handle.setScope('u2');
    await s.answer('u2', { kind: 'loaded', state: designB });
    await s.answer('u1', { kind: 'loaded', state: designA });
    expect(s.api().wall).toBe(designB.wall);
    expect(s.handle.getSnapshot().save.scope).toBe('u2');
  });

  it("another scope's design comes with empty history and no selection", async () => {
    const s = deferredStore();
    s.handle.setScope('u1');
    await s.answer('u1', { kind: 'loaded', state: designA });
    s.api().placeBlock('t', 2, 2);
    s.api().setSelectedBlockId('a1');
    s.api().setSelectedFabricId('fa');
    s.api().setSelectedRegionId('r');
    s.handle.flush();
    s.api().undo();
    s.api().placeBlock('t', 3, 3);
    s.handle.flush();
    expect(s.api().canUndo).toBe(true);
    s.handle.setScope('u2');
    await s.answer('u2', { kind: 'loaded', state: designB });
    const api = s.api();
    expect([api.canUndo, api.canRedo, api.selectedBlockId, api.selectedFabricId, api.selectedRegionId]).toEqual([
      false,
      false,
      null,
      null,
      null,
    ]);
    api.undo();
    s.handle.flush();
    expect(s.api().wall).toBe(designB.wall);
  });

  it('the same scope twice does not load again', async () => {
    let loads = 0;
    const handle = createWallStore({
      isDesktopHost: () => true,
      loadDesign: async () => {
        loads++;
        return { kind: 'empty' };
      },
    });
    handle.setScope('u1');
    handle.setScope('u1');
    expect(loads).toBe(1);
  });
});

describe('a slow load', () => {
  it('never replaces edits made while it ran; the stored design is not written over until the next change', async () => {
    const s = deferredStore();
    s.handle.setScope('u1');
    s.api().resizeWall(7, 7);
    s.handle.flush();
    await s.answer('u1', { kind: 'loaded', state: designA });
    expect(s.api().wall.rows).toBe(7);
    expect(s.handle.getSnapshot()).toMatchObject({ loaded: true, save: { enabled: false, pruneImages: false } });
    s.api().resizeWall(8, 8);
    s.handle.flush();
    expect(s.handle.getSnapshot().save).toMatchObject({ enabled: true, wall: { rows: 8 } });
  });

  it('counts as failed past its time limit; a later result is taken only if nothing was edited', async () => {
    for (const edit of [false, true]) {
      let answer!: (o: LoadOutcome) => void;
      const handle = createWallStore({
        isDesktopHost: () => true,
        loadLimitMs: 10,
        loadDesign: () => new Promise((r) => (answer = r)),
      });
      handle.setScope('u1');
      await new Promise((r) => setTimeout(r, 30));
      handle.flush();
      expect(handle.getSnapshot()).toMatchObject({
        loaded: true,
        api: { wall: createEmptyWall() },
        save: { enabled: false },
      });
      if (edit) handle.getSnapshot().api.resizeWall(9, 9);
      answer({ kind: 'loaded', state: designB });
      await new Promise((r) => setTimeout(r, 0));
      handle.flush();
      expect(handle.getSnapshot().api.wall.rows).toBe(edit ? 9 : 5);
    }
  });
});

describe('a failed load', () => {
  it('shows the default wall and keeps the parts that read, writing nothing until the design changes', async () => {
    const s = deferredStore();
    s.handle.setScope('u1');
    await s.answer('u1', { kind: 'failed', fabrics: designA.fabrics });
    expect(s.api().wall).toEqual(createEmptyWall());
    expect(s.api().fabrics).toBe(designA.fabrics);
    expect(s.handle.getSnapshot().save).toMatchObject({ enabled: false, pruneImages: true });
    s.api().setSelectedFabricId('fa');
    s.handle.flush();
    expect(s.handle.getSnapshot().save.enabled).toBe(false);
    s.api().rotateBlock('nothing');
    s.handle.flush();
    expect(s.handle.getSnapshot().save.enabled).toBe(false);
    s.api().placeBlock('t', 0, 0);
    s.handle.flush();
    expect(s.handle.getSnapshot().save.enabled).toBe(true);
  });

  it('keeps stored images when the fabric list could not be read', async () => {
    const s = deferredStore();
    s.handle.setScope('u1');
    await s.answer('u1', { kind: 'failed', wall: designA.wall });
    expect(s.api().wall).toBe(designA.wall);
    expect(s.handle.getSnapshot().save).toMatchObject({ enabled: false, pruneImages: false });
  });

  it('a load that throws also gives the default design', async () => {
    const handle = createWallStore({ isDesktopHost: () => true, loadDesign: () => Promise.reject(new Error('boom')) });
    handle.setScope('u1');
    await new Promise((r) => setTimeout(r, 0));
    expect(handle.getSnapshot()).toMatchObject({
      loaded: true,
      api: { wall: createEmptyWall(), fabrics: [] },
      save: { enabled: false },
    });
  });
});
