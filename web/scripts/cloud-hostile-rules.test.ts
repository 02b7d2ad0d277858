// The shared records against a hostile second user (bob, or a signed-out client) on the real
// emulators: every bound at its limit and one past it, wrong types, extra keys, forged times,
// another user's share folder and ids, and a session re-created under an ended id.
import { beforeAll, describe, expect, it } from 'vitest';
import { deleteFile, type Fields, type Plain, upload, runStackForFile, write, remove } from './rules-rig';

runStackForFile('hostile-rules');

const HOUR = 60 * 60 * 1000;
const FAR_FUTURE = 9_999_999_999_999;
const WALL = { rows: 2, cols: 2, blockSizeInches: 12, layout: 'straight', blocks: [] };
const text = (n: number, c = 'x') => c.repeat(n);
const list = (n: number, item: Plain = 'a') => Array.from({ length: n }, () => item);
/** A fresh share id per row, so each row's create is a create. */
let serial = 0;
const newShareId = () => `00000000-0000-4000-8000-${String(++serial).padStart(12, '0')}`;

/** A claim as its author writes it (the rig stamps it with the server's time); seeds add `createdAt`. */
const claimOf = (over: Fields = {}) => ({ authorUid: 'ann', fabricIds: ['a'], ...over });
const seededClaim = (over: Fields = {}) => claimOf({ createdAt: new Date(), ...over });
const shareOf = (over: Fields = {}) => ({
  authorUid: 'ann',
  authorName: 'Ann',
  title: 'T',
  wall: WALL,
  fabrics: [],
  createdAt: Date.now(),
  ...over,
});
/** The author claims a new share id, then writes the record given (as `who`). */
async function claimThenShare(record: Fields, who = 'ann') {
  const id = newShareId();
  await write('create', `shareClaims/${id}`, 'admin', seededClaim({ fabricIds: [] }));
  return write('create', `shares/${id}`, who, record);
}

