import { describe, expect, it } from 'vitest';
import { validateTemplate } from './checks/validate';
import {
  generateWildCard,
  mergeWildCardRegions,
  mirrorKindH,
  mirrorKindV,
  pickRandom,
  WILDCARD_ADJECTIVES,
  WILDCARD_CELL_KINDS,
  WILDCARD_NOUNS,
  WILDCARD_SYMMETRIES,
  wildCardCellRegions,
  wildCardLayout,
  type WildCardKind,
  type WildCardSymmetry,
} from './wild-card';

/** A random source that answers the given picks in turn: [index, list length] pairs. */
function fed(picks: [number, number][]) {
  let k = 0;
  return () => {
    if (k >= picks.length) throw new Error('the generator drew more numbers than fed');
    const [i, len] = picks[k++];
    return (i + 0.5) / len;
  };
}
const kind = (k: WildCardKind): [number, number] => [WILDCARD_CELL_KINDS.indexOf(k), 8];
const sym = (s: WildCardSymmetry): [number, number] => [WILDCARD_SYMMETRIES.indexOf(s), 5];
const side = (n: number): [number, number] => [n - 2, 3];
const word = (list: readonly string[], w: string): [number, number] => [list.indexOf(w), 20];

describe('pickRandom', () => {
  it.each([
    [0, 'a'],
    [0.33, 'a'],
    [0.34, 'b'],
    [0.999999, 'c'],
  ])('maps %s onto the list evenly', (r, expected) => {
    expect(pickRandom(['a', 'b', 'c'], () => r)).toBe(expected);
  });
});

describe('wildCardCellRegions', () => {
  it.each<[string, string[][]]>([
    ['solid', [['c00-sq', 'c00 Square', 'M 0 0 H 100 V 100 H 0 Z']]],
    [
      'hst-tr',
      [
        ['c00-a', 'c00 A', 'M 0 0 L 100 0 L 100 100 Z'],
        ['c00-b', 'c00 B', 'M 0 0 L 100 100 L 0 100 Z'],
      ],
    ],
    [
      'qst',
      [
        ['c00-t', 'c00 Top', 'M 0 0 L 100 0 L 50 50 Z'],
        ['c00-r', 'c00 Right', 'M 100 0 L 100 100 L 50 50 Z'],
        ['c00-b', 'c00 Bottom', 'M 100 100 L 0 100 L 50 50 Z'],
        ['c00-l', 'c00 Left', 'M 0 100 L 0 0 L 50 50 Z'],
      ],
    ],
    [
      'hourglass',
      [
        ['c00-a', 'c00 Hourglass', 'M 0 0 L 100 0 L 50 50 Z M 0 100 L 100 100 L 50 50 Z'],
        ['c00-b', 'c00 Side', 'M 0 0 L 50 50 L 0 100 Z M 100 0 L 100 100 L 50 50 Z'],
      ],
    ],
    ['no-such-kind', [['c00-sq', 'c00 Square', 'M 0 0 H 100 V 100 H 0 Z']]],
  ])('%s', (k, expected) => {
    const regions = wildCardCellRegions(0, 0, 100, k, 'c00');
    expect(regions.map((r) => [r.id, r.name, r.path])).toEqual(expected);
  });

  it('places the diamond cell at its corner', () => {
    const [dia, bg] = wildCardCellRegions(100, 200, 100, 'diamond', 'c21');
    expect(dia.path).toBe('M 150 200 L 200 250 L 150 300 L 100 250 Z');
    expect(bg.path).toBe(
      'M 100 200 L 150 200 L 100 250 Z M 200 200 L 200 250 L 150 200 Z M 200 300 L 150 300 L 200 250 Z M 100 300 L 100 250 L 150 300 Z',
    );
  });
});

