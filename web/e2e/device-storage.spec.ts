// Journeys about what the page keeps on the device: nothing for a signed-out browser, the move of
// designs stored before designs were kept per scope, and stored designs that cannot be read.
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { readIdb, readLocalStorage, writeIdb } from './fixtures/storage';

// ---- How the journeys change and read the design through the page (follows the page's UI) ----
const ui = {
  open: (page: Page) => page.goto('/'),
  addRow: (page: Page) => page.getByRole('button', { name: 'Rows +' }).click(),
  wallSize: (page: Page) => page.locator('.size-display').first(),
};

// ---- What the device must hold (follows the storage format, not the page) ----
const SWATCH =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const oldWall = {
  rows: 3,
  cols: 7,
  blockSizeInches: 12,
  layout: 'brick',
  settingTriangles: [],
  settingFabricId: null,
  blocks: [],
};
const oldFabrics = [{ id: 'fabric-9', name: 'Old Gingham' }];
const AUTOSAVE_AND_MARGIN_MS = 1500;

/** Records every access of the page to localStorage keys and IndexedDB stores, from the first script on. */
async function recordStorageAccess(page: Page) {
  await page.addInitScript(() => {
    const log: string[] = [];
    (window as unknown as { __STORAGE_LOG__: string[] }).__STORAGE_LOG__ = log;
    for (const m of ['getItem', 'setItem', 'removeItem'] as const) {
      const original = Storage.prototype[m] as (...a: unknown[]) => unknown;
      Storage.prototype[m] = function (this: Storage, ...args: unknown[]) {
        if (this === localStorage) log.push(`ls:${m}:${String(args[0])}`);
        return original.apply(this, args);
      } as never;
    }
    for (const m of ['get', 'put', 'delete'] as const) {
      const original = IDBObjectStore.prototype[m] as (...a: unknown[]) => IDBRequest;
      IDBObjectStore.prototype[m] = function (this: IDBObjectStore, ...args: unknown[]) {
        log.push(`idb:${m}:${this.name}:${String(args[0])}`);
        return original.apply(this, args);
      } as never;
    }
  });
}

const storageLog = (page: Page) =>
  page.evaluate(() => (window as unknown as { __STORAGE_LOG__: string[] }).__STORAGE_LOG__);

/** Seeds storage while the page runs as a signed-out browser, then turns the page into the desktop host. */
async function seedThenOpenInHost(page: Page, entries: Record<string, string>, images: Record<string, unknown>) {
  await ui.open(page);
  await page.evaluate((e) => {
    for (const [k, v] of Object.entries(e)) localStorage.setItem(k, v);
  }, entries);
  for (const [key, map] of Object.entries(images)) await writeIdb(page, 'fabric-images', key, map);
  await installFakeHost(page);
  await page.reload();
}

test('a signed-out browser neither reads nor writes the current design', async ({ page }) => {
  await recordStorageAccess(page);
  await ui.open(page);
  await expect(ui.wallSize(page)).toHaveText('4 × 4');
  await ui.addRow(page);
  await expect(ui.wallSize(page)).toHaveText('5 × 4');
  await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
  await page.evaluate(() => localStorage.getItem('probe'));
  const log = await storageLog(page);
  expect(log).toContain('ls:getItem:probe');
  const touched = log.filter((e) => /tessaline-(wall|fabrics)|fabric-images|current/.test(e));
  expect(touched).toEqual([]);
  expect(
    Object.keys(await readLocalStorage(page)).filter(
      (k) => k.startsWith('tessaline-wall') || k.startsWith('tessaline-fabrics'),
    ),
  ).toEqual([]);
});

