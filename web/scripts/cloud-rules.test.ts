// The security rules, tried on the real emulators: a table of reads and writes by the owner,
// another user and a signed-out caller, for the document database and for file storage.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { emulatorToken, freeBasePort, PROJECT_ID, startStack, stopStack } from '../../cloud/stack/stack.mjs';

let dir = '';
let ports = { firestore: 0, auth: 0, storage: 0 };

beforeAll(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tessaline-rules-'));
  ports = await startStack({ dir, basePort: await freeBasePort() });
}, 120_000);

afterAll(async () => {
  await stopStack({ dir });
  rmSync(dir, { recursive: true, force: true });
});

type Caller = 'owner' | 'other' | 'signed out';
const auth = (who: Caller): Record<string, string> =>
  who === 'signed out' ? {} : { Authorization: `Bearer ${emulatorToken(who === 'owner' ? 'ann' : 'bob')}` };

const docUrl = (path: string) =>
  `http://127.0.0.1:${ports.firestore}/v1/projects/${PROJECT_ID}/databases/(default)/documents/${path}`;

async function firestore(op: 'read' | 'write' | 'delete', path: string, who: Caller): Promise<number> {
  const init: RequestInit =
    op === 'write'
      ? {
          method: 'PATCH',
          headers: { ...auth(who), 'content-type': 'application/json' },
          body: JSON.stringify({ fields: { name: { stringValue: 'Barn' } } }),
        }
      : { method: op === 'read' ? 'GET' : 'DELETE', headers: auth(who) };
  return (await fetch(docUrl(path), init)).status;
}

describe('document database rules', () => {
  beforeAll(async () => {
    // Something to read: written past the rules by the emulator's owner.
    for (const path of ['users/ann/projects/p1', 'shares/s1', 'elsewhere/e1']) {
      await fetch(docUrl(path), {
        method: 'PATCH',
        headers: { Authorization: 'Bearer owner', 'content-type': 'application/json' },
        body: JSON.stringify({ fields: { name: { stringValue: 'seed' } } }),
      });
    }
  });

  it.each([
    ['read', 'users/ann/projects/p1', 'owner', 200],
    // A read of a collection path lists it, as the project list does.
    ['read', 'users/ann/projects', 'owner', 200],
    ['read', 'users/ann/projects', 'other', 403],
    ['write', 'users/ann/projects/p2', 'owner', 200],
    // Drafts take only the tracer's shape and ids (see trace-draft-rules.test.ts): this body is neither.
    ['write', 'users/ann/traceDrafts/d1', 'owner', 403],
    ['read', 'users/ann/projects/p1', 'other', 403],
    ['write', 'users/ann/projects/p1', 'other', 403],
    ['delete', 'users/ann/projects/p1', 'other', 403],
    ['read', 'users/ann/projects/p1', 'signed out', 403],
    ['write', 'users/ann/projects/p3', 'signed out', 403],
    ['read', 'shares/s1', 'signed out', 200],
    ['read', 'elsewhere/e1', 'owner', 403],
    ['write', 'communityBlocks/b1', 'owner', 403],
    ['read', 'users/ann', 'other', 403],
    ['delete', 'users/ann/projects/p2', 'owner', 200],
  ] as const)('%s %s by %s: %i', async (op, path, who, status) => {
    expect(await firestore(op, path, who)).toBe(status);
  });
});

const BUCKET = `${PROJECT_ID}.appspot.com`;
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
);

async function upload(path: string, who: Caller, type = 'image/png', body: Buffer = PNG): Promise<number> {
  const url = `http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o?name=${encodeURIComponent(path)}&uploadType=media`;
  const res = await fetch(url, {
    method: 'POST',
    headers: { ...auth(who), 'content-type': type },
    body: new Uint8Array(body),
  });
  return res.status;
}

async function download(path: string, who: Caller): Promise<number> {
  const url = `http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o/${encodeURIComponent(path)}?alt=media`;
  return (await fetch(url, { headers: auth(who) })).status;
}

describe('file storage rules (through the stand-in for the Java rules runtime)', () => {
  it.each([
    ['a png of the owner', 'users/ann/projects/p/fabrics/a', 'owner', 'image/png', 200],
    ['a webp of the owner', 'users/ann/projects/p/fabrics/b', 'owner', 'image/webp', 200],
    ['text of the owner', 'users/ann/projects/p/fabrics/c', 'owner', 'text/plain', 403],
    ['an svg of the owner', 'users/ann/projects/p/fabrics/d', 'owner', 'image/svg+xml', 403],
    ['a png in another user folder', 'users/ann/projects/p/fabrics/e', 'other', 'image/png', 403],
    ['a png signed out', 'users/ann/projects/p/fabrics/f', 'signed out', 'image/png', 403],
    ['a png outside users/', 'shares/s1/a', 'owner', 'image/png', 403],
  ] as const)('upload %s: %i', async (_what, path, who, type, status) => {
    expect(await upload(path, who, type)).toBe(status);
  });

  it('an image over 10 MiB is refused', async () => {
    expect(await upload('users/ann/big', 'owner', 'image/png', Buffer.alloc(10 * 1024 * 1024 + 1))).toBe(403);
  });

  it.each([
    ['owner', 200],
    ['other', 403],
    ['signed out', 403],
  ] as const)('reading an image by %s: %i', async (who, status) => {
    expect(await download('users/ann/projects/p/fabrics/a', who)).toBe(status);
  });
});
