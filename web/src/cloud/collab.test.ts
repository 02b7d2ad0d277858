import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall } from '../model';
import { createCollab, endCollab, joinCollab, leaveCollab, pushCollab } from './collab';
import { newImageCache } from './collab-images';
import {
  isPartnerDesign,
  newPointerMemory,
  newSessionMemory,
  pointerAfterReport,
  pointerExpired,
} from './collab-listeners';
import { JOIN_TEXTS, pairKey } from './collab-records';
import { cursorPlace } from './collab-ui/CollabCursors';
import { createFakeGateway, testUser } from './gateway-fake';
import type { CollabSession } from './tool-props';

const PNG = 'data:image/png;base64,iVBORw0KGgo=';
const ann = testUser({ uid: 'ann', displayName: 'Ann Lee' });
const bob = testUser({ uid: 'bob', displayName: null });
const cat = testUser({ uid: 'cat' });

afterEach(() => vi.restoreAllMocks());

async function started() {
  const gw = createFakeGateway();
  const cache = newImageCache();
  const made = await createCollab(
    gw,
    ann,
    'Current Design',
    createEmptyWall(),
    [{ id: 'f1', name: 'Navy', imageUrl: PNG }],
    cache,
  );
  if (!made.ok) throw new Error(made.error);
  return { gw, cache, id: made.value.collabId, path: `collabs/${made.value.collabId}` };
}

describe('creating and joining', () => {
  it('the record holds the fields in order and the image only as a stored address', async () => {
    const { gw, path, id } = await started();
    const rec = gw.shared.get(path) as CollabSession;
    expect(Object.keys(rec)).toEqual([
      'collabId',
      'ownerId',
      'ownerName',
      'projectName',
      'createdAt',
      'active',
      'wall',
      'fabrics',
    ]);
    expect(rec.collabId).toBe(id);
    expect(rec.fabrics[0].imageUrl).toBe(`https://storage.test/${encodeURIComponent(`collabs/${id}/f1`)}`);
    expect(JSON.stringify(rec)).not.toContain('base64');
  });

  it('names and the project name are stored cut to 100 characters, as the rules take them', async () => {
    const gw = createFakeGateway();
    const long = testUser({ uid: 'ann', displayName: 'A'.repeat(150) });
    const made = await createCollab(gw, long, 'P'.repeat(150), createEmptyWall(), [], newImageCache());
    if (!made.ok) throw new Error(made.error);
    const rec = gw.shared.get(`collabs/${made.value.collabId}`) as CollabSession;
    expect([rec.ownerName.length, rec.projectName.length]).toEqual([100, 100]);
    await joinCollab(gw, testUser({ uid: 'bob', displayName: 'B'.repeat(101) }), made.value.collabId);
    const joined = gw.shared.get(`collabs/${made.value.collabId}`) as CollabSession;
    expect(joined.collaboratorName).toBe('B'.repeat(100));
  });

  it('the five join cases, in order', async () => {
    const { gw, id, path } = await started();
    expect(await joinCollab(gw, bob, 'Nope2345')).toEqual({ ok: false, error: JOIN_TEXTS.notFound });
    expect(await joinCollab(gw, bob, 'a/b')).toEqual({ ok: false, error: JOIN_TEXTS.notFound });
    expect((await joinCollab(gw, ann, id)).ok && gw.calls.at(-1)?.[0]).toBe('getDoc');
    const joined = await joinCollab(gw, bob, id);
    expect(joined.ok && joined.value.session.collaboratorName).toBe('Collaborator');
    expect(await joinCollab(gw, cat, id)).toEqual({ ok: false, error: JOIN_TEXTS.taken });
    expect((await joinCollab(gw, bob, id)).ok).toBe(true);
    await leaveCollab(gw, id);
    expect((await joinCollab(gw, cat, id)).ok).toBe(true);
    gw.shared.set(path, { ...(gw.shared.get(path) as object), active: false });
    expect(await joinCollab(gw, bob, id)).toEqual({ ok: false, error: JOIN_TEXTS.ended });
  });

  it('a guest slot taken between the look and the write is refused inside the transaction', async () => {
    const { gw, id, path } = await started();
    const read = gw.getDoc.bind(gw);
    gw.getDoc = async (p: string) => {
      const first = await read(p);
      gw.shared.set(path, { ...(gw.shared.get(path) as object), collaboratorId: 'cat' });
      return first;
    };
    expect(await joinCollab(gw, bob, id)).toEqual({ ok: false, error: JOIN_TEXTS.taken });
    expect((gw.shared.get(path) as CollabSession).collaboratorId).toBe('cat');
  });
});

