// The wall shows exactly the quilt its plan describes: screenshots of the wall in the application
// compared with a plain SVG drawing of the same design made from the design and the walls' rules
// alone, sharing no code with the wall (wall-pixels-reference.ts): all 96 catalogue blocks in every turn and mirror, photo fabrics
// turned and scaled, straight, brick and on-point walls, sashing and borders with and without
// fabrics, hover and selection, at 100 % and 200 % zoom and 480 pixels wide. The comparison's
// tolerance (wall-pixels-compare.ts) is shown to catch a wrong flip, fill, photo turn and a
// missing block. Pictures of every case: test-results/wall-pixels/<case>-{app,ref,diff}.png.
import { expect, type Page, test } from '@playwright/test';
import type { PlacedBlock, Wall } from '../src/model/types';
import { passes, type Diff } from './fixtures/wall-pixels-compare';
import { ALL_TEMPLATES, block, type Case, emptyWall, PHOTO_IDS, runCase } from './fixtures/wall-pixels-helpers';
import type { CellRect } from './fixtures/wall-pixels-reference';

test.describe.configure({ mode: 'parallel' });
test.setTimeout(120_000);

const ORIENTATIONS = [0, 90, 180, 270].flatMap((rotation) =>
  [
    [false, false],
    [true, false],
    [false, true],
    [true, true],
  ].map(([flipH, flipV]) => ({ rotation, flipH, flipV })),
);

/** All 96 templates, 8 rows of 12, each in the given turn and mirror. */
function catalogueWall(o: (typeof ORIENTATIONS)[number]): Wall {
  const blocks = ALL_TEMPLATES.map((t, n) =>
    block(n, t.id, Math.floor(n / 12), n % 12, {
      rotation: o.rotation as PlacedBlock['rotation'],
      flipH: o.flipH,
      flipV: o.flipV,
    }),
  );
  return emptyWall(8, 12, { blocks });
}

/** A small wall of turned, mirrored photo blocks. */
function mixedWall(rows: number, cols: number, patch: Partial<Wall> = {}): Wall {
  const ids = [
    'ohio-star',
    'hst-block',
    'log-cabin',
    'flying-geese',
    'heart-block',
    'double-wedding-ring',
    'lone-star-point',
    'seasonal-turkey',
  ];
  const blocks: PlacedBlock[] = [];
  for (let r = 0; r < rows; r++)
    for (let c = 0; c < cols; c++) {
      const n = r * cols + c;
      if (n % 7 === 5) continue;
      const o = ORIENTATIONS[(n * 5) % 16];
      blocks.push(
        block(n, ids[n % ids.length], r, c, {
          rotation: o.rotation as PlacedBlock['rotation'],
          flipH: o.flipH,
          flipV: o.flipV,
        }),
      );
    }
  return emptyWall(rows, cols, { blocks, ...patch });
}

/**
 * The centre of a region of an unturned block, in page pixels. On point the block's square turns
 * 45 degrees about the centre of its cell box (the diamond's bounding box), whose side is the
 * square's diagonal.
 */
function regionCentre(cells: CellRect[], b: PlacedBlock, regionIndex: number, onPoint: boolean) {
  const t = ALL_TEMPLATES.find((x) => x.id === b.templateId);
  const cell = cells.find((c) => c.row === b.row && c.col === b.col);
  if (!t || !cell) throw new Error('no such block on the wall');
  const nums = t.regions[regionIndex].path.match(/\d+/g)?.map(Number) ?? [];
  const xs = nums.filter((_, i) => i % 2 === 0);
  const ys = nums.filter((_, i) => i % 2 === 1);
  const [, , w, h] = t.viewBox.split(' ').map(Number);
  const side = onPoint ? cell.width / Math.SQRT2 : cell.width;
  const dx = ((Math.min(...xs) + Math.max(...xs)) / 2 / w - 0.5) * side;
  const dy = ((Math.min(...ys) + Math.max(...ys)) / 2 / h - 0.5) * side;
  const [cx, cy] = [cell.x + cell.width / 2, cell.y + cell.height / 2];
  if (!onPoint) return { x: cx + dx, y: cy + dy };
  return { x: cx + (dx - dy) * Math.SQRT1_2, y: cy + (dx + dy) * Math.SQRT1_2 };
}

