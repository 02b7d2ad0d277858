// The Wild Card: a random geometric block of 2, 3 or 4 cells a side, each cell a simple patchwork
// unit, optionally mirrored, with cells of the same kind merged into few fabric areas. Pure apart
// from its two outside inputs (the random numbers and the clock), which callers may hand in so a
// test can feed it a known sequence.
import type { BlockCategory, BlockTemplate, TemplateRegion } from '../model';

export type WildCardKind = 'solid' | 'hst-tl' | 'hst-tr' | 'hst-bl' | 'hst-br' | 'qst' | 'hourglass' | 'diamond';
export type WildCardSymmetry = 'none' | 'mirror-h' | 'mirror-v' | 'mirror-both' | 'rotate-4';

export const WILDCARD_CELL_KINDS: readonly WildCardKind[] = [
  'solid',
  'hst-tl',
  'hst-tr',
  'hst-bl',
  'hst-br',
  'qst',
  'hourglass',
  'diamond',
];

export const WILDCARD_SYMMETRIES: readonly WildCardSymmetry[] = [
  'none',
  'mirror-h',
  'mirror-v',
  'mirror-both',
  'rotate-4',
];

export const WILDCARD_ADJECTIVES: readonly string[] = [
  'Cosmic',
  'Prairie',
  'Midnight',
  'Sunset',
  'Crystal',
  'Stormy',
  'Meadow',
  'Ember',
  'Frost',
  'Wildflower',
  'Starlit',
  'Mossy',
  'Copper',
  'Moonrise',
  'Golden',
  'Twilight',
  'Rustic',
  'Ocean',
  'Desert',
  'Drifting',
];

export const WILDCARD_NOUNS: readonly string[] = [
  'Crossing',
  'Dance',
  'Path',
  'Whirl',
  'Star',
  'Dream',
  'Spin',
  'Puzzle',
  'Maze',
  'Prism',
  'Burst',
  'Bloom',
  'Weave',
  'Spark',
  'Twist',
  'Cascade',
  'Shimmer',
  'Ripple',
  'Mosaic',
  'Flight',
];

/** A source of uniform numbers in [0, 1), as `Math.random` gives them. */
export type RandomSource = () => number;

/** One element of the list, every element with equal chance. */
export function pickRandom<T>(list: readonly T[], random: RandomSource = Math.random): T {
  const i = Math.min(list.length - 1, Math.floor(random() * list.length));
  return list[Math.max(0, i)];
}

const CELL_SIDE = 100;

type RegionShape = [idEnding: string, nameEnding: string, path: (p: CellPoints) => string];

interface CellPoints {
  x: number;
  y: number;
  x2: number;
  y2: number;
  cx: number;
  cy: number;
}

