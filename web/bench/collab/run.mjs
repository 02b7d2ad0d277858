#!/usr/bin/env node
// Live collaboration and share-link speed in Chromium on a local cloud stack (figures of record:
// docs/bench-collab.md). Two users in two browser contexts share one session:
//  1. an edit (Rows +) until the partner's wall shows it (both 500 ms waits included);
//  2. a pointer move until the partner's pointer is there;
//  3. the partner applying a 20 x 20 wall with 40 photos: its longest main-thread task;
//  4. a share link of a design with 40 1200 x 900 photos, from "Generate" to "Link generated!".
// Needs the app (vite build).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serveApp, stopServers } from '../shared/bench-page.mjs';
import { freeBasePort, PROJECT_ID, startStack, stopStack } from '../../../cloud/stack/stack.mjs';

const APP_PORT = Number(process.env.COLLAB_APP_PORT ?? 4495);
// COLLAB_APP_DIST: another build to measure.
const APP_DIST = process.env.COLLAB_APP_DIST ?? 'dist';
const RUNS = 7;
const PASSWORD = 'quilt1234';
const BUDGET = { edit: 1500, pointer: 800, task: 50, share: 5000 };
// COLLAB_BENCH_ONLY=apply: only the partner applying the big photo design (the wall table's figure).
const ONLY_APPLY = process.env.COLLAB_BENCH_ONLY === 'apply';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs) => Math.max(...xs);

async function user(browser, stack, name) {
  const email = `${name.toLowerCase()}-${Date.now()}@example.com`;
  await fetch(`http://127.0.0.1:${stack.auth}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=demo`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ email, password: PASSWORD, displayName: name, returnSecureToken: true }),
  });
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript((base) => {
    window.__TESSALINE_LOCAL_STACK__ = base;
  }, stack.firestore);
  await page.goto(`http://127.0.0.1:${APP_PORT}/`);
  await page.locator('.auth-section button').click();
  const panel = page.getByRole('dialog');
  await panel.getByPlaceholder('Email address').fill(email);
  await panel.getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await panel.locator('.account-submit').click();
  await panel.locator('h2', { hasText: 'Your Account' }).waitFor();
  await panel.getByRole('button', { name: 'Close' }).click();
  return page;
}

const rowsOf = (page) =>
  page
    .locator('.design-wall-canvas [data-row]')
    .evaluateAll((els) => Math.max(...els.map((e) => Number(e.getAttribute('data-row')))) + 1);

/** A project file of a 20 x 20 wall of four-patch blocks over 40 photos of 1200 x 900, made in the page. */
async function photoDesign(page) {
  return page.evaluate(async () => {
    const fabrics = [];
    for (let i = 0; i < 40; i++) {
      const canvas = new OffscreenCanvas(1200, 900);
      const g = canvas.getContext('2d');
      g.fillStyle = `hsl(${i * 9}, 60%, 55%)`;
      g.fillRect(0, 0, 1200, 900);
      for (let s = 0; s < 60; s++) {
        g.fillStyle = `hsl(${(i * 9 + s * 17) % 360}, 70%, ${30 + (s % 5) * 10}%)`;
        g.fillRect((s * 97) % 1200, (s * 61) % 900, 80, 50);
      }
      const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.8 });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let text = '';
      for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
      fabrics.push({ id: `photo-${i}`, name: `Photo ${i}`, imageDataUrl: `data:image/jpeg;base64,${btoa(text)}` });
    }
    const square = (x, y) => `M ${x} ${y} H ${x + 100} V ${y + 100} H ${x} Z`;
    const quad = {
      id: 'custom-quad',
      name: 'Quad',
      category: '4-patch',
      gridSize: 2,
      defaultSizeInches: 12,
      viewBox: '0 0 200 200',
      regions: ['a', 'b', 'c', 'd'].map((id, k) => ({
        id,
        name: id,
        path: square((k % 2) * 100, Math.floor(k / 2) * 100),
      })),
    };
    const blocks = [];
    for (let row = 0; row < 20; row++)
      for (let col = 0; col < 20; col++)
        blocks.push({
          id: `b-${row}-${col}`,
          templateId: 'custom-quad',
          row,
          col,
          rotation: 0,
          fabricAssignments: ['a', 'b', 'c', 'd'].map((regionId, k) => ({
            regionId,
            fabricId: `photo-${(row * 20 + col + k) % 40}`,
            rotation: 0,
            scale: 1,
          })),
        });
    const wall = {
      rows: 20,
      cols: 20,
      blockSizeInches: 6,
      layout: 'straight',
      settingTriangles: [],
      settingFabricId: null,
      customTemplates: [quad],
      blocks,
    };
    return JSON.stringify({ version: 1, wall, fabrics, savedAt: 1 });
  });
}