test('a design stored under the unscoped keys moves to the scope "local" on its first load', async ({ page }) => {
  await seedThenOpenInHost(
    page,
    { 'tessaline-wall': JSON.stringify(oldWall), 'tessaline-fabrics': JSON.stringify(oldFabrics) },
    { current: { 'fabric-9': SWATCH } },
  );
  await expect(ui.wallSize(page)).toHaveText('3 × 7');
  const stored = await readLocalStorage(page);
  expect(stored['tessaline-wall']).toBeUndefined();
  expect(stored['tessaline-fabrics']).toBeUndefined();
  expect(JSON.parse(stored['tessaline-wall-local'])).toEqual(oldWall);
  expect(JSON.parse(stored['tessaline-fabrics-local'])).toEqual(oldFabrics);
  expect(await readIdb(page, 'fabric-images', 'current')).toBeNull();
  expect(await readIdb(page, 'fabric-images', 'current-local')).toEqual({ 'fabric-9': SWATCH });
});

test('an unreadable stored wall warns, is kept until the design changes, and its fabrics are kept', async ({
  page,
}) => {
  const warnings: string[] = [];
  page.on('console', (m) => {
    if (m.type() === 'warning') warnings.push(m.text());
  });
  await seedThenOpenInHost(
    page,
    { 'tessaline-wall-local': '{"rows": 4, oops', 'tessaline-fabrics-local': JSON.stringify(oldFabrics) },
    { 'current-local': { 'fabric-9': SWATCH } },
  );
  await expect(ui.wallSize(page)).toHaveText('4 × 4');
  await expect.poll(() => warnings.some((w) => w.startsWith('Load failed:'))).toBe(true);
  await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
  expect((await readLocalStorage(page))['tessaline-wall-local']).toBe('{"rows": 4, oops');

  await ui.addRow(page);
  await expect.poll(async () => (await readLocalStorage(page))['tessaline-wall-local']).toContain('"rows":5');
  expect(JSON.parse((await readLocalStorage(page))['tessaline-fabrics-local'])).toEqual(oldFabrics);
  expect(await readIdb(page, 'fabric-images', 'current-local')).toEqual({ 'fabric-9': SWATCH });
});

/** Opens the page in the desktop host and opens a project file with this wall and these fabrics. */
async function openFileInHost(page: Page, wall: object, fabrics: object[]) {
  await installFakeHost(page, {
    'plugin:dialog|open': '/home/quilter/Documents/design.tessaline',
    'plugin:fs|read_text_file': JSON.stringify({ version: 1, wall, fabrics, savedAt: 1 }),
  });
  await ui.open(page);
  await page.getByRole('tab', { name: 'Finish' }).click();
  await page.getByRole('button', { name: 'Open File' }).click();
}

// ---- Fabric ids that name prototype members ----
const RED =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGM4IScHAAK2AQU0pnWqAAAAAElFTkSuQmCC';
const BLUE =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGOQkzsBAAFiAQURG6MhAAAAAElFTkSuQmCC';

/** One stored record as JSON text, so own keys such as "__proto__" come back as they are. */
const readIdbJson = (page: Page, store: string, key: string) =>
  page.evaluate(
    ([s, k]) =>
      new Promise<string>((resolve, reject) => {
        const open = indexedDB.open('tessaline-db', 2);
        // Reading before the page has made the database must make it as the page would.
        open.onupgradeneeded = () => {
          for (const name of ['fabric-images', 'project-images', 'global-fabrics']) {
            if (!open.result.objectStoreNames.contains(name)) open.result.createObjectStore(name);
          }
        };
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const req = open.result.transaction(s, 'readonly').objectStore(s).get(k);
          req.onsuccess = () => {
            open.result.close();
            resolve(JSON.stringify(req.result ?? null));
          };
          req.onerror = () => reject(req.error);
        };
      }),
    [store, key] as const,
  );

