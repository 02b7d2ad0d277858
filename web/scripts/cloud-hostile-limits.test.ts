// The hostile second user against the quotas and the bounds all the way down, on the real
// emulators: records without their count or with one count for two, the day's quota and the
// spacing at and past their limits, claims of too many or too long ids, images past the size the
// app uploads, share images of an abandoned claim, gallery listings that let a record stamped
// ahead come first, and extra keys and long texts inside the nested maps of a record.
import { beforeAll, describe, expect, it } from 'vitest';
import {
  commit,
  counterWrite,
  createWrite,
  DAY_MS,
  download,
  type Fields,
  galleryIds,
  listFolder,
  listGallery,
  type Plain,
  remove,
  runStackForFile,
  upload,
  write,
} from './rules-rig';

runStackForFile('hostile-limits');

const SECOND = 1000;
const HOUR = 60 * 60 * SECOND;
const FAR_FUTURE = 9_999_999_999_999;
const WALL = { rows: 2, cols: 2, blockSizeInches: 12, layout: 'straight', blocks: [] };
const text = (n: number, c = 'x') => c.repeat(n);
const list = (n: number, item: Plain = 'a') => Array.from({ length: n }, () => item);
let serial = 0;
const newShareId = () => `00000000-0000-4000-8000-${String(++serial).padStart(12, '0')}`;
const today = () => Math.floor(Date.now() / DAY_MS);
const claimPath = (id: string) => `shareClaims/${id}`;

/** Ann's counter as stored before the row: the day's counts and the last times, past the rules. */
async function seedCounter(over: Fields) {
  await remove('quotas/ann', 'admin');
  const none = { claimAt: null, shareAt: null, publishAt: null, sessionAt: null };
  const counts = { claim: 0, share: 0, publish: 0, session: 0 };
  await write('create', 'quotas/ann', 'admin', {
    day: today(),
    lastKind: 'claim',
    lastId: 'x',
    ...counts,
    ...none,
    ...over,
  });
}
/** A claim with its count, as the app writes it, after the counter `seed` (none: a fresh one). */
async function countedClaim(seed: Fields | null, claim: Fields = {}, counter: Fields = {}) {
  if (seed) await seedCounter(seed);
  else await remove('quotas/ann', 'admin');
  const id = newShareId();
  return commit('ann', [
    await counterWrite('ann', 'claim', id, counter),
    createWrite(claimPath(id), { authorUid: 'ann', fabricIds: ['a'], ...claim }, ['createdAt']),
  ]);
}
const ago = (ms: number) => new Date(Date.now() - ms);

