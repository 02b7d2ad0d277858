// Ready-made quilt layouts: each fills its whole grid with catalogue blocks in a pattern of quarter
// turns. Only template ids are named here; the catalogue's own checks make sure each one exists.
import type { Rotation } from './types';

export interface StarterCell {
  templateId: string;
  rotation: Rotation;
}

export interface StarterLayout {
  id: string;
  name: string;
  description: string;
  rows: number;
  cols: number;
  blockSizeInches: number;
  pattern: (row: number, col: number) => StarterCell;
}

const turns = (n: number): Rotation => ((((n % 4) + 4) % 4) * 90) as Rotation;
const even = (n: number) => n % 2 === 0;
/** Rings around the centre of a 6 x 6 grid: 0.5 for the four centre cells, then 1.5, 2.5. */
const ring = (r: number, c: number) => Math.max(Math.abs(r - 2.5), Math.abs(c - 2.5));
const cell = (templateId: string, rotation: Rotation = 0): StarterCell => ({ templateId, rotation });

export const STARTER_LAYOUTS: readonly StarterLayout[] = [
  {
    id: 'checkerboard',
    name: 'Checkerboard',
    description: 'Alternating Nine Patch blocks — classic two-color layout',
    rows: 5,
    cols: 5,
    blockSizeInches: 10,
    pattern: () => cell('nine-patch'),
  },
  {
    id: 'barn-raising',
    name: 'Barn Raising',
    description: 'Half Square Triangles arranged in concentric diamonds',
    rows: 6,
    cols: 6,
    blockSizeInches: 8,
    pattern: (r, c) => cell('hst-block', even(Math.floor(ring(r, c))) ? 0 : 180),
  },
  {
    id: 'pinwheel-party',
    name: 'Pinwheel Party',
    description: 'Pinwheel blocks spinning across the quilt',
    rows: 4,
    cols: 5,
    blockSizeInches: 10,
    pattern: (r, c) => cell('pinwheel', turns(r + c)),
  },
  {
    id: 'star-garden',
    name: 'Star Garden',
    description: 'Ohio Stars alternating with Nine Patches',
    rows: 5,
    cols: 5,
    blockSizeInches: 10,
    pattern: (r, c) => cell(even(r + c) ? 'ohio-star' : 'nine-patch'),
  },
  {
    id: 'flying-geese-rows',
    name: 'Flying Geese Rows',
    description: 'Rows of Flying Geese pointing alternating directions',
    rows: 5,
    cols: 6,
    blockSizeInches: 8,
    pattern: (r) => cell('flying-geese', even(r) ? 0 : 180),
  },
  {
    id: 'log-cabin-light-dark',
    name: 'Log Cabin: Light & Dark',
    description: 'Log Cabin blocks rotated to form light/dark diagonal',
    rows: 4,
    cols: 4,
    blockSizeInches: 12,
    pattern: (r, c) => cell('log-cabin', even(r + c) ? 0 : 180),
  },
  {
    id: 'rail-fence-weave',
    name: 'Rail Fence Weave',
    description: 'Rail Fence blocks alternating horizontal and vertical for a woven look',
    rows: 5,
    cols: 5,
    blockSizeInches: 10,
    pattern: (r, c) => cell('rail-fence', even(r + c) ? 0 : 90),
  },
  {
    id: 'irish-chain',
    name: 'Irish Chain',
    description: 'Nine Patches and plain squares forming a chain pattern',
    rows: 5,
    cols: 5,
    blockSizeInches: 10,
    pattern: (r, c) => cell(even(r + c) ? 'nine-patch' : 'hst-block'),
  },
  {
    id: 'disappearing-nine-patch',
    name: 'Disappearing Nine Patch',
    description: 'Nine Patch blocks with alternating rotations that break up the grid into a secondary design',
    rows: 4,
    cols: 4,
    blockSizeInches: 12,
    pattern: (_r, c) => cell('nine-patch', turns(c)),
  },
  {
    id: 'strip-and-flip',
    name: 'Strip and Flip',
    description: 'Rail Fence blocks alternating horizontal and vertical by row for a stripy effect',
    rows: 5,
    cols: 5,
    blockSizeInches: 10,
    pattern: (r) => cell('rail-fence', even(r) ? 0 : 90),
  },
  {
    id: 'charm-pack-layout',
    name: 'Charm Pack Layout',
    description: 'Simple 6×6 grid of small squares — perfect for charm packs and fabric auditions',
    rows: 6,
    cols: 6,
    blockSizeInches: 5,
    pattern: () => cell('mosaic-4patch'),
  },
  {
    id: 'trip-around-the-world',
    name: 'Trip Around the World',
    description: 'Concentric rings of rotated blocks radiating from the center',
    rows: 6,
    cols: 6,
    blockSizeInches: 8,
    // Math.round takes halves upwards: rings 0.5, 1.5, 2.5 give one, two and three turns.
    pattern: (r, c) => cell('mosaic-4patch', turns(Math.round(ring(r, c)))),
  },
  {
    id: 'courthouse-steps',
    name: 'Courthouse Steps',
    description: 'Log Cabin blocks rotated 90° from each neighbor creating a stepped pattern',
    rows: 4,
    cols: 4,
    blockSizeInches: 12,
    pattern: (r, c) => cell('log-cabin', turns(r + c)),
  },
  {
    id: 'zigzag',
    name: 'Zigzag',
    description: 'Half Square Triangles arranged in a bold zigzag chevron pattern',
    rows: 5,
    cols: 6,
    blockSizeInches: 8,
    pattern: (r, c) => {
      const evenPair = even(Math.floor(c / 2));
      if (evenPair) return cell('hst-block', even(r) ? 0 : 90);
      return cell('hst-block', even(r) ? 270 : 180);
    },
  },
];

/** The card's size line: rows "x" cols " — " size, an inch mark and " blocks". */
export function starterSizeLine(layout: Pick<StarterLayout, 'rows' | 'cols' | 'blockSizeInches'>): string {
  return `${layout.rows}x${layout.cols} — ${layout.blockSizeInches}" blocks`;
}
