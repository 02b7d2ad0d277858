// The shell's frames around the Color Workshop and Paper Piecing, as a quilter opens them from the
// Finish panel: up to 900 pixels wide, the heading and × on one row, 16 pixels of padding, and a
// body that scrolls while the frame with its heading stays put.
import { test, expect, type Locator, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';

type Parts = { box: Locator; header: Locator; heading: Locator; close: Locator; body: Locator };

function partsOf(box: Locator, headerClass: string, heading: string, bodyClass: string): Parts {
  const header = box.locator(headerClass);
  return {
    box,
    header,
    heading: header.getByRole('heading', { name: heading }),
    close: header.getByRole('button', { name: 'Close' }),
    body: box.locator(bodyClass),
  };
}

interface Frame {
  tool: string;
  /** The box, its header row, the row's heading, the close button and the scrolling body. */
  parts(page: Page): Parts;
  /** Fills the body with more than the window holds. */
  fill(box: Locator): Promise<void>;
  /** Where the 16 pixels of padding sit: around the body's content, or inside the box. */
  padded: 'body' | 'box';
}

const FRAMES: Frame[] = [
  {
    tool: 'Color Workshop',
    parts: (page) =>
      partsOf(page.getByRole('dialog', { name: 'Color Workshop' }), '.dialog-header', 'Color Workshop', '.dialog-body'),
    fill: async (box) => {
      for (const name of ['Red', 'Orange', 'Yellow']) await box.getByRole('button', { name }).click();
    },
    padded: 'body',
  },
  {
    tool: 'Paper Piecing',
    parts: (page) =>
      partsOf(
        page.locator('.paper-piecing-modal'),
        '.paper-piecing-header',
        'Foundation Paper Piecing',
        '.paper-piecing-body',
      ),
    fill: async (box) => {
      await box.getByRole('combobox').first().selectOption({ label: 'Ohio Star (13 regions)' });
    },
    padded: 'box',
  },
];

async function open(page: Page, tool: string) {
  await installFakeHost(page, {});
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: tool, exact: true }).click();
}

const box = async (loc: Locator) => {
  const b = await loc.boundingBox();
  if (!b) throw new Error('not on screen');
  return b;
};

const padding = (loc: Locator) =>
  loc.evaluate((el) => {
    const s = getComputedStyle(el);
    return [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft];
  });

/** Whether an element holds more than it shows, and whether it scrolls it. */
const scrolling = (loc: Locator) =>
  loc.evaluate((el) => ({
    overflows: el.scrollHeight > el.clientHeight + 1,
    scrolls: ['auto', 'scroll'].includes(getComputedStyle(el).overflowY),
  }));

for (const frame of FRAMES) {
  test(`desktop: ${frame.tool} opens 900 pixels wide with its heading and × on one row`, async ({ page }) => {
    await open(page, frame.tool);
    const { box: dialog, header, heading, close, body } = frame.parts(page);
    await expect(heading).toBeVisible();
    const d = await box(dialog);
    expect(d.width).toBeCloseTo(900, 0);
    const h = await box(heading);
    const c = await box(close);
    // One row: the × beside the heading at the right end, their middles level.
    expect(Math.abs(h.y + h.height / 2 - (c.y + c.height / 2))).toBeLessThan(3);
    expect(c.x).toBeGreaterThan(h.x + h.width);
    const right = d.x + d.width - (c.x + c.width);
    expect(right).toBeGreaterThanOrEqual(15);
    expect(right).toBeLessThanOrEqual(17);
    const padded = frame.padded === 'body' ? body : dialog;
    expect(await padding(padded)).toEqual(['16px', '16px', '16px', '16px']);
    if (frame.padded === 'box') {
      // The row stands 12 pixels above what follows it.
      const b = await box(body);
      const r = await box(header);
      expect(b.y - (r.y + r.height)).toBeCloseTo(12, 0);
    }
  });

  test(`desktop: in a low window ${frame.tool} scrolls its body, never the frame`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 560 });
    await open(page, frame.tool);
    const { box: dialog, heading, body } = frame.parts(page);
    await frame.fill(dialog);
    expect(await scrolling(body)).toEqual({ overflows: true, scrolls: true });
    expect(await dialog.evaluate((el) => el.scrollHeight <= el.clientHeight)).toBe(true);
    const before = await box(heading);
    const b = await box(body);
    await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2);
    await page.mouse.wheel(0, 400);
    await expect.poll(() => body.evaluate((el) => el.scrollTop)).toBeGreaterThan(0);
    expect(await box(heading)).toEqual(before);
    // The whole frame stays inside the window.
    const d = await box(dialog);
    expect(d.y).toBeGreaterThanOrEqual(0);
    expect(d.y + d.height).toBeLessThanOrEqual(560);
  });
}
