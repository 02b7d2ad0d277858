// A quilter lays appliqué shapes and letters over a filled wall in the desktop program: places,
// fills, drags, resizes, restacks, duplicates, removes and imports, at several zooms, and finds
// the pieces again after a reload.
import { expect, test, type Locator, type Page } from '@playwright/test';
import type { AppliquePiece } from '../src/model';
import { bar, openApplique, overlay, piece, pieces } from './fixtures/applique-helpers';
import { boxOf, centreOf, present, storedWall } from './fixtures/wall-helpers';

async function storedPieces(page: Page, count: number): Promise<AppliquePiece[]> {
  let list: AppliquePiece[] = [];
  await expect
    .poll(async () => {
      list = (await storedWall(page))?.applique ?? [];
      return list.length;
    })
    .toBe(count);
  return list;
}

/** The piece's box in per cent of the overlay, as the page shows it. */
async function shownBox(page: Page, name: string) {
  const o = await boxOf(overlay(page));
  const p = await boxOf(piece(page, name));
  return {
    x: ((p.x - o.x) / o.width) * 100,
    y: ((p.y - o.y) / o.height) * 100,
    width: (p.width / o.width) * 100,
    height: (p.height / o.height) * 100,
  };
}

async function drag(page: Page, from: { x: number; y: number }, dx: number, dy: number) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + dx / 2, from.y + dy / 2, { steps: 3 });
  await page.mouse.move(from.x + dx, from.y + dy, { steps: 3 });
  await page.mouse.up();
}

/** The centre once the zoom's eased transform has come to rest (two equal reads a frame apart). */
async function settledCentre(loc: Locator) {
  let last = await centreOf(loc);
  for (let i = 0; i < 50; i++) {
    await loc.page().waitForTimeout(50);
    const now = await centreOf(loc);
    if (now.x === last.x && now.y === last.y) return now;
    last = now;
  }
  return last;
}

const drawOrder = (page: Page) => pieces(page).evaluateAll((els) => els.map((e) => e.getAttribute('aria-label')));

