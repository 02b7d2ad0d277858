// Every symbol that a control of the shell draws from a font is in a font of this machine: none
// comes out as the empty box of a missing glyph. Checked in each mode, with the view panned, in
// full screen, with the coach on and the help open.
import { test, expect, type Page } from '@playwright/test';
import { centreOf, cell, openWall, placed } from './fixtures/wall-helpers';

/**
 * The non-ASCII characters of every visible control whose picture, in the control's own font,
 * is that of a character no font has (U+0378 is unassigned): "<control>: <char> U+<code>".
 */
function undrawnSymbols(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 48;
    const g = canvas.getContext('2d', { willReadFrequently: true });
    if (!g) throw new Error('no 2D canvas');
    const picture = (text: string, font: string) => {
      g.clearRect(0, 0, 48, 48);
      g.font = font;
      g.fillStyle = '#000';
      g.textBaseline = 'middle';
      g.fillText(text, 4, 24);
      return g.getImageData(0, 0, 48, 48).data.join();
    };
    // Joiners and variation selectors draw nothing of their own.
    const symbol = (c: string) => {
      const code = c.codePointAt(0) ?? 0;
      return code > 0x7f && code !== 0x200d && !(code >= 0xfe00 && code <= 0xfe0f) && !/\s/u.test(c);
    };
    const found = new Set<string>();
    for (const el of document.querySelectorAll<HTMLElement>('button, a, label, [role="button"], [role="tab"]')) {
      if (el.getClientRects().length === 0) continue;
      const style = getComputedStyle(el);
      const font = `${style.fontWeight} 32px ${style.fontFamily}`;
      const missing = picture('\u0378', font);
      for (const c of new Set([...(el.textContent ?? '')].filter(symbol))) {
        if (picture(c, font) !== missing) continue;
        const name = el.getAttribute('title') || el.textContent?.trim().slice(0, 30);
        found.add(`${name}: ${c} U+${c.codePointAt(0)?.toString(16).toUpperCase()}`);
      }
    }
    return [...found];
  });
}

test('no control symbol of the shell draws as a missing-glyph box', async ({ page }) => {
  await openWall(page, { wall: { blocks: [placed('a', 'halves', 0, 0)] } });
  const seen: string[] = [];
  const look = async () => seen.push(...(await undrawnSymbols(page)));
  await look();

  // Panned with Alt and the left button: the row offers "Reset pan position".
  const c = await centreOf(cell(page, 1, 1));
  await page.keyboard.down('Alt');
  await page.mouse.move(c.x, c.y);
  await page.mouse.down();
  await page.mouse.move(c.x + 40, c.y + 30, { steps: 4 });
  await page.mouse.up();
  await page.keyboard.up('Alt');
  await expect(page.getByTitle('Reset pan position')).toBeVisible();
  await look();

  await page.getByTitle('Fullscreen', { exact: true }).click();
  await expect(page.getByTitle('Exit fullscreen')).toBeVisible();
  await look();
  await page.getByTitle('Exit fullscreen').click();

  await page.locator('.btn-coach').click();
  await expect(page.locator('.coach-tips')).toBeVisible();
  await look();
  await page.getByRole('tab', { name: 'Fabrics' }).click();
  await look();
  for (const mode of ['Finish', 'Appliqué']) {
    await page.getByRole('tab', { name: mode }).click();
    await look();
  }
  await page.locator('.btn-help').click();
  await expect(page.getByRole('dialog', { name: 'Help & Feedback' })).toBeVisible();
  await look();
  expect([...new Set(seen)]).toEqual([]);
});
