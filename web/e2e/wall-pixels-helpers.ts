// Steps of the wall's pixel comparison: the design opened in the application (desktop host,
// device storage of scope "local"), its photos (flat colours with a few sharp shapes, so that a
// photo fitted, turned or cropped wrongly moves edges far from where they belong), the wall
// settled, its cell boxes and what of the wall is covered, and the reference drawn and compared.
import { mkdirSync, writeFileSync } from 'node:fs';
import type { Browser, Page } from '@playwright/test';
import { BLOCK_TEMPLATES, SEASONAL_TEMPLATES } from '../src/catalogue/block-templates';
import type { Fabric, FabricAssignment, PlacedBlock, Wall } from '../src/model/types';
import { installFakeHost } from './fixtures/host-bridge';
import { writeIdb } from './fixtures/storage';
import { compareShots, type Diff, type Square } from './wall-pixels-compare';
import { type CellRect, type Look, referencePage } from './wall-pixels-reference';

export const PHOTO_IDS = ['ph-0', 'ph-1', 'ph-2', 'ph-3', 'ph-4', 'ph-5'];
export const ALL_TEMPLATES = [...BLOCK_TEMPLATES, ...SEASONAL_TEMPLATES.map((s) => s.template)];

/** Six photos, 120 x 90: four flat quarters, a band and a disc, each in its own colours. */
function drawPhotos(): string[] {
  const sets = [
    ['#c0392b', '#f4d03f', '#1f618d', '#27ae60', '#ffffff', '#111111'],
    ['#8e44ad', '#f5b041', '#16a085', '#e74c3c', '#fdfefe', '#2c3e50'],
    ['#2e86c1', '#f1948a', '#7d6608', '#abebc6', '#fcf3cf', '#512e5f'],
    ['#d35400', '#5dade2', '#145a32', '#f9e79f', '#000000', '#ecf0f1'],
    ['#1abc9c', '#922b21', '#f7dc6f', '#5b2c6f', '#fbfcfc', '#0b5345'],
    ['#566573', '#f0b27a', '#a93226', '#48c9b0', '#fef9e7', '#1b2631'],
  ];
  return sets.map(([a, b, c, d, band, disc]) => {
    const cv = document.createElement('canvas');
    cv.width = 120;
    cv.height = 90;
    const g = cv.getContext('2d') as CanvasRenderingContext2D;
    for (const [x, y, colour] of [
      [0, 0, a],
      [60, 0, b],
      [0, 45, c],
      [60, 45, d],
    ] as const) {
      g.fillStyle = colour;
      g.fillRect(x, y, 60, 45);
    }
    g.fillStyle = band;
    g.fillRect(8, 18, 70, 10);
    g.fillStyle = disc;
    g.beginPath();
    g.arc(88, 62, 14, 0, Math.PI * 2);
    g.fill();
    return cv.toDataURL('image/png');
  });
}

export function emptyWall(rows: number, cols: number, patch: Partial<Wall> = {}): Wall {
  return {
    rows,
    cols,
    blockSizeInches: 12,
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    blocks: [],
    customTemplates: SEASONAL_TEMPLATES.map((s) => s.template),
    ...patch,
  };
}

/** Region i of the n-th block: every third unfilled, the others a photo turned 0, 45, 90 or 30 degrees, at scale 1 or 2. */
export function assignments(regionIds: string[], n: number): FabricAssignment[] {
  const out: FabricAssignment[] = [];
  regionIds.forEach((regionId, i) => {
    if ((i + n) % 3 === 2) return;
    out.push({ regionId, fabricId: PHOTO_IDS[(i + n) % 6], rotation: [0, 0, 45, 90, 30][i % 5], scale: [1, 2][i % 2] });
  });
  return out;
}

export function block(
  n: number,
  templateId: string,
  row: number,
  col: number,
  over: Partial<PlacedBlock> = {},
): PlacedBlock {
  const t = ALL_TEMPLATES.find((x) => x.id === templateId);
  if (!t) throw new Error(`no template ${templateId}`);
  return {
    id: `b${n}`,
    templateId,
    row,
    col,
    rotation: 0,
    fabricAssignments: assignments(
      t.regions.map((r) => r.id),
      n,
    ),
    ...over,
  };
}

/** Opens the application on `wall` with the six photos; resolves with the fabrics. */
export async function openDesign(page: Page, wall: Wall): Promise<Fabric[]> {
  await installFakeHost(page);
  const seed = '/seed-page-of-the-wall-pixels';
  await page.route(`**${seed}`, (r) =>
    r.fulfill({ contentType: 'text/html', body: '<!doctype html><title>seed</title>' }),
  );
  await page.goto(seed);
  const photos = await page.evaluate(drawPhotos);
  const fabrics = PHOTO_IDS.map((id, i) => ({ id, name: `Photo ${i + 1}`, imageUrl: photos[i] }));
  await page.evaluate(
    ([w, f]) => {
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
      localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
      localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
    },
    [JSON.stringify(wall), JSON.stringify(fabrics.map(({ id, name }) => ({ id, name })))] as const,
  );
  await writeIdb(page, 'fabric-images', 'current-local', Object.fromEntries(fabrics.map((f) => [f.id, f.imageUrl])));
  await page.goto('/');
  await page.locator('.size-display', { hasText: `${wall.rows} × ${wall.cols}` }).waitFor();
  await page.locator('.design-wall-canvas [data-row][data-col]').first().waitFor();
  return fabrics;
}

