// The appliqué catalogue: fourteen drawn shapes, then one letter shape per capital letter. A
// letter's "path" is not path data but "LETTER:" and the letter, drawn as bold serif text.

export interface AppliqueShape {
  id: string;
  name: string;
  category: AppliqueCategory;
  viewBox: string;
  path: string;
}

export const APPLIQUE_CATEGORIES = ['All', 'Classic', 'Stars', 'Flowers', 'Nature', 'Geometric', 'Letters'] as const;
export type AppliqueCategory = (typeof APPLIQUE_CATEGORIES)[number];

export const LETTER_PREFIX = 'LETTER:';
const VIEW_BOX = '0 0 100 100';

const DRAWN: [string, string, AppliqueCategory, string][] = [
  [
    'heart',
    'Heart',
    'Classic',
    'M50 88 C25 65 2 45 2 28 2 14 14 2 28 2 38 2 46 8 50 18 54 8 62 2 72 2 86 2 98 14 98 28 98 45 75 65 50 88Z',
  ],
  [
    'small-heart',
    'Small Heart',
    'Classic',
    'M50 80 C30 60 15 48 15 35 15 24 24 15 35 15 42 15 47 19 50 26 53 19 58 15 65 15 76 15 85 24 85 35 85 48 70 60 50 80Z',
  ],
  ['star-5', '5-Point Star', 'Stars', 'M50 5 L61 35 L95 35 L68 55 L79 90 L50 70 L21 90 L32 55 L5 35 L39 35Z'],
  [
    'star-6',
    '6-Point Star',
    'Stars',
    'M50 5 L60 30 L90 15 L75 40 L95 50 L75 60 L90 85 L60 70 L50 95 L40 70 L10 85 L25 60 L5 50 L25 40 L10 15 L40 30Z',
  ],
  [
    'flower-simple',
    'Simple Flower',
    'Flowers',
    'M50 15 C58 15 65 22 65 30 C73 22 83 22 88 30 C93 38 88 48 80 50 C88 52 93 62 88 70 C83 78 73 78 65 70 C65 78 58 85 50 85 C42 85 35 78 35 70 C27 78 17 78 12 70 C7 62 12 52 20 50 C12 48 7 38 12 30 C17 22 27 22 35 30 C35 22 42 15 50 15Z',
  ],
  [
    'tulip',
    'Tulip',
    'Flowers',
    'M50 10 C60 10 75 25 75 40 C75 50 65 55 50 55 C35 55 25 50 25 40 C25 25 40 10 50 10Z M48 55 L48 90 L52 90 L52 55Z M35 70 C40 65 45 65 48 70 M52 70 C55 65 60 65 65 70',
  ],
  [
    'leaf',
    'Leaf',
    'Nature',
    'M50 10 C75 20 90 45 85 75 C80 60 65 50 50 50 C35 50 20 60 15 75 C10 45 25 20 50 10Z M50 50 L50 90',
  ],
  [
    'oak-leaf',
    'Oak Leaf',
    'Nature',
    'M50 8 C55 15 65 18 70 14 C68 22 72 30 80 30 C75 36 76 44 84 48 C76 50 72 58 76 66 C68 64 62 68 60 76 C54 72 48 74 44 82 C42 74 36 70 28 72 C30 64 26 58 18 56 C24 50 22 42 16 38 C22 36 24 28 20 22 C28 24 34 20 36 14 C40 20 46 18 50 8Z',
  ],
  ['circle', 'Circle', 'Geometric', 'M50 10 A40 40 0 1 1 49.99 10Z'],
  ['oval', 'Oval', 'Geometric', 'M50 15 A30 35 0 1 1 49.99 15Z'],
  [
    'butterfly',
    'Butterfly',
    'Nature',
    'M50 20 C35 10 10 10 10 35 C10 55 35 60 50 50 C65 60 90 55 90 35 C90 10 65 10 50 20Z M50 50 C40 65 30 85 35 90 C40 92 45 85 50 75 C55 85 60 92 65 90 C70 85 60 65 50 50Z M49 20 L49 75 L51 75 L51 20Z',
  ],
  [
    'bird',
    'Bird',
    'Nature',
    'M15 45 C20 30 35 20 50 25 C60 15 75 15 85 25 C90 30 88 40 80 45 C85 50 82 60 75 62 C65 65 55 60 50 55 C45 58 35 60 30 55 C25 52 20 48 15 45Z',
  ],
  ['diamond', 'Diamond', 'Geometric', 'M50 10 L85 50 L50 90 L15 50Z'],
  ['hexagon', 'Hexagon', 'Geometric', 'M50 10 L87 30 L87 70 L50 90 L13 70 L13 30Z'],
];

const LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'.split('');

export const APPLIQUE_SHAPES: readonly AppliqueShape[] = [
  ...DRAWN.map(([id, name, category, path]) => ({ id, name, category, viewBox: VIEW_BOX, path })),
  ...LETTERS.map((l) => ({
    id: `letter-${l.toLowerCase()}`,
    name: `Letter ${l}`,
    category: 'Letters' as const,
    viewBox: VIEW_BOX,
    path: `${LETTER_PREFIX}${l}`,
  })),
];

/** The shapes a category button shows: every shape for "All". */
export function shapesIn(category: AppliqueCategory): readonly AppliqueShape[] {
  return category === 'All' ? APPLIQUE_SHAPES : APPLIQUE_SHAPES.filter((s) => s.category === category);
}

/** The text a letter piece shows (after the first ":"), or null for path data. */
export function letterText(svgPath: string): string | null {
  return svgPath.startsWith(LETTER_PREFIX) ? svgPath.slice(svgPath.indexOf(':') + 1) : null;
}
