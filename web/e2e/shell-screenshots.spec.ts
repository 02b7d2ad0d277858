// Pictures of the page at the widths it is designed for, kept in docs/screenshots. Run on
// purpose with SHOTS=1; an ordinary test run leaves the pictures alone.
import { test, expect, type Page } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { installFakeHost } from './fixtures/host-bridge';
import { writeIdb } from './fixtures/storage';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

test.skip(!process.env.SHOTS, 'screenshots are taken on purpose, with SHOTS=1');

/** Plain cotton-like swatches: a colour with a faint weave of dots. */
const swatch = (fill: string, dot: string) => {
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><rect width="24" height="24" fill="${fill}"/>` +
    `<circle cx="6" cy="6" r="1.6" fill="${dot}"/><circle cx="18" cy="18" r="1.6" fill="${dot}"/></svg>`;
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
};

const FABRICS = [
  { id: 'fabric-1', name: 'Indigo Dot', color: 'blue', image: swatch('#2f4a6d', '#4d6a8f') },
  { id: 'fabric-2', name: 'Cream Muslin', color: 'white', image: swatch('#f4ecdc', '#e9dfca') },
  { id: 'fabric-3', name: 'Coral Calico', color: 'orange', image: swatch('#d9765a', '#e8957c') },
  { id: 'fabric-4', name: 'Sage Linen', color: 'green', image: swatch('#8fa88a', '#a3b99e') },
  { id: 'fabric-5', name: 'Mustard Print', color: 'yellow', image: swatch('#d4a83c', '#e2bd5e') },
];

/** Which fabric a region of the sample blocks wears: background pieces cream, centres coral. */
function fabricFor(templateId: string, regionId: string): string {
  if (
    regionId.startsWith('bg') ||
    regionId.startsWith('corner') ||
    ['tc', 'ml', 'mr', 'bc', 'triangle-b'].includes(regionId)
  )
    return 'fabric-2';
  if (regionId === 'center' || regionId === 'mc') return 'fabric-3';
  if (regionId === 'triangle-a') return 'fabric-5';
  return templateId === 'pinwheel' ? 'fabric-4' : 'fabric-1';
}

const LAYOUT: [string, number, number, number][] = [
  ['ohio-star', 0, 0, 0],
  ['hst-block', 0, 1, 0],
  ['nine-patch', 0, 2, 0],
  ['hst-block', 0, 3, 90],
  ['ohio-star', 0, 4, 0],
  ['hst-block', 1, 0, 270],
  ['pinwheel', 1, 1, 0],
  ['ohio-star', 1, 2, 0],
  ['pinwheel', 1, 3, 0],
  ['hst-block', 1, 4, 90],
  ['nine-patch', 2, 0, 0],
  ['ohio-star', 2, 1, 0],
  ['nine-patch', 2, 2, 0],
  ['ohio-star', 2, 3, 0],
  ['nine-patch', 2, 4, 0],
  ['hst-block', 3, 0, 180],
  ['pinwheel', 3, 1, 0],
  ['ohio-star', 3, 2, 0],
  ['pinwheel', 3, 3, 0],
  ['hst-block', 3, 4, 180],
];

const REGIONS: Record<string, string[]> = {
  'ohio-star': [
    'corner-tl',
    'corner-tr',
    'corner-bl',
    'corner-br',
    'center',
    'star-top-1',
    'bg-top',
    'star-right-1',
    'bg-right',
    'star-bottom-1',
    'bg-bottom',
    'star-left-1',
    'bg-left',
  ],
  'nine-patch': ['tl', 'tc', 'tr', 'ml', 'mc', 'mr', 'bl', 'bc', 'br'],
  'hst-block': ['triangle-a', 'triangle-b'],
  pinwheel: ['spin-tl', 'bg-tl', 'spin-tr', 'bg-tr', 'spin-br', 'bg-br', 'spin-bl', 'bg-bl'],
};

const DESIGN = {
  rows: 4,
  cols: 5,
  blockSizeInches: 12,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  sashing: { enabled: true, widthInches: 1.5, fabricId: 'fabric-2', cornerFabricId: 'fabric-3' },
  border: { enabled: true, widthInches: 3, fabricId: 'fabric-1' },
  blocks: LAYOUT.map(([templateId, row, col, rotation], i) => ({
    id: `block-${i + 1}`,
    templateId,
    rotation,
    row,
    col,
    fabricAssignments: REGIONS[templateId].map((regionId) => ({
      regionId,
      fabricId: fabricFor(templateId, regionId),
      rotation: 0,
      scale: 1,
    })),
  })),
};

/** Seeds the design as a signed-out browser (which touches no storage), then opens it in the host. */
async function open(page: Page, width: number) {
  await page.setViewportSize({ width, height: 900 });
  await page.goto('/');
  await page.evaluate(
    ([wall, fabrics]) => {
      localStorage.setItem('tessaline-wall-local', wall);
      localStorage.setItem('tessaline-fabrics-local', fabrics);
    },
    [JSON.stringify(DESIGN), JSON.stringify(FABRICS.map(({ image: _image, ...meta }) => meta))] as const,
  );
  await writeIdb(page, 'fabric-images', 'current-local', Object.fromEntries(FABRICS.map((f) => [f.id, f.image])));
  await installFakeHost(page);
  await page.reload();
  await expect(page.locator('.size-display')).toHaveText('4 × 5');
  await page.waitForTimeout(400);
}

for (const width of [1280, 900, 768, 480]) {
  test(`design mode at ${width} px`, async ({ page }) => {
    await open(page, width);
    await page.screenshot({ path: `${OUT}shell-design-${width}.png` });
  });
}

test('finish mode at 1280 px', async ({ page }) => {
  await open(page, 1280);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.mouse.move(0, 0);
  await page.waitForTimeout(400);
  await page.screenshot({ path: `${OUT}shell-finish-1280.png` });
});

test('narrow screen with the panel hidden', async ({ page }) => {
  await open(page, 480);
  await page.locator('.panel-backdrop').click({ position: { x: 460, y: 450 } });
  await page.waitForTimeout(400);
  await page.screenshot({ path: `${OUT}shell-design-480-panel-hidden.png` });
});