test('fabrics with the ids "__proto__" and "constructor" keep their images across a reload', async ({ page }) => {
  const warnings: string[] = [];
  page.on('console', (m) => {
    if (m.type() === 'warning') warnings.push(m.text());
  });
  await openFileInHost(
    page,
    {
      ...oldWall,
      layout: 'straight',
      border: {
        enabled: true,
        widthInches: 3,
        fabricId: '__proto__',
        innerBorder: { widthInches: 2, fabricId: 'constructor' },
      },
    },
    [
      { id: '__proto__', name: 'Red', imageDataUrl: RED },
      { id: 'constructor', name: 'Blue', imageDataUrl: BLUE },
    ],
  );
  await page.getByRole('tab', { name: 'Design' }).click();
  await expect(ui.wallSize(page)).toHaveText('3 × 7');
  const both = Object.fromEntries([
    ['__proto__', RED],
    ['constructor', BLUE],
  ]);
  await expect.poll(async () => JSON.parse(await readIdbJson(page, 'fabric-images', 'current-local'))).toEqual(both);

  await page.reload();
  await expect(ui.wallSize(page)).toHaveText('3 × 7');
  await expect(page.locator('.wall-border')).toHaveCSS(
    'background-image',
    new RegExp(RED.slice(-20).replace(/[+/]/g, '.')),
  );
  await expect(page.locator('.wall-inner-border')).toHaveCSS(
    'background-image',
    new RegExp(BLUE.slice(-20).replace(/[+/]/g, '.')),
  );
  await ui.addRow(page);
  await expect.poll(async () => (await readLocalStorage(page))['tessaline-wall-local']).toContain('"rows":4');
  await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
  expect(JSON.parse(await readIdbJson(page, 'fabric-images', 'current-local'))).toEqual(both);
  const library = JSON.parse(await readIdbJson(page, 'global-fabrics', 'library'));
  expect(Object.keys(library)).toEqual(['__proto__', 'constructor']);
  expect(warnings.filter((w) => /failed/i.test(w))).toEqual([]);
});

// ---- Image addresses that redirect, or answer with what is not an image ----
const CORS = { 'access-control-allow-origin': '*' };
test('an image host that redirects to a plain-http host, or answers with a page, has nothing stored', async ({
  page,
}) => {
  const warnings: string[] = [];
  page.on('console', (m) => {
    if (m.type() === 'warning') warnings.push(m.text());
  });
  const png = (dataUrl: string) => Buffer.from(dataUrl.split(',')[1], 'base64');
  // A plain-http host on this machine, reachable only through the redirect.
  const local = createServer((_req, res) => {
    res.writeHead(200, { ...CORS, 'content-type': 'image/png' });
    res.end(png(BLUE));
  });
  await new Promise<void>((resolve) => local.listen(0, '127.0.0.1', resolve));
  const { port } = local.address() as AddressInfo;
  await page.route('https://images.example/**', (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === '/good.png') return route.fulfill({ contentType: 'image/png', headers: CORS, body: png(RED) });
    if (path === '/moved.png')
      return route.fulfill({ status: 302, headers: { ...CORS, location: `http://127.0.0.1:${port}/secret.png` } });
    return route.fulfill({ contentType: 'image/png', headers: CORS, body: '<!doctype html><p>Sign in</p>' });
  });
  await openFileInHost(page, oldWall, [
    { id: 'good', name: 'Good', imageDataUrl: 'https://images.example/good.png' },
    { id: 'moved', name: 'Moved', imageDataUrl: 'https://images.example/moved.png' },
    { id: 'page', name: 'Page', imageDataUrl: 'https://images.example/page.png' },
  ]);
  await expect.poll(() => readIdb(page, 'fabric-images', 'current-local')).toEqual({ good: RED });
  const refused = () =>
    [
      ...new Set(warnings.flatMap((w) => /will preserve existing: (\S+) (.*)/.exec(w)?.slice(1, 3).join(' ') ?? [])),
    ].sort();
  await expect
    .poll(refused)
    .toEqual([
      expect.stringMatching(/^https:\/\/images\.example\/moved\.png .*redirected to http:/),
      expect.stringMatching(/^https:\/\/images\.example\/page\.png .*not image\/png/),
    ]);
  local.close();
});

