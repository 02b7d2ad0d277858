// What the cloud backend offers the program, as one interface: `sdk.ts` implements it over the
// cloud SDK, `gateway-fake.ts` records calls for tests.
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
  // Projects: the document database and file storage, under users/{uid}
  listProjectDocs(uid: string, limit: number): Promise<StoredDoc[]>;
  getProjectDoc(uid: string, projectId: string): Promise<unknown | null>;
  setProjectDoc(uid: string, projectId: string, data: unknown): Promise<void>;
  deleteProjectDoc(uid: string, projectId: string): Promise<void>;
  uploadImage(path: string, base64: string, contentType: string): Promise<string>;
  listFiles(folder: string): Promise<string[]>;
  deleteFile(path: string): Promise<void>;
  // The block-matching callable: the reply's data, unchecked (callers read it as outside input).
  matchBlockImage(request: unknown): Promise<unknown>;
  // Trace drafts under users/{uid}/traceDrafts, newest first by `updatedAt`
  listTraceDrafts(uid: string): Promise<StoredDoc[]>;
  setTraceDraft(uid: string, draftId: string, data: unknown): Promise<void>;
  deleteTraceDraft(uid: string, draftId: string): Promise<void>;
}
