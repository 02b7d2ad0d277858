// Pictures of the block picker on each of its tabs, at the desktop width and a phone width, kept
// in docs/screenshots. Run on purpose with SHOTS=1; an ordinary test run leaves them alone.
import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';
import { SEASONAL_TEMPLATES } from '../src/catalogue/block-templates';
import { generateWildCard } from '../src/catalogue/wild-card';
import { openWall, TEMPLATES } from './fixtures/wall-helpers';

const OUT = fileURLToPath(new URL('../../docs/screenshots/', import.meta.url));

test.skip(!process.env.SHOTS, 'screenshots are taken on purpose, with SHOTS=1');

/** Two own blocks beside the journeys' "Halves": a seasonal one and a Wild Card from fixed draws. */
function ownBlocks() {
  const draws = [0.9, 0.7, 0.2, 0.6, 0.8, 0.1, 0.3, 0.5, 0.4, 0.35];
  let i = 0;
  const wild = generateWildCard(
    () => draws[i++ % draws.length],
    () => 1,
  );
  const pumpkin = SEASONAL_TEMPLATES.find((s) => s.template.id === 'seasonal-pumpkin')?.template;
  return [TEMPLATES[0], ...(pumpkin ? [pumpkin] : []), wild];
}

const TABS = ['All', '4-Patch', '9-Patch', '16-Patch', 'Strip', 'Foundation'];

/** The whole picker, with the window made tall enough to show all of it (cards out of view are not drawn). */
async function shoot(page: Page, name: string) {
  const width = page.viewportSize()?.width ?? 1280;
  const tall = await page.locator('.left-panel').evaluate((el) => el.scrollHeight);
  await page.setViewportSize({ width, height: Math.max(900, tall + 40) });
  await page.locator('.left-panel').evaluate((el) => el.scrollTo(0, 0));
  await page.mouse.move(0, 0);
  await page.waitForTimeout(150);
  await page.locator('.block-picker').screenshot({ path: `${OUT}${name}.png`, animations: 'disabled' });
}

for (const width of [1280, 480]) {
  test(`the picker on every tab at ${width} px`, async ({ page }) => {
    test.setTimeout(90_000);
    await page.setViewportSize({ width, height: 900 });
    await openWall(page, { wall: { customTemplates: ownBlocks() } });
    const picker = page.locator('.block-picker');
    await shoot(page, `picker-collapsed-${width}`);
    for (const label of TABS) {
      await picker.locator('.category-tab', { hasText: label }).click();
      const more = picker.locator('.expand-blocks-btn', { hasText: /^Show All/ });
      if (await more.count()) await more.click();
      await shoot(page, `picker-${label.toLowerCase()}-${width}`);
    }
    await picker.locator('.category-tab', { hasText: 'All' }).click();
    await picker.locator('.seasonal-toggle').click();
    await picker.getByRole('button', { name: 'Generate' }).click();
    await picker.locator('.seasonal-toggle').scrollIntoViewIfNeeded();
    await expect(picker.locator('.seasonal-month-group')).toHaveCount(12);
    await shoot(page, `picker-seasonal-wildcard-${width}`);
  });
}
