// The trace drafts' rules, tried on the real Firestore emulator: owner-only, and only in the
// shape the pattern tracer writes.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { emulatorToken, freeBasePort, PROJECT_ID, startStack, stopStack } from '../../cloud/stack/stack.mjs';

let dir = '';
let ports = { firestore: 0 };

beforeAll(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tessaline-draft-rules-'));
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

type Fields = Record<string, unknown>;
const line = (x: number) => ({
  mapValue: {
    fields: {
      id: { stringValue: `line-${x}` },
      x1: { integerValue: String(x) },
      y1: { integerValue: '0' },
      x2: { integerValue: String(x) },
      y2: { integerValue: '600' },
    },
  },
});
const draft = (over: Fields = {}): Fields => ({
  name: { stringValue: 'Nine Patch' },
  imageUrl: { stringValue: 'data:image/jpeg;base64,/9j/4AAQSkZJRg==' },
  lines: { arrayValue: { values: [line(200), line(400)] } },
  updatedAt: { integerValue: String(Date.now()) },
  ...over,
});

async function write(path: string, who: Caller, fields: Fields): Promise<number> {
  const res = await fetch(docUrl(path), {
    method: 'PATCH',
    headers: { ...auth(who), 'content-type': 'application/json' },
    body: JSON.stringify({ fields }),
  });
  return res.status;
}

const call = async (method: 'GET' | 'DELETE', path: string, who: Caller) =>
  (await fetch(docUrl(path), { method, headers: auth(who) })).status;

describe('trace draft rules', () => {
  const path = 'users/ann/traceDrafts/draft-1765980000000';

  it.each([
    ['the owner writes a draft', path, 'owner', draft(), 200],
    ['another user writes into it', 'users/ann/traceDrafts/draft-2', 'other', draft(), 403],
    ['a signed-out caller writes', 'users/ann/traceDrafts/draft-3', 'signed out', draft(), 403],
    ['an id not made by the tracer', 'users/ann/traceDrafts/notes', 'owner', draft(), 403],
    ['an extra field', 'users/ann/traceDrafts/draft-4', 'owner', draft({ extra: { booleanValue: true } }), 403],
    ['a missing field', 'users/ann/traceDrafts/draft-5', 'owner', { name: { stringValue: 'x' } }, 403],
    [
      'a web image',
      'users/ann/traceDrafts/draft-6',
      'owner',
      draft({ imageUrl: { stringValue: 'https://x.test/a.png' } }),
      403,
    ],
    ['a long name', 'users/ann/traceDrafts/draft-7', 'owner', draft({ name: { stringValue: 'n'.repeat(201) } }), 403],
    ['lines not a list', 'users/ann/traceDrafts/draft-8', 'owner', draft({ lines: { stringValue: '[]' } }), 403],
    ['a time as text', 'users/ann/traceDrafts/draft-9', 'owner', draft({ updatedAt: { stringValue: '1' } }), 403],
    [
      'too many lines',
      'users/ann/traceDrafts/draft-10',
      'owner',
      draft({ lines: { arrayValue: { values: Array.from({ length: 2001 }, () => line(1)) } } }),
      403,
    ],
  ] as const)('%s: %i', async (_label, at, who, fields, status) => {
    expect(await write(at, who, fields as Fields)).toBe(status);
  });

  it.each([
    ['GET', 'other', 403],
    ['GET', 'signed out', 403],
    ['DELETE', 'other', 403],
    ['GET', 'owner', 200],
    ['DELETE', 'owner', 200],
  ] as const)('%s by %s: %i', async (method, who, status) => {
    expect(await call(method, path, who)).toBe(status);
  });

  it('still lets the owner keep projects beside the drafts', async () => {
    const project = {
      name: { stringValue: 'Barn' },
      savedAt: { integerValue: '1' },
      wall: {
        mapValue: {
          fields: {
            rows: { integerValue: '1' },
            cols: { integerValue: '1' },
            blockSizeInches: { integerValue: '12' },
            layout: { stringValue: 'straight' },
            blocks: { arrayValue: {} },
          },
        },
      },
      fabrics: { arrayValue: {} },
    };
    expect(await write('users/ann/projects/proj-1', 'owner', project)).toBe(200);
  });
});
