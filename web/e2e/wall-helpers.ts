// Shared steps of the wall journeys on the application: a design seeded into the device storage
// of the desktop host (fake bridge, scope "local"), the wall read back from the page and from what
// the autosave stored.
import { expect, type Locator, type Page } from '@playwright/test';
import type { BlockTemplate, PlacedBlock, Wall } from '../src/model/types';
import { installFakeHost } from './fixtures/host-bridge';
import { readLocalStorage, writeIdb } from './fixtures/storage';

/** Small templates with known geometry, carried as the design's own templates. */
export const TEMPLATES: BlockTemplate[] = [
  {
    id: 'halves',
    name: 'Halves',
    category: 'foundation',
    gridSize: 2,
    defaultSizeInches: 8,
    viewBox: '0 0 200 200',
    regions: [
      { id: 'left', name: 'Left', path: 'M 0 0 H 100 V 200 H 0 Z' },
      { id: 'right', name: 'Right', path: 'M 100 0 H 200 V 200 H 100 Z' },
    ],
  },
  {
    // "over" lies on "under"; the bottom band is covered by no region.
    id: 'overlap',
    name: 'Overlap',
    category: 'foundation',
    gridSize: 2,
    defaultSizeInches: 8,
    viewBox: '0 0 200 200',
    regions: [
      { id: 'under', name: 'Under', path: 'M 0 0 H 200 V 150 H 0 Z' },
      { id: 'over', name: 'Over', path: 'M 50 50 H 150 V 100 H 50 Z' },
    ],
  },
  {
    id: 'corner-mark',
    name: 'Corner Mark',
    category: 'foundation',
    gridSize: 2,
    defaultSizeInches: 8,
    viewBox: '0 0 200 200',
    regions: [
      { id: 'rest', name: 'Rest', path: 'M 0 0 H 200 V 200 H 0 Z' },
      { id: 'mark', name: 'Mark', path: 'M 0 0 H 60 V 60 H 0 Z' },
    ],
  },
  {
    id: 'wide',
    name: 'Wide',
    category: 'foundation',
    gridSize: 2,
    defaultSizeInches: 6,
    viewBox: '0 0 200 100',
    regions: [
      { id: 'top', name: 'Top', path: 'M 0 0 H 200 V 50 H 0 Z' },
      { id: 'bottom', name: 'Bottom', path: 'M 0 50 H 200 V 100 H 0 Z' },
    ],
  },
];

/** Six fabrics, "fab-0" to "fab-5", each with a small photo drawn in the page. */
const FABRIC_IDS = ['fab-0', 'fab-1', 'fab-2', 'fab-3', 'fab-4', 'fab-5'] as const;

export function placed(
  id: string,
  templateId: string,
  row: number,
  col: number,
  over: Partial<PlacedBlock> = {},
): PlacedBlock {
  return { id, templateId, fabricAssignments: [], rotation: 0, row, col, ...over };
}

export const fill = (regionId: string, fabricId: string, rotation = 0) => ({ regionId, fabricId, rotation, scale: 1 });

export interface Seed {
  /** Changes to a 4 x 4 straight wall of 12-inch blocks that carries the test templates. */
  wall?: Partial<Wall>;
  /** Stored image addresses that replace the drawn photos, by fabric id. */
  images?: Record<string, string>;
  /** How long the application may take to show the design (a large wall takes seconds). */
  timeout?: number;
}

/** A 4 x 4 straight wall holding the journeys' templates, changed by the patch. */
export function seededWall(patch: Partial<Wall> = {}): Wall {
  return {
    rows: 4,
    cols: 4,
    blockSizeInches: 12,
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    blocks: [],
    customTemplates: TEMPLATES,
    ...patch,
  };
}

const SEED_PAGE = '/seed-page-of-the-wall-journeys';

