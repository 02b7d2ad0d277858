// Fabric photos on the wall: a photo that cannot be decoded leaves its regions unfilled rather
// than showing the broken-image glyph, and a decoded photo fills every region that shows it
// through one pattern of the block, fitted to each region's own box.
import { expect, test } from '@playwright/test';
import { cell, centreOf, fill, openWall, placed } from './wall-helpers';

test('a fabric photo that cannot be decoded draws its region unfilled, still counted as filled', async ({ page }) => {
  await openWall(page, {
    wall: {
      blocks: [placed('h', 'halves', 1, 1, { fabricAssignments: [fill('left', 'fab-0', 45), fill('right', 'fab-1')] })],
    },
    // a picture address whose bytes are no picture at all
    images: { 'fab-0': 'data:image/png;base64,bm90IGEgcGljdHVyZQ==' },
  });
  const region = (i: number) => cell(page, 1, 1).locator(`[data-region-index="${i}"]`);
  await expect(region(0)).toHaveAttribute('fill', '#e8e8e8');
  await expect(region(0)).toHaveAttribute('stroke', '#555');
  await expect(region(0)).toHaveClass(/region-filled/);
  await expect(region(1)).toHaveAttribute('fill', /^url\(#pat-/);
  await expect(cell(page, 1, 1).locator('image')).toHaveCount(1);
  // a right-click on it clears the assignment like on any filled region
  await region(0).click({ button: 'right' });
  await expect(region(0)).not.toHaveClass(/region-filled/);
  await expect(page.locator('.quilt-block')).toHaveCount(1);
});

test('regions showing one photo share one pattern that covers each region box, centred', async ({ page }) => {
  await openWall(page, {
    wall: {
      blocks: [placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-2'), fill('right', 'fab-2')] })],
    },
  });
  const regions = cell(page, 0, 0).locator('[data-region-index]');
  const fills = await regions.evaluateAll((els) => els.map((el) => el.getAttribute('fill')));
  expect(fills[0]).toMatch(/^url\(#pat-[A-Za-z0-9_-]+\)$/);
  expect(fills[1]).toBe(fills[0]);
  const pattern = cell(page, 0, 0).locator('pattern');
  await expect(pattern).toHaveCount(1);
  await expect(pattern).toHaveAttribute('patternUnits', 'objectBoundingBox');
  await expect(pattern).toHaveAttribute('preserveAspectRatio', 'xMidYMid slice');
  await expect(pattern).toHaveAttribute('viewBox', '0 0 16 16');
  // the photo is drawn: the centre of each half shows the pattern
  for (const i of [0, 1]) {
    const c = await centreOf(regions.nth(i));
    const painted = await page.evaluate(({ x, y }) => {
      const el = document.elementFromPoint(x, y);
      return el ? getComputedStyle(el).fill : 'nothing';
    }, c);
    expect(painted).toContain('url(');
  }
});

test('a large photo is drawn from a copy sized for the wall, fitted by its natural size', async ({ page }) => {
  await page.goto('about:blank');
  const big = await page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = 1200;
    c.height = 900;
    const g = c.getContext('2d');
    if (!g) throw new Error('no 2D canvas');
    g.fillStyle = '#1f618d';
    g.fillRect(0, 0, 1200, 900);
    return c.toDataURL('image/jpeg', 0.8);
  });
  await openWall(page, {
    wall: {
      blocks: [placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-3'), fill('right', 'fab-3')] })],
    },
    images: { 'fab-3': big },
  });
  const pattern = cell(page, 0, 0).locator('pattern');
  await expect(pattern).toHaveCount(1);
  await expect(pattern).toHaveAttribute('viewBox', '0 0 1200 900');
  const drawn = await pattern.locator('image').evaluate(async (el) => {
    const img = new Image();
    img.src = el.getAttribute('href') ?? '';
    await img.decode();
    return { href: img.src.slice(0, 5), width: img.naturalWidth, height: img.naturalHeight };
  });
  expect(drawn).toEqual({ href: 'blob:', width: 512, height: 384 });
});
