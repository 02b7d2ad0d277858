// The rules of the shared collections (shares, community gallery, collaboration sessions and
// their pointers) and of their images, tried on the real emulators as tables of requests.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { emulatorToken, freeBasePort, PROJECT_ID, startStack, stopStack } from '../../cloud/stack/stack.mjs';

let dir = '';
let ports = { firestore: 0, auth: 0, storage: 0 };

beforeAll(async () => {
  dir = mkdtempSync(join(tmpdir(), 'tessaline-shared-rules-'));
  ports = await startStack({ dir, basePort: await freeBasePort() });
}, 120_000);

afterAll(async () => {
  await stopStack({ dir });
  rmSync(dir, { recursive: true, force: true });
});

/** A caller: a uid, "admin" (past the rules, for seeding) or null (signed out). */
type Who = string | null;
const headers = (who: Who): Record<string, string> =>
  who === null ? {} : { Authorization: who === 'admin' ? 'Bearer owner' : `Bearer ${emulatorToken(who)}` };

type Plain = string | number | boolean | null | Plain[] | { [k: string]: Plain };
function value(v: Plain): unknown {
  if (v === null) return { nullValue: null };
  if (typeof v === 'string') return { stringValue: v };
  if (typeof v === 'boolean') return { booleanValue: v };
  if (typeof v === 'number') return Number.isInteger(v) ? { integerValue: String(v) } : { doubleValue: v };
  if (Array.isArray(v)) return { arrayValue: { values: v.map(value) } };
  return { mapValue: { fields: fields(v) } };
}
const fields = (o: { [k: string]: Plain }) => Object.fromEntries(Object.entries(o).map(([k, v]) => [k, value(v)]));

const base = () => `http://127.0.0.1:${ports.firestore}/v1/projects/${PROJECT_ID}/databases/(default)/documents`;

/** create: must not exist yet; update: only the given fields; set: replaces. */
async function write(mode: 'create' | 'update', path: string, who: Who, data: { [k: string]: Plain }) {
  const query =
    mode === 'create'
      ? '?currentDocument.exists=false'
      : `?${Object.keys(data)
          .map((k) => `updateMask.fieldPaths=${k}`)
          .join('&')}&currentDocument.exists=true`;
  const res = await fetch(`${base()}/${path}${query}`, {
    method: 'PATCH',
    headers: { ...headers(who), 'content-type': 'application/json' },
    body: JSON.stringify({ fields: fields(data) }),
  });
  return res.status;
}
const read = async (path: string, who: Who) => (await fetch(`${base()}/${path}`, { headers: headers(who) })).status;
const remove = async (path: string, who: Who) =>
  (await fetch(`${base()}/${path}`, { method: 'DELETE', headers: headers(who) })).status;

const WALL = { rows: 2, cols: 2 };
const share = (authorUid: string) => ({
  authorUid,
  authorName: 'Ann',
  title: 'T',
  wall: WALL,
  fabrics: [],
  createdAt: 1,
});
const block = (over: { [k: string]: Plain } = {}) => ({
  template: { id: 't1', name: 'Star' },
  authorUid: 'ann',
  authorName: 'Ann',
  description: 'd',
  tags: ['star'],
  publishedAt: 1,
  likes: 0,
  ...over,
});
const design = (over: { [k: string]: Plain } = {}) => ({
  ...block(over),
  name: 'Barn',
  wall: WALL,
  fabricCount: 2,
  ...over,
});
const session = {
  collabId: 'ABCDEFGH',
  ownerId: 'ann',
  ownerName: 'Ann',
  projectName: 'P',
  createdAt: 1,
  active: true,
  wall: WALL,
  fabrics: [],
};
const cursor = (userId: string) => ({ userId, displayName: 'X', color: '#c2714f', row: 1, col: 1, lastSeen: 1 });

