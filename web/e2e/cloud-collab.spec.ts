// Live collaboration tried by users in separate browsers on the local cloud stack: the owner
// starts a session; the guest opens the link signed out, signs in and joins; edits and pointers
// flow both ways with undo intact; a third user is refused; the guest leaves; End Session
// removes the documents and the old link says not found. "collab" beside "share" opens only the
// join dialog.
import type { Page } from '@playwright/test';
import { COLLAB_ALPHABET } from '../src/cloud/ids';
import { expect, readDoc, test } from './fixtures/cloud';
import { person, signInThroughPanel } from './fixtures/cloud-steps';

// Letters and digits without those read alike: 0, 1, I, O, i, l and o.
const SESSION_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789';

/** The symbols of an id that the session alphabet does not hold. */
const outsideAlphabet = (id: string) => [...id].filter((ch) => !SESSION_ALPHABET.includes(ch));

test('session ids are drawn from the 55 symbols that cannot be misread', () => {
  expect(COLLAB_ALPHABET).toBe(SESSION_ALPHABET);
  expect(new Set(SESSION_ALPHABET).size).toBe(55);
  expect(outsideAlphabet('0O1Iilo')).toEqual([...'0O1Iilo']);
});

const rows = (page: Page) =>
  page
    .locator('.design-wall-canvas [data-row]')
    .evaluateAll((els) => Math.max(...els.map((el) => Number(el.getAttribute('data-row')))) + 1);

async function pointAt(page: Page, fx: number, fy: number) {
  const box = await page.locator('.quilt-with-applique').boundingBox();
  if (!box) throw new Error('no wall');
  await page.mouse.move(box.x + box.width * fx, box.y + box.height * fy);
}

test('two users edit one design live, then the session ends', async ({ browser, cloud }) => {
  void cloud;
  test.slow();
  const ann = await person(browser, 'Ann', true);
  await ann.page.getByRole('button', { name: 'Collaborate' }).click();
  const start = ann.page.getByRole('dialog', { name: 'Start Collaboration' });
  await expect(start).toContainText('Share your project Current Design with another quilter.');
  await start.getByRole('button', { name: 'Create Share Link' }).click();
  const link = await start.getByRole('textbox').inputValue({ timeout: 20_000 });
  const collabId = new URL(link).searchParams.get('collab') ?? '';
  expect(collabId).toHaveLength(8);
  expect(outsideAlphabet(collabId)).toEqual([]);
  await start.getByRole('button', { name: 'Close' }).click();
  await expect(ann.page.locator('.collab-bar')).toContainText('Waiting for collaborator...');
  await expect(ann.page.getByRole('button', { name: 'Collaborate' })).toHaveCount(0);

  // The guest opens the link signed out, signs in from the join dialog and finds it still there.
  const bob = await person(browser, 'Bob', false, `/?collab=${collabId}`);
  const join = bob.page.getByRole('dialog', { name: 'Join Collaboration' });
  await expect(join).toContainText("You've been invited to collaborate on a quilt design.");
  expect(new URL(bob.page.url()).search).toBe('');
  await join.getByRole('button', { name: 'Join Session' }).click();
  await signInThroughPanel(bob.page, bob.email);
  await join.getByRole('button', { name: 'Join Session' }).click();
  await expect(join).toHaveCount(0, { timeout: 20_000 });
  await expect(bob.page.locator('.collab-bar')).toContainText('Collaborating with Ann');
  await expect(ann.page.locator('.collab-bar')).toContainText('Collaborating with Bob');

  // Edits both ways; the owner's undo survives its own write coming back.
  await ann.page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await expect.poll(() => rows(bob.page), { timeout: 10_000 }).toBe(5);
  await ann.page.waitForTimeout(2000);
  await expect(ann.page.getByRole('button', { name: 'Undo' })).toBeEnabled();
  await ann.page.getByRole('button', { name: 'Undo' }).click();
  await expect.poll(() => rows(bob.page), { timeout: 10_000 }).toBe(4);
  await bob.page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await bob.page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await expect.poll(() => rows(ann.page), { timeout: 10_000 }).toBe(6);

  // Pointers both ways.
  await pointAt(ann.page, 0.5, 0.5);
  await expect(bob.page.locator('.collab-cursor')).toContainText('Ann', { timeout: 10_000 });
  await bob.page.waitForTimeout(600);
  await pointAt(bob.page, 0.25, 0.25);
  await expect(ann.page.locator('.collab-cursor')).toContainText('Bob', { timeout: 10_000 });

  // A third user is refused.
  const cat = await person(browser, 'Cat', true);
  await cat.page.goto(`/?collab=${collabId}`);
  await expect(cat.page.locator('.auth-section .user-info')).toBeVisible();
  const catJoin = cat.page.getByRole('dialog', { name: 'Join Collaboration' });
  await catJoin.getByRole('button', { name: 'Join Session' }).click();
  await expect(catJoin).toContainText('This session already has a collaborator.');

  // The guest leaves; the owner waits again; End Session removes all three documents.
  await bob.page.locator('.collab-bar').getByRole('button', { name: 'Leave' }).click();
  await expect(bob.page.locator('.collab-bar')).toHaveCount(0);
  await expect(ann.page.locator('.collab-bar')).toContainText('Waiting for collaborator...', { timeout: 10_000 });
  await ann.page.locator('.collab-bar').getByRole('button', { name: 'End Session' }).click();
  await expect(ann.page.locator('.collab-bar')).toHaveCount(0);
  for (const path of ['', '/cursors/owner', '/cursors/collaborator']) {
    expect(await readDoc(`collabs/${collabId}${path}`)).toBeNull();
  }
  // The ended id keeps its mark, so nobody can start a session under it again.
  expect(await readDoc(`collabEnds/${collabId}`)).toMatchObject({
    fields: { ownerId: { stringValue: expect.any(String) } },
  });
  await catJoin.getByRole('button', { name: 'Join Session' }).click();
  await expect(catJoin).toContainText('Collaboration session not found. The link may have expired.');
});

test('"collab" beside "share" opens only the join dialog', async ({ page, cloud }) => {
  void cloud;
  await page.goto('/?collab=AbCd2345&share=0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab');
  await expect(page.getByRole('dialog', { name: 'Join Collaboration' })).toBeVisible();
  await page.waitForTimeout(1000);
  await expect(page.locator('.shared-banner')).toHaveCount(0);
  expect(new URL(page.url()).search).toBe('');
});
