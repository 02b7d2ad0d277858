// Fabric photos on the wall: a photo that cannot be decoded leaves its regions unfilled rather
// than showing a broken picture, and a decoded photo covers each region that shows it, fitted by
// its natural size to that region's own box, centred. What a region shows is read from the
// block's picture.
import { expect, test } from '@playwright/test';
import {
  boxOf,
  cell,
  expectColourAt,
  expectStoredBlock,
  fill,
  openWall,
  pixelAt,
  placed,
  setWallBox,
} from './fixtures/wall-helpers';

/** A photo whose left half is red and right half blue, to see how it is fitted. */
const SPLIT_PHOTO =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAGklEQVR4nGM4YKmNFckn9mJFDKMaRjUMXw0APcIYkJtYHCMAAAAASUVORK5CYII=';
const RED = '#c0392b';
const BLUE = '#1f618d';

test('a fabric photo that cannot be decoded draws its region unfilled, still counted as filled', async ({ page }) => {
  await openWall(page, {
    wall: {
      blocks: [placed('h', 'halves', 1, 1, { fabricAssignments: [fill('left', 'fab-0', 45), fill('right', 'fab-1')] })],
    },
    // a picture address whose bytes are no picture at all
    images: { 'fab-0': 'data:image/png;base64,bm90IGEgcGljdHVyZQ==' },
  });
  await setWallBox(page, 900, 700);
  const c = cell(page, 1, 1);
  await expectColourAt(page, c, 0.75, 0.5, BLUE);
  await expectColourAt(page, c, 0.25, 0.5, '#e8e8e8');
  // the dark outline of a filled region (#555, 1.5 wide) on its left edge, half inside the block
  const b = await boxOf(c);
  expect(Number.parseInt((await pixelAt(page, b.x + 0.5, b.y + b.height / 2)).slice(1, 3), 16)).toBeLessThan(170);
  // a right-click on it clears the assignment like on any filled region
  await c.click({ button: 'right', position: { x: b.width * 0.25, y: b.height * 0.5 } });
  await expectStoredBlock(page, 'h', { fabricAssignments: [fill('right', 'fab-1')] });
  await expect(page.locator('.quilt-block')).toHaveCount(1);
});

test('regions showing one photo each show it over their own box, centred', async ({ page }) => {
  await openWall(page, {
    wall: {
      blocks: [placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-2'), fill('right', 'fab-2')] })],
    },
    images: { 'fab-2': SPLIT_PHOTO },
  });
  // Each half (100 x 200) shows the square photo 200 x 200 about its own centre, cropped: the
  // photo's split runs down the middle of each half.
  const c = cell(page, 0, 0);
  await expectColourAt(page, c, 0.15, 0.5, RED);
  await expectColourAt(page, c, 0.35, 0.5, BLUE);
  await expectColourAt(page, c, 0.65, 0.5, RED);
  await expectColourAt(page, c, 0.85, 0.5, BLUE);
});

test('a large photo is fitted by its natural size', async ({ page }) => {
  await page.goto('about:blank');
  const big = await page.evaluate(() => {
    const c = document.createElement('canvas');
    c.width = 1200;
    c.height = 900;
    const g = c.getContext('2d');
    if (!g) throw new Error('no 2D canvas');
    g.fillStyle = '#c0392b';
    g.fillRect(0, 0, 600, 900);
    g.fillStyle = '#1f618d';
    g.fillRect(600, 0, 600, 900);
    return c.toDataURL('image/png');
  });
  await openWall(page, {
    wall: {
      blocks: [placed('h', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-3'), fill('right', 'fab-3')] })],
    },
    images: { 'fab-3': big },
  });
  // 1200 x 900 over a 100 x 200 half: 267 x 200 about the half's centre, its split in the middle.
  // (The wall draws it from a copy of 512 x 384, made off the page: photo-decode.test.ts.)
  const c = cell(page, 0, 0);
  await expectColourAt(page, c, 0.2, 0.5, RED);
  await expectColourAt(page, c, 0.3, 0.5, BLUE);
});
