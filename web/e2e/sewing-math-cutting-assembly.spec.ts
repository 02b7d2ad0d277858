// Journeys: a quilter sizes a quilt for a bed, reads the cut list and prints the assembly guide.
import { test, expect, type Page } from '@playwright/test';
import { hostCalls as allHostCalls } from './fixtures/host-bridge';
import { openSeededDesktop, yardageWall } from './fixtures/sewing-fixtures';

/** Host commands other than the update check, which the desktop program makes 3 s after it starts. */
const hostCalls = async (page: Page) =>
  (await allHostCalls(page)).filter((c) => !c.command.startsWith('plugin:updater|'));

/** Counts the page's print calls, and keeps the page each printed window held when it printed. */
async function recordPrinting(page: Page) {
  await page.addInitScript(() => {
    const w = window as unknown as { __printed: string[]; __pagePrints: number };
    w.__printed = [];
    w.__pagePrints = 0;
    window.print = () => {
      w.__pagePrints += 1;
    };
    const open = window.open.bind(window);
    window.open = (...args: Parameters<typeof window.open>) => {
      const opened = open(...args);
      if (opened) opened.print = () => w.__printed.push(opened.document.documentElement.outerHTML);
      return opened;
    };
  });
}

const printed = (page: Page) => page.evaluate(() => (window as unknown as { __printed: string[] }).__printed);

test('size a quilt for a bed: mattress drop, auto fit, sashing and border; one Undo restores the wall', async ({
  page,
}) => {
  // The applied 25 x 20 wall is drawn twice over (apply, undo): slow on a busy machine.
  test.setTimeout(90_000);
  await page.goto('/');
  await expect(page.locator('.size-display')).toHaveText('4 × 4');
  await page.getByRole('button', { name: 'Math Wizard' }).click();
  const wizard = page.getByRole('dialog', { name: 'Quilt Math Wizard' });
  await wizard.getByLabel('Target size').selectOption('Queen');
  await wizard.getByText('Add mattress drop').click();
  await expect(wizard.getByText('Target: 98" × 122"')).toBeVisible();
  await wizard.getByText('Auto-calculate best fit').click();
  await expect(wizard.getByLabel('Block size')).toBeDisabled();
  await wizard.getByText('Add sashing').click();
  const sashing = wizard.getByLabel('Sashing width in inches');
  await sashing.fill('0');
  await sashing.blur();
  await expect(sashing).toHaveValue('0.5');
  await wizard.getByText('Add border').click();
  await wizard.getByLabel('Border width in inches').fill('4');
  // Inner 90 x 114 with half-inch sashing: 4-inch blocks, 20 x 25, come to 97.5 x 120 (off by
  // 2.5); 6-inch blocks come to 98.5 x 124.5 (off by 3) and the larger sizes further.
  await expect(wizard.locator('.quilt-math-best')).toHaveText('Best: 4"');
  await expect(wizard.locator('.quilt-math-figure-value')).toHaveText(['25 × 20', '97.5" × 120"', '4"']);
  await expect(wizard.locator('.quilt-math-difference')).toHaveText('Difference from target: -0.5" wide, -2" tall');
  await wizard.getByRole('button', { name: 'Apply to Design' }).click();
  await expect(wizard).toHaveCount(0);
  await expect(page.locator('.size-display')).toHaveText('25 × 20');

  await page.getByRole('button', { name: 'Undo', exact: true }).click();
  await expect(page.locator('.size-display')).toHaveText('4 × 4');
  await page.getByRole('button', { name: 'Math Wizard' }).click();
  // The wall's own block size, sashing and border are back.
  await expect(wizard.getByLabel('Block size')).toHaveValue('12');
  await expect(wizard.getByLabel('Sashing width in inches')).toHaveCount(0);
  await expect(wizard.getByLabel('Border width in inches')).toHaveCount(0);
});

test('a fit larger than a design can hold is not applied', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: 'Math Wizard' }).click();
  const wizard = page.getByRole('dialog', { name: 'Quilt Math Wizard' });
  await wizard.getByTitle('Target width in inches').fill('3000');
  const apply = wizard.getByRole('button', { name: 'Apply to Design' });
  await expect(apply).toBeDisabled();
  await expect(wizard.getByRole('alert')).toHaveText(/at most 200 rows and 200 columns/);
});