async function openFile(page, content) {
  await page.getByRole('tab', { name: 'Finish' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Open File' }).click();
  await (await chooser).setFiles({
    name: 'bench.tessaline',
    mimeType: 'application/json',
    buffer: Buffer.from(content),
  });
  await page.getByRole('tab', { name: 'Design' }).click();
}

async function session(ann, bob) {
  await ann.getByRole('button', { name: 'Collaborate' }).click();
  const start = ann.getByRole('dialog', { name: 'Start Collaboration' });
  await start.getByRole('button', { name: 'Create Share Link' }).click();
  const link = await start.getByRole('textbox').inputValue({ timeout: 30_000 });
  await start.getByRole('button', { name: 'Close' }).click();
  await bob.goto(`http://127.0.0.1:${APP_PORT}/${new URL(link).search}`);
  await bob.locator('.auth-section .user-info').waitFor();
  await bob.getByRole('button', { name: 'Join Session' }).click();
  await bob.locator('.collab-bar', { hasText: 'Collaborating with' }).waitFor({ timeout: 30_000 });
}

async function edits(ann, bob) {
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const before = await rowsOf(bob);
    const button = i % 2 ? 'Rows -' : 'Rows +';
    const t0 = Date.now();
    await ann.getByRole('button', { name: button, exact: true }).click();
    await bob.waitForFunction(
      (n) => {
        const rows = [...document.querySelectorAll('.design-wall-canvas [data-row]')].map((e) =>
          Number(e.getAttribute('data-row')),
        );
        return Math.max(...rows) + 1 === n;
      },
      i % 2 ? before - 1 : before + 1,
      { polling: 10, timeout: 20_000 },
    );
    times.push(Date.now() - t0);
    await ann.waitForTimeout(1200);
  }
  return times;
}

async function pointers(ann, bob) {
  const times = [];
  const box = await ann.locator('.quilt-with-applique').boundingBox();
  for (let i = 0; i < RUNS; i++) {
    const fx = 0.2 + 0.1 * i;
    await ann.waitForTimeout(700);
    const t0 = Date.now();
    await ann.mouse.move(box.x + box.width * fx, box.y + box.height * 0.5);
    await bob.waitForFunction(
      (want) => {
        const c = document.querySelector('.collab-cursor');
        return !!c && Math.abs(parseFloat(c.style.left) - want) < 0.5;
      },
      fx * 100,
      { polling: 10, timeout: 20_000 },
    );
    times.push(Date.now() - t0);
  }
  return times;
}

/** The partner applying the big photo design: the longest main-thread task from its arrival to its drawing. */
async function applyBig(ann, bob, content) {
  await bob.evaluate(() => {
    window.__tasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__tasks.push(e.duration);
    }).observe({ type: 'longtask' });
  });
  const t0 = Date.now();
  await openFile(ann, content);
  await bob.waitForFunction(() => document.querySelectorAll('.design-wall-canvas [data-row]').length >= 400, null, {
    polling: 50,
    timeout: 120_000,
  });
  const arrived = Date.now() - t0;
  await bob.waitForTimeout(1500);
  const tasks = await bob.evaluate(() => window.__tasks);
  return { arrived, tasks };
}

async function share(ann, content) {
  const times = [];
  for (let i = 0; i < 3; i++) {
    await openFile(ann, content);
    await ann.getByRole('tab', { name: 'Finish' }).click();
    await ann.getByRole('button', { name: 'Share Link' }).click();
    const dialog = ann.getByRole('dialog', { name: 'Share Design Link' });
    await dialog.getByPlaceholder('Design title (e.g. Spring Garden Quilt)').fill(`Bench ${i}`);
    const t0 = Date.now();
    await dialog.getByRole('button', { name: 'Generate Share Link' }).click();
    await dialog.getByText('Link generated!').waitFor({ timeout: 120_000 });
    times.push(Date.now() - t0);
    await dialog.getByRole('button', { name: 'Close' }).click();
    await ann.getByRole('tab', { name: 'Design' }).click();
  }
  return times;
}

const dir = mkdtempSync(join(tmpdir(), 'tessaline-collab-bench-'));
let server;
let browser;
try {
  const stack = await startStack({ dir, basePort: await freeBasePort() });
  server = await serveApp(APP_PORT, APP_DIST);
  browser = await launchChromium();
  const ann = await user(browser, stack, 'Ann');
  const bob = await user(browser, stack, 'Bob');
  const content = await photoDesign(ann);
  await session(ann, bob);
  const edit = ONLY_APPLY ? [] : await edits(ann, bob);
  const pointer = ONLY_APPLY ? [] : await pointers(ann, bob);
  const big = await applyBig(ann, bob, content);
  await ann.locator('.collab-bar').getByRole('button', { name: 'End Session' }).click();
  const shares = ONLY_APPLY ? [] : await share(ann, content);
  const line = (what, xs, budget) =>
    `${what}: median ${median(xs)} ms, worst ${worst(xs)} ms (budget ${budget} ms, ${worst(xs) <= budget ? 'met' : 'not met'})`;
  console.log(`project ${PROJECT_ID}, ${RUNS} runs each`);
  if (!ONLY_APPLY) console.log(line('edit to the partner', edit, BUDGET.edit));
  if (!ONLY_APPLY) console.log(line('pointer to the partner', pointer, BUDGET.pointer));
  const longest = big.tasks.length ? Math.max(...big.tasks) : 0;
  console.log(
    `20 x 20 wall with 40 photos applied by the partner: arrived after ${big.arrived} ms; long tasks ${big.tasks.length}, longest ${longest.toFixed(0)} ms (budget ${BUDGET.task} ms, ${longest <= BUDGET.task ? 'met' : 'not met'})`,
  );
  if (!ONLY_APPLY) console.log(line('share link of 40 photos 1200 x 900', shares, BUDGET.share));
} finally {
  await browser?.close();
  await stopServers(server);
  await stopStack({ dir });
  rmSync(dir, { recursive: true, force: true });
}