const SHAPES: Record<WildCardKind, RegionShape[]> = {
  solid: [['-sq', ' Square', ({ x, y, x2, y2 }) => `M ${x} ${y} H ${x2} V ${y2} H ${x} Z`]],
  'hst-tl': [
    ['-a', ' A', ({ x, y, x2, y2 }) => `M ${x} ${y} L ${x2} ${y} L ${x} ${y2} Z`],
    ['-b', ' B', ({ x, y, x2, y2 }) => `M ${x2} ${y} L ${x2} ${y2} L ${x} ${y2} Z`],
  ],
  'hst-tr': [
    ['-a', ' A', ({ x, y, x2, y2 }) => `M ${x} ${y} L ${x2} ${y} L ${x2} ${y2} Z`],
    ['-b', ' B', ({ x, y, x2, y2 }) => `M ${x} ${y} L ${x2} ${y2} L ${x} ${y2} Z`],
  ],
  'hst-bl': [
    ['-a', ' A', ({ x, y, x2, y2 }) => `M ${x} ${y} L ${x} ${y2} L ${x2} ${y2} Z`],
    ['-b', ' B', ({ x, y, x2, y2 }) => `M ${x} ${y} L ${x2} ${y} L ${x2} ${y2} Z`],
  ],
  'hst-br': [
    ['-a', ' A', ({ x, y, x2, y2 }) => `M ${x2} ${y} L ${x2} ${y2} L ${x} ${y2} Z`],
    ['-b', ' B', ({ x, y, x2, y2 }) => `M ${x} ${y} L ${x2} ${y} L ${x} ${y2} Z`],
  ],
  qst: [
    ['-t', ' Top', ({ x, y, x2, cx, cy }) => `M ${x} ${y} L ${x2} ${y} L ${cx} ${cy} Z`],
    ['-r', ' Right', ({ y, x2, y2, cx, cy }) => `M ${x2} ${y} L ${x2} ${y2} L ${cx} ${cy} Z`],
    ['-b', ' Bottom', ({ x, x2, y2, cx, cy }) => `M ${x2} ${y2} L ${x} ${y2} L ${cx} ${cy} Z`],
    ['-l', ' Left', ({ x, y, y2, cx, cy }) => `M ${x} ${y2} L ${x} ${y} L ${cx} ${cy} Z`],
  ],
  hourglass: [
    [
      '-a',
      ' Hourglass',
      ({ x, y, x2, y2, cx, cy }) =>
        `M ${x} ${y} L ${x2} ${y} L ${cx} ${cy} Z M ${x} ${y2} L ${x2} ${y2} L ${cx} ${cy} Z`,
    ],
    [
      '-b',
      ' Side',
      ({ x, y, x2, y2, cx, cy }) =>
        `M ${x} ${y} L ${cx} ${cy} L ${x} ${y2} Z M ${x2} ${y} L ${x2} ${y2} L ${cx} ${cy} Z`,
    ],
  ],
  diamond: [
    ['-dia', ' Diamond', ({ x, y, x2, y2, cx, cy }) => `M ${cx} ${y} L ${x2} ${cy} L ${cx} ${y2} L ${x} ${cy} Z`],
    [
      '-bg',
      ' Corners',
      ({ x, y, x2, y2, cx, cy }) =>
        `M ${x} ${y} L ${cx} ${y} L ${x} ${cy} Z M ${x2} ${y} L ${x2} ${cy} L ${cx} ${y} Z ` +
        `M ${x2} ${y2} L ${cx} ${y2} L ${x2} ${cy} Z M ${x} ${y2} L ${x} ${cy} L ${cx} ${y2} Z`,
    ],
  ],
};

/** The regions of one cell; a kind the table does not know is drawn as a plain square. */
export function wildCardCellRegions(
  x: number,
  y: number,
  side: number,
  kind: string,
  prefix: string,
): TemplateRegion[] {
  const p: CellPoints = { x, y, x2: x + side, y2: y + side, cx: x + side / 2, cy: y + side / 2 };
  const shapes = SHAPES[kind as WildCardKind] ?? SHAPES.solid;
  return shapes.map(([idEnd, nameEnd, path]) => ({ id: prefix + idEnd, name: prefix + nameEnd, path: path(p) }));
}

const H_MIRROR: Partial<Record<WildCardKind, WildCardKind>> = {
  'hst-tl': 'hst-tr',
  'hst-tr': 'hst-tl',
  'hst-bl': 'hst-br',
  'hst-br': 'hst-bl',
};
const V_MIRROR: Partial<Record<WildCardKind, WildCardKind>> = {
  'hst-tl': 'hst-bl',
  'hst-bl': 'hst-tl',
  'hst-tr': 'hst-br',
  'hst-br': 'hst-tr',
};

/** Left to right: the half-square triangles change sides, every other unit looks the same. */
export const mirrorKindH = (kind: WildCardKind): WildCardKind => H_MIRROR[kind] ?? kind;
/** Top to bottom. */
export const mirrorKindV = (kind: WildCardKind): WildCardKind => V_MIRROR[kind] ?? kind;

