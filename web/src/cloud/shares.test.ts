import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall, type Fabric } from '../model';
import { createFakeGateway, testUser } from './gateway-fake';
import { shareImageUse } from './share-images';
import { createShare, loadSharedDesign, SHARE_FAILED, type ShareContext } from './shares';

const PNG =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const ID = '0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab';
const HOME = { bucket: 'demo.appspot.com', localStoragePort: 9199 };
const OWN = 'https://firebasestorage.googleapis.com/v0/b/demo.appspot.com/o/shares%2Fx%2Fa?alt=media';

function setup() {
  const gw = createFakeGateway();
  const ctx: ShareContext = {
    gateway: async () => gw,
    linkBase: 'https://app.test/',
    now: () => 42,
    newId: () => ID,
    home: HOME,
  };
  return { gw, ctx };
}

afterEach(() => vi.restoreAllMocks());

describe('createShare', () => {
  it('writes the record in field order with cut texts, no cropRect, and uploads with the share id', async () => {
    const { gw, ctx } = setup();
    const fabrics: Fabric[] = [
      {
        id: 'a',
        name: 'Navy',
        imageUrl: PNG,
        color: 'blue',
        tags: ['solid'],
        cropRect: { x: 0, y: 0, w: 1, h: 1 },
      } as Fabric,
      { id: 'b', name: 'Web', imageUrl: 'https://img.test/b.png' },
      { id: 'c', name: 'None', imageUrl: '' },
    ];
    const title = `<b>${'t'.repeat(150)}`;
    const link = await createShare(ctx, testUser({ displayName: null }), title, createEmptyWall(), fabrics);
    expect(link).toBe(`https://app.test/?share=${ID}`);
    const rec = gw.shared.get(`shares/${ID}`) as Record<string, unknown>;
    expect(Object.keys(rec)).toEqual(['authorUid', 'authorName', 'title', 'wall', 'fabrics', 'createdAt']);
    expect(rec.authorName).toBe('Anonymous Quilter');
    expect(rec.title).toBe(title.slice(0, 100));
    expect(rec.fabrics).toEqual([
      {
        id: 'a',
        name: 'Navy',
        color: 'blue',
        tags: ['solid'],
        storageUrl: `https://storage.test/${encodeURIComponent(`shares/${ID}/a`)}`,
      },
      { id: 'b', name: 'Web', storageUrl: 'https://img.test/b.png' },
      { id: 'c', name: 'None', storageUrl: '' },
    ]);
    expect(gw.metadata.get(`shares/${ID}/a`)).toEqual({ shareId: ID });
  });

  it('signed out: null and nothing written', async () => {
    const { gw, ctx } = setup();
    expect(await createShare(ctx, null, 'T', createEmptyWall(), [])).toBeNull();
    expect(gw.calls).toEqual([]);
  });

  it('a failed image upload fails the whole share, writes no record and takes back the stored images', async () => {
    const { gw, ctx } = setup();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const fabrics = [
      { id: 'a', name: 'A', imageUrl: PNG },
      { id: 'b', name: 'B', imageUrl: PNG },
    ];
    gw.failNext('uploadImageWithMetadata', new Error('storage/unauthorized'));
    const link = await createShare(ctx, testUser(), 'T', createEmptyWall(), fabrics);
    expect(link).toBeNull();
    expect(gw.shared.has(`shares/${ID}`)).toBe(false);
    expect(gw.calls.filter((c) => c[0] === 'deleteFile').map((c) => c[1])).toEqual([
      `shares/${ID}/a`,
      `shares/${ID}/b`,
    ]);
    expect(error.mock.calls[0][0]).toBe(SHARE_FAILED);
  });

  it('claims the share first (author, the fabric ids with inline images, the time), then the images, then the record', async () => {
    const { gw, ctx } = setup();
    const fabrics: Fabric[] = [
      { id: 'a', name: 'A', imageUrl: PNG },
      { id: 'b', name: 'Web', imageUrl: 'https://img.test/b.png' },
      { id: 'c', name: 'C', imageUrl: PNG },
    ];
    await createShare(ctx, testUser({ uid: 'ann' }), 'T', createEmptyWall(), fabrics);
    expect(gw.calls.map((c) => [c[0], c[1]])).toEqual([
      ['createCounted', `shareClaims/${ID}`],
      ['uploadImageWithMetadata', `shares/${ID}/a`],
      ['uploadImageWithMetadata', `shares/${ID}/c`],
      ['createCounted', `shares/${ID}`],
    ]);
    // The claim's time is the server's; the fake stores the device's in its place.
    expect(gw.calls[0].slice(2)).toEqual([
      { authorUid: 'ann', fabricIds: ['a', 'c'] },
      { uid: 'ann', kind: 'claim', id: ID, now: 42 },
      ['createdAt'],
    ]);
    expect(gw.calls[3][3]).toEqual({ uid: 'ann', kind: 'share', id: ID, now: 42 });
    expect(gw.shared.get('quotas/ann')).toMatchObject({ claim: 1, share: 1, lastKind: 'share', lastId: ID });
  });

  it.each([
    ['HTML labelled as a png', `data:image/png;base64,${btoa('<html><script>x</script></html>')}`],
    ['a png labelled as a jpeg', PNG.replace('image/png', 'image/jpeg')],
    ['a type the bucket does not know', `data:text/html;base64,${btoa('<p>hi</p>')}`],
  ])('%s is refused before anything is stored', async (_what, imageUrl) => {
    const { gw, ctx } = setup();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(await createShare(ctx, testUser(), 'T', createEmptyWall(), [{ id: 'a', name: 'A', imageUrl }])).toBeNull();
    expect(gw.calls).toEqual([]);
    expect(String(error.mock.calls[0][1])).toMatch(/fabric a: /);
  });
});

