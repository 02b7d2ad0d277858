// The Fabrics panel holding ten fabrics chosen as photos, at 1280 and 480 px wide. The photos are
// drawn in the page as a quilter's stash would look (solids, stripes, dots, checks, florals), go
// through the file chooser like any upload, and the panel must show each with its name. With
// SHOTS=1 the pictures are kept in docs/screenshots.
import { expect, test } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { stashFiles } from './fixtures/photo-fixtures';
import { openWall } from './fixtures/wall-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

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
