// Pictures of the sharing, community and collaboration views at 1280 and 480 px, kept in
// docs/screenshots: the share dialog before and after, the shared-design banner, Share Block,
// the community panel with its cards and both publish forms, the start and join windows, the
// collaboration bar and the partner's pointer. Taken on purpose with SHOTS=1.
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { expect, test } from './fixtures/cloud';
import { person, signInThroughPanel } from './fixtures/cloud-steps';
import { yardageWall } from './fixtures/sewing-fixtures';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));
test.skip(!process.env.SHOTS, 'screenshots are taken on purpose, with SHOTS=1');
const PNG =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

const shot = (page: Page, name: string, width: number) =>
  page.screenshot({ path: `${OUT}collab-${name}-${width}.png` });
/** At 480 px the block drawer starts open over the wall and the bar; the pictures show the page without it. */
async function narrow<T extends { page: Page }>(made: Promise<T>, width: number): Promise<T> {
  const p = await made;
  if (width < 900) await p.page.getByRole('button', { name: 'Hide Panel' }).dispatchEvent('click');
  return p;
}

const click = (page: Page, name: string) =>
  page.getByRole('button', { name, exact: true }).first().dispatchEvent('click');

async function openDesign(page: Page) {
  const content = JSON.stringify({
    version: 1,
    wall: { ...yardageWall, rows: 3 },
    fabrics: [{ id: 'navy', name: 'Navy', imageDataUrl: PNG }],
    savedAt: 1,
  });
  await page.getByRole('tab', { name: 'Finish' }).dispatchEvent('click');
  const chooser = page.waitForEvent('filechooser');
  await click(page, 'Open File');
  await (await chooser).setFiles({ name: 'd.tessaline', mimeType: 'application/json', buffer: Buffer.from(content) });
}