describe('shares', () => {
  beforeAll(async () => {
    await write('create', 'shares/seeded', 'admin', share('ann'));
  });
  it.each([
    ['anyone gets one', () => read('shares/seeded', null), 200],
    ['the author creates with own uid', () => write('create', 'shares/s2', 'ann', share('ann')), 200],
    ['nobody creates under another uid', () => write('create', 'shares/s3', 'bob', share('ann')), 403],
    ['signed out creates nothing', () => write('create', 'shares/s4', null, share('ann')), 403],
    ['nobody lists them', () => read('shares', 'ann'), 403],
    ['the author cannot change one', () => write('update', 'shares/seeded', 'ann', { title: 'X' }), 403],
    ['the author cannot delete one', () => remove('shares/seeded', 'ann'), 403],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe('community gallery', () => {
  beforeAll(async () => {
    await write('create', 'communityBlocks/seeded', 'admin', block());
    await write('create', 'communityDesigns/seeded', 'admin', design());
  });
  it.each([
    ['anyone reads a block', () => read('communityBlocks/seeded', null), 200],
    ['anyone lists designs', () => read('communityDesigns', null), 200],
    ['the author publishes a block', () => write('create', 'communityBlocks/b1', 'ann', block()), 200],
    ['the author publishes a design', () => write('create', 'communityDesigns/d1', 'ann', design()), 200],
    ['not under another uid', () => write('create', 'communityBlocks/b2', 'bob', block()), 403],
    ['not signed out', () => write('create', 'communityBlocks/b3', null, block()), 403],
    ['not with likes', () => write('create', 'communityBlocks/b4', 'ann', block({ likes: 3 })), 403],
    [
      'not a 101-character author name',
      () => write('create', 'communityBlocks/b5', 'ann', block({ authorName: 'a'.repeat(101) })),
      403,
    ],
    [
      'not a 501-character description',
      () => write('create', 'communityBlocks/b6', 'ann', block({ description: 'd'.repeat(501) })),
      403,
    ],
    ['not 21 tags', () => write('create', 'communityBlocks/b7', 'ann', block({ tags: Array(21).fill('t') })), 403],
    [
      'not a 101-character design name',
      () => write('create', 'communityDesigns/d2', 'ann', design({ name: 'n'.repeat(101) })),
      403,
    ],
    [
      'not a design with its fabrics',
      () => write('create', 'communityDesigns/d3', 'ann', { ...design(), fabrics: [] }),
      403,
    ],
    [
      'not changed by its author',
      () => write('update', 'communityBlocks/seeded', 'ann', { likes: 0, description: 'x' }),
      403,
    ],
    ['not removed by another user', () => remove('communityBlocks/seeded', 'bob'), 403],
    ['removed by its author', () => remove('communityBlocks/seeded', 'ann'), 200],
    ['a design removed by its author', () => remove('communityDesigns/seeded', 'ann'), 200],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe('collaboration sessions, in the order a session lives', () => {
  const S = 'collabs/ABCDEFGH';
  it.each([
    ['the owner starts one under another uid', () => write('create', 'collabs/ZZZZZZZZ', 'bob', session), 403],
    ['the owner starts one', () => write('create', S, 'ann', session), 200],
    ['a signed-in user with the id gets it', () => read(S, 'bob'), 200],
    ['signed out gets nothing', () => read(S, null), 403],
    ['nobody lists sessions', () => read('collabs', 'ann'), 403],
    ['a non-member cannot write the design', () => write('update', S, 'bob', { wall: WALL }), 403],
    [
      'a non-member cannot put another user in the slot',
      () => write('update', S, 'bob', { collaboratorId: 'cat', collaboratorName: 'C' }),
      403,
    ],
    [
      'a non-member takes the empty slot',
      () => write('update', S, 'bob', { collaboratorId: 'bob', collaboratorName: 'Bob' }),
      200,
    ],
    [
      'a third user cannot take it',
      () => write('update', S, 'cat', { collaboratorId: 'cat', collaboratorName: 'Cat' }),
      403,
    ],
    ['the guest writes the design', () => write('update', S, 'bob', { wall: WALL, fabrics: [] }), 200],
    ['the owner writes the design', () => write('update', S, 'ann', { wall: WALL }), 200],
    ['the guest cannot take over the owner field', () => write('update', S, 'bob', { ownerId: 'bob' }), 403],
    [
      'the guest writes the guest pointer',
      () => write('create', `${S}/cursors/collaborator`, 'bob', cursor('bob')),
      200,
    ],
    [
      'the guest cannot write the owner pointer',
      () => write('create', `${S}/cursors/owner`, 'bob', cursor('bob')),
      403,
    ],
    ['the owner writes the owner pointer', () => write('create', `${S}/cursors/owner`, 'ann', cursor('ann')), 200],
    ['the guest reads the owner pointer', () => read(`${S}/cursors/owner`, 'bob'), 200],
    ['a third user cannot read a pointer', () => read(`${S}/cursors/owner`, 'cat'), 403],
    ['the guest cannot end the session', () => remove(S, 'bob'), 403],
    ['the guest leaves', () => write('update', S, 'bob', { collaboratorId: null, collaboratorName: null }), 200],
    ['the former guest cannot write the design', () => write('update', S, 'bob', { wall: WALL }), 403],
    ['the owner removes a pointer', () => remove(`${S}/cursors/owner`, 'ann'), 200],
    ['the owner ends it', () => remove(S, 'ann'), 200],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

const BUCKET = `${PROJECT_ID}.appspot.com`;
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
);

/** A multipart upload with custom metadata, as the SDK sends it. */
async function upload(path: string, who: Who, metadata: Record<string, string> = {}, type = 'image/png') {
  const boundary = 'tessaline-boundary';
  const head = `--${boundary}\r\nContent-Type: application/json; charset=utf-8\r\n\r\n${JSON.stringify({
    name: path,
    contentType: type,
    metadata,
  })}\r\n--${boundary}\r\nContent-Type: ${type}\r\n\r\n`;
  const body = Buffer.concat([Buffer.from(head), PNG, Buffer.from(`\r\n--${boundary}--`)]);
  const url = `http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o?name=${encodeURIComponent(path)}`;
  const res = await fetch(url, {
    method: 'POST',
    headers: {
      ...headers(who),
      'content-type': `multipart/related; boundary=${boundary}`,
      'X-Goog-Upload-Protocol': 'multipart',
    },
    body: new Uint8Array(body),
  });
  return res.status;
}
const download = async (path: string, who: Who) =>
  (
    await fetch(`http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o/${encodeURIComponent(path)}?alt=media`, {
      headers: headers(who),
    })
  ).status;
const deleteFile = async (path: string, who: Who) =>
  (
    await fetch(`http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o/${encodeURIComponent(path)}`, {
      method: 'DELETE',
      headers: headers(who),
    })
  ).status;

describe('share and collaboration images (through the stand-in for the Java rules runtime)', () => {
  beforeAll(async () => {
    await write('create', 'collabs/IMGSESS2', 'admin', { ...session, collabId: 'IMGSESS2', collaboratorId: 'bob' });
  });
  it.each([
    ['a share image tagged with its share', () => upload('shares/s1/a', 'ann', { shareId: 's1' }), 200],
    ['a share image without the tag', () => upload('shares/s1/b', 'ann'), 403],
    ['a share image tagged with another share', () => upload('shares/s1/c', 'ann', { shareId: 's2' }), 403],
    ['a share image signed out', () => upload('shares/s1/d', null, { shareId: 's1' }), 403],
    ['a share image that is not an image', () => upload('shares/s1/e', 'ann', { shareId: 's1' }, 'text/html'), 403],
    ['overwriting a share image', () => upload('shares/s1/a', 'ann', { shareId: 's1' }), 403],
    ['reading a share image signed out', () => download('shares/s1/a', null), 200],
    ['deleting a share image', () => deleteFile('shares/s1/a', 'ann'), 403],
    ['a session image by the owner', () => upload('collabs/IMGSESS2/f1', 'ann'), 200],
    ['a session image by the guest', () => upload('collabs/IMGSESS2/f2', 'bob'), 200],
    ['a session image by a third user', () => upload('collabs/IMGSESS2/f3', 'cat'), 403],
    ['reading a session image by a third user', () => download('collabs/IMGSESS2/f1', 'cat'), 403],
    ['reading a session image by the guest', () => download('collabs/IMGSESS2/f1', 'bob'), 200],
    ['deleting a session image by the owner', () => deleteFile('collabs/IMGSESS2/f1', 'ann'), 204],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});
