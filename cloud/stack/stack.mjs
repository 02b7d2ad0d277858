#!/usr/bin/env node
// The local cloud stack: the real Firestore emulator (the machine's Cloud SDK jar, run on Java
// directly so that its pid is the one to stop) and firebase-tools' auth and storage emulators,
// all on 127.0.0.1 for the project "demo-tessaline". Each stack lives in a folder of its own
// (pids, generated config, logs) on ports of its own, so several can run side by side. The
// functions emulator serves the callables of ../../functions from their source folder.
//   node stack.mjs start --dir <folder> [--base-port <n>]   ports n (firestore), n+1 (auth),
//                                                          n+2 (storage), n+3 and n+4 (hub, logging),
//                                                          n+5 (functions)
//   node stack.mjs stop --dir <folder>
// Beside the emulators, the sweep of abandoned share claims runs on a timer (../../functions/
// sweep-local.js, the hosted schedule's function through the admin SDK).
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { existsSync, mkdirSync, openSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const PROJECT_ID = 'demo-tessaline';
export const FIRESTORE_JAR = '/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud-firestore-emulator.jar';
const HERE = dirname(fileURLToPath(import.meta.url));
const CLOUD = resolve(HERE, '..');
const FUNCTIONS = resolve(CLOUD, '..', 'functions');
/** A callable whose answer shows that the functions emulator has loaded the source. */
const PROBE_FUNCTION = 'matchBlockImage';
// A loaded machine needs well over a minute to bring up Java, the Node emulators and the functions.
const READY_MS = 120_000;

function portFree(port) {
  return new Promise((done) => {
    const server = createServer();
    server.once('error', () => done(false));
    server.listen(port, '127.0.0.1', () => server.close(() => done(true)));
  });
}

/** A first port whose six ports are all free now, away from the fixed ones of `make run` and the journeys. */
export async function freeBasePort() {
  for (let i = 0; i < 50; i++) {
    const base = 20000 + Math.floor(Math.random() * 6000) * 6;
    const free = await Promise.all(Object.values(stackPorts(base)).map(portFree));
    if (free.every(Boolean)) return base;
  }
  throw new Error('no six free ports for a cloud stack');
}

/** The ports of a stack whose first port is `base`. */
export function stackPorts(base) {
  return { firestore: base, auth: base + 1, storage: base + 2, hub: base + 3, logging: base + 4, functions: base + 5 };
}

// firebase-tools reads the functions source relative to the config's folder.
function firebaseJson(ports, dir) {
  const at = (port) => ({ host: '127.0.0.1', port });
  return {
    storage: { rules: join(CLOUD, 'storage.rules') },
    functions: { source: relative(dir, FUNCTIONS), runtime: 'nodejs20' },
    emulators: {
      auth: at(ports.auth),
      storage: at(ports.storage),
      hub: at(ports.hub),
      logging: at(ports.logging),
      functions: at(ports.functions),
      ui: { enabled: false },
      singleProjectMode: true,
    },
  };
}

function launch(dir, name, command, args, env = {}) {
  const log = openSync(join(dir, `${name}.log`), 'a');
  const child = spawn(command, args, {
    cwd: dir,
    detached: true,
    stdio: ['ignore', log, log],
    env: { ...process.env, ...env },
  });
  child.unref();
  writeFileSync(join(dir, `${name}.pid`), String(child.pid));
  return child;
}

/** Until the functions emulator has loaded the source, a callable's address answers 404. */
async function functionLoaded(url) {
  const res = await fetch(url, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: '{"data":null}',
  });
  if (res.status === 404) throw new Error('not loaded yet');
}

async function waitFor(url, child, name, dir, probe = (u) => fetch(u, { signal: AbortSignal.timeout(1000) }), done = () => {}) {
  const end = Date.now() + READY_MS;
  let exited = null;
  child.once('exit', (code) => {
    exited = code;
  });
  while (Date.now() < end) {
    if (exited !== null) break;
    try {
      await probe(url);
      done();
      return;
    } catch {
      await new Promise((r) => setTimeout(r, 200));
    }
  }
  const log = existsSync(join(dir, `${name}.log`)) ? readFileSync(join(dir, `${name}.log`), 'utf8').slice(-2000) : '';
  throw new Error(`the ${name} emulator did not start (${exited === null ? 'timed out' : `exit ${exited}`}):\n${log}`);
}

/**
 * Starts the stack; resolves when every emulator answers. `step` is told of each step as it
 * starts or ends (a line of text: the command line prints them, so a slow start is not silent).
 */
