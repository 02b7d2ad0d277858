// A new user tries every button of the header, the toolbar and the left panel, in each mode and
// at a wide and a narrow width. Every enabled button does something the user can see (or opens
// a file chooser or a download); every disabled one says that its tool is not available yet.
import { test, expect, type Page } from '@playwright/test';

const NOT_AVAILABLE = 'Not available yet';
/** Disabled for a passing reason of the design, not for a missing tool: nothing to redo yet. */
const DISABLED_BY_DESIGN = new Set(['Redo']);

/** Everything the user can see that a button could change. */
function visibleState(page: Page): Promise<string> {
  return page.evaluate(() => {
    const app = document.querySelector<HTMLElement>('.app');
    if (!app) throw new Error('the page has no .app element');
    const buttons = [...app.querySelectorAll('button')].map((b) =>
      [b.textContent, b.disabled, b.className, b.getAttribute('aria-selected'), b.getAttribute('aria-pressed')].join(
        '|',
      ),
    );
    const box = (s: string) => JSON.stringify(document.querySelector(s)?.getBoundingClientRect() ?? null);
    return JSON.stringify({
      // biome-ignore lint/performance/useDomNodeTextContent: only rendered text counts as visible state; textContent would include hidden text
      text: app.innerText,
      buttons,
      panel: box('.left-panel'),
      wall: box('.quilt-with-applique'),
    });
  });
}

interface Pass {
  name: string;
  width: number;
  /** Where the buttons are looked for. */
  scope: string;
  /** Brings a fresh page to the state the pass starts from. */
  prepare: (page: Page) => Promise<void>;
}

/** A change first, so that New and Undo have something to act on. */
async function changed(page: Page, mode?: 'Finish' | 'Appliqué') {
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  if (mode) await page.getByRole('tab', { name: mode }).click();
}

async function fresh(page: Page, pass: Pass) {
  await page.setViewportSize({ width: pass.width, height: 900 });
  await page.goto('/');
  await expect(page.locator('.size-display')).toHaveText('4 × 4');
  await pass.prepare(page);
}

async function hidePanel(page: Page) {
  await page.locator('.panel-backdrop').click({ position: { x: 460, y: 450 } });
  await expect(page.locator('.left-panel')).not.toBeInViewport();
}

/** The drawer slides in; its buttons count once it is there. */
const drawerShown = (page: Page) => expect(page.locator('.left-panel')).toBeInViewport();

const PASSES: Pass[] = [
  {
    name: 'design mode at 1280 px',
    width: 1280,
    scope: '.app-header, .toolbar, .left-panel',
    prepare: (p) => changed(p),
  },
  {
    name: 'design mode, Fabrics tab, at 1280 px',
    width: 1280,
    scope: '.left-panel',
    prepare: (p) => p.getByRole('tab', { name: 'Fabrics' }).click(),
  },
  { name: 'finish mode at 1280 px', width: 1280, scope: '.app-header, .toolbar', prepare: (p) => changed(p, 'Finish') },
  {
    name: 'finish mode, its panel, at 1280 px',
    width: 1280,
    scope: '.left-panel',
    prepare: (p) => changed(p, 'Finish'),
  },
  {
    name: 'appliqué mode at 1280 px',
    width: 1280,
    scope: '.toolbar, .left-panel',
    prepare: (p) => changed(p, 'Appliqué'),
  },
  {
    name: 'design mode at 480 px, panel hidden',
    width: 480,
    scope: '.app-header, .toolbar, .main-layout > .panel-toggle',
    prepare: async (p) => {
      await hidePanel(p);
      await changed(p);
    },
  },
  { name: 'design mode at 480 px, in the drawer', width: 480, scope: '.left-panel', prepare: drawerShown },
  {
    name: 'finish mode at 480 px, in the drawer',
    width: 480,
    scope: '.left-panel',
    prepare: async (p) => {
      await hidePanel(p);
      await changed(p, 'Finish');
      await p.locator('.panel-toggle').click();
      await drawerShown(p);
    },
  },
];

// Each enabled button is tried on a fresh page; the Blocks tab alone holds the block picker's
// tabs, cards and actions.
test.describe.configure({ timeout: 240_000 });
// Every fresh page is a first visit: closing the welcome card is kept on the device, and the
// buttons tried after it are counted with the card there.
test.beforeEach(({ page }) => page.addInitScript(() => localStorage.removeItem('tessaline-welcomed')));

for (const pass of PASSES) {
  test(`every button does something or says it is not available: ${pass.name}`, async ({ page }) => {
    await fresh(page, pass);
    const buttons = page.locator(pass.scope).locator('button:visible');
    const count = await buttons.count();
    expect(count).toBeGreaterThan(1);
    const seen = await buttons.evaluateAll((all) =>
      all.map((b) => ({
        label: b.textContent ?? '',
        title: b.getAttribute('title'),
        disabled: (b as HTMLButtonElement).disabled,
        current: b.getAttribute('aria-selected') === 'true' || b.getAttribute('aria-pressed') === 'true',
      })),
    );

    for (const [i, b] of seen.entries()) {
      if (b.disabled) {
        if (!DISABLED_BY_DESIGN.has(b.label)) expect(b.title, `${b.label} is disabled`).toBe(NOT_AVAILABLE);
        continue;
      }
      expect(b.title, `${b.label} is enabled`).not.toBe(NOT_AVAILABLE);
      if (b.current) continue; // the tab already shown, the filter already chosen
      if (i > 0) await fresh(page, pass);
      const before = await visibleState(page);
      let outside = false;
      const seenOutside = () => (outside = true);
      page.once('download', seenOutside);
      page.once('filechooser', seenOutside);
      // Print's window: its sheet may be written and the button back at rest before the first look.
      page.once('popup', seenOutside);
      await buttons.nth(i).click();
      await expect
        .poll(async () => outside || (await visibleState(page)) !== before, {
          message: `${b.label} changes nothing`,
          // A print window or a lazily loaded tool can take seconds on a small, busy machine.
          timeout: 10_000,
        })
        .toBe(true);
      page.off('download', seenOutside);
      page.off('filechooser', seenOutside);
      page.off('popup', seenOutside);
    }
  });
}

test('the yardage calculator leads on to the cut list', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  const link = page.getByRole('dialog').getByRole('button', { name: 'View Cut List →' });
  await expect(link).toBeEnabled();
  await expect(link).not.toHaveAttribute('title', NOT_AVAILABLE);
  await link.click();
  await expect(page.getByRole('dialog', { name: 'Yardage Estimate' })).toHaveCount(0);
  await expect(page.getByRole('dialog', { name: 'Cutting Instructions' })).toBeVisible();
});
