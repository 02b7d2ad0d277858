// One rule text, two engines: a table of storage attempts decided by cloud/storage.rules as
// written (read by storage-rules-eval.ts) and by the local emulator's stand-in
// (cloud/stack/storage-rules.cjs); the test fails on every attempt where the two differ. Both see
// the same documents: the stand-in reads them from a small document server standing in for the
// database. What the rules cannot see (an object's bytes) is the function checkImageBytes on the
// hosted project and the upload check of the stand-in's launcher; it is not part of this table.
import { readFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { type Attempt, decide, type Docs, parseStorageRules, Time } from './storage-rules-eval';

const CLOUD = join(__dirname, '..', '..', 'cloud');
const rules = parseStorageRules(readFileSync(join(CLOUD, 'storage.rules'), 'utf8'));
// The stand-in is CommonJS; it reads the document database's port from the environment per call.
// eslint-disable-next-line @typescript-eslint/no-require-imports
const standIn = require(join(CLOUD, 'stack', 'storage-rules.cjs')) as {
  permits(o: unknown): Promise<boolean>;
  MAX_IMAGE_BYTES: number;
};

const NOW = Date.now();
const HOUR = 3_600_000;
const MAX = standIn.MAX_IMAGE_BYTES;
const S = 'share-1';
const claim = (at: number, ids = ['a', 'b']) => ({ authorUid: 'ann', fabricIds: ids, createdAt: new Time(at) });
const SCENES: Record<string, Docs> = {
  none: {},
  making: { [`shareClaims/${S}`]: claim(NOW - 60_000) },
  late: { [`shareClaims/${S}`]: claim(NOW - 2 * HOUR) },
  shared: { [`shareClaims/${S}`]: claim(NOW - 2 * HOUR), [`shares/${S}`]: { authorUid: 'ann' } },
  orphan: { [`shares/${S}`]: { authorUid: 'ann' } },
  session: { 'collabs/C1': { ownerId: 'ann', collaboratorId: 'bob' } },
  solo: { 'collabs/C1': { ownerId: 'ann', collaboratorId: null } },
};

/** The REST form of a document, as the stand-in reads it. */
function restFields(doc: Record<string, unknown>) {
  const value = (v: unknown): unknown => {
    if (v === null) return { nullValue: null };
    if (v instanceof Time) return { timestampValue: new Date(v.ms).toISOString() };
    if (typeof v === 'string') return { stringValue: v };
    if (typeof v === 'number') return { integerValue: String(v) };
    if (Array.isArray(v)) return { arrayValue: { values: v.map(value) } };
    throw new Error(`no REST form for ${String(v)}`);
  };
  return Object.fromEntries(Object.entries(doc).map(([k, v]) => [k, value(v)]));
}

let docs: Docs = {};
let server: Server;
beforeAll(async () => {
  server = createServer((req, res) => {
    const path = decodeURIComponent(String(req.url).replace(/^.*\/documents\//, ''));
    const doc = docs[path];
    res.writeHead(doc ? 200 : 404, { 'content-type': 'application/json' });
    res.end(JSON.stringify(doc ? { fields: restFields(doc) } : { error: 'not found' }));
  });
  await new Promise<void>((r) => server.listen(0, '127.0.0.1', r));
  process.env.TESSALINE_FIRESTORE_PORT = String((server.address() as AddressInfo).port);
});
afterAll(() => server.close());

const image = (size = 100, contentType = 'image/png', metadata: Record<string, string> = {}) => ({
  size,
  contentType,
  metadata,
});
const tagged = (size?: number) => image(size, 'image/png', { shareId: S });

type Row = [scene: string, method: Attempt['method'], path: string, uid: string | null, resource?: Attempt['resource']];
const table: Row[] = [];
for (const scene of Object.keys(SCENES)) {
  for (const uid of ['ann', 'bob', null]) {
    for (const path of [`shares/${S}/a`, `shares/${S}/z`, `shares/${S}/a/`, `shares/${S}`, `shares/${S}/a/b`]) {
      for (const method of ['get', 'list', 'delete'] as const) table.push([scene, method, path, uid]);
      for (const method of ['create', 'update'] as const) {
        for (const r of [tagged(), tagged(MAX), tagged(MAX + 1), image(), image(10, 'text/html', { shareId: S })]) {
          table.push([scene, method, path, uid, r]);
        }
      }
    }
    for (const path of ['collabs/C1/f', 'collabs/C1', 'collabs/C1/f/']) {
      for (const method of ['get', 'list', 'delete'] as const) table.push([scene, method, path, uid]);
      for (const r of [image(), image(MAX + 1), image(10, 'image/svg+xml')])
        table.push([scene, 'create', path, uid, r]);
    }
  }
}
for (const uid of ['ann', 'bob', null]) {
  for (const path of [
    'users/ann/projects/p/fabrics/a',
    'users/ann',
    'users/ann/projects/p/fabrics',
    'other/x',
    'users//a',
  ]) {
    for (const method of ['get', 'list', 'delete'] as const) table.push(['none', method, path, uid]);
    for (const r of [image(), image(MAX), image(MAX + 1), image(10, 'image/svg+xml')])
      table.push(['none', 'create', path, uid, r]);
  }
}

/** The stand-in's request: an upload over an object that exists is its "create" with a `before`. */
function standInRequest(a: Attempt) {
  const method = a.method === 'update' ? 'create' : a.method;
  const file = a.resource
    ? { after: a.resource, ...(a.method === 'update' ? { before: { size: 1 } } : {}) }
    : undefined;
  const token = a.uid ? `x.${Buffer.from(JSON.stringify({ user_id: a.uid })).toString('base64url')}.` : undefined;
  return { method, path: `b/demo-tessaline.appspot.com/o/${a.path}`, file, token, projectId: 'demo-tessaline' };
}

it('decides every attempt as the rules as written do', async () => {
  const differ: string[] = [];
  let allowed = 0;
  for (const [scene, method, path, uid, resource] of table) {
    docs = SCENES[scene];
    const attempt: Attempt = { method, path, uid, resource, now: NOW, docs };
    const written = decide(rules, attempt);
    const stood = await standIn.permits(standInRequest(attempt));
    if (written) allowed++;
    if (written !== stood) {
      const what = resource ? ` ${resource.contentType} of ${resource.size}` : '';
      differ.push(`${scene}: ${uid ?? 'signed out'} ${method} ${path}${what}: rules ${written}, stand-in ${stood}`);
    }
  }
  expect(differ).toEqual([]);
  // The table reaches both answers (a reader that refused everything would agree with nothing here).
  expect(allowed).toBeGreaterThan(20);
  expect(table.length - allowed).toBeGreaterThan(40);
}, 60_000);

it.each([
  [
    'the author stores a claimed image while making the share',
    'making',
    'create',
    `shares/${S}/a`,
    'ann',
    tagged(),
    true,
  ],
  ['anyone reads a claimed image of a written share', 'shared', 'get', `shares/${S}/a`, null, undefined, true],
  ['nobody reads an image of an abandoned claim', 'late', 'get', `shares/${S}/a`, null, undefined, false],
  ['the owner lists his own folder', 'none', 'list', 'users/ann/projects/p/fabrics', 'ann', undefined, true],
  ['nobody lists a share folder', 'shared', 'list', `shares/${S}`, 'ann', undefined, false],
] as const)('as written: %s', (_what, scene, method, path, uid, resource, allowed) => {
  expect(decide(rules, { method, path, uid, resource, now: NOW, docs: SCENES[scene] })).toBe(allowed);
});
