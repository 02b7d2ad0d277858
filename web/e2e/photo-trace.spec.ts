// The trace board tried as a user would: a phone-size photo cropped to one block, a nine-patch
// drawn with Snap on and a seam with Snap off, measured in inches and centimetres, undone,
// previewed and saved; and drafts saved, resumed and deleted on the local cloud stack, out of
// another user's reach.
import type { Page } from '@playwright/test';
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { emulatorToken } from '../../cloud/stack/stack.mjs';
import { createUser, expect, freshEmail, PROJECT_ID, test } from './fixtures/cloud';
import { blockPhoto, chooseFile, openCreateTool, PASSWORD, signIn } from './fixtures/photo-fixtures';

const tracer = (page: Page) => page.getByRole('dialog', { name: 'Pattern Tracer' });
const board = (page: Page) => page.getByTestId('trace-board');

async function openTrace(page: Page) {
  await openCreateTool(page, 'Trace Pattern');
  await tracer(page).getByRole('button', { name: 'Trace', exact: true }).click();
}

/** Drags on the board between two board points (0 to 600). */
async function draw(page: Page, from: [number, number], to: [number, number]) {
  const box = await board(page).boundingBox();
  if (!box) throw new Error('no board');
  // The board's last pixel row and column lie outside it: edges are reached one pixel in.
  const inside = (v: number) => Math.min(599, Math.max(1, v));
  const at = ([x, y]: [number, number]) =>
    [box.x + (inside(x) / 600) * box.width, box.y + (inside(y) / 600) * box.height] as const;
  await page.mouse.move(...at(from));
  await page.mouse.down();
  await page.mouse.move(...at(to), { steps: 4 });
  await page.mouse.up();
}

test('trace a phone photo: crop, draw, measure, undo, preview and save', async ({ page }) => {
  test.slow();
  await page.goto('/');
  await openTrace(page);
  await expect(tracer(page).getByText('Sign in to save drafts and blocks to your account.')).toBeVisible();
  await chooseFile(
    page,
    'Click to upload a block photo',
    'phone.jpg',
    'image/jpeg',
    await blockPhoto(page, 3000, 4000),
  );
  await tracer(page).getByRole('button', { name: 'Crop Image' }).click();
  const area = page.getByTestId('crop-area');
  const a = await area.boundingBox();
  if (!a) throw new Error('no crop area');
  await page.mouse.move(a.x + a.width / 2 - 100, a.y + 40);
  await page.mouse.down();
  await page.mouse.move(a.x + a.width / 2 + 100, a.y + 240, { steps: 5 });
  await page.mouse.up();
  await expect(tracer(page).getByText('200 × 200 px')).toBeVisible();
  await tracer(page).getByRole('button', { name: 'Crop & Trace' }).click();

  // A nine-patch with Snap on: pointer positions a few units off the grid still meet.
  await draw(page, [203, 2], [198, 597]);
  await draw(page, [401, 0], [399, 600]);
  await draw(page, [0, 202], [600, 198]);
  await draw(page, [0, 400], [600, 401]);
  await expect(tracer(page).getByText('4 lines')).toBeVisible();
  const coords = await board(page)
    .locator('line.trace-line')
    .evaluateAll((ls) => ls.map((l) => ['x1', 'y1', 'x2', 'y2'].map((k) => Number(l.getAttribute(k)))));
  expect(coords).toEqual([
    [200, 0, 200, 600],
    [400, 0, 400, 600],
    [0, 200, 600, 200],
    [0, 400, 600, 400],
  ]);
  // Measurements: the seams are 12 inches, 30.5 cm.
  await expect(board(page).getByText('12.00"')).toHaveCount(4);
  await tracer(page).getByRole('button', { name: 'cm', exact: true }).click();
  await expect(board(page).getByText('30.5 cm')).toHaveCount(4);

  // A seam with Snap off keeps its whole-unit ends; undo takes it away again.
  await tracer(page).getByRole('button', { name: 'Snap' }).click();
  await draw(page, [103, 0], [103, 200]);
  await expect(tracer(page).getByText('5 lines')).toBeVisible();
  const last = await board(page).locator('line.trace-line').last().getAttribute('x1');
  expect(Number(last) % 10).not.toBe(0);
  await tracer(page).getByRole('button', { name: 'Undo' }).click();
  await expect(tracer(page).getByText('4 lines')).toBeVisible();

  await tracer(page).getByRole('button', { name: 'Preview Regions' }).click();
  await expect(tracer(page).getByText('9 regions detected')).toBeVisible();
  const paths = await page
    .getByTestId('trace-preview')
    .locator('path')
    .evaluateAll((ps) => ps.map((p) => p.getAttribute('d')));
  expect(paths[4]).toBe('M 200 200 L 400 200 L 400 400 L 200 400 Z');
  await tracer(page).getByLabel('Block Name').fill('Porch Nine Patch');
  await tracer(page).getByRole('button', { name: 'Save Block' }).click();
  await expect(tracer(page)).toHaveCount(0);
});

test('save, resume and delete a draft; another user cannot read it', async ({ page, cloud }) => {
  test.slow();
  const email = freshEmail('drafts');
  const uid = await createUser(email, PASSWORD, 'Dot');
  await page.goto('/');
  await signIn(page, email);
  await openTrace(page);
  await expect(tracer(page).getByText('No drafts yet. Start tracing and save your progress.')).toBeVisible();
  await chooseFile(page, 'Click to upload a block photo', 'block.jpg', 'image/jpeg', await blockPhoto(page, 900, 900));
  await draw(page, [300, 0], [300, 600]);
  await tracer(page).getByRole('button', { name: 'Save Draft' }).click();
  await expect(tracer(page).getByText('Draft saved!')).toBeVisible();

  // The stored draft: the owner's only.
  const list = `http://127.0.0.1:${cloud.firestore}/v1/projects/${PROJECT_ID}/databases/(default)/documents/users/${uid}/traceDrafts`;
  const owner = await (await fetch(list, { headers: { Authorization: `Bearer ${emulatorToken(uid)}` } })).json();
  expect(owner.documents).toHaveLength(1);
  const other = await fetch(list, { headers: { Authorization: `Bearer ${emulatorToken('someone-else')}` } });
  expect(other.status).toBe(403);

  await tracer(page).getByRole('button', { name: 'Back', exact: true }).click();
  await expect(tracer(page).getByText('My Traced Block')).toBeVisible();
  await expect(tracer(page).getByText(/^1 lines · /)).toBeVisible();
  await tracer(page).getByRole('button', { name: 'Resume' }).click();
  await expect(tracer(page).getByText('1 lines')).toBeVisible();
  await tracer(page).getByRole('button', { name: 'Back', exact: true }).click();
  await tracer(page).getByRole('button', { name: 'Delete My Traced Block' }).click();
  await expect(tracer(page).getByText('No drafts yet. Start tracing and save your progress.')).toBeVisible();
  const after = await (await fetch(list, { headers: { Authorization: `Bearer ${emulatorToken(uid)}` } })).json();
  expect(after.documents ?? []).toHaveLength(0);
});
