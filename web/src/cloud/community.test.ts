import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall, type BlockTemplate } from '../model';
import { COLLECTIONS, deleteCommunity, publishBlock, publishDesign, searchCommunity } from './community';
import { blockRecord, cutThenStrip, readBlock, readDesign, tagsFromText } from './community-records';
import { createFakeGateway, testUser } from './gateway-fake';

const TEMPLATE: BlockTemplate = {
  id: 'custom-1',
  name: 'Star',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 100 100',
  regions: [{ id: 'r1', path: 'M0 0L100 0L100 100Z' }],
} as BlockTemplate;

afterEach(() => vi.restoreAllMocks());

describe('texts and tags', () => {
  it('the panel tag text: leading comma, blanks and the chosen category', () => {
    expect(tagsFromText(', Star, , Modern', 'holiday')).toEqual(['star', 'modern', 'holiday']);
    expect(tagsFromText('star', 'star')).toEqual(['star']);
  });

  it.each([
    ['a description ending in a tag is cut first', `${'d'.repeat(495)}<b>bold</b>`, 500, `${'d'.repeat(495)}bo`],
    ['a "<" without its ">" stays', 'a < b', 500, 'a < b'],
    ['a tag cut in two keeps its first part', `${'n'.repeat(98)}<script>`, 100, `${'n'.repeat(98)}<s`],
  ])('%s', (_what, input, limit, expected) => {
    expect(cutThenStrip(input, limit)).toBe(expected);
  });

  it('a block record: field order, 20 tags of at most 50, likes 0, id with author and kind', () => {
    const tags = Array.from({ length: 25 }, (_, i) => (i === 0 ? 'X'.repeat(60) : `t${i}`));
    const { id, record } = blockRecord(testUser({ displayName: '<i>Ann</i>' }), TEMPLATE, 'desc', tags, 7);
    expect(id).toMatch(/^u1_block-7-[0-9a-z]{6}$/);
    expect(Object.keys(record)).toEqual([
      'template',
      'authorUid',
      'authorName',
      'description',
      'tags',
      'publishedAt',
      'likes',
    ]);
    expect(record.authorName).toBe('Ann');
    expect(record.tags).toHaveLength(20);
    expect(record.tags[0]).toBe('x'.repeat(50));
    expect(record.likes).toBe(0);
  });
});

describe('publishing and reading', () => {
  it('a design: "Untitled Design" is the panel\'s fallback; the record holds the fabric count and no fabrics', async () => {
    const gw = createFakeGateway();
    const id = await publishDesign(gw, testUser(), {
      name: 'Barn',
      description: '',
      wall: createEmptyWall(),
      fabricCount: 4,
      tags: [],
    });
    const rec = gw.shared.get(`${COLLECTIONS.designs}/${id}`) as Record<string, unknown>;
    expect(Object.keys(rec)).toEqual([
      'name',
      'description',
      'authorUid',
      'authorName',
      'wall',
      'fabricCount',
      'tags',
      'publishedAt',
      'likes',
    ]);
    expect(rec.fabricCount).toBe(4);
    expect(rec.authorName).toBe('Anonymous Quilter');
  });

  it('a failed publish says so and gives null', async () => {
    const gw = createFakeGateway();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    gw.failNext('createCounted', new Error('permission-denied'));
    expect(await publishBlock(gw, testUser(), TEMPLATE, '', [])).toBeNull();
    expect(error.mock.calls[0][0]).toBe('Failed to publish block:');
  });

  it('records of other users pass the restore funnel; damaged ones are left out', () => {
    expect(readBlock('b1', { template: TEMPLATE, authorUid: 'x', tags: ['star', 3] })?.tags).toEqual(['star']);
    expect(readBlock('b2', { template: { ...TEMPLATE, regions: 'no' } })).toBeNull();
    expect(readDesign('d1', { wall: { rows: -1 } })).toBeNull();
    expect(readDesign('d2', { wall: createEmptyWall(), name: '' })?.name).toBe('Untitled Design');
  });

  it('a page of exactly 20 offers more; 19 does not; a tag search pages through the tag', async () => {
    const gw = createFakeGateway();
    for (let i = 0; i < 39; i++) {
      gw.shared.set(`communityBlocks/b${i}`, {
        template: TEMPLATE,
        authorUid: 'a',
        tags: i % 2 ? ['star'] : [],
        publishedAt: i,
      });
    }
    const first = await searchCommunity(gw, 'blocks', {});
    expect(first?.records).toHaveLength(20);
    expect(first?.full).toBe(true);
    const second = await searchCommunity(gw, 'blocks', { after: first?.cursor });
    expect(second?.records).toHaveLength(19);
    expect(second?.full).toBe(false);
    const stars = await searchCommunity(gw, 'blocks', { tag: 'STAR' });
    expect(stars?.records.every((r) => r.tags.includes('star'))).toBe(true);
    expect(stars?.records).toHaveLength(19);
  });

  it('lists records up to a minute past the clock: one stamped ahead or with a text time never comes first', async () => {
    const gw = createFakeGateway();
    const now = 1_000_000;
    const at = { ahead: now + 61_000, text: 'zzz', edge: now + 60_000, real: now - 5 };
    for (const [id, publishedAt] of Object.entries(at)) {
      gw.shared.set(`communityBlocks/${id}`, { template: TEMPLATE, authorUid: 'a', tags: [], publishedAt });
    }
    const page = await searchCommunity(gw, 'blocks', {}, now);
    expect(gw.calls[0][1]).toMatchObject({ latest: now + 60_000 });
    expect(page?.records.map((r) => r.id)).toEqual(['edge', 'real']);
  });

  it('removal reports success only when the record is gone; a path id is refused', async () => {
    const gw = createFakeGateway();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    gw.shared.set('communityBlocks/b1', {});
    expect(await deleteCommunity(gw, 'blocks', 'b1')).toBe(true);
    expect(await deleteCommunity(gw, 'blocks', '../users/x')).toBe(false);
    gw.failNext('deleteDoc', new Error('permission-denied'));
    expect(await deleteCommunity(gw, 'designs', 'd1')).toBe(false);
  });
});
