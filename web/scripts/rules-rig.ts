// What the rules tables share: a local stack of their own for the test file, and requests to its
// document database and file storage as a given user makes them over the emulators' REST APIs.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll } from 'vitest';
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { emulatorToken, freeBasePort, PROJECT_ID, startStack, stopStack } from '../../cloud/stack/stack.mjs';

const ports = { firestore: 0, auth: 0, storage: 0 };

/** Starts a stack for this test file (before its tests) and stops it after them. */
export function runStackForFile(name: string): void {
  let dir = '';
  beforeAll(async () => {
    dir = mkdtempSync(join(tmpdir(), `tessaline-${name}-`));
    Object.assign(ports, await startStack({ dir, basePort: await freeBasePort() }));
  }, 120_000);
  afterAll(async () => {
    await stopStack({ dir });
    rmSync(dir, { recursive: true, force: true });
  });
}

/** A caller: a uid, "admin" (past the rules, for seeding) or null (signed out). */
export type Who = string | null;
const headers = (who: Who): Record<string, string> =>
  who === null ? {} : { Authorization: who === 'admin' ? 'Bearer owner' : `Bearer ${emulatorToken(who)}` };

/** A Date is stored as a timestamp. */
export type Plain = string | number | boolean | null | Date | Plain[] | { [k: string]: Plain };
export type Fields = { [k: string]: Plain };
function value(v: Plain): unknown {
  if (v === null) return { nullValue: null };
  if (v instanceof Date) return { timestampValue: v.toISOString() };
  if (typeof v === 'string') return { stringValue: v };
  if (typeof v === 'boolean') return { booleanValue: v };
  if (typeof v === 'number') return Number.isInteger(v) ? { integerValue: String(v) } : { doubleValue: v };
  if (Array.isArray(v)) return { arrayValue: { values: v.map(value) } };
  return { mapValue: { fields: fields(v) } };
}
export const fields = (o: Fields) => Object.fromEntries(Object.entries(o).map(([k, v]) => [k, value(v)]));

const base = () => `http://127.0.0.1:${ports.firestore}/v1/projects/${PROJECT_ID}/databases/(default)/documents`;

/**
 * create: must not exist yet; update: only the given fields. The answer's HTTP status. A signed-in
 * user's create of a counted record (a claim, share, gallery record or session) goes with its
 * count, as the app writes it: the user's counter starts afresh first (rows stay independent;
 * the quota rows build their own requests), and a claim without a time takes the server's.
 */