/**
 * The kind of every cell, row by row. Only the cells the symmetry leaves free are drawn (in
 * visiting order, so a fed random source gives a known layout); the others copy a mirrored cell.
 */
export function wildCardLayout(n: number, symmetry: WildCardSymmetry, random: RandomSource): WildCardKind[][] {
  const h = Math.ceil(n / 2);
  const grid: WildCardKind[][] = [];
  for (let i = 0; i < n; i++) {
    const row: WildCardKind[] = [];
    grid.push(row);
    for (let j = 0; j < n; j++) {
      const mirrorCol = symmetry !== 'none' && symmetry !== 'mirror-v' && j >= h;
      const mirrorRow = symmetry !== 'none' && symmetry !== 'mirror-h' && i >= h;
      if (mirrorRow && mirrorCol) row.push(mirrorKindH(mirrorKindV(grid[n - 1 - i][n - 1 - j])));
      else if (mirrorRow) row.push(mirrorKindV(grid[n - 1 - i][j]));
      else if (mirrorCol) row.push(mirrorKindH(row[n - 1 - j]));
      else row.push(pickRandom(WILDCARD_CELL_KINDS, random));
    }
  }
  return grid;
}

const CELL_PREFIX = /^c\d\d-/;
const NAME_PREFIX = /^c\d\d /;
const MAX_UNMERGED = 8;
const MIN_GROUPS = 3;

/**
 * The block's final regions: up to eight stay as they are; more are merged by the unit part they
 * are (all squares, all "A" halves and so on). With fewer than three such parts merging would
 * leave one or two areas for a whole block (every cell a plain square, say), so those blocks keep
 * every cell's regions: each still takes its own fabric and nothing is left undrawn.
 */
export function mergeWildCardRegions(regions: TemplateRegion[]): TemplateRegion[] {
  if (regions.length <= MAX_UNMERGED) return regions;
  const groups = new Map<string, TemplateRegion[]>();
  for (const r of regions) {
    const key = r.id.replace(CELL_PREFIX, '');
    const group = groups.get(key);
    if (group) group.push(r);
    else groups.set(key, [r]);
  }
  if (groups.size < MIN_GROUPS) return regions;
  return [...groups.entries()].map(([key, members], index) => ({
    id: `group-${index}-${key}`,
    name: members[0].name.replace(NAME_PREFIX, ''),
    path: members.map((m) => m.path).join(' '),
  }));
}

const CATEGORY_BY_SIDE: Record<number, BlockCategory> = { 2: '4-patch', 3: '9-patch', 4: '16-patch' };
const SIZE_BY_SIDE: Record<number, number> = { 2: 8, 3: 12, 4: 16 };

/** A new random block. Random numbers are drawn in a fixed order: side, symmetry, cells, name. */
export function generateWildCard(random: RandomSource = Math.random, now: () => number = Date.now): BlockTemplate {
  const n = pickRandom([2, 3, 4], random);
  const symmetry = pickRandom(WILDCARD_SYMMETRIES, random);
  const layout = wildCardLayout(n, symmetry, random);
  const cells: TemplateRegion[] = [];
  layout.forEach((row, i) => {
    row.forEach((kind, j) => {
      cells.push(...wildCardCellRegions(j * CELL_SIDE, i * CELL_SIDE, CELL_SIDE, kind, `c${i}${j}`));
    });
  });
  const name = `${pickRandom(WILDCARD_ADJECTIVES, random)} ${pickRandom(WILDCARD_NOUNS, random)}`;
  const side = n * CELL_SIDE;
  return {
    id: `wildcard-${now()}`,
    name,
    category: CATEGORY_BY_SIDE[n],
    gridSize: n,
    defaultSizeInches: SIZE_BY_SIDE[n],
    viewBox: `0 0 ${side} ${side}`,
    regions: mergeWildCardRegions(cells),
  };
}
