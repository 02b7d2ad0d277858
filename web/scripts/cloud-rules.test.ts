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

// A project as the project manager writes it: a name, the save time, the wall and the fabrics.
const project = () => ({
  name: { stringValue: 'Barn' },
  savedAt: { integerValue: String(Date.now()) },
  wall: {
    mapValue: {
      fields: {
        rows: { integerValue: '4' },
        cols: { integerValue: '4' },
        blockSizeInches: { integerValue: '12' },
        layout: { stringValue: 'straight' },
        blocks: { arrayValue: {} },
      },
    },
  },
  fabrics: { arrayValue: {} },
});

async function firestore(op: 'read' | 'write' | 'delete', path: string, who: Caller): Promise<number> {
  const init: RequestInit =
    op === 'write'
      ? {
          method: 'PATCH',
          headers: { ...auth(who), 'content-type': 'application/json' },
          body: JSON.stringify({ fields: project() }),
        }
      : { method: op === 'read' ? 'GET' : 'DELETE', headers: auth(who) };
  return (await fetch(docUrl(path), init)).status;
}

describe('document database rules', () => {
  beforeAll(async () => {
    // Something to read: written past the rules by the emulator's owner.
    for (const path of ['users/ann/projects/proj-1', 'shares/s1', 'elsewhere/e1']) {
      await fetch(docUrl(path), {
        method: 'PATCH',
        headers: { Authorization: 'Bearer owner', 'content-type': 'application/json' },
        body: JSON.stringify({ fields: { name: { stringValue: 'seed' } } }),
      });
    }
  });

  it.each([
    ['read', 'users/ann/projects/proj-1', 'owner', 200],
    // A read of a collection path lists it, as the project list does.
    ['read', 'users/ann/projects', 'owner', 200],
    ['read', 'users/ann/projects', 'other', 403],
    ['write', 'users/ann/projects/proj-2', 'owner', 200],
    // Drafts take only the tracer's shape and ids (see trace-draft-rules.test.ts): this body is neither.
    ['write', 'users/ann/traceDrafts/d1', 'owner', 403],
    ['read', 'users/ann/projects/proj-1', 'other', 403],
    ['write', 'users/ann/projects/proj-1', 'other', 403],
    ['delete', 'users/ann/projects/proj-1', 'other', 403],
    ['read', 'users/ann/projects/proj-1', 'signed out', 403],
    ['write', 'users/ann/projects/proj-3', 'signed out', 403],
    ['read', 'shares/s1', 'signed out', 200],
    ['read', 'elsewhere/e1', 'owner', 403],
    ['write', 'communityBlocks/b1', 'owner', 403],
    ['read', 'users/ann', 'other', 403],
    ['delete', 'users/ann/projects/proj-2', 'owner', 200],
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

// The first bytes of each image type (the stand-in keeps an upload only when they match its type).
const WEBP = Buffer.concat([Buffer.from('RIFF\x24\x00\x00\x00WEBPVP8 ', 'latin1'), Buffer.alloc(24)]);
const JPEG = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0]), Buffer.alloc(28)]);
const GIF = Buffer.concat([Buffer.from('GIF89a', 'latin1'), Buffer.alloc(26)]);
const HTML = Buffer.from('<html><script>alert(1)</script></html>');

describe('file storage rules (through the stand-in for the Java rules runtime)', () => {
  it.each([
    ['a png of the owner', 'users/ann/projects/p/fabrics/a', 'owner', 'image/png', PNG, 200],
    ['a webp of the owner', 'users/ann/projects/p/fabrics/b', 'owner', 'image/webp', WEBP, 200],
    ['a jpeg of the owner', 'users/ann/projects/p/fabrics/g', 'owner', 'image/jpeg', JPEG, 200],
    ['a gif of the owner', 'users/ann/projects/p/fabrics/h', 'owner', 'image/gif', GIF, 200],
    ['text of the owner', 'users/ann/projects/p/fabrics/c', 'owner', 'text/plain', PNG, 403],
    ['an svg of the owner', 'users/ann/projects/p/fabrics/d', 'owner', 'image/svg+xml', PNG, 403],
    ['HTML labelled as a png', 'users/ann/projects/p/fabrics/i', 'owner', 'image/png', HTML, 403],
    ['a png labelled as a jpeg', 'users/ann/projects/p/fabrics/j', 'owner', 'image/jpeg', PNG, 403],
    ['a gif labelled as a webp', 'users/ann/projects/p/fabrics/k', 'owner', 'image/webp', GIF, 403],
    ['a png in another user folder', 'users/ann/projects/p/fabrics/e', 'other', 'image/png', PNG, 403],
    ['a png signed out', 'users/ann/projects/p/fabrics/f', 'signed out', 'image/png', PNG, 403],
    ['a png outside users/', 'shares/s1/a', 'owner', 'image/png', PNG, 403],
  ] as const)('upload %s: %i', async (_what, path, who, type, bytes, status) => {
    expect(await upload(path, who, type, bytes)).toBe(status);
  });

  // A png's first bytes padded to the size: at the bound it is kept, a byte past it is refused.
  const MIB = 1024 * 1024;
  const sized = (n: number) => Buffer.concat([PNG, Buffer.alloc(n - PNG.length)]);
  it.each([
    ['at 6 MiB is kept', 6 * MIB, 200],
    ['a byte over 6 MiB is refused', 6 * MIB + 1, 403],
  ] as const)('an image %s', async (_what, size, status) => {
    expect(await upload('users/ann/big', 'owner', 'image/png', sized(size))).toBe(status);
  });

  it.each([
    ['owner', 200],
    ['other', 403],
    ['signed out', 403],
  ] as const)('reading an image by %s: %i', async (who, status) => {
    expect(await download('users/ann/projects/p/fabrics/a', who)).toBe(status);
  });
});