test('the cut list: switch views, change backing and binding, print', async ({ page }) => {
  await recordPrinting(page);
  await openSeededDesktop(page);
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  await page.getByRole('button', { name: 'View Cut List →' }).click();
  const list = page.getByRole('dialog', { name: 'Cutting Instructions' });
  await expect(page.getByRole('dialog', { name: 'Yardage Estimate' })).toHaveCount(0);
  await expect(list.locator('.cutting-summary')).toHaveText(
    'Quilt size: 24" x 24" \u00a0|\u00a0 Block size: 12" \u00a0|\u00a0 Blocks: 4 \u00a0|\u00a0 Seam allowance: 0.25"' +
      ' \u00a0|\u00a0 Finished size: 26" x 26" with sashing',
  );
  const rows = list.locator('.cutting-groups .cutting-table tbody tr');
  await expect(list.locator('.cutting-group h3')).toHaveText(['Navy Solid', 'Cream']);
  // Four sashing pieces, three to a strip; the one cornerstone in the sashing fabric.
  await expect(rows).toHaveText([
    'Square6.5" (cut 6.0" + seam)16',
    'Sashing strips2 1/2" x 44"2',
    'Sashing2 1/2" x 12 1/2" (+ seam)4',
    'Cornerstone strips2 1/2" x 44"1',
    'Cornerstone2 1/2" square (+ seam)1',
  ]);
  await list.getByRole('button', { name: 'Finished Size' }).click();
  await expect(list.locator('.cutting-groups th').nth(1)).toHaveText('Finished Size');
  await expect(rows).toHaveText([
    'Square6.0" finished16',
    'Sashing2" x 12" finished4',
    'Cornerstone2" square finished1',
  ]);

  const extras = list.locator('.cutting-extras');
  // Backing and binding go round the sashed top, 26 square (before, the blocks' 24).
  await expect(extras).toContainText('Backing needed34" x 34"');
  await expect(extras).toContainText('Piecing (horizontal)1 panel of 44" wide fabric \u00a0—\u00a01 yards');
  await extras.getByRole('spinbutton').fill('10');
  await expect(extras.getByRole('spinbutton')).toHaveValue('6');
  await expect(extras).toContainText('Backing needed38" x 38"');
  await extras.getByLabel('Piecing:').selectOption('vertical');
  await expect(extras).toContainText('Piecing (vertical)1 panel of 44" wide fabric');
  await expect(extras).toContainText('Strips needed3 strips at 2.5" x 44"');
  await extras.getByLabel('Fabric width:').selectOption('60');
  // 2 * 52 + 20 = 124 inches: three 60" strips (the blocks' 116 took two).
  await expect(extras).toContainText('Strips needed3 strips at 2.5" x 60"');
  await extras.getByRole('button', { name: 'Bias' }).click();
  await expect(extras).toContainText('Bias yardage1/2 yards (18" square of fabric)');

  const before = (await hostCalls(page)).length;
  await list.getByRole('button', { name: 'Print' }).click();
  await expect.poll(() => page.evaluate(() => (window as unknown as { __pagePrints: number }).__pagePrints)).toBe(1);
  // Printing is the page's own: no host command goes out.
  expect((await hostCalls(page)).length).toBe(before);
  await list.getByRole('button', { name: 'Close', exact: true }).first().click();
  await expect(list).toHaveCount(0);
});

const expectedLayout = { straight: 'Straight', brick: 'Brick', 'on-point': 'On Point' } as const;

for (const [layout, rows, expected] of [
  [
    'straight',
    2,
    [
      'Row 1: Sew A1 (Quad) to A2 (Quad), press seam → — add sashing strip [Cream] between blocks',
      'Row 2: Sew B1 (Quad) to B2 (Quad), press seam ← — add sashing strip [Cream] between blocks',
      'Assemble sashing row between Row 1 and Row 2: 2 sashing strips',
      'Sew Row 1 to Row 2, press seam ↓ (with sashing row in between)',
    ],
  ],
  [
    'brick',
    3,
    [
      'Row 1: Sew A1 (Quad) to A2 (Quad), press seam → — add sashing strip [Cream] between blocks',
      'Row 2: Sew B1 (Quad) to B2 (Quad), press seam ← — add sashing strip [Cream] between blocks',
      'Row 2: Offset row by half a block width (brick layout)',
      'Row 3: Sew (empty C1) to (empty C2), press seam → — add sashing strip [Cream] between blocks',
      'Assemble sashing row between Row 1 and Row 2: 2 sashing strips',
      'Assemble sashing row between Row 2 and Row 3: 2 sashing strips',
      'Sew Row 1 to Row 2, press seam ↓ (with sashing row in between)',
      'Sew Row 2 to Row 3, press seam ↑ (with sashing row in between)',
    ],
  ],
  [
    'on-point',
    2,
    [
      'Diagonal 1: Single block A1 (Quad)',
      'Diagonal 2: Sew A2 (Quad) to B1 (Quad), press seam ← (add sashing strip [Cream] between blocks)',
      'Diagonal 3: Single block B2 (Quad)',
      'Sew side setting triangles to the ends of each diagonal row to square up edges',
      'Sew Diagonal 1 to Diagonal 2, press seam ↓',
      'Sew Diagonal 2 to Diagonal 3, press seam ↓',
      'Sew corner triangles to the four corners, trim and square up',
    ],
  ],
] as const) {
  test(`the assembly guide of a ${layout} wall, on screen and printed`, async ({ page }) => {
    await recordPrinting(page);
    await openSeededDesktop(page, { ...yardageWall, layout, rows });
    await page.getByRole('button', { name: 'Assembly Guide' }).click();
    const guide = page.getByRole('dialog', { name: 'Assembly Guide' });
    await expect(guide.locator('.assembly-steps li')).toHaveText([...expected]);
    // On screen each phase counts from 1 again.
    await expect(guide.locator('.assembly-steps').first().locator('li').first()).toHaveAttribute('data-step', '1.');
    await expect(guide.locator('.assembly-steps').last().locator('li').first()).toHaveAttribute('data-step', '1.');
    await expect(guide.getByRole('img')).toHaveAttribute('aria-label', `${rows} × 2 grid, 4 cells with a block`);
    await expect(guide.locator('.yardage-stat-value')).toHaveText([
      `${rows} × 2`,
      expectedLayout[layout],
      String(expected.length),
    ]);

    const before = (await hostCalls(page)).length;
    const popup = page.waitForEvent('popup');
    await guide.getByRole('button', { name: 'Print Assembly Guide' }).click();
    await popup;
    await expect.poll(async () => (await printed(page)).length).toBe(1);
    const [html] = await printed(page);
    const items = [...html.matchAll(/<li>(.*?)<\/li>/g)].map((m) => m[1]);
    expect(items).toEqual(expected.map((t) => t.replace(/&/g, '&amp;')));
    // One numbering across phases: each list starts after the steps of the lists before it.
    const starts = [...html.matchAll(/<ol start="(\d+)"/g)].map((m) => Number(m[1]));
    expect(starts[0]).toBe(1);
    expect(starts.length).toBeGreaterThan(1);
    expect((await hostCalls(page)).length).toBe(before);
  });
}
