// Share links tried as users would, on the local cloud stack: a signed-in user shares a photo
// design; someone signed out opens the link in another browser and gets the design with its
// photos and the banner; malformed and unknown ids change nothing.
import { createUser, expect, freshEmail, readDoc, test } from './fixtures/cloud';
import { openFile, PASSWORD, savedFile, signIn, stackPage } from './fixtures/cloud-steps';
import { yardageWall } from './fixtures/sewing-fixtures';

const PNG =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const photoDesign = JSON.stringify({
  version: 1,
  wall: { ...yardageWall, rows: 3 },
  fabrics: [
    { id: 'navy', name: 'Navy', color: 'blue', imageDataUrl: PNG },
    { id: 'cream', name: 'Cream', imageDataUrl: PNG },
  ],
  savedAt: 1,
});

test('share a photo design and open the link signed out elsewhere', async ({ page, browser, cloud }) => {
  void cloud;
  test.slow();
  const email = freshEmail('share');
  await createUser(email, PASSWORD, 'Bea');
  await page.goto('/');
  await openFile(page, photoDesign);
  await signIn(page, email);
  await expect.poll(async () => (await savedFile(page)).wall.rows).toBe(3);

  await page.getByRole('button', { name: 'Share Link' }).click();
  const dialog = page.getByRole('dialog', { name: 'Share Design Link' });
  const generate = dialog.getByRole('button', { name: 'Generate Share Link' });
  await expect(generate).toBeDisabled();
  await dialog.getByPlaceholder('Design title (e.g. Spring Garden Quilt)').fill('  Spring <Garden>  ');
  await generate.click();
  await expect(dialog.getByText('Link generated!')).toBeVisible({ timeout: 20_000 });
  const link = await dialog.getByRole('textbox').inputValue();
  const shareId = new URL(link).searchParams.get('share') ?? '';
  expect(shareId).toMatch(/^[0-9a-f-]{36}$/);
  const stored = await readDoc(`shares/${shareId}`);
  const fields = (stored?.fields ?? {}) as Record<string, { stringValue?: string }>;
  expect(fields.title?.stringValue).toBe('Spring <Garden>');

  const other = await stackPage(browser);
  await other.goto(`/?share=${shareId}`);
  const banner = other.locator('.shared-banner');
  await expect(banner).toContainText('Viewing shared design: Spring <Garden> by Bea', { timeout: 20_000 });
  expect(new URL(other.url()).search).toBe('');
  // Signed out with content, the first move to Finish warns about unsaved work.
  await other.getByRole('tab', { name: 'Finish' }).click();
  await other.getByRole('button', { name: 'Continue Without Saving' }).click();
  const design = await savedFile(other);
  expect(design.wall.rows).toBe(3);
  expect(design.fabrics.map((f) => [f.id, f.name])).toEqual([
    ['navy', 'Navy'],
    ['cream', 'Cream'],
  ]);
  for (const f of design.fabrics) expect(f.imageDataUrl).toMatch(/^data:image\/png;base64,/);
  await banner.getByRole('button', { name: 'Dismiss' }).click();
  await expect(banner).toHaveCount(0);
  await other.context().close();
});

test('a malformed share id reads nothing; an unknown one changes nothing', async ({ page, cloud }) => {
  void cloud;
  const reads: string[] = [];
  page.on('request', (r) => {
    if (r.url().includes('/documents/')) reads.push(r.url());
  });
  await page.goto('/?share=..%2Fusers%2Fann%2Fprojects%2Fp1');
  await expect(page.locator('.app-header')).toBeVisible();
  expect(new URL(page.url()).search).toBe('');
  await page.goto(`/?share=0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab`);
  await expect(page.locator('.shared-banner')).toHaveCount(0);
  await page.waitForTimeout(1500);
  await expect(page.locator('.shared-banner')).toHaveCount(0);
  expect(reads.filter((u) => u.includes('users'))).toEqual([]);
});
