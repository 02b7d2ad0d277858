// Journey: saving a design to a .tessaline file and opening files, good and bad, in a browser
// and in the desktop host.
import { readFile } from 'node:fs/promises';
import { test, expect, type Page } from '@playwright/test';
import { hostCalls } from './fixtures/host-bridge';
import { openSeededDesktop, yardageFabrics, yardageWall } from './fixtures/sewing-fixtures';

const sizeDisplay = (page: Page) => page.locator('.size-display').first();

async function openFileInBrowser(page: Page, name: string, content: string) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Open File' }).click();
  await (await chooser).setFiles({ name, mimeType: 'application/json', buffer: Buffer.from(content) });
}

const validFile = JSON.stringify({
  version: 1,
  wall: { ...yardageWall, rows: 3 },
  fabrics: yardageFabrics.map((f) => ({ ...f, imageDataUrl: '' })),
  savedAt: 1,
});

test('browser: a file opened and saved again keeps the design exactly', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await openFileInBrowser(page, 'mine.tessaline', `\ufeff${validFile}`);
  await page.getByRole('button', { name: 'Yardage Calculator' }).click();
  await expect(page.locator('.yardage-stat-value').first()).toHaveText('24" × 36"');
  await page.getByRole('button', { name: 'Close' }).click();

  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Save File' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('quilt-design.tessaline');
  const saved = JSON.parse(await readFile(await file.path(), 'utf8'));
  expect(Object.keys(saved)).toEqual(['version', 'wall', 'fabrics', 'savedAt']);
  expect(saved.wall).toEqual({ ...yardageWall, rows: 3 });
  expect(saved.fabrics).toEqual([
    { id: 'navy', name: 'Navy Solid', color: 'blue', imageDataUrl: '' },
    { id: 'cream', name: 'Cream', imageDataUrl: '' },
  ]);
});

for (const [what, content, message] of [
  ['plain text', 'these are my quilt notes', /^Failed to open project file: .*JSON/],
  [
    'a file of version 0',
    JSON.stringify({ version: 0, wall: yardageWall, fabrics: [] }),
    /^Failed to open project file: Invalid \.tessaline file$/,
  ],
  [
    'a wall of no size',
    JSON.stringify({ version: 1, wall: { ...yardageWall, cols: -2 }, fabrics: [] }),
    /^Failed to open project file: Invalid \.tessaline file$/,
  ],
] as const) {
  test(`browser: ${what} is refused with a message and the design stays`, async ({ page }) => {
    await page.goto('/');
    await page.getByRole('button', { name: 'Rows +', exact: true }).click();
    await page.getByRole('tab', { name: 'Finish' }).click();
    const alert = page.waitForEvent('dialog');
    await openFileInBrowser(page, 'bad.tessaline', content);
    const dialog = await alert;
    expect(dialog.message()).toMatch(message);
    await dialog.accept();
    await page.getByRole('tab', { name: 'Design' }).click();
    await expect(sizeDisplay(page)).toHaveText('5 × 4');
  });
}

test('browser: an empty file opens nothing and says nothing; the buttons work again', async ({ page }) => {
  let alerted = false;
  page.on('dialog', (d) => {
    alerted = true;
    void d.dismiss();
  });
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
  await openFileInBrowser(page, 'empty.tessaline', '');
  await expect(page.getByRole('button', { name: 'Open File' })).toBeEnabled();
  await expect(page.getByRole('button', { name: 'Save File' })).toBeEnabled();
  expect(alerted).toBe(false);
});

test('desktop: a save the host refuses is reported, not passed off as saved', async ({ page }) => {
  await openSeededDesktop(page, yardageWall, {
    'plugin:dialog|save': '/etc/quilt-design.tessaline',
    'plugin:fs|write_text_file': { error: 'forbidden path: /etc/quilt-design.tessaline' },
  });
  const messages: string[] = [];
  page.on('dialog', (d) => {
    messages.push(d.message());
    void d.accept();
  });
  await page.getByRole('button', { name: 'Save File' }).click();
  await expect
    .poll(() => messages)
    .toEqual(['Failed to save project file: forbidden path: /etc/quilt-design.tessaline']);
  const save = (await hostCalls(page)).find((c) => c.command === 'plugin:dialog|save');
  expect(save?.args).toEqual({
    options: {
      defaultPath: 'quilt-design.tessaline',
      filters: [{ name: 'Tessaline Project', extensions: ['tessaline'] }],
    },
  });
  const write = (await hostCalls(page)).find((c) => c.command === 'plugin:fs|write_text_file');
  expect(write?.options).toEqual({ headers: { path: encodeURIComponent('/etc/quilt-design.tessaline') } });
  await expect(page.getByRole('button', { name: 'Save File' })).toBeEnabled();
});

test('desktop: a cancelled save dialog writes nothing and says nothing', async ({ page }) => {
  let alerted = false;
  page.on('dialog', (d) => {
    alerted = true;
    void d.dismiss();
  });
  await openSeededDesktop(page, yardageWall, { 'plugin:dialog|save': null });
  await page.getByRole('button', { name: 'Save File' }).click();
  await expect.poll(async () => (await hostCalls(page)).some((c) => c.command === 'plugin:dialog|save')).toBe(true);
  await expect(page.getByRole('button', { name: 'Save File' })).toBeEnabled();
  expect((await hostCalls(page)).some((c) => c.command === 'plugin:fs|write_text_file')).toBe(false);
  expect(alerted).toBe(false);
});
