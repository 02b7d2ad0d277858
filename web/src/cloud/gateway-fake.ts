// A recording stand-in for the cloud backend, for tests: every call is recorded by name; answers
// and failures are scripted per method.
import type { CloudGateway, DocQuery, DocReport, MfaResolver, StoredDoc, TransactionStep } from './cloud-gateway';
import { nextQuota, quotaPath, type QuotaCount } from './quota';
import type { AuthUser } from './tool-props';

export type Call = [keyof CloudGateway, ...unknown[]];

export interface FakeGateway extends CloudGateway {
  calls: Call[];
  user: AuthUser | null;
  docs: Map<string, unknown>;
  files: Map<string, string>;
  /** Answers "getCoachAdvice": a reply, or a promise the test settles when it likes. */
  coachAdvice: (request: unknown) => unknown | Promise<unknown>;
  /** Shared documents by whole path ("shares/abc"). */
  shared: Map<string, unknown>;
  /** Custom metadata of uploads by path. */
  metadata: Map<string, Record<string, string>>;
  /** Trace drafts by "uid/draftId". */
  drafts: Map<string, unknown>;
  /** What "matchBlockImage" answers next (each entry once; the last one stays). */
  matchReplies: unknown[];
  /** How far the server's clock is ahead of this device's (the clock `serverTime` answers from). */
  serverAhead: number;
  /**
   * When set, document writes are held to the rules' time window: a record whose time field lies
   * more than five minutes from the server's clock is refused as the rules refuse it.
   */
  timeRule: boolean;
  /**
   * When set, a removal is first reported to watchers as the document gone, as the SDK does
   * before the server answers (without a pending mark); a refused removal brings it back.
   */
  localFirst: boolean;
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

const TIME_FIELDS = ['createdAt', 'publishedAt', 'updatedAt', 'lastSeen', 'endedAt'];

/** The refusal of a record stamped outside the window, as the document database words it. */
function outsideWindow(data: unknown, server: number): boolean {
  const d = (data ?? {}) as Record<string, unknown>;
  return TIME_FIELDS.some((k) => typeof d[k] === 'number' && Math.abs((d[k] as number) - server) > 300_000);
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
    coachAdvice: (_request: unknown): unknown | Promise<unknown> => ({ tips: [] }),
    shared: new Map<string, unknown>(),
    metadata: new Map<string, Record<string, string>>(),
    drafts: new Map<string, unknown>(),
    matchReplies: [] as unknown[],
    serverAhead: 0,
    timeRule: false,
    localFirst: false,
  };
  const serverClock = () => Date.now() + fake.serverAhead;
  const checkTime = (data: unknown) => {
    if (fake.timeRule && outsideWindow(data, serverClock()))
      throw Object.assign(new Error('Missing or insufficient permissions.'), { code: 'permission-denied' });
  };
  const watchers = new Map<string, Set<DocReport>>();
  const notify = (path: string) => {
    for (const report of watchers.get(path) ?? []) report(fake.shared.get(path) ?? null, false);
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
    serverTime: () => step('serverTime', [], () => Math.floor(serverClock() / 1000) * 1000),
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
    getCoachAdvice: (request: unknown) => step('getCoachAdvice', [request], () => fake.coachAdvice(request)),
    uploadImageWithMetadata: (path: string, base64: string, type: string, meta: Record<string, string>) =>
      step('uploadImageWithMetadata', [path, base64, type, meta], () => {
        fake.files.set(path, base64);
        fake.metadata.set(path, meta);
        return `https://storage.test/${encodeURIComponent(path)}`;
      }),
    getDoc: (path: string) => step('getDoc', [path], () => structuredClone(fake.shared.get(path) ?? null)),
    setDoc: (path: string, data: unknown) =>
      step('setDoc', [path, data], () => {
        checkTime(data);
        fake.shared.set(path, structuredClone(data));
        notify(path);
      }),
    updateDoc: (path: string, data: Record<string, unknown>) =>
      step('updateDoc', [path, data], () => {
        const current = fake.shared.get(path);
        if (!current) throw Object.assign(new Error('No document to update'), { code: 'not-found' });
        fake.shared.set(path, { ...(current as object), ...structuredClone(data) });
        notify(path);
      }),
    deleteDoc: async (path: string) => {
      if (fake.localFirst && fake.shared.has(path)) for (const report of watchers.get(path) ?? []) report(null, false);
      try {
        await step('deleteDoc', [path], () => {
          fake.shared.delete(path);
          notify(path);
        });
      } catch (error) {
        notify(path);
        throw error;
      }
    },
    queryDocs: (q: DocQuery) =>
      step('queryDocs', [q], () => {
        const found = [...fake.shared]
          .filter(([k]) => k.startsWith(`${q.collection}/`) && !k.slice(q.collection.length + 1).includes('/'))
          .map(([k, data]) => ({ id: k.slice(q.collection.length + 1), data: data as Record<string, unknown> }))
          .filter((d) => q.tag === undefined || (Array.isArray(d.data.tags) && d.data.tags.includes(q.tag)))
          .filter((d) => q.authorUid === undefined || d.data.authorUid === q.authorUid)
          .filter(
            (d) => q.latest === undefined || (typeof d.data.publishedAt === 'number' && d.data.publishedAt <= q.latest),
          )
          .sort((a, b) => Number(b.data.publishedAt) - Number(a.data.publishedAt));
        const start = q.after ? found.findIndex((d) => d.id === q.after) + 1 : 0;
        const docs: StoredDoc[] = found.slice(start, start + q.limit);
        return { docs, cursor: docs.at(-1)?.id ?? null };
      }),
    createCounted: (
      path: string,
      data: Record<string, unknown>,
      count: QuotaCount,
      serverTime: readonly string[] = [],
    ) =>
      step('createCounted', [path, data, count, serverTime], () => {
        checkTime(data);
        const next = nextQuota(fake.shared.get(quotaPath(count.uid)) ?? null, count, count.now);
        const record = { ...structuredClone(data), ...Object.fromEntries(serverTime.map((f) => [f, count.now])) };
        fake.shared.set(quotaPath(count.uid), next);
        fake.shared.set(path, record);
        notify(path);
      }),
    updateInTransaction: (path: string, decide: TransactionStep) =>
      step('updateInTransaction', [path], () => {
        const current = fake.shared.get(path) ?? null;
        const fields = decide(structuredClone(current));
        if (!current) throw Object.assign(new Error('No document to update'), { code: 'not-found' });
        const next = { ...(current as object), ...fields };
        fake.shared.set(path, next);
        notify(path);
        return structuredClone(next);
      }),
    watchDoc: (path: string, report: DocReport) => {
      fake.calls.push(['watchDoc', path]);
      const set = watchers.get(path) ?? new Set<DocReport>();
      watchers.set(path, set);
      set.add(report);
      queueMicrotask(() => set.has(report) && report(structuredClone(fake.shared.get(path) ?? null), false));
      return () => set.delete(report);
    },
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
        checkTime(data);
        fake.drafts.set(`${uid}/${id}`, data);
      }),
    deleteTraceDraft: (uid: string, id: string) =>
      step('deleteTraceDraft', [uid, id], () => {
        fake.drafts.delete(`${uid}/${id}`);
      }),
  });
  return gw;
}
