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

export type Plain = string | number | boolean | null | Plain[] | { [k: string]: Plain };
export type Fields = { [k: string]: Plain };
function value(v: Plain): unknown {
  if (v === null) return { nullValue: null };
  if (typeof v === 'string') return { stringValue: v };
  if (typeof v === 'boolean') return { booleanValue: v };
  if (typeof v === 'number') return Number.isInteger(v) ? { integerValue: String(v) } : { doubleValue: v };
  if (Array.isArray(v)) return { arrayValue: { values: v.map(value) } };
  return { mapValue: { fields: fields(v) } };
}
const fields = (o: Fields) => Object.fromEntries(Object.entries(o).map(([k, v]) => [k, value(v)]));

const base = () => `http://127.0.0.1:${ports.firestore}/v1/projects/${PROJECT_ID}/databases/(default)/documents`;

/** create: must not exist yet; update: only the given fields. The answer's HTTP status. */
export async function write(mode: 'create' | 'update', path: string, who: Who, data: Fields): Promise<number> {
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
export const deleteFile = async (path: string, who: Who) =>
  (await fetch(objectUrl(path), { method: 'DELETE', headers: headers(who) })).status;

/** The port of the stack's file storage (for tests that build their own requests). */
export const storagePort = () => ports.storage;
/** The document database address of a path (for tests that build their own requests). */
export const docUrl = (path: string) => `${base()}/${path}`;
export { emulatorToken };