export async function startStack({ dir, basePort, step = () => {} }) {
  if (!existsSync(FIRESTORE_JAR)) {
    throw new Error(
      `The Firestore emulator is missing (${FIRESTORE_JAR}). Install the Debian package ` +
        'google-cloud-cli-firestore-emulator 528.0.0 from the Google Cloud SDK apt source; no npm registry carries it.',
    );
  }
  mkdirSync(dir, { recursive: true });
  await stopStack({ dir });
  const ports = stackPorts(basePort);
  const tmp = join(dir, 'tmp');
  mkdirSync(tmp, { recursive: true });
  writeFileSync(join(dir, 'firebase.json'), JSON.stringify(firebaseJson(ports, dir), null, 2));
  step(`starting the Firestore emulator (Java) on port ${ports.firestore}`);
  const firestore = launch(dir, 'firestore', 'java', [
    '-Duser.language=en',
    '-cp',
    FIRESTORE_JAR,
    'com.google.cloud.datastore.emulator.firestore.CloudFirestore',
    'start',
    '--host=127.0.0.1',
    `--port=${ports.firestore}`,
    `--rules=${join(CLOUD, 'firestore.rules')}`,
  ]);
  step(
    `starting the auth, storage and functions emulators (firebase-tools) on ports ${ports.auth}, ${ports.storage}, ${ports.functions}`,
  );
  // The hub records itself under the temporary folder by project id: one folder per stack.
  const tools = launch(
    dir,
    'firebase',
    process.execPath,
    [join(HERE, 'emulators.cjs'), join(dir, 'firebase.json'), PROJECT_ID],
    {
      TMPDIR: tmp,
      NO_UPDATE_NOTIFIER: '1',
      FIREBASE_CLI_DISABLE_UPDATE_CHECK: 'true',
      XDG_CONFIG_HOME: tmp,
    },
  );
  try {
    await Promise.all([
      waitFor(`http://127.0.0.1:${ports.firestore}/`, firestore, 'firestore', dir, undefined, () =>
        step('the Firestore emulator answers'),
      ),
      waitFor(`http://127.0.0.1:${ports.auth}/`, tools, 'firebase', dir, undefined, () =>
        step('the auth emulator answers'),
      ),
      waitFor(`http://127.0.0.1:${ports.storage}/`, tools, 'firebase', dir, undefined, () =>
        step('the storage emulator answers'),
      ),
      waitFor(functionUrl(ports, PROBE_FUNCTION), tools, 'firebase', dir, functionLoaded, () =>
        step('the functions emulator has loaded the callable functions'),
      ),
    ]);
  } catch (error) {
    await stopStack({ dir });
    throw error;
  }
  step('compiling the Firestore security rules (a first write and read)');
  await warmFirestore(ports.firestore);
  launch(dir, 'sweep', process.execPath, [join(FUNCTIONS, 'sweep-local.js')], sweepEnv(ports));
  writeFileSync(join(dir, 'ports.json'), JSON.stringify(ports));
  return ports;
}

/** The environment that points the admin SDK of the sweep at this stack's emulators. */
export function sweepEnv(ports) {
  return {
    FIRESTORE_EMULATOR_HOST: `127.0.0.1:${ports.firestore}`,
    FIREBASE_STORAGE_EMULATOR_HOST: `127.0.0.1:${ports.storage}`,
    GCLOUD_PROJECT: PROJECT_ID,
  };
}

/** The address at which the functions emulator serves the callable `name`. */
export function functionUrl(ports, name) {
  return `http://127.0.0.1:${ports.functions}/${PROJECT_ID}/us-central1/${name}`;
}

/** An unsigned ID token for `uid`, as the emulators accept it. */
export function emulatorToken(uid) {
  const part = (o) => Buffer.from(JSON.stringify(o)).toString('base64url');
  const now = Math.floor(Date.now() / 1000);
  return `${part({ alg: 'none', typ: 'JWT' })}.${part({
    iss: `https://securetoken.google.com/${PROJECT_ID}`,
    aud: PROJECT_ID,
    sub: uid,
    user_id: uid,
    iat: now,
    exp: now + 3600,
    auth_time: now,
    firebase: { sign_in_provider: 'password' },
  })}.`;
}

/**
 * The emulator compiles its rules on the first request that needs them, which takes seconds on
 * a busy machine: one write, read, query and delete through the rules make the first user's wait short.
 */
async function warmFirestore(port) {
  const base = `http://127.0.0.1:${port}/v1/projects/${PROJECT_ID}/databases/(default)/documents`;
  const user = { Authorization: `Bearer ${emulatorToken('warm-up')}`, 'content-type': 'application/json' };
  const doc = `${base}/users/warm-up/projects/warm-up`;
  await fetch(doc, {
    method: 'PATCH',
    headers: user,
    body: JSON.stringify({ fields: { savedAt: { integerValue: '1' } } }),
  });
  await fetch(doc, { headers: user });
  await fetch(`${base}/users/warm-up:runQuery`, {
    method: 'POST',
    headers: user,
    body: JSON.stringify({
      structuredQuery: {
        from: [{ collectionId: 'projects' }],
        orderBy: [{ field: { fieldPath: 'savedAt' }, direction: 'DESCENDING' }],
        limit: 50,
      },
    }),
  });
  await fetch(doc, { method: 'DELETE', headers: { Authorization: 'Bearer owner' } });
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

/** Stops the emulators this folder's pids name (each leads its own process group). */
export async function stopStack({ dir }) {
  for (const name of ['sweep', 'firebase', 'firestore']) {
    const file = join(dir, `${name}.pid`);
    if (!existsSync(file)) continue;
    const pid = Number(readFileSync(file, 'utf8'));
    rmSync(file);
    if (!Number.isInteger(pid) || pid <= 1 || !alive(pid)) continue;
    try {
      process.kill(-pid, 'SIGTERM');
    } catch {
      process.kill(pid, 'SIGTERM');
    }
    for (let i = 0; i < 50 && alive(pid); i++) await new Promise((r) => setTimeout(r, 100));
    if (alive(pid)) process.kill(-pid, 'SIGKILL');
  }
}

function option(args, name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [command, ...args] = process.argv.slice(2);
  const dir = resolve(option(args, '--dir', join(CLOUD, '.stack')));
  if (command === 'start') {
    const started = Date.now();
    const step = (text) => console.log(`cloud stack: ${text} (${((Date.now() - started) / 1000).toFixed(0)} s)`);
    const ports = await startStack({ dir, basePort: Number(option(args, '--base-port', '8180')), step });
    console.log(
      `cloud stack: firestore ${ports.firestore}, auth ${ports.auth}, storage ${ports.storage}, functions ${ports.functions}`,
    );
  } else if (command === 'stop') {
    await stopStack({ dir });
  } else {
    console.error('usage: stack.mjs start|stop --dir <folder> [--base-port <n>]');
    process.exit(2);
  }
}
