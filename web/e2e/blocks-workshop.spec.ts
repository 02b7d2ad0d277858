// The block workshop as a new quilter meets it: composing a block in the Builder and placing it,
// colouring blocks in the studio and in Create's Color Workshop, printing foundation sheets for a
// tile on the wall and cutting templates of the design's own blocks.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { test, expect, type Locator, type Page } from '@playwright/test';
import type { BlockTemplate } from '../src/model/types';
import { fill, openWall, placed, storedWall, cell } from './fixtures/wall-helpers';

const SHOTS = process.env.SHOTS ? fileURLToPath(new URL('../../docs/screenshots/', import.meta.url)) : null;

const PINWHEEL: BlockTemplate = {
  id: 'tiling-pinwheel-1',
  name: 'Pinwheel',
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [
    { id: 'bg', name: 'Background', path: 'M 0 0 H 300 V 300 H 0 Z' },
    { id: 'spin-1', name: 'Blade 1', path: 'M 0 0 H 150 V 150 Z' },
    { id: 'fill-1', name: 'Fill 1', path: 'M 150 0 H 300 L 150 150 Z' },
    { id: 'spin-2', name: 'Blade 2', path: 'M 300 0 V 150 H 150 Z' },
    { id: 'fill-2', name: 'Fill 2', path: 'M 300 150 V 300 L 150 150 Z' },
    { id: 'spin-3', name: 'Blade 3', path: 'M 300 300 H 150 V 150 Z' },
    { id: 'fill-3', name: 'Fill 3', path: 'M 150 300 H 0 L 150 150 Z' },
    { id: 'spin-4', name: 'Blade 4', path: 'M 0 300 V 150 H 150 Z' },
    { id: 'fill-4', name: 'Fill 4', path: 'M 0 150 V 0 L 150 150 Z' },
  ],
};

async function openStudio(page: Page, tab: string): Promise<Locator> {
  await page.getByRole('button', { name: 'Block Studio' }).click();
  const studio = page.getByRole('dialog', { name: 'Block Studio' });
  await studio.getByRole('tab', { name: tab }).click();
  return studio;
}

/** The colour shown at a point of an element, in CSS pixels from its top left. */
async function colourAt(page: Page, target: Locator, x: number, y: number): Promise<string> {
  const box = await target.boundingBox();
  if (!box) throw new Error('not on screen');
  const shot = await page.screenshot({ clip: { x: box.x + x, y: box.y + y, width: 1, height: 1 } });
  // A 1 x 1 PNG: read it back through the page's own decoder.
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = c.height = 1;
    const g = c.getContext('2d');
    g?.drawImage(img, 0, 0);
    const [r, gg, b] = g?.getImageData(0, 0, 1, 1).data ?? [0, 0, 0];
    return `${r},${gg},${b}`;
  }, shot.toString('base64'));
}

function pdfPages(file: string): string[] {
  return execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', file, '-'], { encoding: 'utf8' }).split('\f');
}

test('desktop: a block composed in the Builder is saved and placed on the wall', async ({ page }) => {
  await openWall(page);
  const studio = await openStudio(page, 'Builder');
  await expect(studio.getByRole('button', { name: 'Fill All' })).toBeDisabled();
  await expect(studio.getByRole('button', { name: 'CW ↻' })).toBeDisabled();
  await studio.getByTitle('Half Square Triangle (corner)').click();
  await expect(studio.locator('.builder-unit-item.last-placed')).toHaveCount(1);
  // The selection moved on to cell 1: go back, turn and mirror cell 0.
  await studio.locator('[data-cell="0"]').click();
  await studio.getByRole('button', { name: 'CW ↻' }).click();
  await studio.getByRole('button', { name: '↔ Flip' }).click();
  await studio.getByRole('button', { name: 'Side', exact: true }).click();
  await expect(studio.locator('.builder-unit-item')).toHaveCount(7);
  await studio.getByRole('button', { name: 'All', exact: true }).click();
  await studio.locator('[data-cell="4"]').click();
  await studio.getByTitle('Small Corner (corner)').click();
  await studio.getByRole('button', { name: 'Fill All' }).click();
  if (SHOTS) await studio.screenshot({ path: `${SHOTS}builder-composed.png` });
  await expect(studio.getByRole('button', { name: 'Save Block' })).toBeDisabled();
  await studio.getByRole('textbox', { name: 'Block Name' }).fill('  Corner Star  ');
  await studio.getByRole('button', { name: 'Save Block' }).click();
  await expect(studio).toHaveCount(0);
  await cell(page, 1, 1).click();
  await expect
    .poll(async () => {
      const wall = await storedWall(page);
      const t = wall?.customTemplates?.find((c) => c.id.startsWith('builder-'));
      const b = wall?.blocks.find((x) => x.templateId === t?.id);
      return t && b ? `${t.name} ${t.regions.length} ${b.row},${b.col}` : null;
    })
    .toBe('Corner Star 18 1,1');
  const t = (await storedWall(page))?.customTemplates?.find((c) => c.id.startsWith('builder-'));
  // HST in cell 0, turned 90 and mirrored: triangle A as worked out by hand.
  expect(t?.regions[0]).toMatchObject({ id: 'c00-a', path: 'M 100 100 L 100 0 L 0 100 Z' });
});

