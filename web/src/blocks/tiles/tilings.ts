// Fourteen classic repeating shapes, each laid out in a 300-unit square as a complete block
// template: the background first, then the pieces in a fixed order (sewing order and labels rely on
// that order). Computed coordinates carry one decimal; given ones are written as they are.
import type { BlockTemplate, TemplateRegion } from '../../model';

export type TilingKey =
  | 'brick'
  | 'hst'
  | 'pinwheel'
  | 'chevron'
  | 'orangepeel'
  | 'hex'
  | 'clamshell'
  | 'tumbling'
  | 'diamond'
  | 'cathedral'
  | 'drunkards'
  | 'applecore'
  | 'kaleidoscope'
  | 'winding';

export const POPULAR_TILINGS: readonly { key: TilingKey; label: string }[] = [
  { key: 'brick', label: 'Brick' },
  { key: 'hst', label: 'Half-Square Triangle' },
  { key: 'pinwheel', label: 'Pinwheel' },
  { key: 'chevron', label: 'Chevron' },
  { key: 'orangepeel', label: 'Orange Peel' },
];

export const CLASSIC_TILINGS: readonly { key: TilingKey; label: string }[] = [
  { key: 'hex', label: 'Hexagon' },
  { key: 'clamshell', label: 'Clamshell' },
  { key: 'tumbling', label: 'Tumbling Block' },
  { key: 'diamond', label: '60° Diamond' },
  { key: 'cathedral', label: 'Cathedral Window' },
  { key: 'drunkards', label: "Drunkard's Path" },
  { key: 'applecore', label: 'Apple Core' },
  { key: 'kaleidoscope', label: 'Kaleidoscope' },
  { key: 'winding', label: 'Winding Ways' },
];

export const TILING_DESCRIPTIONS: Readonly<Record<TilingKey, string>> = {
  brick: 'Offset rectangles — simple, versatile, and great for showcasing fabrics.',
  hst: 'Half-Square Triangle — the most fundamental quilt unit. Endless layout possibilities.',
  pinwheel: '4 spinning blades around a center — a timeless classic every quilter knows.',
  chevron: 'Bold zigzag rows — perfect for modern quilts with strong visual movement.',
  orangepeel: 'Curved leaf shapes in a grid — elegant and great for hand or machine appliqué.',
  hex: "Classic hexagon — for Grandmother's Flower Garden, hex quilts, and EPP projects.",
  clamshell: 'Overlapping scallops — a beautiful traditional pattern for hand or machine appliqué.',
  tumbling: '3D cube illusion — uses 3 fabric values (light, medium, dark) to create depth.',
  diamond: '60-degree diamond — the building block for Lone Star, Blazing Star, and Trip Around the World.',
  cathedral: 'Overlapping circles creating framed windows — a stunning dimensional technique.',
  drunkards: 'Quarter-circle curves creating winding paths — simple curves, infinite layouts.',
  applecore: 'Football-shaped pieces that tessellate — a fun curved-piecing challenge.',
  kaleidoscope: '8 wedges radiating from center — perfect for fussy-cut kaleidoscope effects.',
  winding: "Interlocking curved pieces — related to Drunkard's Path with a flowing, organic feel.",
};

type Xy = readonly [number, number];

