// A device clock moved 6 minutes ahead after signing in, on the local cloud stack: sharing,
// publishing, starting a session and saving a trace draft each say how far the clock is off
// instead of "try again"; set right, the share goes through. In a session, the guest's pointer
// says so in the bar, and End Session refused for the owner's clock keeps the session, the bar
// and the guest's session, then ends all of it once the clock is right.
import type { Browser, Page } from '@playwright/test';
import { createUser, expect, freshEmail, readDoc, test } from './fixtures/cloud';
import { PASSWORD, signIn, stackPage } from './fixtures/cloud-steps';
import { MINUTE, moveClock, movableClock } from './fixtures/device-clock';
import { blockPhoto, chooseFile, openCreateTool } from './fixtures/photo-fixtures';

const SHOTS = process.env.SHOT_DIR;
const shot = async (page: Page, name: string) => {
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/${name}.png` });
};

const CLOCK_OFF = 'Your device clock is 6 minutes off; set it right and try again.';

/** A signed-in user whose clock the journey can move, once the server's clock was learned at sign-in. */
async function clockPerson(browser: Browser, name: string, path = '/'): Promise<Page> {
  const page = await stackPage(browser);
  await movableClock(page);
  const email = freshEmail(name.toLowerCase());
  await createUser(email, PASSWORD, name);
  await page.goto(path);
  const learned = page.waitForResponse((r) => r.url().includes('securetoken.googleapis.com'));
  await signIn(page, email);
  await learned;
  return page;
}

test('share, publish, session and draft say the clock is 6 minutes off; set right, the share goes', async ({
  browser,
  cloud,
}) => {
  void cloud;
  test.slow();
  const page = await clockPerson(browser, 'Ann');
  await moveClock(page, 6 * MINUTE);

  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Share Link' }).click();
  const share = page.getByRole('dialog', { name: 'Share Design Link' });
  await share.getByPlaceholder('Design title (e.g. Spring Garden Quilt)').fill('Porch');
  await share.getByRole('button', { name: 'Generate Share Link' }).click();
  await expect(share.getByRole('alert')).toHaveText(CLOCK_OFF, { timeout: 20_000 });
  await shot(page, 'clock-share');
  // Set right, the next try goes through.
  await moveClock(page, 0);
  await share.getByRole('button', { name: 'Generate Share Link' }).click();
  await expect(share.getByText('Link generated!')).toBeVisible({ timeout: 20_000 });
  await share.getByRole('button', { name: 'Close' }).click();
  await moveClock(page, 6 * MINUTE);

  await page.getByRole('button', { name: 'Community' }).click();
  const community = page.getByRole('dialog', { name: 'Community' });
  await community.getByRole('button', { name: 'Designs' }).click();
  await community.getByRole('button', { name: 'Share Design' }).click();
  await community.getByPlaceholder('Design name').fill('Porch');
  await community.getByRole('button', { name: 'Publish to Community' }).click();
  await expect(community.getByRole('alert')).toHaveText(CLOCK_OFF, { timeout: 20_000 });
  await community.locator('.close-btn').click();

  await page.getByRole('button', { name: 'Collaborate' }).click();
  const start = page.getByRole('dialog', { name: 'Start Collaboration' });
  await start.getByRole('button', { name: 'Create Share Link' }).click();
  await expect(start.locator('.account-error')).toHaveText(CLOCK_OFF, { timeout: 20_000 });
  await expect(page.locator('.collab-bar')).toHaveCount(0);
  await start.getByRole('button', { name: 'Close' }).click();

  await openCreateTool(page, 'Trace Pattern');
  const tracer = page.getByRole('dialog', { name: 'Pattern Tracer' });
  await tracer.getByRole('button', { name: 'Trace', exact: true }).click();
  await chooseFile(page, 'Click to upload a block photo', 'block.jpg', 'image/jpeg', await blockPhoto(page, 300, 300));
  await tracer.getByRole('button', { name: 'Save Draft' }).click();
  await expect(tracer.locator('.tracer-status')).toHaveText(CLOCK_OFF, { timeout: 20_000 });
  await shot(page, 'clock-draft');
});

test('End Session refused for the clock keeps the session; the guest’s pointer says its clock is off', async ({
  browser,
  cloud,
}) => {
  void cloud;
  test.slow();
  const ann = await clockPerson(browser, 'Ann');
  await ann.getByRole('button', { name: 'Collaborate' }).click();
  const start = ann.getByRole('dialog', { name: 'Start Collaboration' });
  await start.getByRole('button', { name: 'Create Share Link' }).click();
  const link = await start.getByRole('textbox').inputValue({ timeout: 20_000 });
  const collabId = new URL(link).searchParams.get('collab') ?? '';
  await start.getByRole('button', { name: 'Close' }).click();

  const bob = await clockPerson(browser, 'Bob', `/?collab=${collabId}`);
  await bob.getByRole('dialog', { name: 'Join Collaboration' }).getByRole('button', { name: 'Join Session' }).click();
  const bobBar = bob.locator('.collab-bar');
  await expect(bobBar).toContainText('Collaborating with Ann', { timeout: 20_000 });

  // The guest's clock moves: the pointer is refused, and the bar says why.
  await moveClock(bob, 6 * MINUTE);
  const wall = await bob.locator('.quilt-with-applique').boundingBox();
  if (!wall) throw new Error('no wall');
  await bob.mouse.move(wall.x + wall.width / 2, wall.y + wall.height / 2);
  await expect(bobBar.getByRole('alert')).toHaveText(CLOCK_OFF, { timeout: 20_000 });

  // The owner's clock moves: End Session ends nothing and says so.
  await moveClock(ann, 6 * MINUTE);
  const annBar = ann.locator('.collab-bar');
  await annBar.getByRole('button', { name: 'End Session' }).click();
  await expect(annBar.getByRole('alert')).toHaveText(`The session could not be ended. ${CLOCK_OFF}`, {
    timeout: 20_000,
  });
  await expect(annBar).toContainText('Collaborating with Bob');
  await shot(ann, 'clock-end-session');
  expect(await readDoc(`collabs/${collabId}`)).not.toBeNull();
  expect(await readDoc(`collabEnds/${collabId}`)).toBeNull();
  await expect(bobBar).toContainText('Collaborating with Ann');

  // Set right, End Session ends it on both sides.
  await moveClock(ann, 0);
  await annBar.getByRole('button', { name: 'End Session' }).click();
  await expect(annBar).toHaveCount(0, { timeout: 20_000 });
  expect(await readDoc(`collabs/${collabId}`)).toBeNull();
  await expect(bobBar).toHaveCount(0, { timeout: 20_000 });
});
