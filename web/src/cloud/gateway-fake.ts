// A recording stand-in for the cloud backend, for tests: every call is recorded by name; answers
// and failures are scripted per method.
import type { CloudGateway, MfaResolver, StoredDoc } from './cloud-gateway';
import type { AuthUser } from './tool-props';

export type Call = [keyof CloudGateway, ...unknown[]];

export interface FakeGateway extends CloudGateway {
  calls: Call[];
  user: AuthUser | null;
  docs: Map<string, unknown>;
  files: Map<string, string>;
  /** Trace drafts by "uid/draftId". */
  drafts: Map<string, unknown>;
  /** What "matchBlockImage" answers next (each entry once; the last one stays). */
  matchReplies: unknown[];
  /** Makes the named method fail with this error (once per entry). */
  failNext(method: keyof CloudGateway, error: unknown): void;
  emit(user: AuthUser | null): void;
}

export const RESOLVER = { kind: 'mfa-resolver' } as MfaResolver;

export function testUser(over: Partial<AuthUser> = {}): AuthUser {
  return {
    uid: 'u1',
    displayName: null,
    email: 'a@b.c',
    photoURL: null,
    emailVerified: false,
    secondFactors: 0,
    ...over,
  };
}

const draftTime = (data: unknown) => Number((data as { updatedAt?: unknown } | null)?.updatedAt) || 0;

export function createFakeGateway(): FakeGateway {
  const failures = new Map<string, unknown[]>();
  const listeners = new Set<(u: AuthUser | null) => void>();
  const fake = {
    calls: [] as Call[],
    user: null as AuthUser | null,
    docs: new Map<string, unknown>(),
    files: new Map<string, string>(),
    drafts: new Map<string, unknown>(),
    matchReplies: [] as unknown[],
  };
  const step = async <T>(name: keyof CloudGateway, args: unknown[], run: () => T | Promise<T>): Promise<T> => {
    fake.calls.push([name, ...args]);
    const queued = failures.get(name);
    if (queued?.length) throw queued.shift();
    return run();
  };
  const gw: FakeGateway = Object.assign(fake, {
    failNext(method: keyof CloudGateway, error: unknown) {
      failures.set(method, [...(failures.get(method) ?? []), error]);
    },
    emit(user: AuthUser | null) {
      fake.user = user;
      for (const l of listeners) l(user);
    },
    onUser(listener: (u: AuthUser | null) => void) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    userReady: () => step('userReady', [], () => {}),
    currentUser: () => (fake.user ? { ...fake.user } : null),
    reloadUser: () => step('reloadUser', [], () => (fake.user ? { ...fake.user } : null)),
    signInWithPopup: (p: string) => step('signInWithPopup', [p], () => {}),
    signInWithRedirect: (p: string) => step('signInWithRedirect', [p], () => {}),
    signInWithEmail: (e: string, pw: string) => step('signInWithEmail', [e, pw], () => {}),
    createAccount: (e: string, pw: string) =>
      step('createAccount', [e, pw], () => {
        fake.user = testUser({ email: e });
      }),
    setDisplayName: (n: string) =>
      step('setDisplayName', [n], () => {
        if (fake.user) fake.user = { ...fake.user, displayName: n };
      }),
    sendVerification: (url: string) => step('sendVerification', [url], () => {}),
    applyActionCode: (code: string) => step('applyActionCode', [code], () => {}),
    sendPasswordReset: (e: string) => step('sendPasswordReset', [e], () => {}),
    signOut: () => step('signOut', [], () => {}),
    mfaResolverFrom: () => RESOLVER,
    startMfaEnrollment: (phone: string) => step('startMfaEnrollment', [phone], () => 'vid-enrol'),
    completeMfaEnrollment: (vid: string, code: string) => step('completeMfaEnrollment', [vid, code], () => {}),
    sendMfaSignInCode: () => step('sendMfaSignInCode', [], () => 'vid-sign-in'),
    completeMfaSignIn: (_r: MfaResolver, vid: string, code: string) => step('completeMfaSignIn', [vid, code], () => {}),
    unenrollFirstFactor: () => step('unenrollFirstFactor', [], () => {}),
    createVerifier: () => ({ clear() {} }),
    listProjectDocs: (uid: string, max: number) =>
      step('listProjectDocs', [uid, max], (): StoredDoc[] =>
        [...fake.docs].filter(([k]) => k.startsWith(`${uid}/`)).map(([k, data]) => ({ id: k.split('/')[1], data })),
      ),
    getProjectDoc: (uid: string, id: string) =>
      step('getProjectDoc', [uid, id], () => fake.docs.get(`${uid}/${id}`) ?? null),
    setProjectDoc: (uid: string, id: string, data: unknown) =>
      step('setProjectDoc', [uid, id, data], () => {
        fake.docs.set(`${uid}/${id}`, data);
      }),
    deleteProjectDoc: (uid: string, id: string) =>
      step('deleteProjectDoc', [uid, id], () => {
        fake.docs.delete(`${uid}/${id}`);
      }),
    uploadImage: (path: string, base64: string, type: string) =>
      step('uploadImage', [path, base64, type], () => {
        fake.files.set(path, base64);
        return `https://storage.test/${encodeURIComponent(path)}`;
      }),
    listFiles: (folder: string) =>
      step('listFiles', [folder], () => [...fake.files.keys()].filter((k) => k.startsWith(`${folder}/`))),
    deleteFile: (path: string) =>
      step('deleteFile', [path], () => {
        fake.files.delete(path);
      }),
    matchBlockImage: (request: unknown) =>
      step('matchBlockImage', [request], () =>
        fake.matchReplies.length > 1 ? fake.matchReplies.shift() : fake.matchReplies[0],
      ),
    listTraceDrafts: (uid: string) =>
      step('listTraceDrafts', [uid], (): StoredDoc[] =>
        [...fake.drafts]
          .filter(([k]) => k.startsWith(`${uid}/`))
          .map(([k, data]) => ({ id: k.slice(uid.length + 1), data }))
          .sort((a, b) => draftTime(b.data) - draftTime(a.data)),
      ),
    setTraceDraft: (uid: string, id: string, data: unknown) =>
      step('setTraceDraft', [uid, id, data], () => {
        fake.drafts.set(`${uid}/${id}`, data);
      }),
    deleteTraceDraft: (uid: string, id: string) =>
      step('deleteTraceDraft', [uid, id], () => {
        fake.drafts.delete(`${uid}/${id}`);
      }),
  });
  return gw;
}