describe('writes coming back', () => {
  it('own writes (pending, or the pair pushed last) are not the partner design; a new pair is, once', async () => {
    const { gw, id, cache, path } = await started();
    const memory = newSessionMemory(cache);
    await pushCollab(gw, id, { wall: createEmptyWall(3, 3), fabrics: [] }, cache, (p) => {
      memory.lastPushedKey = pairKey(p.wall, p.fabrics);
    });
    const own = gw.shared.get(path) as CollabSession;
    expect(isPartnerDesign(memory, own, true)).toBe(false);
    expect(isPartnerDesign(memory, own, false)).toBe(false);
    const partner = { ...own, wall: createEmptyWall(5, 5) };
    expect(isPartnerDesign(memory, partner, false)).toBe(true);
    expect(isPartnerDesign(memory, { ...partner, collaboratorId: 'bob' }, false)).toBe(false);
  });

  it('an image is uploaded once per session', async () => {
    const { gw, id, cache } = await started();
    const fabrics = [{ id: 'f1', name: 'Navy', imageUrl: PNG }];
    await pushCollab(gw, id, { wall: createEmptyWall(), fabrics }, cache, () => {});
    expect(gw.calls.filter((c) => c[0] === 'uploadImage')).toHaveLength(1);
  });
});

describe('pointers', () => {
  it('a first report written 11 s ago is not shown; a new one is, until 10 s after its arrival', () => {
    const memory = newPointerMemory();
    const now = 100_000;
    const rec = (lastSeen: number) => ({
      userId: 'b',
      displayName: 'Bob Smith',
      color: '#4a90d9',
      row: 1,
      col: 2,
      lastSeen,
    });
    expect(pointerAfterReport(memory, rec(now - 11_000), now)).toEqual([]);
    expect(pointerAfterReport(memory, rec(now - 11_000), now)).toBeUndefined();
    // Another machine's clock: the age counts from here.
    expect(pointerAfterReport(memory, rec(now - 60_000), now + 500)).toHaveLength(1);
    expect(pointerExpired(memory, now + 10_499)).toBe(false);
    expect(pointerExpired(memory, now + 10_500)).toBe(true);
    expect(pointerAfterReport(memory, null, now)).toBeUndefined();
  });

  it.each([
    [
      { row: 4, col: 2 },
      { top: 100, left: 50 },
    ],
    [{ row: 4.1, col: 2 }, null],
    [{ row: -0.1, col: 0 }, null],
    [
      { row: 0, col: 0 },
      { top: 0, left: 0 },
    ],
  ])('a pointer at %j on a 4 x 4 wall', (at, place) => {
    expect(cursorPlace(at, 4, 4)).toEqual(place);
  });
});

it('ending marks the id as ended first, then removes both pointers, the images and the session', async () => {
  const { gw, id, cache, path } = await started();
  gw.shared.set(`${path}/cursors/owner`, {});
  gw.shared.set(`${path}/cursors/collaborator`, {});
  gw.calls.length = 0;
  await endCollab(gw, id, gw.shared.get(path) as CollabSession, cache, 77);
  const left = [...gw.shared.entries()].filter(([k]) => !k.startsWith('quotas/'));
  expect(left).toEqual([[`collabEnds/${id}`, { ownerId: 'ann', endedAt: 77 }]]);
  expect([...gw.files.keys()]).toEqual([]);
  expect(gw.calls[0]).toEqual(['setDoc', `collabEnds/${id}`, { ownerId: 'ann', endedAt: 77 }]);
});