/** A plain swatch per fabric, drawn on a canvas in the page, as data addresses by fabric id. */
function drawnSwatches(): Record<string, string> {
  const colours = ['#c0392b', '#1f618d', '#1e8449', '#b9770e', '#6c3483', '#273746'];
  return Object.fromEntries(
    colours.map((colour, i) => {
      const c = document.createElement('canvas');
      c.width = c.height = 16;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas to draw the swatches');
      g.fillStyle = colour;
      g.fillRect(0, 0, 16, 16);
      return [`fab-${i}`, c.toDataURL('image/png')];
    }),
  );
}

/**
 * Opens the application in the desktop host with the design stored for scope "local": the wall
 * in key-value storage, the six fabrics and their photos in "tessaline-db". The storage is filled
 * from an empty page of the same origin, so the application starts once, with the design there.
 */
export async function openWall(page: Page, seed: Seed = {}): Promise<Wall> {
  const wall = seededWall(seed.wall);
  await installFakeHost(page);
  await page.route(`**${SEED_PAGE}`, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>seed</title>' }),
  );
  await page.goto(SEED_PAGE);
  const images = { ...(await page.evaluate(drawnSwatches)), ...seed.images };
  await page.evaluate(
    ([w, f]) => {
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
    },
    [JSON.stringify(wall), JSON.stringify(FABRIC_IDS.map((id, i) => ({ id, name: `Print ${i + 1}` })))] as const,
  );
  await writeIdb(page, 'fabric-images', 'current-local', images);
  await page.goto('/');
  await expectDesignShown(page, wall, seed.timeout ?? 5_000);
  return wall;
}

/** Waits until the page shows the stored design rather than the fresh one it starts with. */
async function expectDesignShown(page: Page, wall: Wall, timeout: number): Promise<void> {
  await expect(page.locator('.size-display')).toHaveText(`${wall.rows} × ${wall.cols}`, { timeout });
  await expect(page.getByLabel('Layout')).toHaveValue(wall.layout);
  await expect(page.locator('.design-wall-canvas')).toBeVisible();
  await expect(page.locator('.design-wall-canvas .quilt-block')).toHaveCount(wall.blocks.length, { timeout });
  if (wall.sashing?.enabled) await expect(page.locator('.sashing-cell').first()).toBeVisible();
  if (wall.border?.enabled) await expect(page.locator('.wall-border')).toBeVisible();
  if (wall.layout !== 'on-point') await expect(page.locator('.wall-cell').first()).toBeVisible();
}

/** The wall the autosave last stored, or null before the first save. */
export async function storedWall(page: Page): Promise<Wall | null> {
  const text = (await readLocalStorage(page))['tessaline-wall-local'];
  return text === undefined ? null : JSON.parse(text);
}

/** Storage is read again often: the autosave writes 500 ms after the last change. */
const POLL = [100];

const asCells = (wall: Wall | null) => (wall?.blocks ?? []).map((b) => `${b.row},${b.col}:${b.templateId}`).sort();

/**
 * The wall shows blocks in exactly these cells ("row,col:templateId"), at once, and the autosave
 * stores them so.
 */
export async function expectBlocks(page: Page, expected: string[]): Promise<void> {
  const where = expected.map((e) => e.split(':')[0]).sort();
  await expect.poll(() => shownBlockCells(page), { intervals: POLL }).toEqual(where);
  await expect.poll(async () => asCells(await storedWall(page)), { intervals: POLL }).toEqual([...expected].sort());
}

/** "row,col" of every cell or diamond of the wall that draws a block. */
function shownBlockCells(page: Page): Promise<string[]> {
  return page
    .locator('.design-wall-canvas [data-row]:has(.quilt-block)')
    .evaluateAll((els) => els.map((el) => `${el.getAttribute('data-row')},${el.getAttribute('data-col')}`).sort());
}

/** A stored block, once the autosave has stored it in the expected state. */
export async function expectStoredBlock(page: Page, id: string, expected: Partial<PlacedBlock>): Promise<void> {
  await expect
    .poll(async () => (await storedWall(page))?.blocks.find((b) => b.id === id), { intervals: POLL })
    .toMatchObject(expected);
}