test('places a heart and letters, fills, drags, resizes from every corner and restacks', async ({ page }) => {
  await openApplique(page);
  const panel = page.locator('.applique-sidebar-panel');
  await expect(panel.locator('.applique-cat-tabs button')).toHaveText([
    'All',
    'Classic',
    'Stars',
    'Flowers',
    'Nature',
    'Geometric',
    'Letters',
  ]);
  await expect(panel.locator('.applique-hint')).toHaveText(
    'Pick a shape to place it on your quilt. Select a fabric first to fill the shape.',
  );
  await panel.getByRole('button', { name: 'Classic' }).click();
  await expect(panel.locator('.applique-shape-name')).toHaveText(['Heart', 'Small Heart']);
  await panel.getByTitle('Heart — click to place on quilt', { exact: true }).click();
  await expect(piece(page, 'Heart').locator('path')).toHaveAttribute('fill', '#d4a574');
  const heart = await shownBox(page, 'Heart');
  for (const [got, want] of [
    [heart.x, 40],
    [heart.y, 40],
    [heart.width, 15],
    [heart.height, 15],
  ]) {
    expect(got).toBeCloseTo(want, 0);
  }

  // Press-to-fill: a chosen fabric reaches the piece at the press, without a move.
  await page.locator('.left-panel .fabric-swatch').nth(1).click();
  await piece(page, 'Heart').click({ position: { x: 30, y: 30 } });
  await expect(bar(page)).toBeVisible();
  await expect(piece(page, 'Heart').locator('path')).toHaveAttribute('fill', /^url\(#ap-pat-/);
  await expect(piece(page, 'Heart').locator('pattern image')).toHaveCount(1);
  await expect(bar(page).getByRole('button')).toHaveText(['Fill', 'Fwd', 'Back', 'Dup', '×']);

  // Letters placed while the heart stays selected; they take the chosen fabric too.
  await panel.getByRole('button', { name: 'Letters' }).click();
  for (const l of ['A', 'N', 'A'])
    await panel.getByTitle(`Letter ${l} — click to place on quilt`, { exact: true }).click();
  await expect(panel.locator('.applique-hint')).toHaveText(
    'Click a shape on the quilt to select and move it. 4 pieces placed.',
  );
  await expect(piece(page, 'Letter N').locator('text')).toHaveText('N');

  // Stacked at one place, drawn in the order placed; the heart rises through the three letters.
  expect(await drawOrder(page)).toEqual(['Heart', 'Letter A', 'Letter N', 'Letter A']);
  await bar(page).getByTitle('Move forward').click();
  expect(await drawOrder(page)).toEqual(['Letter A', 'Heart', 'Letter N', 'Letter A']);
  await bar(page).getByTitle('Move forward').click();
  await bar(page).getByTitle('Move forward').click();
  expect(await drawOrder(page)).toEqual(['Letter A', 'Letter N', 'Letter A', 'Heart']);
  await bar(page).getByTitle('Move back').click();
  expect(await drawOrder(page)).toEqual(['Letter A', 'Letter N', 'Heart', 'Letter A']);
  await bar(page).getByTitle('Move forward').click();

  // Drag: the piece follows the pointer exactly.
  const o = await boxOf(overlay(page));
  const start = await centreOf(piece(page, 'Heart'));
  await drag(page, start, -200, -150);
  const moved = await centreOf(piece(page, 'Heart'));
  expect(moved.x).toBeCloseTo(start.x - 200, 0);
  expect(moved.y).toBeCloseTo(start.y - 150, 0);

  // Every corner: the opposite corner stays where it was.
  const corners = [
    ['bottom-right', 40, 30],
    ['top-left', -30, -20],
    ['top-right', 25, -25],
    ['bottom-left', -20, 35],
  ] as const;
  for (const [corner, dx, dy] of corners) {
    const before = await boxOf(piece(page, 'Heart'));
    const handle = piece(page, 'Heart').locator(`.applique-resize-handle.applique-handle-${corner}`);
    await drag(page, await centreOf(handle), dx, dy);
    const after = await boxOf(piece(page, 'Heart'));
    const left = corner.endsWith('left');
    const top = corner.startsWith('top');
    expect(after.width).toBeCloseTo(before.width + (left ? -dx : dx), 0);
    expect(after.height).toBeCloseTo(before.height + (top ? -dy : dy), 0);
    if (left) expect(after.x + after.width).toBeCloseTo(before.x + before.width, 0);
    else expect(after.x).toBeCloseTo(before.x, 0);
    if (top) expect(after.y + after.height).toBeCloseTo(before.y + before.height, 0);
    else expect(after.y).toBeCloseTo(before.y, 0);
  }

  // A drag far off to the right stops at 90 %.
  // (The second A lies on top of the first and of the N.)
  const topA = piece(page, 'Letter A').last();
  await drag(page, await centreOf(topA), o.width * 2, 0);
  expect(((await boxOf(topA)).x - o.x) / o.width).toBeCloseTo(0.9, 2);

  const stored = await storedPieces(page, 4);
  expect(stored.map((p) => p.name)).toEqual(['Heart', 'Letter A', 'Letter N', 'Letter A']);
  expect(stored[0].fabricId).toBe('fab-1');
  expect(new Set(stored.map((p) => p.id)).size).toBe(4);
});

test('duplicates, removes with undo, imports an SVG and keeps pieces through on-point and a reload', async ({
  page,
}) => {
  await openApplique(page);
  const panel = page.locator('.applique-sidebar-panel');
  await panel.getByTitle('5-Point Star — click to place on quilt', { exact: true }).click();
  await piece(page, '5-Point Star').click();
  await bar(page).getByTitle('Duplicate').click();
  await expect(pieces(page)).toHaveCount(2);
  const [first, copy] = await storedPieces(page, 2);
  expect(copy).toMatchObject({ x: 43, y: 43, zIndex: 1, shapeId: 'star-5' });
  expect(copy.id).not.toBe(first.id);
  await expect(page.locator('.applique-piece.applique-selected')).toHaveAttribute('data-piece-id', copy.id);
  await bar(page).getByTitle('Remove').click();
  await expect(pieces(page)).toHaveCount(1);
  await expect(bar(page)).toHaveCount(0);
  await page.locator('.btn-undo').click();
  await expect(pieces(page)).toHaveCount(2);

  const chooser = panel.locator('input[type="file"]');
  await expect(panel.getByRole('button', { name: 'Import SVG' })).toHaveAttribute(
    'title',
    'Import a custom SVG file as an appliqué shape',
  );
  await chooser.setInputFiles({
    name: 'my.icon.svg',
    mimeType: 'image/svg+xml',
    buffer: Buffer.from('<svg id="icon" viewBox="0 0 24 24"><path d="M2 2 L22 2 L12 22Z"/></svg>'),
  });
  await expect(piece(page, 'my.icon')).toHaveCount(1);
  await expect(piece(page, 'my.icon').locator('path')).toHaveAttribute('d', 'M2 2 L22 2 L12 22Z');
  await expect(chooser).toHaveValue('');
  // The same file may be chosen again; a refused one is answered by the host's message box.
  const alerts: string[] = [];
  page.on('dialog', (d) => {
    alerts.push(d.message());
    void d.dismiss();
  });
  await chooser.setInputFiles({
    name: 'bad.svg',
    mimeType: 'image/svg+xml',
    buffer: Buffer.from('<svg onload="alert(1)"><path d="M0 0Z"/></svg>'),
  });
  await expect.poll(() => alerts).toEqual(['This SVG contains disallowed content and cannot be imported.']);
  await expect(pieces(page)).toHaveCount(3);

  const before = await storedPieces(page, 3);
  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByLabel('Layout').selectOption('on-point');
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await expect(pieces(page)).toHaveCount(3);
  expect((await shownBox(page, 'my.icon')).x).toBeCloseTo(40, 0);
  await page.getByRole('tab', { name: 'Design' }).click();
  await page.getByLabel('Layout').selectOption('straight');
  await page.getByRole('tab', { name: 'Appliqué' }).click();

  await page.waitForTimeout(700);
  await page.reload();
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  await expect(pieces(page)).toHaveCount(3);
  expect((await storedWall(page))?.applique).toEqual(before);
});

test('at 50, 100 and 200 % a piece sits over the same block and stays under the pointer', async ({ page }) => {
  await openApplique(page, [
    {
      id: 'ap-1',
      shapeId: 'diamond',
      svgPath: 'M50 10 L85 50 L50 90 L15 50Z',
      name: 'Diamond',
      fabricId: 'fab-2',
      x: 30,
      y: 30,
      width: 10,
      height: 10,
      rotation: 0,
      zIndex: 0,
    },
  ]);
  const cellUnder = async () => {
    const c = await centreOf(piece(page, 'Diamond'));
    return page.evaluate(
      ([x, y]) => {
        const hit = document.elementsFromPoint(x, y).find((e) => e.closest('[data-row][data-col]'));
        const cellEl = hit?.closest('[data-row][data-col]');
        return cellEl ? `${cellEl.getAttribute('data-row')},${cellEl.getAttribute('data-col')}` : null;
      },
      [c.x, c.y] as const,
    );
  };
  const at100 = present(await cellUnder(), 'a cell under the piece');
  for (const zoom of ['50', '200', '100']) {
    await page.locator('.zoom-slider').fill(zoom);
    await expect(page.locator('.zoom-label')).toHaveText(`${zoom}%`);
    const start = await settledCentre(piece(page, 'Diamond'));
    expect(await cellUnder()).toBe(at100);
    await drag(page, start, 40, 30);
    const end = await centreOf(piece(page, 'Diamond'));
    expect(end.x).toBeCloseTo(start.x + 40, 0);
    expect(end.y).toBeCloseTo(start.y + 30, 0);
    await drag(page, end, -40, -30);
  }
});