const plainPair = (wall: Wall) => wall.blocks.filter((b) => b.templateId === 'nine-patch');

/** Selects the middle region of one plain nine-patch and rests the pointer on the top-left one of the other. */
const pointerWork = (wall: Wall) => async (page: Page, cells: CellRect[]) => {
  const [chosen, hovered] = plainPair(wall);
  const onPoint = wall.layout === 'on-point';
  const at = regionCentre(cells, chosen, 4, onPoint);
  await page.mouse.click(at.x, at.y);
  const over = regionCentre(cells, hovered, 0, onPoint);
  await page.mouse.move(over.x, over.y);
  return {
    selected: { blockId: chosen.id, regionId: 'mc' },
    hover: { blockId: hovered.id, regionId: 'tl' },
  };
};

/** A square in the middle of the hovered region (a fifth of the block's side), inside it even on point. */
const hoveredSquare = (wall: Wall) => (cells: CellRect[]) => {
  const hovered = plainPair(wall)[1];
  const onPoint = wall.layout === 'on-point';
  const cell = cells.find((c) => c.row === hovered.row && c.col === hovered.col) as CellRect;
  const size = (onPoint ? cell.width / Math.SQRT2 : cell.width) / 5;
  const at = regionCentre(cells, hovered, 0, onPoint);
  return { x: at.x - size / 2, y: at.y - size / 2, size };
};

const pointerCase = (name: string, wall: Wall, more: Partial<Case> = {}): Case => ({
  name,
  wall,
  act: pointerWork(wall),
  exact: hoveredSquare(wall),
  ...more,
});

/**
 * A mixed wall with two plain nine-patches side by side in its second row: one to select, one to
 * hover. On point with a plain setting, so that what shows through the hovered region is exact.
 */
function pointerWall(patch: Partial<Wall> = {}): Wall {
  const wall = mixedWall(4, 4, patch);
  const plain = (id: string, row: number, col: number): PlacedBlock => ({
    ...block(90 + row, 'nine-patch', row, col),
    id,
    rotation: 0,
  });
  wall.blocks = wall.blocks.filter((b) => !(b.row === 1 && b.col < 2));
  wall.blocks.push(plain('chosen', 1, 0), plain('hovered', 1, 1));
  return wall;
}

/** A mixed wall whose block in row 1, column 2 is an unturned Ohio star of photos, to rest the pointer on. */
function photoPointerWall(patch: Partial<Wall> = {}): Wall {
  const wall = mixedWall(4, 4, patch);
  wall.blocks = wall.blocks.map((b) => (b.row === 1 && b.col === 2 ? block(6, 'ohio-star', 1, 2) : b));
  return wall;
}

/**
 * Selects the second region of the photo block in row 1, column 2 and rests the pointer on its
 * first: the interactive picture changed region by region after its first painting.
 */
const photoHover = (wall: Wall) => async (page: Page, cells: CellRect[]) => {
  const hovered = wall.blocks.find((b) => b.row === 1 && b.col === 2) as PlacedBlock;
  const onPoint = wall.layout === 'on-point';
  const second = regionCentre(cells, hovered, 1, onPoint);
  await page.mouse.move(second.x, second.y);
  await page.mouse.click(second.x, second.y);
  const first = regionCentre(cells, hovered, 0, onPoint);
  await page.mouse.move(first.x, first.y);
  const t = ALL_TEMPLATES.find((x) => x.id === hovered.templateId);
  return {
    selected: { blockId: hovered.id, regionId: t?.regions[1].id ?? '' },
    hover: { blockId: hovered.id, regionId: t?.regions[0].id ?? '' },
  };
};

const photoPointerCase = (name: string, wall: Wall): Case => ({ name, wall, act: photoHover(wall) });

