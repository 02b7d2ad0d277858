import { describe, expect, it } from 'vitest';
import { createEmptyWall } from '../model';
import { newImageCache } from './collab-images';
import { drawableFabrics } from './collab-images';
import { readCursor, readSession } from './collab-records';
import { readBlock, readDesign } from './community-records';
import { createFakeGateway } from './gateway-fake';
import { loadSharedDesign } from './shares';
import { shownTags, shownText } from './shown-text';
import type { CollabSession } from './tool-props';

const long = (n: number, c = 'x') => c.repeat(n);
const RLO = '\u202e';
const HOME = { bucket: 'demo.appspot.com', localStoragePort: 9199 };

describe('a text from another user is cut, then rid of controls and bidi overrides', () => {
  it.each([
    ['a right-to-left override turning "admin" round', `${RLO}nimda`, 'nimda'],
    [
      'every bidi embedding, override and isolate',
      'a\u202ab\u202bc\u202cd\u202de\u2066f\u2067g\u2068h\u2069i',
      'abcdefghi',
    ],
    ['C0 controls: NUL, bell, escape, tab, new line', 'Ann\u0000\u0007\u001b[31m\tLee\n', 'Ann[31mLee'],
    ['DEL and C1 controls (NEL, CSI)', 'A\u007fB\u0085C\u009bD\u0080\u009f', 'ABCD'],
    ['a 200,000-character name', long(200_000), long(100)],
    ['a long name with controls spread through it', `${long(50)}\u0000${long(200, 'y')}`, long(50) + long(49, 'y')],
    ['nothing but controls', '\u0000\u202e\u0085', 'Quilter'],
    ['not text at all', 42, 'Quilter'],
    ['right-to-left script, marks and emoji kept', 'שלום\u200f Ann 👩‍👩‍👧', 'שלום\u200f Ann 👩‍👩‍👧'],
    ['a plain name unchanged', 'Ann Lee', 'Ann Lee'],
  ])('%s', (_name, raw, expected) => {
    expect(shownText(raw, 100, 'Quilter')).toBe(expected);
  });

  it('tags are cut to 20 of 50, cleaned, and a tag of controls alone is dropped', () => {
    const tags = [`${RLO}rats`, '\u0000\u0001', long(60), 5, ...Array.from({ length: 30 }, (_, i) => `t${i}`)];
    expect(shownTags(tags)).toEqual(['rats', long(50), ...Array.from({ length: 17 }, (_, i) => `t${i}`)]);
  });
});

describe('every record read from another user shows cleaned texts', () => {
  const template = {
    id: 'custom-1',
    name: `${RLO}ratS`,
    category: '4-patch',
    gridSize: 2,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [{ id: 'a', name: 'A', path: 'M 0 0 H 300 V 300 Z' }],
  };
  const gallery = {
    template,
    name: `Quilt\u0007${RLO}`,
    wall: createEmptyWall(),
    authorUid: 'u',
    authorName: `${RLO}nimda`,
    description: 'Nice\u001b[2J',
    tags: [`\u2066star\u2069`],
  };

  it('a gallery block and design', () => {
    expect(readBlock('b', gallery)).toMatchObject({
      authorName: 'nimda',
      description: 'Nice[2J',
      tags: ['star'],
      template: { name: 'ratS' },
    });
    expect(readDesign('d', gallery)?.name).toBe('Quilt');
  });

  it('a session’s names and a pointer label', () => {
    const session = {
      collabId: 'AbCdEfGh',
      ownerId: 'o',
      ownerName: `${RLO}nimda`,
      projectName: `\u0000Current`,
      collaboratorName: `Bob\u202d`,
      createdAt: 1,
      active: true,
      wall: createEmptyWall(),
      fabrics: [],
    } as CollabSession;
    expect(readSession(session)).toMatchObject({ ownerName: 'nimda', projectName: 'Current', collaboratorName: 'Bob' });
    expect(readCursor({ displayName: `${RLO}\u0007`, row: 1, col: 1 })?.displayName).toBe('Quilter');
  });

  it('a share’s title, author, fabric names and tags, cut as the gallery’s are', async () => {
    const gw = createFakeGateway();
    const id = '0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab';
    gw.shared.set(`shares/${id}`, {
      authorUid: 'eve',
      authorName: `${RLO}nimda`,
      title: `${long(150)}\u0000`,
      wall: createEmptyWall(),
      fabrics: [
        { id: 'f', name: long(200_000, 'N'), tags: [long(30_000, 't'), `${RLO}der`], storageUrl: '' },
        { id: 'g', name: `Navy\u0085${RLO}`, storageUrl: '' },
      ],
      createdAt: 1,
    });
    const design = await loadSharedDesign({ gateway: async () => gw, linkBase: '', home: HOME }, id);
    expect(design).toMatchObject({ title: long(100), authorName: 'nimda' });
    expect(design?.fabrics.map((f) => [f.name, f.tags])).toEqual([
      [long(100, 'N'), [long(50, 't'), 'der']],
      ['Navy', undefined],
    ]);
  });

  it('the partner’s fabrics in a session', async () => {
    const fabrics = await drawableFabrics(
      [{ id: 'f', name: `${long(300_000, 'N')}`, imageUrl: '', tags: [`\u0000a`] }],
      newImageCache(),
      HOME,
    );
    expect(fabrics).toEqual([{ id: 'f', name: long(100, 'N'), imageUrl: '', tags: ['a'] }]);
  });
});
