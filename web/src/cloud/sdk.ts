// The cloud SDK behind the gateway: the one app, its four service handles, the two sign-in
// providers and the two callable functions, created once when this chunk loads.
import { initializeApp } from 'firebase/app';
import {
  applyActionCode,
  browserLocalPersistence,
  connectAuthEmulator,
  createUserWithEmailAndPassword,
  getMultiFactorResolver,
  GoogleAuthProvider,
  initializeAuth,
  browserPopupRedirectResolver,
  multiFactor,
  OAuthProvider,
  PhoneAuthProvider,
  PhoneMultiFactorGenerator,
  RecaptchaVerifier,
  sendEmailVerification,
  sendPasswordResetEmail,
  signInWithEmailAndPassword,
  signInWithPopup,
  signInWithRedirect,
  signOut,
  updateProfile,
  type MultiFactorError,
  type MultiFactorResolver,
  type User,
} from 'firebase/auth';
import {
  collection,
  connectFirestoreEmulator,
  deleteDoc,
  doc,
  getDoc,
  getDocs,
  getFirestore,
  initializeFirestore,
  limit,
  onSnapshot,
  orderBy,
  query,
  runTransaction,
  serverTimestamp,
  setDoc,
  startAfter,
  updateDoc,
  where,
  type QueryConstraint,
} from 'firebase/firestore';
import {
  connectStorageEmulator,
  deleteObject,
  getDownloadURL,
  getStorage,
  listAll,
  ref,
  uploadString,
} from 'firebase/storage';
import { connectFunctionsEmulator, getFunctions, httpsCallable } from 'firebase/functions';
import { firebaseConfig, localStack } from './config';
import type { CloudGateway, DocQuery, Provider } from './cloud-gateway';
import { nextQuota, quotaPath, spacingWait } from './quota';
import type { AuthUser, MfaResolver, Verifier } from './tool-props';

export const firebaseApp = initializeApp(firebaseConfig);
export const auth = initializeAuth(firebaseApp, {
  persistence: browserLocalPersistence,
  popupRedirectResolver: browserPopupRedirectResolver,
});
const stack = localStack();
// The local emulator answers the streaming channel's first request only after several seconds;
// plain long polling starts at once.
export const db = stack
  ? initializeFirestore(firebaseApp, { experimentalForceLongPolling: true })
  : getFirestore(firebaseApp);
export const storage = getStorage(firebaseApp);
export const functions = getFunctions(firebaseApp);

if (stack) {
  connectAuthEmulator(auth, `http://127.0.0.1:${stack.auth}`, { disableWarnings: true });
  connectFirestoreEmulator(db, '127.0.0.1', stack.firestore);
  connectStorageEmulator(storage, '127.0.0.1', stack.storage);
  connectFunctionsEmulator(functions, '127.0.0.1', stack.firestore + 5);
  // The local auth emulator checks no reCAPTCHA; SMS codes are read from the emulator.
  auth.settings.appVerificationDisabledForTesting = true;
}

export const googleProvider = new GoogleAuthProvider();
googleProvider.addScope('email');
googleProvider.addScope('profile');
export const appleProvider = new OAuthProvider('apple.com');
appleProvider.addScope('email');
appleProvider.addScope('name');

export const matchBlockImage = httpsCallable(functions, 'matchBlockImage', { timeout: 120_000 });
export const getCoachAdvice = httpsCallable(functions, 'getCoachAdvice');

const providers = { google: googleProvider, apple: appleProvider };

/** A fresh plain record of the client's user, so every view re-renders with its new fields. */
function authUser(user: User | null): AuthUser | null {
  if (!user) return null;
  return {
    uid: user.uid,
    displayName: user.displayName,
    email: user.email,
    photoURL: user.photoURL,
    emailVerified: user.emailVerified,
    secondFactors: multiFactor(user).enrolledFactors.length,
  };
}

function signedIn(): User {
  const user = auth.currentUser;
  if (!user) throw Object.assign(new Error('Nobody is signed in'), { code: 'auth/no-current-user' });
  return user;
}

