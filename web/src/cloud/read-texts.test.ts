import { describe, expect, it } from 'vitest';
import { createEmptyWall } from '../model';
import { readCursor, readSession } from './collab-records';
import { readBlock, readDesign } from './community-records';
import type { CollabSession } from './tool-props';

const long = (n: number, c = 'x') => c.repeat(n);
const TEMPLATE = {
  id: 'custom-1',
  name: 'Star',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [{ id: 'a', name: 'A', path: 'M 0 0 H 300 V 300 Z' }],
};

describe('gallery records of other users are cut to the bounds they are published with', () => {
  const hostile = {
    template: { ...TEMPLATE, name: long(900_000) },
    name: long(900_000),
    wall: createEmptyWall(),
    authorUid: 'u',
    authorName: long(100_000),
    description: long(600),
    tags: [long(30_000), 1, {}, ...Array.from({ length: 40 }, (_, i) => `t${i}`)],
  };

  it.each([
    ['block', readBlock('b', hostile)],
    ['design', readDesign('d', hostile)],
  ])('a %s keeps at most 20 texts of tags of 50, names of 100 and a description of 500', (_kind, record) => {
    expect(record?.authorName).toBe(long(100));
    expect(record?.description).toBe(long(500));
    expect(record?.tags).toEqual([long(50), ...Array.from({ length: 19 }, (_, i) => `t${i}`)]);
  });

  it('cuts a design name and a block template name to 100, keeping a short template as it came', () => {
    expect(readDesign('d', hostile)?.name).toBe(long(100));
    expect(readBlock('b', hostile)?.template.name).toBe(long(100));
    const kept = readBlock('b', { template: TEMPLATE, authorName: 'Ann', tags: ['star'] });
    expect(kept?.template).toEqual(TEMPLATE);
    expect(kept).toMatchObject({ authorName: 'Ann', tags: ['star'], description: '' });
  });

  it.each([
    ['a list that is not one', { tags: 'star' }, []],
    [
      'exactly 20 of 50',
      { tags: Array.from({ length: 20 }, () => long(50)) },
      Array.from({ length: 20 }, () => long(50)),
    ],
    ['an empty author name', { authorName: '' }, undefined],
  ])('%s', (_name, extra, tags) => {
    const record = readBlock('b', { template: TEMPLATE, ...extra });
    if (tags) expect(record?.tags).toEqual(tags);
    else expect(record?.authorName).toBe('Anonymous Quilter');
  });
});

describe('a collaboration partner’s names are cut to 100 characters when read', () => {
  const session = (extra: Partial<CollabSession>) =>
    ({
      collabId: 'AbCdEfGh',
      ownerId: 'o',
      ownerName: 'Olive',
      projectName: 'Current Design',
      createdAt: 1,
      active: true,
      wall: createEmptyWall(),
      fabrics: [],
      ...extra,
    }) as CollabSession;

  it.each([
    ['a 200,000-character guest name', { collaboratorName: long(200_000) }, { collaboratorName: long(100) }],
    ['a 300 kB owner name', { ownerName: long(300_000) }, { ownerName: long(100) }],
    ['a huge project name', { projectName: long(10_000) }, { projectName: long(100) }],
    ['an owner name that is not text', { ownerName: 7 as never }, { ownerName: 'Quilter' }],
    ['no guest yet', {}, { ownerName: 'Olive', projectName: 'Current Design' }],
    ['a guest who left', { collaboratorName: null }, { collaboratorName: null }],
  ])('%s', (_name, extra, expected) => {
    const read = readSession(session(extra));
    expect(read).toMatchObject(expected);
  });

  it('keeps the design of the record as it came, for the restore funnel', () => {
    const s = session({ ownerName: long(500) });
    expect(readSession(s).wall).toBe(s.wall);
    expect(readSession(s).fabrics).toBe(s.fabrics);
  });

  it.each([
    [long(500_000), long(100)],
    ['Ann Lee', 'Ann Lee'],
    [42, 'Quilter'],
  ])('a pointer label from %#', (displayName, expected) => {
    expect(readCursor({ displayName, row: 1, col: 1, color: '#4a90d9', lastSeen: 5 })?.displayName).toBe(expected);
  });
});