test('the grid shows every turned and mirrored cell as the composed preview does', async ({ page }) => {
  // 96 one-pixel screenshots: slow on a busy machine.
  test.setTimeout(120_000);
  await page.goto('/');
  const studio = await openStudio(page, 'Builder');
  const grid = studio.locator('.builder-grid-svg');
  const preview = studio.getByRole('img', { name: 'Composed Block Preview' });
  // One unit in cell 0, so palette colours agree between grid (by unit region) and preview.
  await studio.getByTitle('Flying Goose (side)').click();
  await studio.locator('[data-cell="0"]').click();
  const samples: [number, number][] = [
    [50, 15],
    [85, 50],
    [50, 85],
    [15, 50],
    [25, 25],
    [75, 25],
  ];
  for (const flip of [false, true]) {
    for (let turn = 0; turn < 4; turn++) {
      const seen: string[] = [];
      const composed: string[] = [];
      for (const [x, y] of samples) {
        seen.push(await colourAt(page, grid, x + 1, y + 1));
        composed.push(await colourAt(page, preview, x / 2, y / 2));
      }
      expect(composed, `turned ${turn * 90}, mirrored ${flip}`).toEqual(seen);
      if (SHOTS && flip && turn === 1)
        await studio.locator('.builder-grid-area').screenshot({ path: `${SHOTS}builder-mirrored-90.png` });
      await studio.getByRole('button', { name: 'CW ↻' }).click();
    }
    await studio.getByRole('button', { name: '↔ Flip' }).click();
  }
});

async function paintAndComplete(scope: Locator, template: string) {
  await scope.getByPlaceholder('Search blocks...').fill(template);
  await scope.getByRole('listbox', { name: 'Select Block' }).selectOption({ label: `${template} (2 regions)` });
  await expect(scope.getByText('Pick a color chip, then click a region')).toBeVisible();
  await scope.getByTitle('BLU-16 — #114bbe').click();
  await expect(scope.locator('.color-chip-selected')).toHaveCount(1);
  const picture = scope.locator('.color-studio-svg');
  // The small triangle at the top left: seen and clickable above its background.
  const box = await picture.boundingBox();
  if (!box) throw new Error('no picture');
  await picture.click({ position: { x: box.width * 0.04, y: box.height * 0.04 } });
  await expect(scope.getByText('1 / 2 regions colored')).toBeVisible();
  await expect(picture.locator('text')).toHaveText(['BLU-16']);
  await scope.getByRole('button', { name: 'Subtle' }).click();
  await scope.getByRole('button', { name: 'Auto Complete' }).click();
  await expect(scope.getByText('2 / 2 regions colored')).toBeVisible();
  await expect(picture.locator('text')).toHaveText(['BLU-16', 'AC-01']);
}

const CORNER: BlockTemplate = {
  id: 'builder-7',
  name: 'Corner',
  category: '9-patch',
  gridSize: 3,
  defaultSizeInches: 6,
  viewBox: '0 0 300 300',
  regions: [
    { id: 'c00-tri', name: 'R0C0 Corner Triangle', path: 'M 0 0 L 50 0 L 0 50 Z' },
    { id: 'c00-bg', name: 'R0C0 Background', path: 'M 50 0 L 100 0 L 100 100 L 0 100 L 0 50 Z' },
  ],
};