for (const [half, entries] of [
  ['a wall without its fabric list', { 'tessaline-wall-local': JSON.stringify(oldWall) }],
  ['a fabric list without its wall', { 'tessaline-fabrics-local': JSON.stringify(oldFabrics) }],
] as const) {
  test(`${half} is a failed load: nothing is written or pruned at start`, async ({ page }) => {
    await seedThenOpenInHost(page, entries, { 'current-local': { 'fabric-9': SWATCH, 'fabric-8': SWATCH } });
    await expect(ui.wallSize(page)).toHaveText(entries['tessaline-wall-local'] ? '3 × 7' : '4 × 4');
    await expect(page.getByRole('alert')).toHaveText(/Your saved design could not be read/);
    await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
    const stored = await readLocalStorage(page);
    const design = Object.fromEntries(
      Object.entries(stored).filter(([k]) => k.startsWith('tessaline-') && !k.startsWith('tessaline-cloud-prompt-')),
    );
    expect(design).toEqual(entries);
    expect(await readIdb(page, 'fabric-images', 'current-local')).toEqual({ 'fabric-8': SWATCH, 'fabric-9': SWATCH });
  });
}

for (const durable of [false, true]) {
  const title = durable
    ? 'a full key-value storage: the change is kept in the design store, and the key-value records stay whole'
    : 'a full storage with no design store keeps the last saved design whole and tells the user';
  test(title, async ({ page }) => {
    if (!durable) {
      // A browser where the design store cannot be opened: the key-value records are all there is.
      await page.addInitScript(() => {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (this: IDBFactory, name: string, version?: number) {
          if (name === 'tessaline-designs') throw new DOMException('refused', 'UnknownError');
          return open.call(this, name, version);
        };
      });
    }
    await page.addInitScript(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (this: Storage, key: string, value: string) {
        const limit = (window as unknown as { __LIMIT__?: number }).__LIMIT__;
        if (limit !== undefined) {
          let size = 0;
          for (let i = 0; i < this.length; i++) {
            const k = this.key(i) as string;
            if (k !== key) size += k.length + (this.getItem(k) ?? '').length;
          }
          if (size + key.length + String(value).length > limit) {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          }
        }
        setItem.call(this, key, value);
      };
    });
    await seedThenOpenInHost(
      page,
      { 'tessaline-wall-local': JSON.stringify(oldWall), 'tessaline-fabrics-local': JSON.stringify(oldFabrics) },
      {},
    );
    await expect(ui.wallSize(page)).toHaveText('3 × 7');
    await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS);
    const before = await readLocalStorage(page);
    // No room left: not even a record of the same length can be written again.
    await page.evaluate(() => {
      let size = 0;
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i) as string;
        size += k.length + (localStorage.getItem(k) ?? '').length;
      }
      (window as unknown as { __LIMIT__?: number }).__LIMIT__ = size - 1;
    });
    await page.getByRole('button', { name: 'Cols +' }).click();
    if (durable) await page.waitForTimeout(AUTOSAVE_AND_MARGIN_MS + 1000);
    else await expect(page.getByRole('alert')).toHaveText(/Your design could not be saved on this device/);
    const after = await readLocalStorage(page);
    expect(after['tessaline-wall-local']).toBe(before['tessaline-wall-local']);
    expect(after['tessaline-fabrics-local']).toBe(before['tessaline-fabrics-local']);
    if (!durable) return;
    await expect(page.getByRole('alert')).toHaveCount(0);
    await page.reload();
    await expect(ui.wallSize(page)).toHaveText('3 × 8');
  });
}

test('a database held open at an older version by another page: the design is kept and the user told', async ({
  page,
  context,
}) => {
  // Another page of the site holds "tessaline-db" open at version 1 and never lets it go.
  const holder = await context.newPage();
  await holder.goto('/assets/');
  await holder.evaluate(
    () =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open('tessaline-db', 1);
        open.onsuccess = () => {
          (window as unknown as { __held__: IDBDatabase }).__held__ = open.result;
          resolve();
        };
        open.onerror = () => reject(open.error);
      }),
  );
  await installFakeHost(page);
  await ui.open(page);
  await expect(ui.wallSize(page)).toHaveText('4 × 4');
  await ui.addRow(page);
  await expect.poll(async () => (await readLocalStorage(page))['tessaline-wall-local']).toContain('"rows":5');
  await expect(page.getByRole('alert')).toHaveText(/could not be saved on this device/);
  await ui.addRow(page);
  await expect.poll(async () => (await readLocalStorage(page))['tessaline-wall-local']).toContain('"rows":6');
});
