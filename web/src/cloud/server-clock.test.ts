import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall } from '../model';
import { createCollab, endCollab, writeCursor } from './collab';
import { newImageCache } from './collab-images';
import { publishBlock, publishDesign } from './community';
import { createFakeGateway, testUser, type FakeGateway } from './gateway-fake';
import { clockRefusal, learnServerClock, resetServerClock, serverNow } from './server-clock';
import { createShare } from './shares';
import type { CollabSession } from './tool-props';

const MIN = 60_000;
const ann = testUser({ uid: 'ann', displayName: 'Ann' });
const TEMPLATE = {
  id: 'custom-1',
  name: 'Star',
  category: '4-patch' as const,
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [{ id: 'a', name: 'A', path: 'M 0 0 H 300 V 300 Z' }],
};
const PNG =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

/** A stack whose rules hold times to the server's clock, which is `ahead` of this device's. */
function stack(ahead: number): FakeGateway {
  const gw = createFakeGateway();
  gw.serverAhead = ahead;
  gw.timeRule = true;
  return gw;
}

beforeEach(() => {
  resetServerClock();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  resetServerClock();
  vi.restoreAllMocks();
});

describe('the difference to the server clock', () => {
  it.each([6 * MIN, -6 * MIN, 0, 3 * 3_600_000])('is learned from the server, %i ms ahead', async (ahead) => {
    const gw = stack(ahead);
    const reading = await learnServerClock(gw);
    expect(Math.abs((reading?.server ?? 0) - (reading?.device ?? 0) - ahead)).toBeLessThanOrEqual(1000);
    expect(Math.abs(serverNow() - Date.now() - ahead)).toBeLessThanOrEqual(1000);
  });

  it('stays as it was when the server clock cannot be read', async () => {
    const gw = stack(6 * MIN);
    await learnServerClock(gw);
    gw.failNext('serverTime', new Error('offline'));
    expect(await learnServerClock(gw)).toBeNull();
    expect(Math.abs(serverNow() - Date.now() - 6 * MIN)).toBeLessThanOrEqual(1000);
  });
});

const denied = () => Object.assign(new Error('Missing or insufficient permissions.'), { code: 'permission-denied' });

describe('a refused write', () => {
  it.each([
    ['stamped 6 minutes behind a server 6 minutes ahead', 6 * MIN, 0, denied(), 'is 6 minutes off'],
    ['stamped 6 minutes ahead of a server 6 minutes behind', -6 * MIN, 0, denied(), 'is 6 minutes off'],
    ['from a clock 2 hours behind', 120 * MIN, 0, denied(), 'is 120 minutes off'],
    ['stamped right (another cause)', 6 * MIN, 6 * MIN, denied(), null],
    ['that never arrived', 6 * MIN, 0, new Error('offline'), null],
  ])('%s', async (_name, ahead, stampAhead, error, words) => {
    const gw = stack(ahead);
    const text = await clockRefusal(gw, Date.now() + stampAhead, error);
    if (words) expect(text).toBe(`Your device clock ${words}; set it right and try again.`);
    else expect(text).toBeNull();
  });

  it('from a clock that is off keeps the difference learned at sign-in, so the words hold until it is set right', async () => {
    const gw = stack(6 * MIN);
    expect(await clockRefusal(gw, Date.now(), denied())).toContain('6 minutes off');
    expect(Math.abs(serverNow() - Date.now())).toBeLessThanOrEqual(1);
  });

  it('from a stale difference (the clock was set right since) blames nothing and learns afresh', async () => {
    resetServerClock(-6 * MIN);
    const gw = stack(0);
    expect(await clockRefusal(gw, serverNow(), denied())).toBeNull();
    expect(Math.abs(serverNow() - Date.now())).toBeLessThanOrEqual(1000);
  });
});

const shareCtx = (gw: FakeGateway, onClockOff: (t: string) => void) => ({
  gateway: async () => gw,
  linkBase: 'https://app.test/',
  onClockOff,
});

