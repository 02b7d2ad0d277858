// The sweep of abandoned shares on the real emulators: the local stack's runner (the hosted
// schedule's function through the admin SDK) removes a claim a day old that no share record
// follows, with its images, and leaves shared and younger claims and their images alone.
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { beforeAll, expect, it } from 'vitest';
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { sweepEnv } from '../../cloud/stack/stack.mjs';
import { download, type Fields, read, runStackForFile, stackPortsNow, upload, write } from './rules-rig';

runStackForFile('share-sweep');

const DAY = 24 * 60 * 60 * 1000;
const ids = {
  old: 'aaaaaaaa-0000-4000-8000-000000000001',
  shared: 'aaaaaaaa-0000-4000-8000-000000000002',
  young: 'aaaaaaaa-0000-4000-8000-000000000003',
  olderForm: 'aaaaaaaa-0000-4000-8000-000000000004',
};
const claim = (createdAt: Date | number): Fields => ({ authorUid: 'ann', fabricIds: ['a', 'b'], createdAt });

beforeAll(async () => {
  const times: [string, Date | number][] = [
    [ids.old, new Date(Date.now() - DAY - 60_000)],
    [ids.shared, new Date(Date.now() - 3 * DAY)],
    [ids.young, new Date(Date.now() - DAY + 10 * 60_000)],
    [ids.olderForm, Date.now() - 2 * DAY],
  ];
  for (const [id, at] of times) {
    await write('create', `shareClaims/${id}`, 'admin', claim(at));
    for (const f of ['a', 'b']) expect(await upload(`shares/${id}/${f}`, 'admin', { shareId: id })).toBe(200);
  }
  const record = { authorUid: 'ann', authorName: 'Ann', title: 'T', wall: {}, fabrics: [], createdAt: Date.now() };
  await write('create', `shares/${ids.shared}`, 'admin', record);
}, 60_000);

it('removes the abandoned claims and their images, and nothing else', async () => {
  // The stack's own timer runs the sweep once at start and may have swept them already; either
  // way this run must end with the same store.
  const runner = join(__dirname, '..', '..', 'functions', 'sweep-local.js');
  const { stdout } = await promisify(execFile)(process.execPath, [runner, '--once'], {
    env: { ...process.env, ...sweepEnv(stackPortsNow()) },
    timeout: 60_000,
  });
  const swept: string[] = JSON.parse(stdout.trim().split('\n').at(-1) ?? 'null');
  expect(swept.every((id) => id === ids.old || id === ids.olderForm)).toBe(true);
  const left = async (id: string) => [
    await read(`shareClaims/${id}`, 'admin'),
    await download(`shares/${id}/a`, 'admin'),
    await download(`shares/${id}/b`, 'admin'),
  ];
  expect(await left(ids.old)).toEqual([404, 404, 404]);
  expect(await left(ids.olderForm)).toEqual([404, 404, 404]);
  expect(await left(ids.shared)).toEqual([200, 200, 200]);
  expect(await left(ids.young)).toEqual([200, 200, 200]);
}, 90_000);
