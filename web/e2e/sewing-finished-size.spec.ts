// Journey: a quilter sizes a queen quilt with sashing, an inner border and a border in the Quilt
// Math Wizard, then reads the same finished top in the cut list, the yardage calculator, the
// shopping list and the exported PDF, and cuts and buys for it.
import { execFileSync } from 'node:child_process';
import { test, expect } from '@playwright/test';
import { exportFile } from './fixtures/export-helpers';
import { openSeededDesktop, yardageFabrics, yardageWall } from './fixtures/sewing-fixtures';

const FABRICS = [
  ...yardageFabrics,
  { id: 'corner', name: 'Gold' },
  { id: 'inner', name: 'Plum' },
  { id: 'border', name: 'Brown' },
];

/** The 4 x 4 wall the quilter starts from: 2" sashing, a 4" border and a 1.5" inner border. */
const WALL = {
  ...yardageWall,
  rows: 4,
  cols: 4,
  blocks: [],
  sashing: { enabled: true, widthInches: 2, fabricId: 'cream', cornerFabricId: 'corner' },
  border: { enabled: true, widthInches: 4, fabricId: 'border', innerBorder: { widthInches: 1.5, fabricId: 'inner' } },
};

// Queen with the drop, 98 x 122: 6 columns and 8 rows of 12"; 6*12 + 5*2 + 2*(1.5 + 4) = 93 wide,
// 8*12 + 7*2 + 11 = 121 high.
const TOP = '93" x 121" with sashing and borders';

test('the queen quilt with sashing and both borders has one finished size everywhere', async ({ page }, info) => {
  test.setTimeout(60_000);
  await openSeededDesktop(page, WALL, {}, FABRICS);
  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByRole('button', { name: 'Math Wizard' }).click();
  const wizard = page.getByRole('dialog', { name: 'Quilt Math Wizard' });
  await wizard.getByLabel('Target size').selectOption('Queen');
  await wizard.getByText('Add mattress drop').click();
  await expect(wizard.getByLabel('Sashing width in inches')).toHaveValue('2');
  await expect(wizard.getByLabel('Border width in inches')).toHaveValue('4');
  await expect(wizard.locator('.quilt-math-figure-value')).toHaveText(['8 × 6', '93" × 121"', '12"']);
  await wizard.getByRole('button', { name: 'Apply to Design' }).click();
  await expect(page.locator('.size-display')).toHaveText('8 × 6');
  await page.getByRole('tab', { name: 'Finish' }).click();

  await page.getByRole('button', { name: 'Cut List' }).click();
  const list = page.getByRole('dialog', { name: 'Cutting Instructions' });
  await expect(list.locator('.cutting-summary')).toContainText('Quilt size: 72" x 96"');
  await expect(list.locator('.cutting-summary')).toContainText(`Finished size: ${TOP}`);
  await expect(list.locator('.cutting-group h3')).toHaveText(['Cream', 'Gold', 'Plum', 'Brown']);
  const rows = list.locator('.cutting-groups .cutting-table tbody tr');
  await expect(rows).toHaveText([
    'Sashing strips2 1/2" x 44"28',
    'Sashing2 1/2" x 12 1/2" (+ seam)82',
    'Cornerstone strips2 1/2" x 44"3',
    'Cornerstone2 1/2" square (+ seam)35',
    'Inner border strips2" x 44"9',
    'Inner border, sides2" x 110 1/2" (join strips)2',
    'Inner border, top and bottom2" x 85 1/2" (join strips)2',
    'Border strips4 1/2" x 44"10',
    'Border, sides4 1/2" x 113 1/2" (join strips)2',
    'Border, top and bottom4 1/2" x 93 1/2" (join strips)2',
  ]);
  const extras = list.locator('.cutting-extras');
  await expect(extras).toContainText('Backing needed101" x 129"');
  await expect(extras).toContainText('Piecing (vertical)3 panels of 44" wide fabric \u00a0—\u00a08 1/2 yards');
  await expect(extras).toContainText('Perimeter428"');
  await expect(extras).toContainText('Strips needed11 strips at 2.5" x 44"');
  await list.screenshot({ path: info.outputPath('cut-list.png') });
  await list.getByRole('button', { name: 'Close', exact: true }).first().click();

  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  const yardage = page.getByRole('dialog', { name: 'Yardage Estimate' });
  await expect(yardage.locator('.yardage-stat-value')).toHaveText(['72" × 96"', '0', '3 3/8']);
  await expect(yardage.locator('.yardage-finished')).toHaveText('Finished size: 93" × 121" with sashing and borders');
  await expect(yardage.locator('.yardage-row:not(.yardage-row-header)')).toHaveText([
    /Cream\s*0\s*1 4\/8 yd/,
    /Brown\s*0\s*1 2\/8 yd/,
    /Plum\s*0\s*4\/8 yd/,
    /Gold\s*0\s*1\/8 yd/,
  ]);
  await yardage.screenshot({ path: info.outputPath('yardage.png') });
  await yardage.getByRole('button', { name: 'Close' }).click();

  await page.getByRole('button', { name: 'Shopping List' }).click();
  const shopping = page.getByRole('dialog', { name: 'Shopping List' });
  await expect(shopping.locator('.shopping-list-size')).toHaveText('72" × 96" quilt');
  await expect(shopping.locator('.shopping-list-finished')).toHaveText(
    'Finished size: 93" × 121" with sashing and borders',
  );
  await expect(shopping.locator('.shopping-list-amount')).toHaveText([
    '1 1/2 yards',
    '1 1/4 yards',
    '1/2 yard',
    '1/8 yard',
  ]);
  await shopping.screenshot({ path: info.outputPath('shopping.png') });
  await shopping.getByRole('button', { name: 'Close' }).click();

  const download = await exportFile(page, 'Export PDF');
  const path = info.outputPath('design.pdf');
  await download.saveAs(path);
  const text = execFileSync('pdftotext', ['-layout', path, '-']).toString().replace(/ +/g, ' ');
  expect(text).toContain('72" x 96" | 12" blocks | 0 blocks | 8 rows x 6 cols');
  expect(text).toContain(`Quilt top: ${TOP}`);
  // 101 x 129 in three 44" panels: 129 / 36 * 3 = 10.75; 428 + 20 = 448 / 44: 11 strips, 7/8.
  expect(text).toContain('Backing: 101" x 129" — 10 6/8 yards of 44" fabric');
  expect(text).toContain('Binding: 11 strips at 2.5" x 44" — 7/8 yards');
  for (const [name, yards] of [
    ['Cream', '1 4/8'],
    ['Brown', '1 2/8'],
    ['Plum', '4/8'],
    ['Gold', '1/8'],
  ])
    expect(text).toMatch(new RegExp(`${name}\\s+${yards} yd`));
});
