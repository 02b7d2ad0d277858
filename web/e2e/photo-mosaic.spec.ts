// The photo mosaic tried as a user would: a photo dropped, both sliders moved, the mosaic
// applied to the wall; a tall, narrow photo stops at 200 rows; a file that is not a photo says so;
// in the desktop program, a photo dropped from another program comes from the host.
import { expect, test, type Page } from '@playwright/test';
import { emitHostEvent, hostCalls, installFakeHost } from './fixtures/host-bridge';
import { blockPhoto, dropFile } from './fixtures/photo-fixtures';

const mosaic = (page: Page) => page.getByRole('dialog', { name: 'Photo Mosaic' });

async function openMosaic(page: Page) {
  await page.goto('/');
  await page.getByRole('button', { name: 'Photo Mosaic', exact: true }).click();
  await expect(mosaic(page).getByText('Drop a photo here or click to upload')).toBeVisible();
}

test('drop a photo, move both sliders and apply the mosaic to the wall', async ({ page }) => {
  await openMosaic(page);
  await dropFile(page, '[data-testid="mosaic-drop"]', 'phone.jpg', 'image/jpeg', await blockPhoto(page, 4000, 3000));
  await expect(mosaic(page).getByText('Grid: 30 x 23 = 690 blocks')).toBeVisible();
  await expect(mosaic(page).getByText(/^Color Palette \(\d+ colors\)$/)).toBeVisible();
  await mosaic(page).getByLabel('Grid Width').fill('60');
  await mosaic(page).getByLabel('Colors').fill('6');
  await expect(mosaic(page).getByText('Grid: 60 x 45 = 2700 blocks')).toBeVisible();
  await expect(mosaic(page).getByText('Mosaic (60x45)')).toBeVisible();
  await expect(mosaic(page).locator('.mosaic-swatch')).not.toHaveCount(0);
  await expect.poll(() => mosaic(page).locator('.mosaic-swatch').count()).toBeLessThanOrEqual(6);
  await expect
    .poll(() =>
      mosaic(page)
        .getByTestId('mosaic-preview')
        .evaluate((c: HTMLCanvasElement) => [c.width, c.height]),
    )
    .toEqual([480, 360]);
  const apply = mosaic(page).getByRole('button', { name: 'Apply to Wall (60x45)' });
  await apply.click();
  await expect(mosaic(page)).toHaveCount(0);
  await expect(page.locator('.size-display')).toHaveText('45 × 60');
});

test('a tall, narrow photo stops at 200 rows', async ({ page }) => {
  await openMosaic(page);
  await dropFile(page, '[data-testid="mosaic-drop"]', 'tall.jpg', 'image/jpeg', await blockPhoto(page, 100, 3000));
  await expect(mosaic(page).getByText('Grid: 30 x 200 = 6000 blocks')).toBeVisible();
  const apply = mosaic(page).getByRole('button', { name: 'Apply to Wall (30x200)' });
  await expect(apply).toBeEnabled();
  await apply.click();
  await expect(page.locator('.size-display')).toHaveText('200 × 30');
});

test('a file that is not a photo is ignored; an unreadable photo says so', async ({ page }) => {
  await openMosaic(page);
  await dropFile(page, '[data-testid="mosaic-drop"]', 'notes.txt', 'text/plain', Buffer.from('hello'));
  await expect(mosaic(page).getByText('Drop a photo here or click to upload')).toBeVisible();
  await dropFile(page, '[data-testid="mosaic-drop"]', 'broken.jpg', 'image/jpeg', Buffer.from('not a jpeg'));
  await expect(mosaic(page).getByRole('alert')).toHaveText('This photo could not be read. Try a JPG or PNG file.');
  await expect(mosaic(page).getByRole('button', { name: /^Apply to Wall/ })).toBeDisabled();
});

// The desktop's web view delivers a drop from another program without its file (and without its
// address); the host reads the photo and sends it as an event, which the drop area takes once,
// whether it comes before the page's drop or shortly after.
test('in the desktop program, a photo dropped from another program arrives from the host', async ({ page }) => {
  const listen = 'plugin:event|listen';
  const photo = {
    name: 'Quilt photo.jpg',
    type: 'image/jpeg',
    data: (await blockPhoto(page, 4000, 3000)).toString('base64'),
  };
  await installFakeHost(page, { [listen]: 1 });
  await openMosaic(page);
  await expect.poll(async () => (await hostCalls(page)).filter((c) => c.command === listen).length).toBe(1);
  expect((await hostCalls(page)).find((c) => c.command === listen)?.args.event).toBe('dropped-photo');
  const dropWithoutFile = () =>
    page.evaluate(() => {
      const area = document.querySelector('[data-testid="mosaic-drop"]') as HTMLElement;
      for (const type of ['dragover', 'drop']) {
        area.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: new DataTransfer() }));
      }
    });
  const changePhoto = async () => {
    await mosaic(page).getByRole('button', { name: 'Change Photo' }).click();
    await expect(mosaic(page).getByText('Drop a photo here or click to upload')).toBeVisible();
  };

  // The host's event first, then the page's drop.
  await emitHostEvent(page, 'dropped-photo', photo);
  await dropWithoutFile();
  await expect(mosaic(page).getByText('Grid: 30 x 23 = 690 blocks')).toBeVisible();
  await expect(mosaic(page).getByRole('button', { name: 'Apply to Wall (30x23)' })).toBeEnabled();

  // The page's drop first, then the host's event.
  await changePhoto();
  await dropWithoutFile();
  await emitHostEvent(page, 'dropped-photo', { ...photo, name: 'Second photo.jpg' });
  await expect(mosaic(page).getByText('Grid: 30 x 23 = 690 blocks')).toBeVisible();

  // Both photos were taken: a drop the host sends nothing for leaves the drop area as it was.
  await changePhoto();
  await dropWithoutFile();
  await page.waitForTimeout(3500);
  await expect(mosaic(page).getByText('Drop a photo here or click to upload')).toBeVisible();
  await expect(mosaic(page).getByRole('alert')).toHaveCount(0);
  expect((await hostCalls(page)).filter((c) => c.command === listen)).toHaveLength(1);
});
