// The cloud app's settings. The six public fields come from the build's settings (web/.env for
// local and test builds, the environment for release builds). Local builds also name the first
// port of the local cloud stack; a page may be pointed at another stack (the journeys run one
// each) through `__TESSALINE_LOCAL_STACK__`, which release builds never read.

export interface FirebaseConfig {
  apiKey: string;
  authDomain: string;
  projectId: string;
  storageBucket: string;
  messagingSenderId: string;
  appId: string;
}

export interface LocalStack {
  firestore: number;
  auth: number;
  storage: number;
}

const env = import.meta.env;

export const firebaseConfig: FirebaseConfig = {
  apiKey: env.VITE_FIREBASE_API_KEY ?? '',
  authDomain: env.VITE_FIREBASE_AUTH_DOMAIN ?? '',
  projectId: env.VITE_FIREBASE_PROJECT_ID ?? '',
  storageBucket: env.VITE_FIREBASE_STORAGE_BUCKET ?? '',
  messagingSenderId: env.VITE_FIREBASE_MESSAGING_SENDER_ID ?? '',
  appId: env.VITE_FIREBASE_APP_ID ?? '',
};

/** The ports of a stack whose first port is `base` (the order cloud/stack/stack.mjs uses). */
export function stackPorts(base: number): LocalStack {
  return { firestore: base, auth: base + 1, storage: base + 2 };
}

function validPort(v: unknown): v is number {
  return typeof v === 'number' && Number.isInteger(v) && v > 0 && v < 65536;
}

/** The local stack this build talks to, or null in a release build. */
export function localStack(): LocalStack | null {
  const base = Number(env.VITE_CLOUD_LOCAL_STACK);
  if (!env.VITE_CLOUD_LOCAL_STACK || !validPort(base)) return null;
  const given = (globalThis as { __TESSALINE_LOCAL_STACK__?: unknown }).__TESSALINE_LOCAL_STACK__;
  return validPort(given) ? stackPorts(given) : stackPorts(base);
}

/** The address a verification link continues to: the web app's, whatever page sent the mail. */
export function verificationContinueUrl(origin: string): string {
  const webApp = env.VITE_WEB_APP_ORIGIN;
  const base = origin.startsWith('http') || !webApp ? origin : webApp;
  return `${base}/?verified=1`;
}