describe('loadSharedDesign', () => {
  it('reads back ids and names; keeps foreign https, drops other schemes', async () => {
    const { gw, ctx } = setup();
    gw.shared.set(`shares/${ID}`, {
      authorUid: 'u9',
      authorName: 'Ann',
      title: '<i>Spring</i>',
      wall: createEmptyWall(),
      fabrics: [
        { id: 'a', name: 'A', storageUrl: 'https://img.test/a.png' },
        { id: 'b', name: 'B', storageUrl: 'javascript:alert(1)' },
        { id: 'c', name: 'C', storageUrl: '' },
      ],
      createdAt: 1,
    });
    const design = await loadSharedDesign(ctx, ID);
    expect(design?.title).toBe('<i>Spring</i>');
    expect(design?.fabrics.map((f) => [f.id, f.name, f.imageUrl])).toEqual([
      ['a', 'A', 'https://img.test/a.png'],
      ['b', 'B', ''],
      ['c', 'C', ''],
    ]);
  });

  it('an unknown id is null without a console message; a malformed id reads nothing', async () => {
    const { gw, ctx } = setup();
    const error = vi.spyOn(console, 'error');
    expect(await loadSharedDesign(ctx, ID)).toBeNull();
    expect(await loadSharedDesign(ctx, '../users/ann')).toBeNull();
    expect(gw.calls.map((c) => c[0])).toEqual(['getDoc']);
    expect(error).not.toHaveBeenCalled();
  });

  it('a damaged wall is refused with the load message', async () => {
    const { gw, ctx } = setup();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    gw.shared.set(`shares/${ID}`, { wall: { rows: -3 }, fabrics: [] });
    expect(await loadSharedDesign(ctx, ID)).toBeNull();
    expect(error.mock.calls[0][0]).toBe('Failed to load shared design:');
  });
});

describe('shareImageUse', () => {
  it.each([
    [OWN, 'fetch'],
    ['https://firebasestorage.googleapis.com/v0/b/other.appspot.com/o/x', 'keep'],
    ['https://evil.test/v0/b/demo.appspot.com/o/x', 'keep'],
    ['http://127.0.0.1:9199/v0/b/demo.appspot.com/o/shares%2Fx', 'fetch'],
    ['http://127.0.0.1:8080/v0/b/demo.appspot.com/o/shares%2Fx', 'none'],
    ['http://intranet.test/a.png', 'none'],
    ['data:image/png;base64,AAAA', 'none'],
    ['https://user:pw@firebasestorage.googleapis.com/v0/b/demo.appspot.com/o/x', 'none'],
    ['', 'none'],
    [7, 'none'],
  ])('%s: %s', (address, use) => {
    expect(shareImageUse(address, HOME)).toBe(use);
  });
});
