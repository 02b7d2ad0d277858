// Installing from a browser and opening offline: the worker keeps the entry page and the modules
// used, the manifest parses, the icons load. Each journey serves the built app from a server of
// its own, so it can stop that server.
import { test, expect, type Page } from '@playwright/test';
import { installFakeHost } from './fixtures/host-bridge';
import { serveDist, type StaticServer } from './fixtures/static-server';

test.use({ serviceWorkers: 'allow' });

let server: StaticServer;
test.beforeEach(async () => {
  server = await serveDist();
});
test.afterEach(async () => {
  await server.stop();
});

async function waitForWorkerControl(page: Page) {
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  // The worker claims the page; a reload then runs every request through it.
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function cacheContents(page: Page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    const keys = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).map((r) => r.url)));
    return { names, urls: keys.flat() };
  });
}

test('opens and works offline after one visit, from any address', async ({ page }) => {
  // A cache of an older release, left before the app (and so its worker) first loads; the new
  // worker removes it when it takes over.
  await page.goto(`${server.url}/manifest.json`);
  await page.evaluate(async () => void (await caches.open('tessaline-v105')).put('/old', new Response('old')));
  await page.goto(`${server.url}/`);
  await waitForWorkerControl(page);
  await page.goto(`${server.url}/?verified=1`);
  await expect(page.locator('.design-wall-canvas')).toBeVisible();

  await server.stop();
  await page.reload();
  await expect(page.locator('.design-wall-canvas')).toBeVisible();
  const size = (await page.locator('.size-display').textContent()) ?? '';
  await page.getByRole('button', { name: 'Rows +', exact: true }).click();
  await expect(page.locator('.size-display')).not.toHaveText(size);
  for (const path of ['/?verified=1', '/?share=abc123', '/no/such/page']) {
    await page.goto(`${server.url}${path}`);
    await expect(page.locator('.design-wall-canvas')).toBeVisible();
  }

  const { names, urls } = await cacheContents(page);
  expect(names).toEqual(['tessaline-v106']);
  expect(urls.filter((u) => u.includes('?'))).toEqual([]);
  expect(urls).toContain(`${server.url}/index.html`);
  expect(urls.some((u) => /\/assets\/.*\.css$/.test(u))).toBe(true);
});

test('the manifest parses and names the app; the icons load', async ({ page }) => {
  await page.goto(`${server.url}/`);
  const cdp = await page.context().newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  expect(manifest.errors).toEqual([]);
  expect(manifest.url).toBe(`${server.url}/manifest.json`);
  expect(JSON.parse(manifest.data ?? '{}')).toMatchObject({
    name: 'Tessaline - Digital Design Wall',
    short_name: 'Tessaline',
    start_url: '/',
    display: 'standalone',
    theme_color: '#8b5e3c',
    background_color: '#f5f0eb',
  });

  const sizes = await page.evaluate(async () => {
    const load = (src: string) =>
      new Promise<string>((resolve) => {
        const img = new Image();
        img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
        img.onerror = () => resolve('failed');
        img.src = src;
        document.body.append(img);
      });
    const files = ['16', '32', '180', '192', '512'].map((s) => `/icons/icon-${s}.png`);
    return Promise.all([...files, '/favicon.ico'].map(load));
  });
  expect(sizes).toEqual(['16x16', '32x32', '180x180', '192x192', '512x512', '16x16']);
  const icons = ['512', '192', '180', '32', '16'].map((s) => `<img src="${server.url}/icons/icon-${s}.png">`);
  await page.setContent(`<body style="background:#fff">${icons.join('')}<img src="${server.url}/favicon.ico"></body>`);
  await page.waitForFunction(() => [...document.images].every((i) => i.complete && i.naturalWidth > 0));
  await page.screenshot({ path: 'test-results/offline-icons.png' });
});

test('in the desktop host no worker registration is left', async ({ page }) => {
  await page.goto(`${server.url}/`);
  await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistrations()).length === 1);
  await installFakeHost(page);
  await page.reload();
  await expect.poll(() => page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length)).toBe(0);
  // It stays gone: the host build never registers one.
  await page.reload();
  await page.waitForTimeout(500);
  expect(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length)).toBe(0);
});