describe('shares and their claims', () => {
  it.each([
    [
      'a claim at 200 fabric ids',
      () => write('create', `shareClaims/${newShareId()}`, 'ann', claimOf({ fabricIds: list(200) })),
      200,
    ],
    [
      'a claim of 201 fabric ids',
      () => write('create', `shareClaims/${newShareId()}`, 'ann', claimOf({ fabricIds: list(201) })),
      403,
    ],
    ['a claim in another user name', () => write('create', `shareClaims/${newShareId()}`, 'bob', claimOf()), 403],
    ['a claim signed out', () => write('create', `shareClaims/${newShareId()}`, null, claimOf()), 403],
    [
      'a claim with a forged time',
      () => write('create', `shareClaims/${newShareId()}`, 'ann', claimOf({ createdAt: FAR_FUTURE })),
      403,
    ],
    ['a claim under an id that is not a UUID', () => write('create', 'shareClaims/not-a-uuid', 'ann', claimOf()), 403],
    ['a share with no claim', () => write('create', `shares/${newShareId()}`, 'ann', shareOf()), 403],
    ['a share in another user claim', () => claimThenShare(shareOf({ authorUid: 'bob' }), 'bob'), 403],
    ['a share under an id that is not a UUID', () => write('create', 'shares/not-a-uuid', 'ann', shareOf()), 403],
    ['title and author name at 100', () => claimThenShare(shareOf({ title: text(100), authorName: text(100) })), 200],
    ['a title of 101', () => claimThenShare(shareOf({ title: text(101) })), 403],
    ['an author name of 101', () => claimThenShare(shareOf({ authorName: text(101) })), 403],
    ['a title that is a number', () => claimThenShare(shareOf({ title: 7 })), 403],
    ['created in the year 2286', () => claimThenShare(shareOf({ createdAt: FAR_FUTURE })), 403],
    ['created an hour ago', () => claimThenShare(shareOf({ createdAt: Date.now() - HOUR })), 403],
    ['a time as text', () => claimThenShare(shareOf({ createdAt: String(Date.now()) })), 403],
    ['an extra key', () => claimThenShare({ ...shareOf(), extra: true }), 403],
    ['a title of null', () => claimThenShare({ ...shareOf(), title: null }), 403],
    ['200 fabrics', () => claimThenShare(shareOf({ fabrics: list(200, {}) })), 200],
    ['201 fabrics', () => claimThenShare(shareOf({ fabrics: list(201, {}) })), 403],
    ['fabrics that are not a list', () => claimThenShare(shareOf({ fabrics: { a: 1 } })), 403],
    ['a wall of 201 rows', () => claimThenShare(shareOf({ wall: { ...WALL, rows: 201 } })), 403],
    ['a wall that is text', () => claimThenShare(shareOf({ wall: 'x' })), 403],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe('share images (through the stand-in for the Java rules runtime)', () => {
  const S = '00000000-0000-4000-8000-aaaaaaaaaaaa';
  const OLD = '00000000-0000-4000-8000-bbbbbbbbbbbb';
  const HTML = Buffer.from('<html><script>alert(1)</script></html>');
  const JPEG = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0]), Buffer.alloc(28)]);
  beforeAll(async () => {
    await write('create', `shareClaims/${S}`, 'admin', seededClaim({ fabricIds: ['a', 'b', 'c', 'd', 'e', 'f'] }));
    await write('create', `shareClaims/${OLD}`, 'admin', seededClaim({ createdAt: new Date(Date.now() - 2 * HOUR) }));
  });
  const put = (path: string, who: string | null, bytes?: Buffer, type = 'image/png') =>
    upload(path, who, { shareId: path.split('/')[1] }, type, bytes);
  it.each([
    ['the author stores a listed fabric', () => put(`shares/${S}/a`, 'ann'), 200],
    ['another user in the author folder', () => put(`shares/${S}/b`, 'bob'), 403],
    ['a fabric id the claim does not list', () => put(`shares/${S}/z`, 'ann'), 403],
    ['a share nobody claimed', () => put(`shares/${newShareId()}/a`, 'ann'), 403],
    ['a claim over an hour old', () => put(`shares/${OLD}/a`, 'ann'), 403],
    ['HTML bytes labelled as a png', () => put(`shares/${S}/c`, 'ann', HTML), 403],
    ['jpeg bytes labelled as a png', () => put(`shares/${S}/d`, 'ann', JPEG), 403],
    ['another user removes an image', () => deleteFile(`shares/${S}/a`, 'bob'), 403],
    ['the author stores one more', () => put(`shares/${S}/e`, 'ann'), 200],
    ['the author takes it back while the share is made', () => deleteFile(`shares/${S}/e`, 'ann'), 204],
    [
      'the share record is written',
      () =>
        write(
          'create',
          `shares/${S}`,
          'ann',
          shareOf({ fabrics: ['a', 'b', 'c', 'd', 'e', 'f'].map((id) => ({ id })) }),
        ),
      200,
    ],
    ['no image once the share is written', () => put(`shares/${S}/f`, 'ann'), 403],
    ['no removal once the share is written', () => deleteFile(`shares/${S}/a`, 'ann'), 403],
    ['no new claim on a written share', () => write('create', `shareClaims/${S}`, 'ann', claimOf()), 403],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

const TEMPLATE = { id: 'custom-1', name: 'Star', viewBox: '0 0 300 300', regions: [] };
const blockOf = (over: Fields = {}) => ({
  template: TEMPLATE,
  authorUid: 'ann',
  authorName: 'Ann',
  description: 'd',
  tags: ['star'],
  publishedAt: Date.now(),
  likes: 0,
  ...over,
});
const designOf = (over: Fields = {}) => {
  const { template: _template, ...common } = blockOf();
  return { ...common, name: 'Barn', wall: WALL, fabricCount: 2, ...over };
};
let published = 0;
const publishBlock = (record: Fields, who = 'ann', uid = who) =>
  write('create', `communityBlocks/${uid}_block-${++published}-abc123`, who, record);
const publishDesign = (record: Fields, who = 'ann') =>
  write('create', `communityDesigns/${who}_design-${++published}-abc123`, who, record);

describe('community records', () => {
  it.each([
    ['pinned to the top with a far publishedAt', () => publishBlock(blockOf({ publishedAt: FAR_FUTURE })), 403],
    ['a publishedAt of text type', () => publishBlock(blockOf({ publishedAt: 'zzz' })), 403],
    ['a publishedAt an hour old', () => publishDesign(designOf({ publishedAt: Date.now() - HOUR })), 403],
    ['20 tags of 50 characters', () => publishBlock(blockOf({ tags: list(20, text(50)) })), 200],
    ['a tag of 51 characters', () => publishBlock(blockOf({ tags: ['a', text(51)] })), 403],
    ['the 20th tag of 51 characters', () => publishBlock(blockOf({ tags: [...list(19), text(51)] })), 403],
    ['tags that are not texts', () => publishBlock(blockOf({ tags: [1, {}] })), 403],
    ['tags that are text', () => publishBlock(blockOf({ tags: 'star' })), 403],
    ['a description of 500', () => publishBlock(blockOf({ description: text(500) })), 200],
    ['an author name of 100', () => publishBlock(blockOf({ authorName: text(100) })), 200],
    ['a template name of 100', () => publishBlock(blockOf({ template: { ...TEMPLATE, name: text(100) } })), 200],
    ['a template name of 101', () => publishBlock(blockOf({ template: { ...TEMPLATE, name: text(101) } })), 403],
    [
      'a template of 300 regions',
      () => publishBlock(blockOf({ template: { ...TEMPLATE, regions: list(300, {}) } })),
      200,
    ],
    [
      'a template of 301 regions',
      () => publishBlock(blockOf({ template: { ...TEMPLATE, regions: list(301, {}) } })),
      403,
    ],
    ['a template that is text', () => publishBlock(blockOf({ template: 'x' })), 403],
    ['a block with an extra key', () => publishBlock({ ...blockOf(), featured: true }), 403],
    ['a block under another user id', () => publishBlock(blockOf({ authorUid: 'bob' }), 'bob', 'ann'), 403],
    ['a block under a made-up id', () => write('create', 'communityBlocks/top', 'ann', blockOf()), 403],
    ['a design name of 100', () => publishDesign(designOf({ name: text(100) })), 200],
    ['a fabric count of -5', () => publishDesign(designOf({ fabricCount: -5 })), 403],
    ['a fabric count of 1.5', () => publishDesign(designOf({ fabricCount: 1.5 })), 403],
    ['a fabric count of text', () => publishDesign(designOf({ fabricCount: '3' })), 403],
    ['a fabric count of 200', () => publishDesign(designOf({ fabricCount: 200 })), 200],
    ['a fabric count of 201', () => publishDesign(designOf({ fabricCount: 201 })), 403],
    ['a design with an extra key', () => publishDesign({ ...designOf(), likes2: 0 }), 403],
    ['a design of 0 columns', () => publishDesign(designOf({ wall: { ...WALL, cols: 0 } })), 403],
    ['signed out', () => write('create', 'communityBlocks/ann_block-1-abc123', null, blockOf()), 403],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

const sessionOf = (id: string, over: Fields = {}) => ({
  collabId: id,
  ownerId: 'ann',
  ownerName: 'Ann',
  projectName: 'Current Design',
  createdAt: Date.now(),
  active: true,
  wall: WALL,
  fabrics: [],
  ...over,
});
const cursorOf = (over: Fields = {}) => ({
  userId: 'ann',
  displayName: 'Ann',
  color: '#c2714f',
  row: 1.5,
  col: 0,
  lastSeen: Date.now(),
  ...over,
});

describe('collaboration records', () => {
  const start = (id: string, over: Fields = {}, who = 'ann') =>
    write('create', `collabs/${id}`, who, sessionOf(id, over));
  it.each([
    ['names of 100', () => start('Names234', { ownerName: text(100), projectName: text(100) }), 200],
    ['an owner name of 101', () => start('Names235', { ownerName: text(101) }), 403],
    ['a project name of 101', () => start('Names236', { projectName: text(101) }), 403],
    ['a forged creation time', () => start('Forged23', { createdAt: FAR_FUTURE }), 403],
    ['an id outside the alphabet', () => start('Forged0I'), 403],
    ['an id of 9 symbols', () => start('Forged234'), 403],
    ['an extra key', () => start('Extra234', { notes: 'x' }), 403],
    ['ended from the start', () => start('Ended234', { active: false }), 403],
    ['the session the rows below use', () => start('Guest234'), 200],
    [
      'a guest name of 101',
      () => write('update', 'collabs/Guest234', 'bob', { collaboratorId: 'bob', collaboratorName: text(101) }),
      403,
    ],
    [
      'a guest name that is a number',
      () => write('update', 'collabs/Guest234', 'bob', { collaboratorId: 'bob', collaboratorName: 5 }),
      403,
    ],
    [
      'a guest name of 100',
      () => write('update', 'collabs/Guest234', 'bob', { collaboratorId: 'bob', collaboratorName: text(100) }),
      200,
    ],
    ['a design that is text', () => write('update', 'collabs/Guest234', 'bob', { wall: 'x' }), 403],
    [
      'a pointer name of 101',
      () => write('create', 'collabs/Guest234/cursors/owner', 'ann', cursorOf({ displayName: text(101) })),
      403,
    ],
    [
      'a pointer seen in 2286',
      () => write('create', 'collabs/Guest234/cursors/owner', 'ann', cursorOf({ lastSeen: FAR_FUTURE })),
      403,
    ],
    [
      'a pointer with an extra key',
      () => write('create', 'collabs/Guest234/cursors/owner', 'ann', { ...cursorOf(), html: '<b>' }),
      403,
    ],
    [
      'a pointer a billion cells away',
      () => write('create', 'collabs/Guest234/cursors/owner', 'ann', cursorOf({ row: 1e9 })),
      403,
    ],
    [
      'a pointer colour that is not one',
      () => write('create', 'collabs/Guest234/cursors/owner', 'ann', cursorOf({ color: 'red;x:url(y)' })),
      403,
    ],
    [
      'a pointer name of 100',
      () => write('create', 'collabs/Guest234/cursors/owner', 'ann', cursorOf({ displayName: text(100) })),
      200,
    ],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe('an ended session stays ended', () => {
  const ID = 'Taken234';
  const S = `collabs/${ID}`;
  const mark = (who: string | null, over: Fields = {}) =>
    write('create', `collabEnds/${ID}`, who, { ownerId: who ?? 'ann', endedAt: Date.now(), ...over });
  it.each([
    ['the owner starts it', () => write('create', S, 'ann', sessionOf(ID)), 200],
    ['the owner cannot remove it unmarked', () => remove(S, 'ann'), 403],
    ['another user cannot mark it ended', () => mark('bob'), 403],
    ['the owner cannot mark it with a forged time', () => mark('ann', { endedAt: FAR_FUTURE }), 403],
    ['the owner marks it ended', () => mark('ann'), 200],
    ['the owner ends it', () => remove(S, 'ann'), 200],
    [
      'a stranger re-creates it in the old owner name',
      () => write('create', S, 'bob', sessionOf(ID, { ownerId: 'bob' })),
      403,
    ],
    ['the old owner re-creates it', () => write('create', S, 'ann', sessionOf(ID)), 403],
    ['nobody removes the mark', () => remove(`collabEnds/${ID}`, 'ann'), 403],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe("a user's own records", () => {
  const project = (over: Fields = {}) => ({ name: 'Barn', savedAt: Date.now(), wall: WALL, fabrics: [], ...over });
  const draft = (over: Fields = {}) => ({
    name: 'Nine Patch',
    imageUrl: 'data:image/jpeg;base64,/9j/4AAQ',
    lines: [],
    updatedAt: Date.now(),
    ...over,
  });
  it.each([
    [
      'a project name of 100',
      () => write('create', 'users/ann/projects/proj-1', 'ann', project({ name: text(100) })),
      200,
    ],
    [
      'a project name of 101',
      () => write('create', 'users/ann/projects/proj-2', 'ann', project({ name: text(101) })),
      403,
    ],
    [
      'a project with an extra key',
      () => write('create', 'users/ann/projects/proj-3', 'ann', { ...project(), x: 1 }),
      403,
    ],
    ['a project under a made-up id', () => write('create', 'users/ann/projects/mine', 'ann', project()), 403],
    ['a project in another user folder', () => write('create', 'users/ann/projects/proj-4', 'bob', project()), 403],
    ['another collection of the user', () => write('create', 'users/ann/notes/n1', 'ann', { name: 'x' }), 403],
    ['the user document itself', () => write('create', 'users/ann', 'ann', { name: 'x' }), 403],
    [
      'a draft name of 100',
      () => write('create', 'users/ann/traceDrafts/draft-1', 'ann', draft({ name: text(100) })),
      200,
    ],
    [
      'a draft name of 101',
      () => write('create', 'users/ann/traceDrafts/draft-2', 'ann', draft({ name: text(101) })),
      403,
    ],
    [
      'a draft saved in 2286',
      () => write('create', 'users/ann/traceDrafts/draft-3', 'ann', draft({ updatedAt: FAR_FUTURE })),
      403,
    ],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});