describe('quotas: each counted create goes with its own count', () => {
  const bare =
    (path: string, data: Fields, serverTime: string[] = []) =>
    async () => {
      await remove('quotas/ann', 'admin');
      return commit('ann', [createWrite(path, data, serverTime)]);
    };
  const block = {
    template: { id: 'custom-1', name: 'Star', viewBox: '0 0 300 300', regions: [] },
    authorUid: 'ann',
    authorName: 'Ann',
    description: '',
    tags: [],
    publishedAt: Date.now(),
    likes: 0,
  };
  const session = (id: string) => ({
    collabId: id,
    ownerId: 'ann',
    ownerName: 'Ann',
    projectName: 'P',
    createdAt: Date.now(),
    active: true,
    wall: WALL,
    fabrics: [],
  });
  it.each([
    [
      'a claim without its count',
      bare(claimPath(newShareId()), { authorUid: 'ann', fabricIds: [] }, ['createdAt']),
      403,
    ],
    ['a gallery block without its count', bare('communityBlocks/ann_block-1-abc123', block), 403],
    ['a session without its count', bare('collabs/Qwerty23', session('Qwerty23')), 403],
    ['a session with its count', () => write('create', 'collabs/Qwerty24', 'ann', session('Qwerty24')), 200],
    ['a claim with its count', () => countedClaim(null), 200],
    ['a claim counted under another record id', () => countedClaim(null, {}, { lastId: newShareId() }), 403],
    ['a claim counted as a gallery record', () => countedClaim(null, {}, { lastKind: 'publish' }), 403],
    ['a count that skips ahead', () => countedClaim(null, {}, { claim: 5 }), 403],
    ['a count that goes back', () => countedClaim({ claim: 7, claimAt: ago(HOUR) }, {}, { claim: 1 }), 403],
    ['a counter with an extra key', () => countedClaim(null, {}, { bonus: 1 }), 403],
    ['a counter time of the device', () => countedClaim(null, {}, { claimAt: new Date() }), 403],
    ['a counter of another day', () => countedClaim(null, {}, { day: today() + 2 }), 403],
    ['a counter put back a day', () => countedClaim({ day: today() + 1 }, {}, { day: today() }), 403],
    [
      'two claims on one count',
      async () => {
        await remove('quotas/ann', 'admin');
        const [a, b] = [newShareId(), newShareId()];
        const claim = { authorUid: 'ann', fabricIds: [] };
        return commit('ann', [
          await counterWrite('ann', 'claim', a),
          createWrite(claimPath(a), claim, ['createdAt']),
          createWrite(claimPath(b), claim, ['createdAt']),
        ]);
      },
      403,
    ],
    [
      "bob counts in ann's counter",
      async () => {
        await remove('quotas/ann', 'admin');
        const id = newShareId();
        return commit('bob', [await counterWrite('ann', 'claim', id)]);
      },
      403,
    ],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe("quotas: the day's count and the spacing, at and past their limits", () => {
  it.each([
    // Seeds are made when the row runs: the times count back from then.
    ['the 20th claim of the day', () => ({ claim: 19, claimAt: ago(HOUR) }), 200],
    ['the 21st claim of the day', () => ({ claim: 20, claimAt: ago(HOUR) }), 403],
    [
      "the first claim of a new day after yesterday's 20",
      () => ({ day: today() - 1, claim: 20, claimAt: ago(HOUR) }),
      200,
    ],
    ['a claim 6 s after the last', () => ({ claim: 1, claimAt: ago(6 * SECOND) }), 200],
    ['a claim 3 s after the last', () => ({ claim: 1, claimAt: ago(3 * SECOND) }), 403],
    [
      'a claim 3 s after the last one of yesterday',
      () => ({ day: today() - 1, claim: 1, claimAt: ago(3 * SECOND) }),
      403,
    ],
    ['a claim 3 s after a gallery record', () => ({ publish: 1, publishAt: ago(3 * SECOND) }), 200],
  ] as [string, () => Fields, number][])('%s: %i', async (_what, seed, status) => {
    expect(await countedClaim(seed())).toBe(status);
  });
  it('keeps the other kinds: a claim that zeroes the day gallery count is refused', async () => {
    expect(await countedClaim({ publish: 3, publishAt: ago(HOUR) }, {}, { publish: 0 })).toBe(403);
  });
});

describe('claims: ids of the design bound, each a short text, stamped by the server', () => {
  it.each([
    ['200 fabric ids', { fabricIds: list(200) }, 200],
    ['201 fabric ids', { fabricIds: list(201) }, 403],
    ['an id of 100 characters', { fabricIds: [text(100)] }, 200],
    ['an id of 101 characters', { fabricIds: ['a', text(101)] }, 403],
    ['an id of 900 characters', { fabricIds: [text(900)] }, 403],
    ['an id that is a number', { fabricIds: ['a', 7] }, 403],
    ['an id that is a map', { fabricIds: [{ id: 'a' }] }, 403],
    ['an empty id', { fabricIds: ['a', ''] }, 403],
    ['an id holding a slash', { fabricIds: ['a/b'] }, 403],
  ] as [string, Fields, number][])('a claim of %s: %i', async (_what, claim, status) => {
    expect(await countedClaim(null, claim)).toBe(status);
  });
  it('a claim stamped with the device clock (a minute ahead stretches its hour) is refused', async () => {
    await remove('quotas/ann', 'admin');
    const id = newShareId();
    const claim = { authorUid: 'ann', fabricIds: [], createdAt: Date.now() + 60 * SECOND };
    expect(await commit('ann', [await counterWrite('ann', 'claim', id), createWrite(claimPath(id), claim)])).toBe(403);
  });
});

describe('share images: the size the app uploads, and readable only through a written share', () => {
  const MIB = 1024 * 1024;
  const PNG = Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex');
  const sized = (n: number) => Buffer.concat([PNG, Buffer.alloc(n - PNG.length)]);
  const S = '00000000-0000-4000-8000-cccccccccccc';
  const ABANDONED = '00000000-0000-4000-8000-dddddddddddd';
  const put = (shareId: string, name: string, bytes?: Buffer) =>
    upload(`shares/${shareId}/${name}`, 'ann', { shareId }, 'image/png', bytes);
  const record = (ids: string[]) => ({
    authorUid: 'ann',
    authorName: 'Ann',
    title: 'T',
    wall: WALL,
    fabrics: ids.map((id) => ({ id })),
    createdAt: Date.now(),
  });
  beforeAll(async () => {
    const ids = ['a', 'b', 'c', 'd', 'e'];
    for (const id of [S, ABANDONED]) {
      await write('create', claimPath(id), 'admin', { authorUid: 'ann', fabricIds: ids, createdAt: new Date() });
    }
  });
  it.each([
    ['an image of 6 MiB', () => put(S, 'a', sized(6 * MIB)), 200],
    ['an image a byte over 6 MiB', () => put(S, 'b', sized(6 * MIB + 1)), 403],
    ['a name with a trailing slash', () => put(S, 'c/'), 403],
    ['a name with an empty segment', () => put(S, '/c'), 403],
    ['an image of the abandoned claim', () => put(ABANDONED, 'a'), 200],
    ['the abandoned image read signed out', () => download(`shares/${ABANDONED}/a`, null), 403],
    [
      'the abandoned image read by its author while he makes the share',
      () => download(`shares/${ABANDONED}/a`, 'ann'),
      200,
    ],
    ['the abandoned image read by another user', () => download(`shares/${ABANDONED}/a`, 'bob'), 403],
    ['an image of a share being made, read signed out', () => download(`shares/${S}/a`, null), 403],
    [
      'a share record listing fewer fabrics than its claim',
      () => write('create', `shares/${S}`, 'ann', record(['a'])),
      403,
    ],
    [
      'a share record two hours after its claim',
      async () => {
        const late = newShareId();
        const claim = { authorUid: 'ann', fabricIds: [], createdAt: new Date(Date.now() - 2 * HOUR) };
        await write('create', claimPath(late), 'admin', claim);
        return write('create', `shares/${late}`, 'ann', record([]));
      },
      403,
    ],
    ['the share record', () => write('create', `shares/${S}`, 'ann', record(['a', 'b', 'c', 'd', 'e'])), 200],
    ['its image read signed out', () => download(`shares/${S}/a`, null), 200],
    ['its folder listed signed out', () => listFolder(`shares/${S}`, null), 403],
    ['its folder listed by its author', () => listFolder(`shares/${S}`, 'ann'), 403],
    ['an image of another share id read signed out', () => download(`shares/${newShareId()}/a`, null), 403],
  ] as const)('%s: %i', async (_what, run, status) => {
    expect(await run()).toBe(status);
  });
});

describe('the gallery listing bounds publishedAt, so a record stamped ahead never comes first', () => {
  const seeded = ['pinned-far', 'pinned-text', 'pinned-4m59', 'real'];
  beforeAll(async () => {
    const times: Plain[] = [FAR_FUTURE, 'zzz', Date.now() + 299 * SECOND, Date.now()];
    for (const [i, id] of seeded.entries()) {
      await write('create', `communityDesigns/${id}`, 'admin', {
        name: id,
        description: '',
        authorUid: 'someone',
        authorName: 'S',
        wall: WALL,
        fabricCount: 0,
        tags: [],
        publishedAt: times[i],
        likes: 0,
      });
    }
  });
  it.each([
    ['unbounded', null, 403],
    ['bounded 10 minutes past now', 10 * 60 * SECOND, 403],
    ['bounded 5 s inside the skew the rules allow', 295 * SECOND, 200],
    ["bounded a minute past the reader's clock, as the app lists", 60 * SECOND, 200],
  ] as const)('a listing %s', async (_what, ahead, status) => {
    expect(await listGallery('communityDesigns', null, ahead === null ? undefined : Date.now() + ahead)).toBe(status);
  });
  it('lists the real record first: far-future, text and 4 min 59 s ahead records are left out', async () => {
    expect(await galleryIds('communityDesigns', null, Date.now() + 60 * SECOND)).toEqual(['real']);
  });
});

describe('bounds all the way down: every map inside a record names its keys, every text and list has its bound', () => {
  /** A share of `wall` written by its author after his claim (which lists no images). */
  const shareOfWall = async (wall: Fields) => {
    const id = newShareId();
    await write('create', claimPath(id), 'admin', { authorUid: 'ann', fabricIds: [], createdAt: new Date() });
    const record = { authorUid: 'ann', authorName: 'Ann', title: 'T', wall, fabrics: [], createdAt: Date.now() };
    return write('create', `shares/${id}`, 'ann', record);
  };
  const SASHING = { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null };
  const BORDER = { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches: 1.5, fabricId: 'f' } };
  const wallWith = (over: Fields) => ({ ...WALL, settingTriangles: [], settingFabricId: null, ...over });
  it.each([
    [
      'the whole wall the app writes',
      wallWith({ sashing: SASHING, border: BORDER, customTemplates: [], applique: [] }),
      200,
    ],
    ['a wall with a 900 kB extra key', wallWith({ notes: text(900_000) }), 403],
    ['sashing with an extra key', wallWith({ sashing: { ...SASHING, html: '<b>' } }), 403],
    ['sashing of 3 inches', wallWith({ sashing: { ...SASHING, widthInches: 3 } }), 200],
    ['sashing of 3.5 inches', wallWith({ sashing: { ...SASHING, widthInches: 3.5 } }), 403],
    ['a sashing fabric id of 100', wallWith({ sashing: { ...SASHING, fabricId: text(100) } }), 200],
    ['a sashing fabric id of 101', wallWith({ sashing: { ...SASHING, fabricId: text(101) } }), 403],
    ['sashing that is text', wallWith({ sashing: 'x' }), 403],
    ['a border of 6 inches', wallWith({ border: { ...BORDER, widthInches: 6 } }), 200],
    ['a border of 7 inches', wallWith({ border: { ...BORDER, widthInches: 7 } }), 403],
    ['a border with an extra key', wallWith({ border: { ...BORDER, extra: 1 } }), 403],
    [
      'an inner border with a 900 kB extra key',
      wallWith({ border: { ...BORDER, innerBorder: { widthInches: 1, fabricId: null, x: text(900_000) } } }),
      403,
    ],
    [
      'an inner border fabric id that is a number',
      wallWith({ border: { ...BORDER, innerBorder: { fabricId: 5 } } }),
      403,
    ],
    ['a setting fabric id of 101', wallWith({ settingFabricId: text(101) }), 403],
    ['setting triangles that are not empty', wallWith({ settingTriangles: [1] }), 403],
    ['blocks of 16 inches', wallWith({ blockSizeInches: 16 }), 200],
    ['blocks of 17 inches', wallWith({ blockSizeInches: 17 }), 403],
    ['blocks of 1.5 inches', wallWith({ blockSizeInches: 1.5 }), 403],
    ['500 own blocks', wallWith({ customTemplates: list(500, {}) }), 200],
    ['501 own blocks', wallWith({ customTemplates: list(501, {}) }), 403],
    ['1000 appliqué pieces', wallWith({ applique: list(1000, {}) }), 200],
    ['1001 appliqué pieces', wallWith({ applique: list(1001, {}) }), 403],
    ['own blocks that are a map', wallWith({ customTemplates: { a: 1 } }), 403],
  ] as [string, Fields, number][])('a shared wall: %s: %i', async (_what, wall, status) => {
    expect(await shareOfWall(wall)).toBe(status);
  });

  const TEMPLATE = {
    id: 'custom-1',
    name: 'Star',
    category: 'custom',
    gridSize: 3,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [],
  };
  let n = 0;
  const publish = (template: Fields) =>
    write('create', `communityBlocks/ann_block-${++n}-abc123`, 'ann', {
      template,
      authorUid: 'ann',
      authorName: 'Ann',
      description: '',
      tags: [],
      publishedAt: Date.now(),
      likes: 0,
    });
  it.each([
    ['the whole template the block tools make', TEMPLATE, 200],
    ['a template with a 900 kB extra key', { ...TEMPLATE, notes: text(900_000) }, 403],
    ['a category of 100', { ...TEMPLATE, category: text(100) }, 200],
    ['a category of 101', { ...TEMPLATE, category: text(101) }, 403],
    ['a grid of 4', { ...TEMPLATE, gridSize: 4 }, 200],
    ['a grid of 5', { ...TEMPLATE, gridSize: 5 }, 403],
    ['a block size of 17', { ...TEMPLATE, defaultSizeInches: 17 }, 403],
    ['a view box of 101', { ...TEMPLATE, viewBox: text(101) }, 403],
  ] as [string, Fields, number][])('a gallery template: %s: %i', async (_what, template, status) => {
    expect(await publish(template)).toBe(status);
  });
});