describe('mirrors', () => {
  it.each<[WildCardKind, WildCardKind, WildCardKind]>([
    ['hst-tl', 'hst-tr', 'hst-bl'],
    ['hst-tr', 'hst-tl', 'hst-br'],
    ['hst-bl', 'hst-br', 'hst-tl'],
    ['hst-br', 'hst-bl', 'hst-tr'],
    ['qst', 'qst', 'qst'],
    ['diamond', 'diamond', 'diamond'],
  ])('%s mirrors to %s across and %s down', (k, h, v) => {
    expect([mirrorKindH(k), mirrorKindV(k)]).toEqual([h, v]);
  });
});

describe('wildCardLayout', () => {
  it('under mirror-h with two cells a side, the right column mirrors the left', () => {
    const layout = wildCardLayout(2, 'mirror-h', fed([kind('hst-tl'), kind('qst')]));
    expect(layout).toEqual([
      ['hst-tl', 'hst-tr'],
      ['qst', 'qst'],
    ]);
  });

  it('under mirror-v with three a side only the last row is mirrored', () => {
    const draws = ['solid', 'hst-tl', 'qst', 'hst-br', 'diamond', 'hst-tr'].map((k) => kind(k as WildCardKind));
    expect(wildCardLayout(3, 'mirror-v', fed(draws))).toEqual([
      ['solid', 'hst-tl', 'qst'],
      ['hst-br', 'diamond', 'hst-tr'],
      ['solid', 'hst-bl', 'qst'],
    ]);
  });

  it('mirror-both and rotate-4 give the same layout for the same draws', () => {
    const draws = (['hst-tl', 'qst', 'hst-br', 'solid'] as WildCardKind[]).map(kind);
    const both = wildCardLayout(4, 'mirror-both', fed(draws));
    expect(wildCardLayout(4, 'rotate-4', fed(draws))).toEqual(both);
    expect(both).toEqual([
      ['hst-tl', 'qst', 'qst', 'hst-tr'],
      ['hst-br', 'solid', 'solid', 'hst-bl'],
      ['hst-tr', 'solid', 'solid', 'hst-tl'],
      ['hst-bl', 'qst', 'qst', 'hst-br'],
    ]);
  });
});

describe('mergeWildCardRegions', () => {
  const cellsOf = (kinds: WildCardKind[][]) =>
    kinds.flatMap((row, i) => row.flatMap((k, j) => wildCardCellRegions(j * 100, i * 100, 100, k, `c${i}${j}`)));

  it('keeps four solid cells as they are', () => {
    const regions = mergeWildCardRegions(
      cellsOf([
        ['solid', 'solid'],
        ['solid', 'solid'],
      ]),
    );
    expect(regions.map((r) => [r.id, r.name])).toEqual([
      ['c00-sq', 'c00 Square'],
      ['c01-sq', 'c01 Square'],
      ['c10-sq', 'c10 Square'],
      ['c11-sq', 'c11 Square'],
    ]);
  });

  it('merges a 3 x 3 block of squares, triangles and quarter squares into six areas', () => {
    const row: WildCardKind[] = ['solid', 'hst-tl', 'qst'];
    const regions = mergeWildCardRegions(cellsOf([row, row, row]));
    expect(regions.map((r) => [r.id, r.name])).toEqual([
      ['group-0-sq', 'Square'],
      ['group-1-a', 'A'],
      ['group-2-b', 'B'],
      ['group-3-t', 'Top'],
      ['group-4-r', 'Right'],
      ['group-5-l', 'Left'],
    ]);
    // "b" holds the three HST second halves and the three quarter-square bottoms, in cell order.
    expect(regions[2].path.split('M').length - 1).toBe(6);
    expect(regions[2].path.startsWith('M 200 0 L 200 100 L 100 100 Z M 300 100 L 200 100 L 250 50 Z')).toBe(true);
  });

  it('keeps every cell of a large block that falls into fewer than three parts', () => {
    const all = Array.from({ length: 4 }, () => Array<WildCardKind>(4).fill('solid'));
    expect(mergeWildCardRegions(cellsOf(all))).toHaveLength(16);
    const hsts = Array.from({ length: 3 }, () => Array<WildCardKind>(3).fill('hst-br'));
    expect(mergeWildCardRegions(cellsOf(hsts))).toHaveLength(18);
  });
});