/** A screenshot once two taken 400 ms apart are the same (photos arrive, zooms settle). */
export async function settledShot(page: Page): Promise<Buffer> {
  let last = await page.screenshot();
  for (let i = 0; i < 40; i++) {
    await page.waitForTimeout(400);
    const next = await page.screenshot();
    if (next.equals(last)) return next;
    last = next;
  }
  throw new Error('the page never settled');
}

/** The wall's cell boxes, and the 4-pixel squares of them that other parts of the page cover. */
export function wallCells(page: Page): Promise<{ cells: CellRect[]; hidden: Square[]; surface: string }> {
  return page.evaluate(() => {
    const wallEl = document.querySelector('.design-wall-canvas') as HTMLElement;
    const cells = [...wallEl.querySelectorAll('[data-row][data-col]')].map((el) => {
      const r = el.getBoundingClientRect();
      return {
        row: Number(el.getAttribute('data-row')),
        col: Number(el.getAttribute('data-col')),
        x: r.x,
        y: r.y,
        width: r.width,
        height: r.height,
      };
    });
    const hidden: { x: number; y: number; size: number }[] = [];
    const [vw, vh] = [innerWidth, innerHeight];
    const x0 = Math.min(...cells.map((c) => c.x)) - 200;
    const y0 = Math.min(...cells.map((c) => c.y)) - 200;
    const x1 = Math.max(...cells.map((c) => c.x + c.width)) + 200;
    const y1 = Math.max(...cells.map((c) => c.y + c.height)) + 200;
    for (let y = Math.max(0, Math.floor(y0 / 4) * 4); y < Math.min(vh, y1); y += 4)
      for (let x = Math.max(0, Math.floor(x0 / 4) * 4); x < Math.min(vw, x1); x += 4) {
        const top = document.elementFromPoint(x + 2, y + 2);
        if (!top || !wallEl.contains(top)) hidden.push({ x, y, size: 4 });
      }
    const surface = getComputedStyle(document.documentElement).getPropertyValue('--color-surface').trim() || '#ffffff';
    return { cells, hidden, surface };
  });
}

export interface Case {
  name: string;
  wall: Wall;
  viewport?: { width: number; height: number };
  zoom?: number;
  /** Work done on the opened wall before the screenshot (hover, selection); returns the look it gives. */
  act?: (page: Page, cells: CellRect[]) => Promise<Partial<Look>>;
}

export interface Outcome {
  diff: Diff;
  /** Draws the reference of another design over the same cells and compares it (planted faults). */
  against: (wall: Wall) => Promise<Diff>;
  close: () => Promise<void>;
}

// WALL_PIXELS_OUT: another folder for the pictures, when two builds are compared side by side.
const OUT = process.env.WALL_PIXELS_OUT ?? 'test-results/wall-pixels';

/** Opens the case, draws its reference and compares; pictures go to test-results/wall-pixels. */
export async function runCase(browser: Browser, page: Page, c: Case): Promise<Outcome> {
  const viewport = c.viewport ?? { width: 1280, height: 900 };
  await page.setViewportSize(viewport);
  const fabrics = await openDesign(page, c.wall);
  // On a narrow screen the side panel lies over the wall until it is hidden.
  const hide = page.getByRole('button', { name: 'Hide Panel' });
  if (viewport.width < 700 && (await hide.isVisible())) await hide.click();
  const zoom = c.zoom ?? 1;
  if (zoom !== 1) await page.getByLabel('Zoom').fill(String(zoom * 100));
  await page.mouse.move(1, viewport.height - 1);
  let { cells } = await wallCells(page);
  const look: Look = { zoom, surface: '#ffffff', ...(c.act ? await c.act(page, cells) : {}) };
  const app = await settledShot(page);
  const measured = await wallCells(page);
  cells = measured.cells;
  look.surface = measured.surface;
  const refPage = await browser.newPage({ viewport });
  try {
    const draw = async (wall: Wall) => {
      const ref = referencePage(wall, fabrics, cells, look, viewport);
      await refPage.setContent(ref.html);
      const shot = await settledShot(refPage);
      return { shot, shapes: ref.shapes };
    };
    const ref = await draw(c.wall);
    const diff = await compareShots(refPage, app, ref.shot, ref.shapes, measured.hidden);
    mkdirSync(OUT, { recursive: true });
    writeFileSync(`${OUT}/${c.name}-app.png`, app);
    writeFileSync(`${OUT}/${c.name}-ref.png`, ref.shot);
    writeFileSync(`${OUT}/${c.name}-diff.png`, Buffer.from(diff.picture.split(',')[1], 'base64'));
    const against = async (wall: Wall) => {
      const other = await draw(wall);
      return compareShots(refPage, app, other.shot, ref.shapes, measured.hidden);
    };
    return { diff, against, close: () => refPage.close() };
  } catch (e) {
    await refPage.close();
    throw e;
  }
}