const frame = { sashingFabric: PHOTO_IDS[2], corner: PHOTO_IDS[4] };
const CASES: Case[] = [
  ...ORIENTATIONS.map((o) => ({
    name: `catalogue-r${o.rotation}${o.flipH ? '-h' : ''}${o.flipV ? '-v' : ''}`,
    wall: catalogueWall(o),
  })),
  { name: 'brick', wall: mixedWall(5, 6, { layout: 'brick' }) },
  { name: 'on-point', wall: mixedWall(4, 4, { layout: 'on-point', settingFabricId: PHOTO_IDS[3] }) },
  {
    name: 'sashing-photos',
    wall: mixedWall(4, 5, {
      sashing: { enabled: true, widthInches: 2, fabricId: frame.sashingFabric, cornerFabricId: frame.corner },
    }),
  },
  {
    name: 'sashing-borders-plain',
    wall: mixedWall(4, 4, {
      sashing: { enabled: true, widthInches: 3, fabricId: null, cornerFabricId: null },
      border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches: 1.5, fabricId: null } },
    }),
  },
  {
    name: 'borders-photos',
    wall: mixedWall(4, 4, {
      border: {
        enabled: true,
        widthInches: 4,
        fabricId: PHOTO_IDS[0],
        innerBorder: { widthInches: 2, fabricId: PHOTO_IDS[5] },
      },
    }),
  },
  pointerCase('pointer-100', pointerWall()),
  pointerCase('pointer-200', pointerWall(), { zoom: 2 }),
  pointerCase('narrow-480', pointerWall(), { viewport: { width: 480, height: 860 } }),
  // The setting shows through the hovered region, as it did through the drawing's dimmed path.
  pointerCase('on-point-pointer', pointerWall({ layout: 'on-point' })),
  // A block of photos selected and under the pointer keeps its photos, straight and on point.
  photoPointerCase('photo-pointer', photoPointerWall()),
  photoPointerCase('on-point-photo-pointer', photoPointerWall({ layout: 'on-point', settingFabricId: PHOTO_IDS[3] })),
];

const explain = (d: Diff) =>
  `${d.unexcused} pixels differ beyond anti-aliasing of ${d.compared} compared (worst 8 x 8 tile ${d.worstTile}; ${d.differing} differ at all)`;

for (const c of CASES) {
  test(`the wall draws its plan: ${c.name}`, async ({ browser, page }) => {
    const outcome = await runCase(browser, page, c);
    try {
      expect(outcome.diff.compared, 'the comparison saw the wall').toBeGreaterThan(10_000);
      expect(
        passes(outcome.diff),
        `${c.name}: ${explain(outcome.diff)}; see test-results/wall-pixels/${c.name}-diff.png`,
      ).toBe(true);
      if (c.exact) {
        expect(outcome.diff.flat, 'flat colour inside the hovered region').toBeGreaterThan(20);
        expect(outcome.diff.flatDrift, 'levels apart where the hovered region is flat').toBeLessThanOrEqual(1);
      }
    } finally {
      await outcome.close();
    }
  });
}

test('the comparison catches a wrong flip, fill, photo turn and a missing block', async ({ browser, page }) => {
  const wall = pointerWall();
  const outcome = await runCase(browser, page, { name: 'planted', wall });
  try {
    expect(passes(outcome.diff), explain(outcome.diff)).toBe(true);
    const target = wall.blocks.find((b) => b.templateId === 'hst-block') as PlacedBlock;
    expect(target?.fabricAssignments[0]?.regionId, 'a half-square triangle to plant faults in').toBe('triangle-a');
    const change = (f: (b: PlacedBlock) => PlacedBlock | null): Wall => ({
      ...wall,
      blocks: wall.blocks.flatMap((b) => (b.id === target.id ? (f(b) ?? []) : [b])),
    });
    const faults: [string, Wall][] = [
      ['one block mirrored', change((b) => ({ ...b, flipH: !b.flipH }))],
      [
        'one region given another fabric',
        change((b) => ({
          ...b,
          fabricAssignments: b.fabricAssignments.map((a, i) =>
            i === 0 ? { ...a, fabricId: a.fabricId === 'ph-1' ? 'ph-4' : 'ph-1' } : a,
          ),
        })),
      ],
      [
        'one photo turned half round',
        change((b) => ({
          ...b,
          fabricAssignments: b.fabricAssignments.map((a, i) =>
            i === 0 ? { ...a, rotation: (a.rotation + 180) % 360 } : a,
          ),
        })),
      ],
      ['one block missing', change(() => null)],
    ];
    for (const [name, faulty] of faults) {
      const d = await outcome.against(faulty);
      expect(passes(d), `${name} went unnoticed: ${explain(d)}`).toBe(false);
    }
  } finally {
    await outcome.close();
  }
});