/**
 * Chooses a block template for placement as a user does, with a click on its card in the block
 * picker (opening the full list when the card is not among the first ones), or lets the choice
 * go with the placement hint's "Cancel". A fabric is still chosen through what the shell hands
 * its tools (the store's `setSelectedFabricId`, found in the page's React tree) until the fabric
 * library is in the build.
 */
export async function choose(page: Page, what: 'template' | 'fabric', id: string | null): Promise<void> {
  if (what === 'template') return chooseInPicker(page, id);
  const found = await page.evaluate((choice) => {
    const root = document.getElementById('root') as unknown as Record<string, { stateNode?: { current?: unknown } }>;
    const key = Object.keys(root).find((k) => k.startsWith('__reactContainer$'));
    type Fiber = { memoizedProps?: Record<string, unknown> | null; child?: Fiber | null; sibling?: Fiber | null };
    const stack: Fiber[] = key ? [root[key].stateNode?.current as Fiber] : [];
    while (stack.length) {
      const f = stack.pop();
      if (!f) break;
      const store = f.memoizedProps?.store as { setSelectedFabricId?: (id: string | null) => void } | undefined;
      if (typeof store?.setSelectedFabricId === 'function') {
        store.setSelectedFabricId(choice);
        return true;
      }
      if (f.sibling) stack.push(f.sibling);
      if (f.child) stack.push(f.child);
    }
    return false;
  }, id);
  expect(found, 'the shell hands no way to choose a fabric').toBe(true);
}

async function chooseInPicker(page: Page, id: string | null): Promise<void> {
  if (id === null) {
    await page.locator('.hint-placement').getByRole('button', { name: 'Cancel' }).click();
    await expect(page.locator('.hint-placement')).toHaveCount(0);
    return;
  }
  const card = page.locator(`.block-picker .block-card:not([hidden])[data-template-id="${id}"]`).first();
  const showAll = page.locator('.block-picker .expand-blocks-btn', { hasText: /^Show All/ });
  if ((await card.count()) === 0 && (await showAll.count()) > 0) await showAll.click();
  await expect(card, `the block picker shows no card for "${id}"`).toBeVisible();
  if (!(await card.evaluate((el) => el.classList.contains('selected')))) await card.locator('.block-card-pick').click();
  await expect(card).toHaveClass(/\bselected\b/);
}

/** Drops "template-id" drag data on a target, dragged from an element put in the page for it. */
export async function dropTemplate(page: Page, templateId: string, target: Locator): Promise<void> {
  await page.evaluate((id) => {
    document.getElementById('journey-drag-source')?.remove();
    const source = document.createElement('div');
    source.id = 'journey-drag-source';
    source.draggable = true;
    source.textContent = id;
    source.style.cssText = 'position:fixed;left:0;bottom:0;width:60px;height:24px;z-index:99999;background:#fff';
    source.addEventListener('dragstart', (e) => e.dataTransfer?.setData('template-id', id));
    document.body.append(source);
  }, templateId);
  await page.locator('#journey-drag-source').dragTo(target);
  await page.evaluate(() => document.getElementById('journey-drag-source')?.remove());
}

export function cell(page: Page, row: number, col: number): Locator {
  return page.locator(`.design-wall-canvas .wall-cell[data-row="${row}"][data-col="${col}"]`);
}

export function diamond(page: Page, row: number, col: number): Locator {
  return page.locator(`.design-wall-canvas g[data-row="${row}"][data-col="${col}"]`);
}

/** Gives the wall an element of this size, as a page around it would. */
export async function setWallBox(page: Page, width: number, height: number): Promise<void> {
  await page.locator('.quilt-with-applique').evaluate(
    (el, [w, h]) => {
      (el as HTMLElement).style.width = `${w}px`;
      (el as HTMLElement).style.height = `${h}px`;
    },
    [width, height] as const,
  );
}

/** The element's box on the page; fails the journey when the element is not shown. */
export async function boxOf(loc: Locator): Promise<{ x: number; y: number; width: number; height: number }> {
  const b = await loc.boundingBox();
  if (!b) throw new Error(`${loc} is not shown`);
  return b;
}