/** "M x y L x y … Z" with one decimal; no path for fewer than two points. */
export function pointsToPath(points: readonly Xy[]): string {
  if (points.length < 2) return '';
  const [first, ...rest] = points.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`);
  return `M ${first}${rest.map((p) => ` L ${p}`).join('')} Z`;
}

const piece = (id: string, name: string, path: string): TemplateRegion => ({ id, name, path });
const polar = (r: number, degrees: number): Xy => {
  const a = (degrees * Math.PI) / 180;
  return [150 + r * Math.cos(a), 150 + r * Math.sin(a)];
};
const squaresOf150 = [0, 1, 2, 3].map((i): Xy => [(i % 2) * 150, Math.floor(i / 2) * 150]);
const circleCentres: Xy[] = [
  [75, 75],
  [225, 75],
  [75, 225],
  [225, 225],
];

function hexagonTile(): TemplateRegion[] {
  return [piece('hex', 'Hexagon', pointsToPath([-30, 30, 90, 150, 210, 270].map((d) => polar(120, d))))];
}

function clamshellTile(): TemplateRegion[] {
  const corners: Xy[] = [
    [0, 30],
    [150, 30],
    [75, 120],
    [225, 120],
  ];
  return corners.map(([x, y], i) =>
    piece(
      `shell-${i}`,
      `Shell ${i + 1}`,
      `M ${x} ${y} A 75 60 0 0 1 ${x + 150} ${y} L ${x + 150} ${y + 120} A 75 45 0 0 0 ${x} ${y + 120} Z`,
    ),
  );
}

function tumblingBlockTile(): TemplateRegion[] {
  const s = 80 * Math.cos(Math.PI / 6);
  const t = 40;
  return [
    piece(
      'top',
      'Top (Light)',
      pointsToPath([
        [150, 70],
        [150 + s, 150 - t],
        [150, 150],
        [150 - s, 150 - t],
      ]),
    ),
    piece(
      'left',
      'Left (Medium)',
      pointsToPath([
        [150 - s, 110],
        [150, 150],
        [150, 230],
        [150 - s, 190],
      ]),
    ),
    piece(
      'right',
      'Right (Dark)',
      pointsToPath([
        [150 + s, 110],
        [150 + s, 190],
        [150, 230],
        [150, 150],
      ]),
    ),
  ];
}

function diamondTile(): TemplateRegion[] {
  const h = 90 * Math.sin(Math.PI / 3);
  return [
    piece(
      'diamond',
      'Diamond',
      pointsToPath([
        [150, 150 - h],
        [240, 150],
        [150, 150 + h],
        [60, 150],
      ]),
    ),
  ];
}

/** Rows of bricks, odd rows shifted half a brick, each cut to the square. */
function brickTile(): TemplateRegion[] {
  const out: TemplateRegion[] = [];
  for (let row = 0; row < 4; row++) {
    const shift = row % 2 === 1 ? 75 : 0;
    for (let x = -shift; x < 300; x += 150) {
      const x0 = Math.max(0, x);
      const x1 = Math.min(300, x + 150);
      if (x1 <= x0) continue;
      const n = out.length;
      out.push(piece(`brick-${n}`, `Brick ${n + 1}`, `M ${x0} ${row * 75} H ${x1} V ${row * 75 + 75} H ${x0} Z`));
    }
  }
  return out;
}

function halfSquareTile(): TemplateRegion[] {
  return squaresOf150.flatMap(([x, y], i) => [
    piece(`hst-a-${i}`, `Triangle A${i + 1}`, `M ${x} ${y} H ${x + 150} V ${y + 150} Z`),
    piece(`hst-b-${i}`, `Triangle B${i + 1}`, `M ${x} ${y} V ${y + 150} H ${x + 150} Z`),
  ]);
}

function pinwheelTile(): TemplateRegion[] {
  return [
    piece('spin-1', 'Blade 1', 'M 0 0 H 150 V 150 Z'),
    piece('fill-1', 'Fill 1', 'M 150 0 H 300 L 150 150 Z'),
    piece('spin-2', 'Blade 2', 'M 300 0 V 150 H 150 Z'),
    piece('fill-2', 'Fill 2', 'M 300 150 V 300 L 150 150 Z'),
    piece('spin-3', 'Blade 3', 'M 300 300 H 150 V 150 Z'),
    piece('fill-3', 'Fill 3', 'M 150 300 H 0 L 150 150 Z'),
    piece('spin-4', 'Blade 4', 'M 0 300 V 150 H 150 Z'),
    piece('fill-4', 'Fill 4', 'M 0 150 V 0 L 150 150 Z'),
  ];
}

function chevronTile(): TemplateRegion[] {
  return [0, 1, 2].flatMap((k) => {
    const s = 100 * k;
    return [
      piece(`chev-l-${k}`, `Chevron Left ${k + 1}`, `M 0 ${s} H 150 L 150 ${s + 100} H 0 Z`),
      piece(`chev-r-${k}`, `Chevron Right ${k + 1}`, `M 150 ${s} H 300 V ${s + 100} H 150 Z`),
      piece(
        `chev-v-${k}`,
        `Chevron V ${k + 1}`,
        `M 0 ${s + 50} L 150 ${s} L 300 ${s + 50} L 300 ${s + 100} L 150 ${s + 50} L 0 ${s + 100} Z`,
      ),
    ];
  });
}

function cathedralWindowTile(): TemplateRegion[] {
  return [
    ...circleCentres.map(([cx, cy], i) =>
      piece(
        `window-${i}`,
        `Window ${i + 1}`,
        `M ${cx} ${cy - 70} A 70 70 0 1 1 ${cx} ${cy + 70} A 70 70 0 1 1 ${cx} ${cy - 70} Z`,
      ),
    ),
    piece('center', 'Center Diamond', 'M 150 75 L 225 150 L 150 225 L 75 150 Z'),
  ];
}

function orangePeelTile(): TemplateRegion[] {
  return squaresOf150.map(([x, y], i) =>
    piece(
      `peel-${i}`,
      `Peel ${i + 1}`,
      `M ${x} ${y} A 150 150 0 0 1 ${x + 150} ${y + 150} A 150 150 0 0 1 ${x} ${y} Z`,
    ),
  );
}

function drunkardsPathTile(): TemplateRegion[] {
  return [
    'M 0 0 L 150 0 A 120 120 0 0 1 0 150 Z',
    'M 300 0 L 150 0 A 120 120 0 0 0 300 150 Z',
    'M 0 300 L 150 300 A 120 120 0 0 0 0 150 Z',
    'M 300 300 L 150 300 A 120 120 0 0 1 300 150 Z',
  ].map((path, i) => piece(`dp-${i}`, `Quarter ${i + 1}`, path));
}

function appleCoreTile(): TemplateRegion[] {
  const out: TemplateRegion[] = [];
  for (let i = 0; i < 9; i++) {
    const cx = 100 * (i % 3) + 50;
    const y = 100 * Math.floor(i / 3);
    out.push(
      piece(`core-${i}`, `Core ${i + 1}`, `M ${cx} ${y} A 30 50 0 0 1 ${cx} ${y + 100} A 30 50 0 0 1 ${cx} ${y} Z`),
    );
  }
  return out;
}

function kaleidoscopeTile(): TemplateRegion[] {
  const at = (degrees: number) =>
    polar(140, degrees)
      .map((v) => v.toFixed(1))
      .join(' ');
  return [0, 1, 2, 3, 4, 5, 6, 7].map((k) =>
    piece(`wedge-${k}`, `Wedge ${k + 1}`, `M 150 150 L ${at(45 * k - 90)} L ${at(45 * (k + 1) - 90)} Z`),
  );
}

function windingWaysTile(): TemplateRegion[] {
  return [
    ...circleCentres.map(([cx, cy], i) =>
      piece(
        `way-${i}`,
        `Way ${i + 1}`,
        `M ${cx - 75} ${cy} A 75 75 0 0 1 ${cx} ${cy - 75} A 75 75 0 0 1 ${cx + 75} ${cy} ` +
          `A 75 75 0 0 1 ${cx} ${cy + 75} A 75 75 0 0 1 ${cx - 75} ${cy} Z`,
      ),
    ),
    piece('connect-h', 'Horizontal Link', 'M 150 0 A 75 75 0 0 0 150 150 A 75 75 0 0 0 150 0 Z'),
    piece('connect-v', 'Vertical Link', 'M 0 150 A 75 75 0 0 1 150 150 A 75 75 0 0 1 0 150 Z'),
  ];
}

const GENERATORS: Readonly<Record<TilingKey, { name: string; pieces: () => TemplateRegion[] }>> = {
  hex: { name: 'Hexagon', pieces: hexagonTile },
  clamshell: { name: 'Clamshell', pieces: clamshellTile },
  tumbling: { name: 'Tumbling Block', pieces: tumblingBlockTile },
  diamond: { name: '60° Diamond', pieces: diamondTile },
  brick: { name: 'Brick', pieces: brickTile },
  hst: { name: 'Half-Square Triangle', pieces: halfSquareTile },
  pinwheel: { name: 'Pinwheel', pieces: pinwheelTile },
  chevron: { name: 'Chevron', pieces: chevronTile },
  cathedral: { name: 'Cathedral Window', pieces: cathedralWindowTile },
  orangepeel: { name: 'Orange Peel', pieces: orangePeelTile },
  drunkards: { name: "Drunkard's Path", pieces: drunkardsPathTile },
  applecore: { name: 'Apple Core', pieces: appleCoreTile },
  kaleidoscope: { name: 'Kaleidoscope', pieces: kaleidoscopeTile },
  winding: { name: 'Winding Ways', pieces: windingWaysTile },
};

const SMALL_TILES: ReadonlySet<TilingKey> = new Set(['hex', 'tumbling', 'diamond']);

// Ids carry the time in ms; two previews within one ms would otherwise share an id and the second
// save would replace the first block in the library.
let lastStamp = 0;
function stamp(now: number): number {
  lastStamp = Math.max(now, lastStamp + 1);
  return lastStamp;
}

/** A fresh template of the key's shape, with a new id on every call. */
export function generateTiling(key: TilingKey, now: number = Date.now()): BlockTemplate {
  const { name, pieces } = GENERATORS[key];
  return {
    id: `tiling-${key}-${stamp(now)}`,
    name,
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: SMALL_TILES.has(key) ? 6 : 12,
    viewBox: '0 0 300 300',
    regions: [piece('bg', 'Background', 'M 0 0 H 300 V 300 H 0 Z'), ...pieces()],
  };
}