test('desktop: colouring in the studio tab and in Create’s Color Workshop, with Auto Complete', async ({ page }) => {
  await openWall(page, { wall: { customTemplates: [CORNER] } });
  const studio = await openStudio(page, 'Color Workshop');
  await expect(studio.locator('.color-chips-grid')).toHaveCount(1);
  await paintAndComplete(studio, 'Corner');
  if (SHOTS) await studio.screenshot({ path: `${SHOTS}color-workshop-studio.png` });
  await studio.getByRole('button', { name: 'Save Block' }).click();
  await expect(studio).toHaveCount(0);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Color Workshop' }).click();
  const modal = page.getByRole('dialog', { name: 'Color Workshop' });
  // Every family open: 450 chips.
  for (const name of ['Red', 'Orange', 'Yellow', 'Green', 'Teal', 'Purple', 'Pink', 'Brown', 'Neutral']) {
    await modal.getByRole('button', { name }).click();
  }
  await expect(modal.locator('.color-chip')).toHaveCount(450);
  await paintAndComplete(modal, 'Corner');
  if (SHOTS) await modal.screenshot({ path: `${SHOTS}color-workshop-modal.png` });
  await modal.getByRole('button', { name: 'Save Block' }).click();
  await expect(modal).toHaveCount(0);
  await expect
    .poll(async () =>
      (await storedWall(page))?.customTemplates
        ?.filter((t) => t.id.startsWith('color-'))
        .map((t) => `${t.name}: ${t.regions.map((r) => `${r.name} ${r.defaultColor}`).join(', ')}`),
    )
    .toEqual([
      'Corner (Colored): R0C0 Corner Triangle [BLU-16] #114bbe, R0C0 Background [AC-01] #3586d6',
      'Corner (Colored): R0C0 Corner Triangle [BLU-16] #114bbe, R0C0 Background [AC-01] #3586d6',
    ]);
});

test('desktop: paper-piecing sheets for a Pinwheel on the wall, and cutting templates from My Blocks', async ({
  page,
}) => {
  test.setTimeout(90_000);
  await openWall(page, {
    wall: {
      customTemplates: [PINWHEEL],
      blocks: [placed('p', PINWHEEL.id, 0, 0, { fabricAssignments: [fill('spin-1', 'fab-0')] })],
    },
  });
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Paper Piecing' }).click();
  const frame = page.locator('.paper-piecing-modal');
  await frame.getByRole('combobox').first().selectOption({ label: 'Pinwheel (9 regions)' });
  await expect(frame.locator('.studio-piece-list li')).toHaveText([
    '#1 Blade 1 — Print 1',
    '#2 Fill 4',
    '#3 Fill 1',
    '#4 Blade 2',
    '#5 Blade 4',
    '#6 Fill 3',
    '#7 Fill 2',
    '#8 Blade 3',
  ]);
  await frame.getByRole('checkbox', { name: /Include mirror image pages/ }).check();
  const size = frame.getByRole('spinbutton');
  await size.fill('30');
  await size.blur();
  await expect(size).toHaveValue('24');
  await size.fill('12');
  if (SHOTS) await frame.screenshot({ path: `${SHOTS}paper-piecing-tab.png` });
  const pending = page.waitForEvent('download');
  await frame.getByRole('button', { name: 'Download Paper Piecing PDF' }).click();
  const download = await pending;
  expect(download.suggestedFilename()).toBe('Pinwheel-paper-piecing.pdf');
  const pages = pdfPages(await download.path());
  expect(pages.filter((p) => p.trim() !== '')).toHaveLength(17);
  expect(pages[0]).toContain('#1: Blade 1 — Print 1');
  await frame.getByRole('button', { name: 'Close' }).click();

  const studio = await openStudio(page, 'Print Templates');
  await expect(studio.getByRole('button', { name: 'My Blocks (1)' })).toHaveClass(/active/);
  await studio.getByRole('combobox').selectOption({ label: 'Pinwheel (9 regions)' });
  if (SHOTS) await studio.screenshot({ path: `${SHOTS}print-templates-tab.png` });
  const next = page.waitForEvent('download');
  await studio.getByRole('button', { name: 'Download Print Templates' }).click();
  const templates = await next;
  expect(templates.suggestedFilename()).toBe('Pinwheel-templates.pdf');
  const tpages = pdfPages(await templates.path());
  expect(tpages.filter((p) => p.trim() !== '')).toHaveLength(8);
  expect(tpages[0]).toContain('Blade 1 (#1) — Cut 1');
});

test('a blocked PDF chunk says so in the tab, and the button works again', async ({ page }) => {
  await page.route(/jspdf/, (route) => route.abort());
  await page.goto('/');
  const studio = await openStudio(page, 'Print Templates');
  await studio.getByRole('combobox').selectOption({ index: 2 });
  const button = studio.getByRole('button', { name: 'Download Print Templates' });
  await button.click();
  await expect(studio.getByRole('alert')).toHaveText(/The PDF module could not be loaded/);
  await expect(button).toBeEnabled();
  await page.unroute(/jspdf/);
  const pending = page.waitForEvent('download');
  await button.click();
  await pending;
  await expect(studio.getByRole('alert')).toHaveCount(0);
});