export async function write(mode: 'create' | 'update', path: string, who: Who, data: Fields): Promise<number> {
  const counted = countedKind(path);
  if (mode === 'create' && counted && who && who !== 'admin') {
    await remove(`quotas/${who}`, 'admin');
    const serverTime = counted.kind === 'claim' && !('createdAt' in data) ? ['createdAt'] : [];
    return commit(who, [await counterWrite(who, counted.kind, counted.id), createWrite(path, data, serverTime)]);
  }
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
export type QuotaKind = 'claim' | 'share' | 'publish' | 'session';
const COUNTED: [RegExp, QuotaKind][] = [
  [/^shareClaims\/([^/]+)$/, 'claim'],
  [/^shares\/([^/]+)$/, 'share'],
  [/^community(?:Blocks|Designs)\/([^/]+)$/, 'publish'],
  [/^collabs\/([^/]+)$/, 'session'],
];
/** The kind and id a create at `path` is counted as, or null when it is not counted. */
export function countedKind(path: string): { kind: QuotaKind; id: string } | null {
  for (const [re, kind] of COUNTED) {
    const m = re.exec(path);
    if (m) return { kind, id: m[1] };
  }
  return null;
}

/** One write of a commit, in the REST form. */
export type RestWrite = Record<string, unknown>;
const docName = (path: string) => `projects/${PROJECT_ID}/databases/(default)/documents/${path}`;
const serverTimes = (names: string[]) => names.map((fieldPath) => ({ fieldPath, setToServerValue: 'REQUEST_TIME' }));

/** A create of `path`; the fields named in `serverTime` take the server's time. */
export const createWrite = (path: string, data: Fields, serverTime: string[] = []): RestWrite => ({
  update: { name: docName(path), fields: fields(data) },
  currentDocument: { exists: false },
  ...(serverTime.length ? { updateTransforms: serverTimes(serverTime) } : {}),
});

export const DAY_MS = 86_400_000;
const KINDS: QuotaKind[] = ['claim', 'share', 'publish', 'session'];
/**
 * The user's counter after one more count of `kind` for `id`, as the app writes it: read past
 * the rules, the day's counts carried (or started afresh on a new day), the other kinds' times
 * kept, this kind's time the server's. `over` replaces fields of the result (hostile rows).
 */
export async function counterWrite(uid: string, kind: QuotaKind, id: string, over: Fields = {}): Promise<RestWrite> {
  const res = await fetch(docUrl(`quotas/${uid}`), { headers: headers('admin') });
  const stored = res.ok
    ? (((await res.json()) as { fields?: Record<string, { integerValue?: string }> }).fields ?? {})
    : null;
  const day = Math.floor(Date.now() / DAY_MS);
  const same = stored !== null && Number(stored.day?.integerValue) === day;
  const out: Record<string, unknown> = fields({ day, lastKind: kind, lastId: id });
  for (const k of KINDS) {
    const before = same ? Number(stored?.[k]?.integerValue ?? 0) : 0;
    out[k] = { integerValue: String(k === kind ? before + 1 : before) };
    if (k !== kind) out[`${k}At`] = stored?.[`${k}At`] ?? { nullValue: null };
  }
  Object.assign(out, fields(over));
  const timed = !(`${kind}At` in over);
  return {
    update: { name: docName(`quotas/${uid}`), fields: out },
    ...(timed ? { updateTransforms: serverTimes([`${kind}At`]) } : {}),
  };
}

/** Several writes as one request (a batch), as `who`; the answer's HTTP status. */
export async function commit(who: Who, writes: RestWrite[]): Promise<number> {
  const res = await fetch(`${base()}:commit`, {
    method: 'POST',
    headers: { ...headers(who), 'content-type': 'application/json' },
    body: JSON.stringify({ writes }),
  });
  return res.status;
}

/**
 * A gallery listing newest first, bounded to `latest` (the app's query) or unbounded (undefined);
 * the answer's HTTP status.
 */
export async function listGallery(collectionId: string, who: Who, latest?: number): Promise<number> {
  return (await galleryQuery(collectionId, who, latest)).status;
}

/** The ids a bounded gallery listing gives, newest first. */
export async function galleryIds(collectionId: string, who: Who, latest: number): Promise<string[]> {
  const res = await galleryQuery(collectionId, who, latest);
  const rows = (await res.json()) as { document?: { name: string } }[];
  return rows.flatMap((r) => (r.document ? [r.document.name.split('/').at(-1) ?? ''] : []));
}

function galleryQuery(collectionId: string, who: Who, latest?: number): Promise<Response> {
  const bounded =
    latest === undefined
      ? {}
      : {
          where: {
            fieldFilter: { field: { fieldPath: 'publishedAt' }, op: 'LESS_THAN_OR_EQUAL', value: value(latest) },
          },
        };
  return fetch(`${base()}:runQuery`, {
    method: 'POST',
    headers: { ...headers(who), 'content-type': 'application/json' },
    body: JSON.stringify({
      structuredQuery: {
        from: [{ collectionId }],
        ...bounded,
        orderBy: [{ field: { fieldPath: 'publishedAt' }, direction: 'DESCENDING' }],
        limit: 20,
      },
    }),
  });
}

export const read = async (path: string, who: Who) =>
  (await fetch(`${base()}/${path}`, { headers: headers(who) })).status;
export const remove = async (path: string, who: Who) =>
  (await fetch(`${base()}/${path}`, { method: 'DELETE', headers: headers(who) })).status;

export const BUCKET = `${PROJECT_ID}.appspot.com`;
export const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
);

/** A multipart upload with custom metadata, as the SDK sends it. */
export async function upload(
  path: string,
  who: Who,
  metadata: Record<string, string> = {},
  type = 'image/png',
  bytes: Buffer = PNG,
): Promise<number> {
  const boundary = 'tessaline-boundary';
  const head = `--${boundary}\r\nContent-Type: application/json; charset=utf-8\r\n\r\n${JSON.stringify({
    name: path,
    contentType: type,
    metadata,
  })}\r\n--${boundary}\r\nContent-Type: ${type}\r\n\r\n`;
  const body = Buffer.concat([Buffer.from(head), bytes, Buffer.from(`\r\n--${boundary}--`)]);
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
const objectUrl = (path: string) => `http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o/${encodeURIComponent(path)}`;
export const download = async (path: string, who: Who) =>
  (await fetch(`${objectUrl(path)}?alt=media`, { headers: headers(who) })).status;
/** A folder listing of file storage, as the SDK's listAll asks for it; the answer's HTTP status. */
export const listFolder = async (prefix: string, who: Who) =>
  (
    await fetch(
      `http://127.0.0.1:${ports.storage}/v0/b/${BUCKET}/o?prefix=${encodeURIComponent(`${prefix}/`)}&delimiter=/`,
      {
        headers: headers(who),
      },
    )
  ).status;
export const deleteFile = async (path: string, who: Who) =>
  (await fetch(objectUrl(path), { method: 'DELETE', headers: headers(who) })).status;

/** The ports of the stack (for tests that run programs against it). */
export const stackPortsNow = () => ({ ...ports });
/** The port of the stack's file storage (for tests that build their own requests). */
export const storagePort = () => ports.storage;
/** The document database address of a path (for tests that build their own requests). */
export const docUrl = (path: string) => `${base()}/${path}`;
export { emulatorToken };
