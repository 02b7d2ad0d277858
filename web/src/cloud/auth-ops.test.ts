import { beforeEach, describe, expect, it } from 'vitest';
import { authOperations, INITIAL_AUTH, type AuthState } from './auth-ops';
import { createFakeGateway, RESOLVER, testUser, type FakeGateway } from './gateway-fake';

let gw: FakeGateway;
let state: AuthState;

function ops(desktop = false) {
  return authOperations({
    gateway: async () => gw,
    set: (patch) => {
      state = { ...state, ...patch };
    },
    get: () => state,
    desktop,
    continueUrl: 'http://app.test/?verified=1',
  });
}

const failure = (code: string, message = `Firebase: Error (${code}).`) => Object.assign(new Error(message), { code });

beforeEach(() => {
  gw = createFakeGateway();
  state = { ...INITIAL_AUTH, loading: false };
});

describe('sign-up', () => {
  it('without a display name leaves the profile alone and still mails the verification link', async () => {
    await ops().signUpWithEmail('a@b.c', 'quilt1234');
    expect(gw.calls.map((c) => c[0])).toEqual(['createAccount', 'sendVerification']);
    expect(gw.calls[1]).toEqual(['sendVerification', 'http://app.test/?verified=1']);
  });
  it('with a name hands out the named user at once, so the header shows it', async () => {
    await ops().signUpWithEmail('a@b.c', 'quilt1234', 'Ann');
    expect(state.user?.displayName).toBe('Ann');
  });
  it('a failure keeps its message; an empty one falls back', async () => {
    gw.failNext('createAccount', failure('auth/email-already-in-use'));
    await ops().signUpWithEmail('a@b.c', 'quilt1234');
    expect(state.error).toContain('email-already-in-use');
    gw.failNext('createAccount', {});
    await ops().signUpWithEmail('a@b.c', 'quilt1234');
    expect(state.error).toBe('Sign up failed');
  });
});

describe('sign-in', () => {
  it('a second-factor requirement keeps the resolver and leaves nobody signed in', async () => {
    gw.failNext('signInWithEmail', failure('auth/multi-factor-auth-required'));
    await ops().signInWithEmail('a@b.c', 'quilt1234');
    expect(state).toMatchObject({ user: null, mfaResolver: RESOLVER, error: 'multi-factor-auth-required' });
  });
  it('clears the last error before trying', async () => {
    state.error = 'old';
    await ops().signInWithEmail('a@b.c', 'quilt1234');
    expect(state.error).toBeNull();
  });
  it.each([['google'], ['apple']] as const)('%s in a browser opens the pop-up', async (provider) => {
    const o = ops();
    await (provider === 'google' ? o.signInWithGoogle() : o.signInWithApple());
    expect(gw.calls).toEqual([['signInWithPopup', provider]]);
  });
  it.each([['google'], ['apple']] as const)('%s in the desktop host opens nothing and says why', async (provider) => {
    const o = ops(true);
    await (provider === 'google' ? o.signInWithGoogle() : o.signInWithApple());
    expect(gw.calls).toEqual([]);
    expect(state.error).toContain('desktop-provider-sign-in');
  });
  it('a closed pop-up is reported by its code', async () => {
    gw.failNext('signInWithPopup', failure('auth/popup-closed-by-user'));
    await ops().signInWithGoogle();
    expect(state.error).toContain('popup-closed');
  });
});

describe('password reset and verification mail', () => {
  it('reset answers true whether or not the mail could be sent', async () => {
    expect(await ops().resetPassword('known@b.c')).toBe(true);
    gw.failNext('sendPasswordReset', failure('auth/user-not-found'));
    expect(await ops().resetPassword('unknown@b.c')).toBe(true);
    expect(state.error).toBeNull();
  });
  it.each([
    ['nobody signed in', null, false],
    ['a verified user', testUser({ emailVerified: true }), false],
    ['a user without an address', testUser({ email: null }), false],
    ['an unverified user', testUser(), true],
  ])('resend for %s', async (_who, user, sent) => {
    state.user = user;
    expect(await ops().resendVerification()).toBe(sent);
  });
});

describe('second factor', () => {
  it('completing enrolment before any code was asked for is false and leaves error alone', async () => {
    state = { ...state, user: testUser(), error: 'kept' };
    expect(await ops().completeMfaEnrollment('123456')).toBe(false);
    expect(state.error).toBe('kept');
    expect(gw.calls).toEqual([]);
  });
  it('enrols with the code of the number given', async () => {
    state.user = testUser();
    gw.user = testUser();
    const o = ops();
    expect(await o.startMfaEnrollment('+15550001', { clear() {} })).toBe('vid-enrol');
    expect(await o.completeMfaEnrollment('123456')).toBe(true);
    expect(gw.calls.at(-1)).toEqual(['completeMfaEnrollment', 'vid-enrol', '123456']);
    expect(state.mfaVerificationId).toBeNull();
  });
  it.each([
    ['startMfaEnrollment', 'MFA enrollment failed'],
    ['sendMfaSignInCode', 'Failed to send MFA code'],
    ['completeMfaSignIn', 'MFA verification failed'],
    ['unenrollFirstFactor', 'Failed to disable MFA'],
  ] as const)('a failure of %s without a message reads "%s"', async (method, text) => {
    state = { ...state, user: testUser(), mfaResolver: RESOLVER, mfaVerificationId: 'vid' };
    gw.failNext(method, {});
    const o = ops();
    const verifier = { clear() {} };
    const result = {
      startMfaEnrollment: () => o.startMfaEnrollment('+1', verifier),
      sendMfaSignInCode: () => o.sendMfaSignInCode(verifier),
      completeMfaSignIn: () => o.completeMfaSignIn('123456'),
      unenrollFirstFactor: () => o.unenrollMfa(),
    }[method]();
    expect(await result).toBeFalsy();
    expect(state.error).toBe(text);
  });
  it('a wrong sign-in code keeps the pending sign-in; the right one ends it', async () => {
    state = { ...state, mfaResolver: RESOLVER, mfaVerificationId: 'vid' };
    gw.failNext('completeMfaSignIn', failure('auth/invalid-verification-code'));
    expect(await ops().completeMfaSignIn('000000')).toBe(false);
    expect(state.mfaResolver).toBe(RESOLVER);
    expect(await ops().completeMfaSignIn('123456')).toBe(true);
    expect(state).toMatchObject({ mfaResolver: null, mfaVerificationId: null });
  });
  it('removing a factor when none is enrolled is true', async () => {
    state.user = testUser();
    expect(await ops().unenrollMfa()).toBe(true);
  });
  it('signing out keeps the pending second-factor state and error', async () => {
    state = { ...state, mfaResolver: RESOLVER, error: 'multi-factor-auth-required' };
    gw.failNext('signOut', new Error('offline'));
    await ops().signOut();
    expect(state).toMatchObject({ mfaResolver: RESOLVER, error: 'multi-factor-auth-required' });
  });
});
