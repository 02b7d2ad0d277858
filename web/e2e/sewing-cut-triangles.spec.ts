// Journey: a quilter with an Ohio Star and a Sawtooth Star reads how to cut their triangles.
import { test, expect } from '@playwright/test';
import { openSeededDesktop, yardageWall } from './fixtures/sewing-fixtures';

const assigned = (ids: string[], fabricId: string) =>
  ids.map((regionId) => ({ regionId, fabricId, rotation: 0, scale: 1 }));

const ohioStar = {
  id: 'block-ohio',
  templateId: 'ohio-star',
  row: 0,
  col: 0,
  rotation: 0,
  fabricAssignments: [
    ...assigned(['corner-tl', 'corner-tr', 'corner-bl', 'corner-br'], 'cream'),
    ...assigned(['center', 'star-top-1', 'star-right-1', 'star-bottom-1', 'star-left-1'], 'navy'),
    ...assigned(['bg-top', 'bg-right', 'bg-bottom', 'bg-left'], 'cream'),
  ],
};

const sawtoothStar = {
  id: 'block-sawtooth',
  templateId: 'sawtooth-star',
  row: 0,
  col: 1,
  rotation: 0,
  fabricAssignments: [
    ...assigned(['corner-tl', 'corner-tr', 'corner-bl', 'corner-br'], 'cream'),
    ...assigned(['center', 'goose-top', 'goose-right', 'goose-bottom', 'goose-left'], 'navy'),
    ...assigned(
      ['sky-top-l', 'sky-top-r', 'sky-right-t', 'sky-right-b', 'sky-bot-l', 'sky-bot-r', 'sky-left-t', 'sky-left-b'],
      'cream',
    ),
  ],
};

const starsWall = { ...yardageWall, rows: 1, cols: 2, sashing: undefined, blocks: [ohioStar, sawtoothStar] };

test('the cut list says which squares to cut for the star triangles, and which pieces need the template', async ({
  page,
}) => {
  await openSeededDesktop(page, starsWall);
  await page.getByRole('button', { name: 'Cut List' }).click();
  const list = page.getByRole('dialog', { name: 'Cutting Instructions' });
  await expect(list.locator('.cutting-group h3')).toHaveText(['Cream', 'Navy Solid']);
  const rows = (fabric: string) =>
    list.locator('.cutting-group').filter({ hasText: fabric }).locator('.cutting-table tbody tr');
  // Worked by hand on 12" blocks: the Sawtooth Star's 3" sky triangles from 3 7/8" squares, its 6"
  // geese from one 7 1/4" square; the Ohio Star's tall points and 2" x 4" background triangles are
  // not cut from squares.
  await expect(rows('Cream')).toHaveText([
    'Square4.5" (cut 4.0" + seam)4',
    'Square3.5" (cut 3.0" + seam)4',
    'Triangle~2 1/2" x 4 1/2" (cut from the printed template)4',
    'Triangle~4 1/2" x 2 1/2" (cut from the printed template)4',
    'Triangle (HST)3 7/8" square, cut once diagonally (2 per square)4 (8 triangles)',
  ]);
  await expect(rows('Navy Solid')).toHaveText([
    'Square4.5" (cut 4.0" + seam)1',
    'Square6.5" (cut 6.0" + seam)1',
    'Triangle~4 1/2" x 4 1/2" (cut from the printed template)4',
    'Triangle (QST)7 1/4" square, cut twice diagonally (4 per square)1 (4 triangles)',
  ]);
  const hint = list.locator('.cutting-template-hint');
  await expect(hint).toContainText('"Print Templates"');
  if (process.env.SHOTS) await list.screenshot({ path: '../docs/screenshots/sewing-cut-triangles.png' });

  await list.getByRole('button', { name: 'Finished Size' }).click();
  await expect(rows('Cream')).toHaveText([
    '6-sided piece~4.0" x 4.0"4',
    'Square4.0" finished4',
    'Square3.0" finished4',
    'Triangle (HST)3.0" x 3.0"8',
  ]);
  await expect(rows('Navy Solid')).toHaveText([
    'Square4.0" finished1',
    'Square6.0" finished1',
    'Triangle (HST)4.0" x 4.0"4',
    'Triangle (HST)6.0" x 3.0"2',
    'Triangle (HST)3.0" x 6.0"2',
  ]);
  await expect(hint).toHaveCount(0);
});
