// The built entry page: the main module, module-preload links for the PDF library and the cloud
// client (fetched as the page loads, before any tool asks for them), then the stylesheet; a tool
// opened later adds no second link for either.
import { test, expect } from '@playwright/test';

const preloadHrefs = (html: string) =>
  [...html.matchAll(/<link rel="modulepreload"[^>]*href="([^"]+)"/g)].map((m) => m[1]);

test('the entry page preloads the PDF library and the cloud client, once each', async ({ page, request }) => {
  const html = await (await request.get('/index.html')).text();
  const tags = [...html.matchAll(/<(script|link)\b[^>]*>/g)].map((m) => m[0]).filter((t) => t.includes('/assets/'));
  expect(tags[0]).toMatch(/^<script type="module" crossorigin src="\/assets\/index-[\w-]+\.js">$/);
  expect(tags.at(-1)).toMatch(/^<link rel="stylesheet" crossorigin href="\/assets\/index-[\w-]+\.css">$/);
  const hrefs = preloadHrefs(html);
  const pdf = hrefs.find((h) => /^\/assets\/jspdf[\w.-]*\.js$/.test(h));
  const cloud = hrefs.find((h) => /^\/assets\/sdk-[\w-]+\.js$/.test(h));
  if (!pdf || !cloud) throw new Error(`no preload for the PDF library or the cloud client: ${hrefs.join(', ')}`);
  // They are those modules: the PDF library's constructor, the cloud client's service hosts.
  expect(await (await request.get(pdf)).text()).toContain('jsPDF');
  expect(await (await request.get(cloud)).text()).toContain('firestore.googleapis.com');
  expect(tags.every((t) => t.includes('crossorigin'))).toBe(true);

  const fetched: string[] = [];
  page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
  await page.goto('/');
  await expect(page.locator('.toolbar')).toBeVisible();
  await expect.poll(() => fetched).toEqual(expect.arrayContaining([pdf, cloud]));

  // A tool that preloads both before it loads finds them on the page already.
  await page.getByRole('button', { name: 'Math Wizard' }).click();
  await expect(page.getByRole('dialog', { name: 'Quilt Math Wizard' })).toBeVisible();
  const count = (href: string) =>
    page.evaluate((h) => document.querySelectorAll(`link[rel="modulepreload"][href="${h}"]`).length, href);
  expect([await count(pdf), await count(cloud)]).toEqual([1, 1]);
});