describe('generateWildCard', () => {
  it('builds the whole template from a fed random source and clock', () => {
    const random = fed([
      side(2),
      sym('mirror-h'),
      kind('hst-tl'),
      kind('diamond'),
      word(WILDCARD_ADJECTIVES, 'Copper'),
      word(WILDCARD_NOUNS, 'Whirl'),
    ]);
    const t = generateWildCard(random, () => 1_700_000_000_123);
    expect(t).toMatchObject({
      id: 'wildcard-1700000000123',
      name: 'Copper Whirl',
      category: '4-patch',
      gridSize: 2,
      defaultSizeInches: 8,
      viewBox: '0 0 200 200',
    });
    // hst-tl, hst-tr, diamond, diamond: 8 regions, kept unmerged.
    expect(t.regions.map((r) => r.id)).toEqual([
      'c00-a',
      'c00-b',
      'c01-a',
      'c01-b',
      'c10-dia',
      'c10-bg',
      'c11-dia',
      'c11-bg',
    ]);
    expect(t.regions[2].path).toBe('M 100 0 L 200 0 L 200 100 Z');
    expect(t.regions.every((r) => r.defaultColor === undefined)).toBe(true);
  });

  it.each([
    [2, '4-patch', 8, '0 0 200 200'],
    [3, '9-patch', 12, '0 0 300 300'],
    [4, '16-patch', 16, '0 0 400 400'],
  ])('%i cells a side make a %s block of %i inches', (n, category, inches, viewBox) => {
    const draws: [number, number][] = [side(n), sym('none'), ...Array(n * n).fill(kind('qst'))];
    const t = generateWildCard(fed([...draws, [0, 20], [0, 20]]), () => 5);
    expect([t.category, t.defaultSizeInches, t.viewBox, t.gridSize]).toEqual([category, inches, viewBox, n]);
    expect(t.regions.map((r) => r.id)).toEqual(['group-0-t', 'group-1-r', 'group-2-b', 'group-3-l']);
  });

  it('always names a block with two words from the lists and gives its regions distinct ids', () => {
    for (let i = 0; i < 100; i++) {
      const t = generateWildCard();
      const [adj, noun, ...rest] = t.name.split(' ');
      expect(rest).toEqual([]);
      expect(WILDCARD_ADJECTIVES).toContain(adj);
      expect(WILDCARD_NOUNS).toContain(noun);
      expect(t.regions.length).toBeGreaterThan(0);
      expect(new Set(t.regions.map((r) => r.id)).size).toBe(t.regions.length);
    }
  });

  // Checked whole by the catalogue's own checker: path form, corners, bounds, and the view box
  // covered exactly once. Together these draws use every kind and every symmetry.
  it.each<[string, [number, number][]]>([
    [
      '4 a side, no symmetry, each kind twice',
      [side(4), sym('none'), ...WILDCARD_CELL_KINDS.flatMap((k) => [kind(k), kind(k)])],
    ],
    [
      '3 a side, mirrored both ways',
      [side(3), sym('mirror-both'), kind('hst-tl'), kind('diamond'), kind('hourglass'), kind('qst')],
    ],
    ['2 a side, mirrored top to bottom', [side(2), sym('mirror-v'), kind('hst-br'), kind('solid')]],
    [
      '3 a side, turned four ways',
      [side(3), sym('rotate-4'), kind('hst-bl'), kind('hst-tr'), kind('solid'), kind('qst')],
    ],
    ['2 a side, mirrored left to right', [side(2), sym('mirror-h'), kind('qst'), kind('hst-tl')]],
  ])('%s makes a valid block', (_name, draws) => {
    const t = generateWildCard(fed([...draws, [3, 20], [4, 20]]), () => 7);
    expect(validateTemplate(t)).toEqual([]);
  });
});
