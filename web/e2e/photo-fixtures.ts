// Photos for the photo-tool journeys, drawn in the page's own canvas so no image files are kept.
import { expect, type Page } from '@playwright/test';

/** A JPEG of the given size: a nine-patch of two colours with a little noise, like a phone photo. */
export async function blockPhoto(page: Page, width: number, height: number): Promise<Buffer> {
  const base64 = await page.evaluate(
    async ({ width, height }) => {
      const canvas = new OffscreenCanvas(width, height);
      const ctx = canvas.getContext('2d') as OffscreenCanvasRenderingContext2D;
      const colours = ['#b03a2e', '#f4e3c1'];
      for (let r = 0; r < 3; r++) {
        for (let c = 0; c < 3; c++) {
          ctx.fillStyle = colours[(r + c) % 2];
          ctx.fillRect((c * width) / 3, (r * height) / 3, width / 3 + 1, height / 3 + 1);
        }
      }
      ctx.fillStyle = 'rgba(20,40,120,0.9)';
      ctx.fillRect(width * 0.45, height * 0.45, width * 0.1, height * 0.1);
      const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    { width, height },
  );
  return Buffer.from(base64, 'base64');
}

/** Chooses a file through the hidden input behind a visible control. */
export async function chooseFile(page: Page, control: string, name: string, mimeType: string, buffer: Buffer) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByText(control, { exact: true }).locator('visible=true').click();
  await (await chooser).setFiles({ name, mimeType, buffer });
}

export async function openCreateTool(page: Page, label: string) {
  await page.getByRole('tab', { name: 'Finish' }).click();
  const button = page.getByRole('button', { name: label });
  await expect(button).toBeEnabled();
  await button.click();
}

/** Drops a file on an element as a drag from outside the page would. */
export async function dropFile(page: Page, selector: string, name: string, mimeType: string, buffer: Buffer) {
  const transfer = await page.evaluateHandle(
    ({ base64, name, mimeType }) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const dt = new DataTransfer();
      dt.items.add(new File([bytes], name, { type: mimeType }));
      return dt;
    },
    { base64: buffer.toString('base64'), name, mimeType },
  );
  await page.dispatchEvent(selector, 'dragover', { dataTransfer: transfer });
  await page.dispatchEvent(selector, 'drop', { dataTransfer: transfer });
}

export const PASSWORD = 'quilt1234';

/** Signs in through the header's account button with an account made by `createUser`. */
export async function signIn(page: Page, email: string) {
  await page.locator('.auth-section button').click();
  const panel = page.getByRole('dialog');
  await panel.getByPlaceholder('Email address').fill(email);
  await panel.getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await panel.locator('.account-submit').click();
  await expect(panel.locator('h2')).toHaveText('Your Account');
  await panel.getByRole('button', { name: 'Close' }).click();
}