/** A value the journey cannot go on without; fails with what was missing. */
export function present<T>(value: T | null | undefined, what: string): T {
  if (value === null || value === undefined) throw new Error(`${what} is missing`);
  return value;
}

/** Presses a cell with the mouse long enough to open the quick picker. */
export async function longPress(page: Page, row: number, col: number): Promise<void> {
  const at = await centreOf(cell(page, row, col));
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.waitForTimeout(650);
  await page.mouse.up();
}

export async function centreOf(loc: Locator): Promise<{ x: number; y: number }> {
  const b = await boxOf(loc);
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

/**
 * The name of the region under a page point, as its tooltip names it (the pointer is moved
 * there), or null where the block has no region.
 */
export async function regionAtPoint(page: Page, x: number, y: number): Promise<string | null> {
  await page.mouse.move(x, y);
  return page.evaluate(
    ([px, py]) => {
      const el = document.elementFromPoint(px, py)?.closest('.quilt-block');
      const title = el?.getAttribute('title');
      return title ? title.replace(/ — right-click to clear fabric$/, '') : null;
    },
    [x, y],
  );
}

/**
 * The colour ("#rrggbb") the wall shows at a page point, read from the block's picture (the
 * interactive one while the block is selected) with the pointer moved off the wall, so that no
 * region is dimmed by it.
 */
export async function pixelAt(page: Page, x: number, y: number): Promise<string> {
  await page.mouse.move(1, 1);
  return page.evaluate(
    ([px, py]) => {
      const block = document.elementFromPoint(px, py)?.closest('.quilt-block');
      if (!block) return 'no block at the point';
      // The interactive picture while the block is selected; else its row's picture under the
      // cells (a child of the straight and brick walls' row, the on-point wall's row of diamonds).
      const live = block.parentElement?.querySelector('.quilt-block-live');
      const onPointRow = block.closest('g[data-row]')?.getAttribute('data-row');
      const row =
        onPointRow === undefined || onPointRow === null
          ? block.closest('.wall-row')?.querySelector(':scope > .wall-row-picture')
          : block.closest('.design-wall-canvas')?.querySelector(`.wall-row-picture[data-picture-row="${onPointRow}"]`);
      const canvas = live ?? row;
      if (!(canvas instanceof HTMLCanvasElement)) return 'no picture at the point';
      const r = canvas.getBoundingClientRect();
      const cx = Math.floor(((px - r.left) / r.width) * canvas.width);
      const cy = Math.floor(((py - r.top) / r.height) * canvas.height);
      const [red, green, blue, alpha] = canvas.getContext('2d')?.getImageData(cx, cy, 1, 1).data ?? [];
      if (!alpha) return 'nothing painted at the point';
      const hex = (v: number) => Math.round(v).toString(16).padStart(2, '0');
      return `#${hex(red)}${hex(green)}${hex(blue)}`;
    },
    [x, y],
  );
}

/** Whether two colours ("#rrggbb") differ by no more than anti-aliasing does, channel by channel. */
export function near(a: string, b: string, tolerance = 12): boolean {
  const rgb = (c: string) => [1, 3, 5].map((i) => Number.parseInt(c.slice(i, i + 2), 16));
  const [x, y] = [rgb(a), rgb(b)];
  return x.every((v, i) => Math.abs(v - y[i]) <= tolerance);
}

/**
 * The colour shown at a point of a block given in fractions of its cell's box (0 to 1 across and
 * down), polled until it is near the expected one; the fact read is what the wall draws there.
 */
export async function expectColourAt(
  page: Page,
  where: Locator,
  fx: number,
  fy: number,
  expected: string | ((seen: string) => boolean),
): Promise<void> {
  const b = await boxOf(where);
  const ok = typeof expected === 'string' ? (seen: string) => near(seen, expected) : expected;
  await expect
    .poll(async () => {
      const seen = await pixelAt(page, b.x + fx * b.width, b.y + fy * b.height);
      return ok(seen) ? 'as expected' : seen;
    })
    .toBe('as expected');
}

/** Whether a colour is a plain grey (all channels alike). */
export const isGrey = (c: string) => /^#(..)\1\1$/.test(c);