const realResolver = (r: MfaResolver) => r as unknown as MultiFactorResolver;
const realVerifier = (v: Verifier) => v as unknown as RecaptchaVerifier;
const phoneAssertion = (verificationId: string, code: string) =>
  PhoneMultiFactorGenerator.assertion(PhoneAuthProvider.credential(verificationId, code));

/**
 * The callable client ends a function's own message with the HTTP status ("... [401]"); the
 * message is what the user reads, so the tag goes (the code stays on the error).
 */
function withoutStatusTag(error: unknown): unknown {
  const e = error as { message?: unknown; code?: unknown } | null;
  if (!e || typeof e.message !== 'string') return error;
  const plain = new Error(e.message.replace(/ \[\d{3}\]$/, ''));
  return Object.assign(plain, { code: e.code });
}

export function createSdkGateway(): CloudGateway {
  return {
    onUser: (listener) => auth.onAuthStateChanged((u) => listener(authUser(u))),
    userReady: () => auth.authStateReady(),
    currentUser: () => authUser(auth.currentUser),
    reloadUser: async () => {
      if (!auth.currentUser) return null;
      await auth.currentUser.reload();
      return authUser(auth.currentUser);
    },
    signInWithPopup: async (p: Provider) => {
      await signInWithPopup(auth, providers[p]);
    },
    signInWithRedirect: (p: Provider) => signInWithRedirect(auth, providers[p]),
    signInWithEmail: async (email, password) => {
      await signInWithEmailAndPassword(auth, email, password);
    },
    createAccount: async (email, password) => {
      await createUserWithEmailAndPassword(auth, email, password);
    },
    setDisplayName: (name) => updateProfile(signedIn(), { displayName: name }),
    sendVerification: (url) => sendEmailVerification(signedIn(), { url }),
    applyActionCode: (code) => applyActionCode(auth, code),
    sendPasswordReset: (email) => sendPasswordResetEmail(auth, email),
    signOut: () => signOut(auth),
    mfaResolverFrom: (error) => getMultiFactorResolver(auth, error as MultiFactorError) as unknown as MfaResolver,
    startMfaEnrollment: async (phoneNumber, verifier) => {
      const session = await multiFactor(signedIn()).getSession();
      return new PhoneAuthProvider(auth).verifyPhoneNumber({ phoneNumber, session }, realVerifier(verifier));
    },
    completeMfaEnrollment: (verificationId, code) =>
      multiFactor(signedIn()).enroll(phoneAssertion(verificationId, code), 'Phone number'),
    sendMfaSignInCode: (resolver, verifier) => {
      const r = realResolver(resolver);
      return new PhoneAuthProvider(auth).verifyPhoneNumber(
        { multiFactorHint: r.hints[0], session: r.session },
        realVerifier(verifier),
      );
    },
    completeMfaSignIn: async (resolver, verificationId, code) => {
      await realResolver(resolver).resolveSignIn(phoneAssertion(verificationId, code));
    },
    unenrollFirstFactor: async () => {
      const user = signedIn();
      const first = multiFactor(user).enrolledFactors[0];
      if (first) await multiFactor(user).unenroll(first);
    },
    createVerifier: (element) => new RecaptchaVerifier(auth, element, { size: 'invisible' }),
    serverTime: async () => {
      if (!auth.currentUser) return null;
      return Date.parse((await auth.currentUser.getIdTokenResult(true)).issuedAtTime);
    },
    listProjectDocs: async (uid, max) => {
      const q = query(collection(db, 'users', uid, 'projects'), orderBy('savedAt', 'desc'), limit(max));
      const snap = await getDocs(q);
      return snap.docs.map((d) => ({ id: d.id, data: d.data() }));
    },
    getProjectDoc: async (uid, id) => {
      const snap = await getDoc(doc(db, 'users', uid, 'projects', id));
      return snap.exists() ? snap.data() : null;
    },
    setProjectDoc: (uid, id, data) => setDoc(doc(db, 'users', uid, 'projects', id), data as Record<string, unknown>),
    deleteProjectDoc: (uid, id) => deleteDoc(doc(db, 'users', uid, 'projects', id)),
    uploadImage: async (path, base64, contentType) => {
      const result = await uploadString(ref(storage, path), base64, 'base64', { contentType });
      return getDownloadURL(result.ref);
    },
    listFiles: async (folder) => (await listAll(ref(storage, folder))).items.map((item) => item.fullPath),
    deleteFile: (path) => deleteObject(ref(storage, path)),
    getCoachAdvice: async (request) => (await getCoachAdvice(request)).data,
    uploadImageWithMetadata: async (path, base64, contentType, customMetadata) => {
      const result = await uploadString(ref(storage, path), base64, 'base64', { contentType, customMetadata });
      return getDownloadURL(result.ref);
    },
    getDoc: async (path) => {
      const snap = await getDoc(doc(db, path));
      return snap.exists() ? snap.data() : null;
    },
    setDoc: (path, data) => setDoc(doc(db, path), data as Record<string, unknown>),
    updateDoc: (path, data) => updateDoc(doc(db, path), data),
    deleteDoc: (path) => deleteDoc(doc(db, path)),
    queryDocs: async (q: DocQuery) => {
      const parts: QueryConstraint[] = [];
      if (q.tag !== undefined) parts.push(where('tags', 'array-contains', q.tag));
      if (q.authorUid !== undefined) parts.push(where('authorUid', '==', q.authorUid));
      if (q.latest !== undefined) parts.push(where('publishedAt', '<=', q.latest));
      parts.push(orderBy('publishedAt', 'desc'));
      if (q.after) parts.push(startAfter(q.after));
      parts.push(limit(q.limit));
      const snap = await getDocs(query(collection(db, q.collection), ...parts));
      const docs = snap.docs.map((d) => ({ id: d.id, data: d.data() }));
      return { docs, cursor: snap.docs.at(-1) ?? null };
    },
    createCounted: async (path, data, count, serverTime = []) => {
      const wait = spacingWait((await getDoc(doc(db, quotaPath(count.uid)))).data() ?? null, count);
      if (wait > 0) await new Promise((r) => setTimeout(r, wait));
      const later = { ...count, now: count.now + wait };
      await runTransaction(db, async (tx) => {
        const counter = doc(db, quotaPath(count.uid));
        const snap = await tx.get(counter);
        const record: Record<string, unknown> = { ...data };
        for (const field of serverTime) record[field] = serverTimestamp();
        tx.set(counter, nextQuota(snap.exists() ? snap.data() : null, later, serverTimestamp()));
        tx.set(doc(db, path), record);
      });
    },
    updateInTransaction: (path, step) =>
      runTransaction(db, async (tx) => {
        const target = doc(db, path);
        const snap = await tx.get(target);
        const current = snap.exists() ? snap.data() : null;
        const fields = step(current);
        tx.update(target, fields);
        return { ...(current ?? {}), ...fields };
      }),
    watchDoc: (path, report, failed) =>
      onSnapshot(
        doc(db, path),
        { includeMetadataChanges: false },
        (snap) => report(snap.exists() ? snap.data() : null, snap.metadata.hasPendingWrites),
        (error) => failed?.(error),
      ),
    matchBlockImage: async (request) => {
      try {
        return (await matchBlockImage(request)).data;
      } catch (e) {
        throw withoutStatusTag(e);
      }
    },
    listTraceDrafts: async (uid) => {
      const snap = await getDocs(query(collection(db, 'users', uid, 'traceDrafts'), orderBy('updatedAt', 'desc')));
      return snap.docs.map((d) => ({ id: d.id, data: d.data() }));
    },
    setTraceDraft: (uid, id, data) => setDoc(doc(db, 'users', uid, 'traceDrafts', id), data as Record<string, unknown>),
    deleteTraceDraft: (uid, id) => deleteDoc(doc(db, 'users', uid, 'traceDrafts', id)),
  };
}
