// What the cloud backend offers the program, as one interface: `sdk.ts` implements it over the
// cloud SDK, `gateway-fake.ts` records calls for tests.
import type { QuotaCount } from './quota';
import type { AuthUser, MfaResolver, Verifier } from './tool-props';

export type { MfaResolver, Verifier };

export type Provider = 'google' | 'apple';

/** A failure from the SDK: its code (e.g. "auth/wrong-password") and message. */
export interface CloudError {
  code?: string;
  message?: string;
}

export interface StoredDoc {
  id: string;
  data: unknown;
}

/** A query of one collection, newest `publishedAt` first. */
export interface DocQuery {
  collection: string;
  /** Only documents whose `tags` hold this value. */
  tag?: string;
  /** Only documents whose `authorUid` is this value. */
  authorUid?: string;
  /** Only documents whose `publishedAt` is a number no later than this (epoch milliseconds). */
  latest?: number;
  /** Continue after this cursor (from an earlier page of the same query). */
  after?: unknown;
  limit: number;
}

export interface DocPage {
  docs: StoredDoc[];
  /** The last document of the page, as the next page's `after`; null when nothing was found. */
  cursor: unknown;
}

/** A report of a watched document: its data (null when missing) and whether it is this client's own write not yet stored. */
export type DocReport = (data: unknown | null, pendingWrite: boolean) => void;

/** The decision of a transaction over one document: the fields to update, or an error that aborts it. */
export type TransactionStep = (current: unknown | null) => Record<string, unknown>;

export interface CloudGateway {
  // Authentication
  onUser(listener: (user: AuthUser | null) => void): () => void;
  /** Resolves once the client has restored the user kept from an earlier visit. */
  userReady(): Promise<void>;
  currentUser(): AuthUser | null;
  /** Reloads the current user; the fresh record, or null when nobody is signed in. */
  reloadUser(): Promise<AuthUser | null>;
  signInWithPopup(provider: Provider): Promise<void>;
  signInWithRedirect(provider: Provider): Promise<void>;
  signInWithEmail(email: string, password: string): Promise<void>;
  createAccount(email: string, password: string): Promise<void>;
  setDisplayName(name: string): Promise<void>;
  sendVerification(continueUrl: string): Promise<void>;
  applyActionCode(code: string): Promise<void>;
  sendPasswordReset(email: string): Promise<void>;
  signOut(): Promise<void>;
  mfaResolverFrom(error: unknown): MfaResolver | null;
  startMfaEnrollment(phoneNumber: string, verifier: Verifier): Promise<string>;
  completeMfaEnrollment(verificationId: string, code: string): Promise<void>;
  sendMfaSignInCode(resolver: MfaResolver, verifier: Verifier): Promise<string>;
  completeMfaSignIn(resolver: MfaResolver, verificationId: string, code: string): Promise<void>;
  /** Removes the first enrolled second factor; nothing when none is enrolled. */
  unenrollFirstFactor(): Promise<void>;
  createVerifier(element: HTMLElement): Verifier;
  /** The server's clock in epoch milliseconds (whole seconds: a fresh sign-in token's issue time); null when signed out. */
  serverTime(): Promise<number | null>;
  // Projects: the document database and file storage, under users/{uid}
  listProjectDocs(uid: string, limit: number): Promise<StoredDoc[]>;
  getProjectDoc(uid: string, projectId: string): Promise<unknown | null>;
  setProjectDoc(uid: string, projectId: string, data: unknown): Promise<void>;
  deleteProjectDoc(uid: string, projectId: string): Promise<void>;
  uploadImage(path: string, base64: string, contentType: string): Promise<string>;
  listFiles(folder: string): Promise<string[]>;
  deleteFile(path: string): Promise<void>;
  // Callable functions
  /** The coach adviser's reply data, with the client's default time-out. */
  getCoachAdvice(request: unknown): Promise<unknown>;
  /** Uploads with custom metadata; the download address. */
  uploadImageWithMetadata(
    path: string,
    base64: string,
    contentType: string,
    metadata: Record<string, string>,
  ): Promise<string>;
  // Shared documents: shares, collaboration sessions and pointers, community records. Paths are
  // whole document paths ("shares/abc"); callers pass single, checked segments.
  getDoc(path: string): Promise<unknown | null>;
  setDoc(path: string, data: unknown): Promise<void>;
  updateDoc(path: string, data: Record<string, unknown>): Promise<void>;
  /**
   * Creates the document and counts it in the user's counter (quota.ts) as one transaction; the
   * fields named in `serverTime` are stored as the server's time. Rejects with a `QuotaError` when
   * the day's count is used up.
   */
  createCounted(
    path: string,
    data: Record<string, unknown>,
    count: QuotaCount,
    serverTime?: readonly string[],
  ): Promise<void>;
  deleteDoc(path: string): Promise<void>;
  queryDocs(query: DocQuery): Promise<DocPage>;
  /** Reads the document and writes the fields `step` returns as one atomic step; `step` may throw to abort. */
  updateInTransaction(path: string, step: TransactionStep): Promise<unknown>;
  /** Listens to one document until the returned function is called. */
  watchDoc(path: string, report: DocReport, failed?: (error: unknown) => void): () => void;
  // The block-matching callable: the reply's data, unchecked (callers read it as outside input).
  matchBlockImage(request: unknown): Promise<unknown>;
  // Trace drafts under users/{uid}/traceDrafts, newest first by `updatedAt`
  listTraceDrafts(uid: string): Promise<StoredDoc[]>;
  setTraceDraft(uid: string, draftId: string, data: unknown): Promise<void>;
  deleteTraceDraft(uid: string, draftId: string): Promise<void>;
}