for (const width of [1280, 480]) {
  test(`sharing, community and collaboration at ${width} px`, async ({ browser, cloud }) => {
    void cloud;
    test.setTimeout(480_000);
    const ann = await person(browser, 'Ann Quilter', true, '/', width);
    await openDesign(ann.page);
    await click(ann.page, 'Share Link');
    const share = ann.page.getByRole('dialog', { name: 'Share Design Link' });
    await share.getByRole('textbox').fill('Spring Garden');
    await shot(ann.page, 'share-dialog', width);
    await share.getByRole('button', { name: 'Generate Share Link' }).click();
    await expect(share).toContainText('Link generated!', { timeout: 20_000 });
    await shot(ann.page, 'share-link', width);
    const link = await share.getByRole('textbox').inputValue();
    await share.getByRole('button', { name: 'Close' }).click();

    const viewer = await narrow(person(browser, 'Viewer', false, `/${new URL(link).search}`, width), width);
    await expect(viewer.page.locator('.shared-banner')).toContainText('Viewing shared design', { timeout: 20_000 });
    await shot(viewer.page, 'shared-banner', width);
    await viewer.page.context().close();

    await ann.page.getByRole('tab', { name: 'Design' }).dispatchEvent('click');
    await ann.page.getByRole('tab', { name: 'Blocks', exact: true }).dispatchEvent('click');
    await ann.page.locator('.block-card-custom').first().getByRole('button', { name: 'Share' }).dispatchEvent('click');
    const shareBlock = ann.page.getByRole('dialog', { name: 'Share Block to Community' });
    await shareBlock.getByPlaceholder('Tell others about this block...').fill('Four squares, easy to piece');
    await shareBlock.getByPlaceholder('e.g. star, modern, foundation').fill('beginner, modern');
    await shot(ann.page, 'share-block', width);
    await shareBlock.getByRole('button', { name: 'Publish to Community' }).click();
    await expect(shareBlock).toHaveCount(0, { timeout: 15_000 });

    await click(ann.page, 'Community');
    const community = ann.page.getByRole('dialog', { name: 'Community' });
    await expect(community.locator('.community-pattern-card').first()).toBeVisible({ timeout: 15_000 });
    await shot(ann.page, 'community-blocks', width);
    await community.getByRole('button', { name: 'Share Block' }).click();
    await community.locator('.community-publish-block-item').first().click();
    await shot(ann.page, 'community-publish-block', width);
    await community.getByRole('button', { name: 'Cancel' }).click();
    await community.getByRole('button', { name: 'Designs' }).click();
    await community.getByRole('button', { name: 'Share Design' }).click();
    await community.getByPlaceholder('Design name').fill('Barn Raising');
    await community.getByRole('button', { name: 'Publish to Community' }).click();
    await expect(community.locator('.community-publish-form')).toHaveCount(0, { timeout: 20_000 });
    await expect(community.locator('.community-pattern-card', { hasText: 'Barn Raising' }).first()).toBeVisible({
      timeout: 15_000,
    });
    await community
      .locator('.community-pattern-card', { hasText: 'Barn Raising' })
      .first()
      .getByRole('button', { name: 'Use Layout' })
      .click();
    await shot(ann.page, 'community-designs', width);
    await community.getByRole('button', { name: 'Close' }).click();

    await click(ann.page, 'Collaborate');
    const start = ann.page.getByRole('dialog', { name: 'Start Collaboration' });
    await shot(ann.page, 'start', width);
    await start.getByRole('button', { name: 'Create Share Link' }).click();
    const joinLink = await start.getByRole('textbox').inputValue({ timeout: 20_000 });
    await shot(ann.page, 'start-link', width);
    await start.getByRole('button', { name: 'Close' }).click();
    await narrow(Promise.resolve(ann), width);
    await shot(ann.page, 'bar-waiting', width);

    const bob = await narrow(person(browser, 'Bob Stitcher', false, `/${new URL(joinLink).search}`, width), width);
    await shot(bob.page, 'join', width);
    const join = bob.page.getByRole('dialog', { name: 'Join Collaboration' });
    await join.getByRole('button', { name: 'Join Session' }).click();
    await expect(bob.page.getByRole('dialog', { name: /Sign In/ }).getByPlaceholder('Email address')).toBeVisible();
    await shot(bob.page, 'join-sign-in', width);
    await signInThroughPanel(bob.page, bob.email);
    await join.getByRole('button', { name: 'Join Session' }).click();
    await expect(bob.page.locator('.collab-bar')).toContainText('Collaborating with Ann Quilter', { timeout: 20_000 });
    // At 480 px the drawer lies over the wall; the pointer's move is sent to the wall itself.
    const box = await ann.page.locator('.quilt-with-applique').boundingBox();
    const at = { clientX: (box?.x ?? 0) + (box?.width ?? 0) * 0.4, clientY: (box?.y ?? 0) + (box?.height ?? 0) * 0.3 };
    await ann.page.locator('.quilt-with-applique').dispatchEvent('mousemove', at);
    await expect(bob.page.locator('.collab-cursor')).toBeVisible({ timeout: 10_000 });
    await shot(bob.page, 'bar-and-pointer', width);
    await expect(ann.page.locator('.collab-bar')).toContainText('Collaborating with Bob Stitcher');
    await shot(ann.page, 'bar-connected', width);

    const cat = await narrow(person(browser, 'Cat', true, '/', width), width);
    await cat.page.goto(`/${new URL(joinLink).search}`);
    await expect(cat.page.locator('.auth-section .user-info')).toBeVisible();
    const catJoin = cat.page.getByRole('dialog', { name: 'Join Collaboration' });
    await catJoin.getByRole('button', { name: 'Join Session' }).click();
    await expect(catJoin).toContainText('This session already has a collaborator.');
    await shot(cat.page, 'join-refused', width);
    await ann.page.locator('.collab-bar').getByRole('button', { name: 'End Session' }).dispatchEvent('click');
  });
}
