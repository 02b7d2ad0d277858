// The rules of the shared collections (shares, community gallery, collaboration sessions and
// their pointers) and of their images, tried on the real emulators as tables of requests.
import { beforeAll, describe, expect, it } from 'vitest';
import {
  deleteFile,
  download,
  listGallery,
  type Plain,
  read,
  remove,
  upload,
  runStackForFile,
  write,
} from './rules-rig';

runStackForFile('shared-rules');

const WALL = { rows: 2, cols: 2, blockSizeInches: 12, layout: 'straight', blocks: [] };
const SHARE_ID = '0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab';
const shareId = (n: number) => `0b9e3c1a-4f5d-4c2b-9a8e-${String(n).padStart(12, '0')}`;
/** A claim as seeded past the rules: its time is the server's (here, now). */
const claim = (authorUid: string, fabricIds: string[] = ['a']) => ({ authorUid, fabricIds, createdAt: new Date() });
/** A share listing `ids` as its fabrics (its claim may list no more). */
const share = (authorUid: string, ids: string[] = ['a']) => ({
  authorUid,
  authorName: 'Ann',
  title: 'T',
  wall: WALL,
  fabrics: ids.map((id) => ({ id, name: id, storageUrl: '' })),
  createdAt: Date.now(),
});
const TEMPLATE = { id: 'custom-1', name: 'Star', viewBox: '0 0 300 300', regions: [] };
const block = (over: { [k: string]: Plain } = {}) => ({
  template: TEMPLATE,
  authorUid: 'ann',
  authorName: 'Ann',
  description: 'd',
  tags: ['star'],
  publishedAt: Date.now(),
  likes: 0,
  ...over,
});
const design = (over: { [k: string]: Plain } = {}) => {
  const { template: _template, ...common } = block(over);
  return { ...common, name: 'Barn', wall: WALL, fabricCount: 2, ...over };
};
const blockId = (n: number, uid = 'ann') => `${uid}_block-${n}-abc123`;
const designId = (n: number, uid = 'ann') => `${uid}_design-${n}-abc123`;
const session = () => ({
  collabId: 'ABCDEFGH',
  ownerId: 'ann',
  ownerName: 'Ann',
  projectName: 'P',
  createdAt: Date.now(),
  active: true,
  wall: WALL,
  fabrics: [],
});
const cursor = (userId: string) => ({
  userId,
  displayName: 'X',
  color: '#c2714f',
  row: 1,
  col: 1,
  lastSeen: Date.now(),
});

describe('shares', () => {
  beforeAll(async () => {
    await write('create', 'shares/seeded', 'admin', share('ann'));
    for (const n of [2, 3]) await write('create', `shareClaims/${shareId(n)}`, 'admin', claim('ann'));
  });
  it.each([
    ['anyone gets one', () => read('shares/seeded', null), 200],
    ['the author creates with own uid', () => write('create', `shares/${shareId(2)}`, 'ann', share('ann')), 200],
    ['nobody creates under another uid', () => write('create', `shares/${shareId(3)}`, 'bob', share('ann')), 403],
    ['signed out creates nothing', () => write('create', `shares/${shareId(4)}`, null, share('ann')), 403],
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
    ['anyone lists designs up to the time', () => listGallery('communityDesigns', null, Date.now() + 60_000), 200],
    ['the author publishes a block', () => write('create', 'communityBlocks/' + blockId(1), 'ann', block()), 200],
    ['the author publishes a design', () => write('create', 'communityDesigns/' + designId(1), 'ann', design()), 200],
    ['not under another uid', () => write('create', 'communityBlocks/' + blockId(2), 'bob', block()), 403],
    ['not signed out', () => write('create', 'communityBlocks/' + blockId(3), null, block()), 403],
    ['not with likes', () => write('create', 'communityBlocks/' + blockId(4), 'ann', block({ likes: 3 })), 403],
    [
      'not a 101-character author name',
      () => write('create', 'communityBlocks/' + blockId(5), 'ann', block({ authorName: 'a'.repeat(101) })),
      403,
    ],
    [
      'not a 501-character description',
      () => write('create', 'communityBlocks/' + blockId(6), 'ann', block({ description: 'd'.repeat(501) })),
      403,
    ],
    [
      'not 21 tags',
      () => write('create', 'communityBlocks/' + blockId(7), 'ann', block({ tags: Array(21).fill('t') })),
      403,
    ],
    [
      'not a 101-character design name',
      () => write('create', 'communityDesigns/' + designId(2), 'ann', design({ name: 'n'.repeat(101) })),
      403,
    ],
    [
      'not a design with its fabrics',
      () => write('create', 'communityDesigns/' + designId(3), 'ann', { ...design(), fabrics: [] }),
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
  const ABC = 'ABCDEFGH';
  const S = `collabs/${ABC}`;
  it.each([
    ['the owner starts one under another uid', () => write('create', 'collabs/ZZZZZZZZ', 'bob', session()), 403],
    ['the owner starts one', () => write('create', S, 'ann', session()), 200],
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
    [
      'the owner marks it ended',
      () => write('create', `collabEnds/${ABC}`, 'ann', { ownerId: 'ann', endedAt: Date.now() }),
      200,
    ],
    ['the owner ends it', () => remove(S, 'ann'), 200],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe('share and collaboration images (through the stand-in for the Java rules runtime)', () => {
  const S1 = SHARE_ID;
  beforeAll(async () => {
    await write('create', 'collabs/IMGSESS2', 'admin', { ...session(), collabId: 'IMGSESS2', collaboratorId: 'bob' });
    await write('create', `shareClaims/${S1}`, 'admin', claim('ann', ['a', 'b', 'c', 'd', 'e']));
  });
  it.each([
    ['a share image tagged with its share', () => upload(`shares/${S1}/a`, 'ann', { shareId: S1 }), 200],
    ['a share image without the tag', () => upload(`shares/${S1}/b`, 'ann'), 403],
    ['a share image tagged with another share', () => upload(`shares/${S1}/c`, 'ann', { shareId: 's2' }), 403],
    ['a share image signed out', () => upload(`shares/${S1}/d`, null, { shareId: S1 }), 403],
    ['reading a share image before its share exists', () => download(`shares/${S1}/a`, null), 403],
    ['a share image that is not an image', () => upload(`shares/${S1}/e`, 'ann', { shareId: S1 }, 'text/html'), 403],
    ['overwriting a share image', () => upload(`shares/${S1}/a`, 'ann', { shareId: S1 }), 403],
    [
      'the share record is written',
      () => write('create', `shares/${S1}`, 'ann', share('ann', ['a', 'b', 'c', 'd', 'e'])),
      200,
    ],
    ['reading a share image signed out once its share exists', () => download(`shares/${S1}/a`, null), 200],
    ['deleting a share image', () => deleteFile(`shares/${S1}/a`, 'ann'), 403],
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