/** Each timed write the user starts, on the given stack; its words for the user, or null when it succeeded. */
const ACTIONS: [string, (gw: FakeGateway) => Promise<string | null>][] = [
  [
    'a share',
    async (gw) => {
      let said = 'failed without words';
      const link = await createShare(
        shareCtx(gw, (t) => (said = t)),
        ann,
        'Quilt',
        createEmptyWall(),
        [{ id: 'f', name: 'F', imageUrl: PNG }],
      );
      return link ? null : said;
    },
  ],
  [
    'a published block',
    async (gw) => {
      let said = 'failed without words';
      return (await publishBlock(gw, ann, TEMPLATE, '', [], undefined, (t) => (said = t))) ? null : said;
    },
  ],
  [
    'a published design',
    async (gw) => {
      let said = 'failed without words';
      const design = { name: 'D', description: '', wall: createEmptyWall(), fabricCount: 0, tags: [] };
      return (await publishDesign(gw, ann, design, undefined, (t) => (said = t))) ? null : said;
    },
  ],
  [
    'a new session',
    async (gw) => {
      const made = await createCollab(gw, ann, 'Current Design', createEmptyWall(), [], newImageCache());
      return made.ok ? null : made.error;
    },
  ],
  [
    'a pointer',
    async (gw) => {
      const stored = await writeCursor(gw, 'AbCdEfGh', 'collaborator', ann, { row: 1, col: 1 }, true);
      return stored === true ? null : (stored ?? 'failed without words');
    },
  ],
];

describe.each([6 * MIN, -6 * MIN])('with the device clock %i ms off the server', (off) => {
  it.each(ACTIONS)('%s refused for its time says how far the clock is off', async (_name, act) => {
    const gw = stack(-off);
    expect(await act(gw)).toBe('Your device clock is 6 minutes off; set it right and try again.');
  });

  it.each(ACTIONS)('%s goes through once the difference was learned at sign-in', async (_name, act) => {
    const gw = stack(-off);
    await learnServerClock(gw);
    expect(await act(gw)).toBeNull();
  });
});

describe('End Session', () => {
  async function session(gw: FakeGateway) {
    const made = await createCollab(gw, ann, 'Current Design', createEmptyWall(), [], newImageCache());
    if (!made.ok) throw new Error(made.error);
    await gw.setDoc(`collabs/${made.value.collabId}/cursors/owner`, { lastSeen: serverNow() });
    return made.value;
  }

  it('with the end mark refused for the clock ends nothing and says so', async () => {
    const gw = stack(0);
    const s = await session(gw);
    gw.serverAhead = -6 * MIN; // the device clock moved 6 minutes ahead during the session
    const ended = await endCollab(gw, s.collabId, s as CollabSession, newImageCache());
    expect(ended).toEqual({
      ok: false,
      error: 'The session could not be ended. Your device clock is 6 minutes off; set it right and try again.',
    });
    expect(gw.shared.has(`collabs/${s.collabId}`)).toBe(true);
    expect(gw.shared.has(`collabs/${s.collabId}/cursors/owner`)).toBe(true);
  });

  it('with the session refusing removal says it could not be ended; once removed, it is ended', async () => {
    const gw = stack(0);
    const s = await session(gw);
    gw.failNext('deleteDoc', new Error('gone')); // the owner pointer's removal: ignored
    gw.failNext('deleteDoc', new Error('gone')); // the guest pointer's
    gw.failNext('deleteDoc', denied()); // the session's
    expect(await endCollab(gw, s.collabId, s, newImageCache())).toEqual({
      ok: false,
      error: 'The session could not be ended. Please try again.',
    });
    expect(gw.shared.has(`collabs/${s.collabId}`)).toBe(true);
    expect(await endCollab(gw, s.collabId, s, newImageCache())).toEqual({ ok: true, value: null });
    expect(gw.shared.has(`collabs/${s.collabId}`)).toBe(false);
  });
});
