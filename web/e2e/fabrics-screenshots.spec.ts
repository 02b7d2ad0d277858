// The Fabrics panel holding ten fabrics chosen as photos, at 1280 and 480 px wide. The photos are
// drawn in the page as a quilter's stash would look (solids, stripes, dots, checks, florals), go
// through the file chooser like any upload, and the panel must show each with its name. With
// SHOTS=1 the pictures are kept in docs/screenshots.
import { expect, type Page, test } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { openWall } from './fixtures/wall-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

/** [file name, base colour, pattern colour, pattern] */
const STASH: [string, string, string, string][] = [
  ['barn-red-solid.jpg', '#a4282c', '#a4282c', 'solid'],
  ['navy-pinstripe.jpg', '#1f2f56', '#c8d2e6', 'stripes'],
  ['sunflower-dots.jpg', '#f1c232', '#7a4e0f', 'dots'],
  ['sage-check.jpg', '#8fae87', '#e8efe4', 'check'],
  ['cream-muslin.jpg', '#f2ead8', '#e7dcc3', 'dots'],
  ['plum-floral.jpg', '#5b2a5e', '#e9a6c9', 'floral'],
  ['sky-gingham.jpg', '#8cc4e8', '#ffffff', 'check'],
  ['pumpkin-stripe.jpg', '#d9702b', '#f4c49a', 'stripes'],
  ['charcoal-solid.jpg', '#2d2d2f', '#2d2d2f', 'solid'],
  ['rose-floral.jpg', '#f3c6cf', '#b5334d', 'floral'],
];

async function stashFiles(page: Page) {
  const encoded = await page.evaluate((stash) => {
    return stash.map(([, base, ink, pattern]) => {
      const c = document.createElement('canvas');
      c.width = 360;
      c.height = 270;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      g.fillStyle = base;
      g.fillRect(0, 0, 360, 270);
      g.fillStyle = ink;
      g.strokeStyle = ink;
      if (pattern === 'stripes') for (let x = 0; x < 360; x += 24) g.fillRect(x, 0, 6, 270);
      if (pattern === 'dots')
        for (let y = 12; y < 270; y += 30)
          for (let x = (y / 30) % 2 ? 12 : 27; x < 360; x += 30) g.fillRect(x, y, 8, 8);
      if (pattern === 'check') {
        g.globalAlpha = 0.45;
        for (let x = 0; x < 360; x += 40) g.fillRect(x, 0, 20, 270);
        for (let y = 0; y < 270; y += 40) g.fillRect(0, y, 360, 20);
        g.globalAlpha = 1;
      }
      if (pattern === 'floral') {
        for (let y = 30; y < 270; y += 60)
          for (let x = (y / 60) % 2 ? 30 : 60; x < 360; x += 60) {
            for (let k = 0; k < 5; k++) {
              g.beginPath();
              const a = (k * 2 * Math.PI) / 5;
              g.ellipse(x + Math.cos(a) * 9, y + Math.sin(a) * 9, 8, 5, a, 0, 2 * Math.PI);
              g.fill();
            }
          }
      }
      return c.toDataURL('image/jpeg', 0.9).split(',')[1];
    });
  }, STASH);
  return STASH.map(([name], i) => ({ name, mimeType: 'image/jpeg', buffer: Buffer.from(encoded[i], 'base64') }));
}

// Photos are decoded and drawn for real; on a busy machine a journey takes longer than the default.
test.describe.configure({ timeout: 90_000 });

for (const width of [1280, 480]) {
  test(`ten photo fabrics in the Fabrics panel at ${width} px`, async ({ page }) => {
    await page.setViewportSize({ width, height: 900 });
    await openWall(page, { wall: { blocks: [] } });
    // A fresh design of photos only: the seeded fabrics go first.
    await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
    for (let n = await page.locator('.fabric-library .remove-btn').count(); n > 0; n--)
      await page.locator('.fabric-library .remove-btn').first().click();
    await page.getByRole('button', { name: '+ Add Fabric' }).click();
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: /From Files/ }).click();
    await (await chooser).setFiles(await stashFiles(page));
    const names = page.locator('.fabric-library > .fabric-grid .fabric-name');
    await expect(names).toHaveCount(10);
    await expect(page.locator('.fabric-intake-progress')).toHaveCount(0);
    // Every swatch shows its photo, inside the panel, with its name whole or ellipsed, never cut by the panel.
    const panel = await page.locator('.left-panel').boundingBox();
    for (const swatch of await page.locator('.fabric-library > .fabric-grid .fabric-swatch').all()) {
      const box = await swatch.boundingBox();
      expect(box && panel && box.x >= panel.x && box.x + box.width <= panel.x + panel.width + 1).toBe(true);
      const picture = swatch.locator('img.fabric-swatch-picture');
      await expect(picture).toHaveAttribute('src', /^data:image\//);
      await expect
        .poll(() => picture.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth))
        .toBeGreaterThan(0);
    }
    if (process.env.SHOTS) await page.screenshot({ path: `${OUT}fabrics-panel-${width}.png` });
  });
}
