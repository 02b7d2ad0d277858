// Cloud projects tried as a user would, on the local cloud stack: a signed-out Save asks for an
// account; a photo design on screen survives signing in; it is saved to the cloud, comes back
// with its images after a reload, is saved again as a copy and the copy is deleted.
import { readFile } from 'node:fs/promises';
import type { Page } from '@playwright/test';
import { createUser, expect, freshEmail, test } from './fixtures/cloud';
import { yardageWall } from './fixtures/sewing-fixtures';

const PNG =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const PASSWORD = 'quilt1234';
const photoFabrics = [
  { id: 'navy', name: 'Navy <b>Solid</b>', color: 'blue', imageDataUrl: PNG },
  { id: 'cream', name: 'Cream', imageDataUrl: PNG },
];
const photoDesign = JSON.stringify({
  version: 1,
  wall: { ...yardageWall, rows: 3 },
  fabrics: photoFabrics,
  savedAt: 1,
});

async function openFile(page: Page, content: string) {
  await page.getByRole('tab', { name: 'Finish' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Open File' }).click();
  await (await chooser).setFiles({
    name: 'photo.tessaline',
    mimeType: 'application/json',
    buffer: Buffer.from(content),
  });
}

async function savedFile(
  page: Page,
): Promise<{ wall: { rows: number }; fabrics: { id: string; imageDataUrl: string }[] }> {
  await page.getByRole('tab', { name: 'Finish' }).click();
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Save File' }).click();
  return JSON.parse(await readFile(await (await download).path(), 'utf8'));
}

async function signIn(page: Page, email: string) {
  await page.locator('.auth-section button').click();
  const panel = page.getByRole('dialog');
  await panel.getByPlaceholder('Email address').fill(email);
  await panel.getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await panel.locator('.account-submit').click();
  await expect(panel.locator('h2')).toHaveText('Your Account');
  await panel.getByRole('button', { name: 'Close' }).click();
}

const projects = (page: Page) => page.locator('.project-manager');

test('save a photo design to the cloud, open it after a reload, Save As and delete', async ({ page, cloud }) => {
  void cloud;
  test.slow();
  const email = freshEmail('projects');
  await createUser(email, PASSWORD, 'Bea');
  await page.goto('/');
  await projects(page).getByRole('button', { name: 'Projects' }).click();
  await projects(page).getByRole('button', { name: 'Save', exact: true }).click();
  await expect(page.getByRole('dialog').locator('h2')).toHaveText('Sign In');
  await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click();
  await projects(page).getByRole('button', { name: 'Projects' }).click();

  // Signing in keeps the design on screen: the account's scope held none.
  await openFile(page, photoDesign);
  await signIn(page, email);
  await expect.poll(async () => (await savedFile(page)).wall.rows).toBe(3);

  await projects(page).locator('> .btn').click();
  const dropdown = page.locator('.project-dropdown');
  // First shown while signed out, the drop-down opened on this device's tab.
  await expect(dropdown.getByRole('tab', { name: 'This Device' })).toHaveAttribute('aria-selected', 'true');
  await dropdown.getByRole('tab', { name: 'Cloud' }).click();
  await expect(dropdown).toContainText('No cloud projects yet. Save one to sync across devices.');
  await dropdown.getByPlaceholder('Project name...').fill('Barn');
  await dropdown.getByRole('button', { name: 'Save', exact: true }).click();
  // The first write of a fresh emulator is slow on a busy machine.
  await expect(projects(page).locator('> .btn')).toHaveText('Projects: Barn', { timeout: 30_000 });
  await expect(dropdown.locator('.project-item')).toHaveCount(1);
  await expect(dropdown.locator('.project-item-meta')).toHaveText('3×2 · 4 blocks · 2 fabrics');

  await page.reload();
  await expect(page.locator('.auth-section')).toHaveText('Bea');
  await page.getByRole('button', { name: 'New' }).first().click();
  await projects(page).locator('> .btn').click();
  await dropdown.locator('.project-item-name', { hasText: 'Barn' }).click();
  await expect(dropdown).toBeHidden();
  const opened = await savedFile(page);
  expect(opened.wall.rows).toBe(3);
  expect(opened.fabrics.map((f) => [f.id, f.imageDataUrl])).toEqual([
    ['navy', PNG],
    ['cream', PNG],
  ]);

  await projects(page).locator('> .btn').click();
  await dropdown.getByPlaceholder('Barn').fill('Barn copy');
  await dropdown.getByRole('button', { name: 'Save As' }).click();
  await expect(dropdown.locator('.project-item')).toHaveCount(2);
  await expect(projects(page).locator('> .btn')).toHaveText('Projects: Barn copy');
  await dropdown.getByRole('button', { name: 'Delete project Barn copy' }).click();
  await expect(dropdown.locator('.project-item')).toHaveCount(1);
  await expect(projects(page).locator('> .btn')).toHaveText('Projects');
});

// Signing in from a signed-out browser over an account that already holds a design: the user is
// asked which to keep, and the other is kept as a project on this device.
const choices = [
  { answer: 'accept', kept: 4, setAside: 'Account design replaced at sign-in', other: 3 },
  { answer: 'dismiss', kept: 3, setAside: 'Design from before sign-in', other: 4 },
] as const;
for (const { answer, kept, setAside, other } of choices) {
  test(`signing in over a saved account design asks which to keep (${answer})`, async ({ page, cloud }) => {
    void cloud;
    test.slow();
    const email = freshEmail(`choose-${answer}`);
    await createUser(email, PASSWORD, 'Cy');
    await page.goto('/');
    // The account's scope first takes a 3-row design, carried over at a first sign-in.
    await openFile(page, photoDesign);
    await signIn(page, email);
    await expect.poll(async () => (await savedFile(page)).wall.rows).toBe(3);
    await page.locator('.auth-section button').click();
    await page.getByRole('dialog').getByRole('button', { name: 'Sign Out' }).click();
    await expect(page.locator('.auth-section')).toHaveText('Sign In');

    // Signed out, a 4-row design goes on screen; signing in asks.
    await openFile(page, JSON.stringify({ ...JSON.parse(photoDesign), wall: { ...yardageWall, rows: 4 } }));
    await expect.poll(async () => (await savedFile(page)).wall.rows).toBe(4);
    const asked: string[] = [];
    page.once('dialog', (d) => {
      asked.push(d.message());
      void (answer === 'accept' ? d.accept() : d.dismiss());
    });
    await signIn(page, email);
    await expect
      .poll(() => asked)
      .toEqual([
        'Your account already has a saved design. Keep the design on screen? ' +
          'OK keeps it; Cancel opens the saved one. The other is kept under Projects on this device.',
      ]);
    await expect.poll(async () => (await savedFile(page)).wall.rows).toBe(kept);

    // The other design is a device project, and opens with its images.
    await projects(page).locator('> .btn').click();
    const dropdown = page.locator('.project-dropdown');
    await dropdown.getByRole('tab', { name: 'This Device' }).click();
    await expect(dropdown.locator('.project-item-name')).toHaveText([setAside]);
    await dropdown.locator('.project-item-name', { hasText: setAside }).click();
    await expect(dropdown).toBeHidden();
    const opened = await savedFile(page);
    expect(opened.wall.rows).toBe(other);
    expect(opened.fabrics.map((f) => f.imageDataUrl)).toEqual([PNG, PNG]);
  });
}
