import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AuthState } from './auth-ops';
import { createFakeGateway, testUser, type FakeGateway } from './gateway-fake';
import { addressWithout, handleStartUpParams, VERIFY_FAILED_WARNING, type PageAddress } from './start-up';

let gw: FakeGateway;
let state: Partial<AuthState>;
let href: string;
const page: PageAddress = { href: () => href, replace: (a) => (href = new URL(a, href).href) };
const run = () => handleStartUpParams(gw, (p) => Object.assign(state, p), page);

beforeEach(() => {
  gw = createFakeGateway();
  state = {};
});
afterEach(() => vi.restoreAllMocks());

it.each([
  ['http://a.test/?mode=verifyEmail&oobCode=x&apiKey=k&lang=en&keep=1', '/?keep=1'],
  ['http://a.test/app/?oobCode=x&mode=verifyEmail', '/app/'],
])('addressWithout %s', (start, end) => {
  expect(addressWithout(start, ['mode', 'oobCode', 'apiKey', 'lang'])).toBe(end);
});

describe('start-up parameters', () => {
  it('an applied link leaves only other parameters and marks the e-mail just verified', async () => {
    href = 'http://a.test/?mode=verifyEmail&oobCode=good&apiKey=k&lang=en&keep=1';
    gw.user = testUser({ emailVerified: true });
    await run();
    expect(href).toBe('http://a.test/?keep=1');
    expect(state.emailJustVerified).toBe(true);
    expect(state.user?.emailVerified).toBe(true);
    // Applied only once the kept user was restored.
    expect(gw.calls.map((c) => c[0]).slice(0, 2)).toEqual(['userReady', 'applyActionCode']);
  });
  it('an expired code keeps every parameter and logs the failure', async () => {
    href = 'http://a.test/?mode=verifyEmail&oobCode=old&apiKey=k';
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    gw.failNext('applyActionCode', new Error('auth/expired-action-code'));
    await run();
    expect(href).toBe('http://a.test/?mode=verifyEmail&oobCode=old&apiKey=k');
    expect(warn).toHaveBeenCalledWith(VERIFY_FAILED_WARNING, expect.any(Error));
    expect(state.emailJustVerified).toBeUndefined();
  });
  it('"verified" with nobody signed in only removes the parameter', async () => {
    href = 'http://a.test/?verified=1&collab=c1';
    await run();
    expect(href).toBe('http://a.test/?collab=c1');
    expect(gw.calls.map((c) => c[0])).toEqual(['userReady']);
    expect(state).toEqual({});
  });
  it('"verified" with a verified user marks the e-mail just verified', async () => {
    href = 'http://a.test/?verified=1';
    gw.user = testUser({ emailVerified: true });
    await run();
    expect(state.emailJustVerified).toBe(true);
  });
  it('"verified" with a user still unverified changes nothing', async () => {
    href = 'http://a.test/?verified=1';
    gw.user = testUser();
    await run();
    expect(state.emailJustVerified).toBeUndefined();
  });
});
