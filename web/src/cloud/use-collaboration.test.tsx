// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { createEmptyWall } from '../model';
import { createFakeGateway, testUser, type FakeGateway } from './gateway-fake';
import { setGateway } from './gateway';
import type { CollabApi } from './tool-props';
import { useCollaboration } from './use-collaboration';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let gw: FakeGateway;
let api: CollabApi;
let unmount: () => void;

function Probe() {
  api = useCollaboration(testUser({ uid: 'ann', displayName: 'Ann' }));
  return null;
}

beforeEach(async () => {
  vi.useFakeTimers();
  gw = createFakeGateway();
  setGateway(gw);
  const root = createRoot(document.createElement('div'));
  await act(async () => root.render(<Probe />));
  unmount = () => act(() => root.unmount());
  await act(async () => {
    await api.createSession('Current Design', createEmptyWall(), []);
    // The listener's first report, and the applying flag it sets for one turn, settle first.
    await vi.advanceTimersByTimeAsync(10);
  });
});

afterEach(() => {
  unmount();
  setGateway(null);
  vi.useRealTimers();
});

const updates = () => gw.calls.filter((c) => c[0] === 'updateDoc' && (c[2] as { wall?: unknown }).wall);

it('two pushes 300 ms apart make one write, with the second design, 500 ms after the second', async () => {
  await act(async () => {
    api.pushState(createEmptyWall(5, 5), []);
    await vi.advanceTimersByTimeAsync(300);
    api.pushState(createEmptyWall(6, 6), []);
    await vi.advanceTimersByTimeAsync(499);
  });
  expect(updates()).toHaveLength(0);
  await act(async () => {
    await vi.advanceTimersByTimeAsync(1);
  });
  expect(updates()).toHaveLength(1);
  expect((updates()[0][2] as { wall: { rows: number } }).wall.rows).toBe(6);
});

it('three pointer moves 100 ms apart make one pointer write', async () => {
  await act(async () => {
    for (let i = 0; i < 3; i++) {
      api.updateCursor(1, i);
      await vi.advanceTimersByTimeAsync(100);
    }
  });
  expect(gw.calls.filter((c) => c[0] === 'setDoc' && String(c[1]).endsWith('/cursors/owner'))).toHaveLength(1);
});

it('the own write coming back is not handed on as the partner design; a partner design is', async () => {
  await act(async () => {
    api.pushState(createEmptyWall(5, 5), []);
    await vi.advanceTimersByTimeAsync(600);
  });
  expect(api.remoteDesign).toBeNull();
  const path = `collabs/${api.collabId}`;
  await act(async () => {
    await gw.updateDoc(path, { wall: createEmptyWall(7, 7), fabrics: [] });
    await vi.advanceTimersByTimeAsync(10);
  });
  expect(api.remoteDesign?.wall.rows).toBe(7);
});

it('a partner design cancels the push still waiting', async () => {
  await act(async () => {
    api.pushState(createEmptyWall(5, 5), []);
    await vi.advanceTimersByTimeAsync(200);
    await gw.updateDoc(`collabs/${api.collabId}`, { wall: createEmptyWall(7, 7), fabrics: [] });
    await vi.advanceTimersByTimeAsync(1000);
  });
  expect(updates().map((c) => (c[2] as { wall: { rows: number } }).wall.rows)).toEqual([7]);
});

it('a design write that fails twice shows in the bar state', async () => {
  gw.failNext('updateDoc', new Error('too large'));
  gw.failNext('updateDoc', new Error('too large'));
  await act(async () => {
    api.pushState(createEmptyWall(5, 5), []);
    await vi.advanceTimersByTimeAsync(2000);
  });
  expect(api.writeError).toBe('Your latest changes could not be sent to the session.');
});

it('End Session keeps the session and the bar when the session could not be removed, and ends it once it can', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  gw.localFirst = true; // the SDK reports its own removal before the server refuses it
  const id = api.collabId;
  const refused = Object.assign(new Error('Missing or insufficient permissions.'), { code: 'permission-denied' });
  for (let i = 0; i < 3; i++) gw.failNext('deleteDoc', refused);
  await act(async () => {
    await api.endSession();
    await vi.advanceTimersByTimeAsync(10);
  });
  expect(api.collabId).toBe(id);
  expect(api.session).not.toBeNull();
  expect(api.notice).toBe('The session could not be ended. Please try again.');
  await act(async () => {
    await api.endSession();
    await vi.advanceTimersByTimeAsync(10);
  });
  expect(api.collabId).toBeNull();
  expect(api.session).toBeNull();
  expect(api.notice).toBeNull();
});

it("a partner's pointer goes at its own arrival plus 10 s, wherever that falls between sweeps", async () => {
  const path = `collabs/${api.collabId}/cursors/collaborator`;
  const pointer = (row: number) => ({
    userId: 'bob',
    displayName: 'Bob',
    color: '#4a90d9',
    row,
    col: 1,
    lastSeen: Date.now(),
  });
  // Arrives 1 s after listening began, so the next 10 s tick would find it only 9 s old.
  await act(async () => {
    await vi.advanceTimersByTimeAsync(1000);
    await gw.setDoc(path, pointer(1));
    await vi.advanceTimersByTimeAsync(0);
  });
  expect(api.remoteCursors.map((c) => c.row)).toEqual([1]);
  await act(async () => {
    await vi.advanceTimersByTimeAsync(9_999);
  });
  expect(api.remoteCursors).toHaveLength(1);
  await act(async () => {
    await vi.advanceTimersByTimeAsync(1);
  });
  expect(api.remoteCursors).toEqual([]);

  // A newer pointer 6 s into a shown one's life keeps it for 10 s from the newer arrival.
  await act(async () => {
    await gw.setDoc(path, pointer(2));
    await vi.advanceTimersByTimeAsync(6_000);
    await gw.setDoc(path, pointer(3));
    await vi.advanceTimersByTimeAsync(9_999);
  });
  expect(api.remoteCursors.map((c) => c.row)).toEqual([3]);
  await act(async () => {
    await vi.advanceTimersByTimeAsync(1);
  });
  expect(api.remoteCursors).toEqual([]);
});
