#!/usr/bin/env node
// A cloud save and load of a design with forty 1200 x 900 JPEG photo fabrics, in the built
// application in Chromium on a local cloud stack of its own: a signed-in user opens the design
// from a file, saves it to the cloud, reloads, starts a new design and opens the saved one.
// Times each from the click to the end shown on screen, the progress texts seen on the way, and
// the main thread's longest task (trace RunTask) meanwhile. Needs `vite build` (dist).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { freeBasePort, PROJECT_ID, startStack, stopStack } from '../../../cloud/stack/stack.mjs';
import { drawPhotos, PHOTOS, photoWall, REGION_IDS } from '../wall/app-design.mjs';
import { traced } from '../wall/app-measures.mjs';
import { launchChromium, serveApp, stopServers } from '../shared/bench-page.mjs';

const APP_PORT = Number(process.env.CLOUD_BENCH_PORT ?? 4481);
const APP = `http://127.0.0.1:${APP_PORT}`;
const ROUNDS = Number(process.env.CLOUD_BENCH_ROUNDS ?? 3);
const PASSWORD = 'quilt1234';
const NAME = 'Bench quilt';

async function createUser(authPort, email) {
  const res = await fetch(`http://127.0.0.1:${authPort}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=bench`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ email, password: PASSWORD, displayName: 'Bench', returnSecureToken: true }),
  });
  if (!res.ok) throw new Error(`the auth emulator refused the bench user: ${res.status}`);
}

/** The design file: a 6 x 6 wall whose blocks show three of the forty photos each. */
function designFile(photos) {
  const fabrics = photos.map((imageDataUrl, i) => ({ id: `photo-${i}`, name: `Photo ${i + 1}`, imageDataUrl }));
  return JSON.stringify({ version: 1, wall: photoWall(6, 6, REGION_IDS), fabrics, savedAt: 1 });
}

/** In the page: records the texts the Save button shows and when the watched end comes. */
function watchProgress(end) {
  const seen = [];
  const w = { seen, start: performance.now(), end: null };
  window.__cloudBench = w;
  const check = () => {
    const text = document.querySelector('.project-save-row .btn-primary')?.textContent ?? '';
    if (text && seen[seen.length - 1] !== text) seen.push(text);
    const label = document.querySelector('.project-manager > .btn')?.textContent;
    const open = !!document.querySelector('.project-dropdown');
    const done = end === 'saved' ? text === 'Save' && label === 'Projects: Bench quilt' : !open;
    if (done && w.end === null) w.end = performance.now();
  };
  new MutationObserver(check).observe(document.body, { subtree: true, childList: true, characterData: true });
}

/** The longest main-thread task and how many passed 100 ms, from the trace of the work. */
function mainThreadTasks(events) {
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const tasks = events.filter(
    (e) => e.ph === 'X' && e.name === 'RunTask' && main && e.tid === main.tid && e.pid === main.pid,
  );
  const ms = tasks.map((e) => e.dur / 1000);
  if (process.env.CLOUD_BENCH_TASKS) {
    for (const t of tasks.filter((e) => e.dur > 100_000)) {
      const inside = events.filter(
        (e) =>
          e.ph === 'X' && e.tid === t.tid && e.pid === t.pid && e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur && e !== t,
      );
      const top = inside
        .sort((a, b) => b.dur - a.dur)
        .slice(0, 6)
        .map(
          (e) =>
            `${e.name}${e.args?.data?.functionName ? `:${e.args.data.functionName}` : ''}${e.args?.data?.url ? `@${String(e.args.data.url).slice(-40)}` : ''} ${(e.dur / 1000).toFixed(0)}`,
        );
      console.log(`  task ${(t.dur / 1000).toFixed(0)} ms: ${top.join(', ')}`);
    }
  }
  return { longest: Math.max(0, ...ms), over100: ms.filter((d) => d > 100).length };
}

async function timed(browser, page, end, click) {
  await page.evaluate(watchProgress, end);
  const events = await traced(browser, page, `cloud-${end}`, async () => {
    await click();
    await page.waitForFunction(() => window.__cloudBench.end !== null, null, { timeout: 180_000, polling: 50 });
  });
  const w = await page.evaluate(() => window.__cloudBench);
  return { ms: w.end - w.start, progress: w.seen, ...mainThreadTasks(events) };
}

async function signIn(page, email) {
  await page.locator('.auth-section button').click();
  const panel = page.getByRole('dialog');
  await panel.getByPlaceholder('Email address').fill(email);
  await panel.getByPlaceholder('Password', { exact: true }).fill(PASSWORD);
  await panel.locator('.account-submit').click();
  await panel.locator('h2', { hasText: 'Your Account' }).waitFor();
  await panel.getByRole('button', { name: 'Close' }).click();
}

/** The design mode's fabric list, where the count of fabrics on screen is read. */
async function showFabrics(page) {
  await page.getByRole('tab', { name: 'Design', exact: true }).click();
  await page.getByRole('tab', { name: 'Fabrics', exact: true }).click();
}

/** In the page: whether the fabric list on screen holds `count` fabrics. */
function fabricsShown(count) {
  return document.querySelectorAll('.fabric-library > .fabric-grid .fabric-name').length === count;
}

async function openFile(page, path) {
  await page.getByRole('tab', { name: 'Finish' }).click();
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Open File' }).click();
  // A path, not a buffer: the 16 MB file would cross the driver's pipe.
  await (await chooser).setFiles(path);
  await showFabrics(page);
  await page.waitForFunction(fabricsShown, PHOTOS, { timeout: 120_000 });
}

async function round(browser, page, email, file, first) {
  await page.goto(APP);
  if (first) {
    await signIn(page, email);
    await openFile(page, file);
  } else {
    // The design the last round opened, back on screen for the signed-in user.
    await page.locator('.auth-section', { hasText: 'Bench' }).waitFor();
    await showFabrics(page);
    await page.waitForFunction(fabricsShown, PHOTOS, { timeout: 60_000 });
  }
  const button = page.locator('.project-manager > .btn');
  await button.click();
  await page.getByRole('tab', { name: /^Cloud/ }).click();
  // Each round saves a new project under the same name (a reloaded page has no current project).
  await page.locator('.project-name-input').fill(NAME);
  const save = page.locator('.project-save-row .btn-primary');
  const saved = await timed(browser, page, 'saved', () => save.click());

  await page.reload();
  await page.locator('.auth-section', { hasText: 'Bench' }).waitFor();
  await showFabrics(page);
  await page.getByRole('button', { name: 'New' }).first().click();
  await button.click();
  const item = page.locator('.project-item-name', { hasText: NAME }).first();
  await item.waitFor({ timeout: 60_000 });
  const loaded = await timed(browser, page, 'loaded', () => item.click());
  const fabrics = await page.evaluate(
    () => document.querySelectorAll('.fabric-library > .fabric-grid .fabric-name').length,
  );
  return { saved, loaded, fabrics };
}

const f = (x) => `${x.toFixed(0)} ms`;
const stackDir = mkdtempSync(join(tmpdir(), 'tessaline-cloud-bench-'));
let app;
let failed = false;
try {
  const ports = await startStack({ dir: stackDir, basePort: await freeBasePort() });
  app = await serveApp(APP_PORT);
  const browser = await launchChromium();
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error(`page error: ${e.message}`));
  await page.addInitScript((base) => {
    window.__TESSALINE_LOCAL_STACK__ = base;
  }, ports.firestore);
  const photos = await page.evaluate(drawPhotos, PHOTOS);
  const bytes = photos.reduce((n, p) => n + (p.length * 3) / 4, 0);
  const email = `bench-${Date.now()}@example.com`;
  await createUser(ports.auth, email);
  const file = join(stackDir, 'photos.tessaline');
  writeFileSync(file, designFile(photos));
  console.log(
    `cloud save and load: ${PHOTOS} JPEG photos 1200 x 900 (${(bytes / 1e6).toFixed(1)} MB), 6 x 6 wall; ` +
      `local stack (${PROJECT_ID}); Chromium ${browser.version()}`,
  );
  console.log(
    '| round | save | longest task / over 100 ms | load (reloaded page) | longest task / over 100 ms | fabrics back |',
  );
  console.log('|---|---|---|---|---|---|');
  const progress = new Set();
  for (let r = 1; r <= ROUNDS; r++) {
    const { saved, loaded, fabrics } = await round(browser, page, email, file, r === 1);
    for (const t of [...saved.progress, ...loaded.progress]) progress.add(t.replace(/\d+ of/, 'N of'));
    console.log(
      `| ${r} | ${f(saved.ms)} | ${f(saved.longest)} / ${saved.over100} | ${f(loaded.ms)} | ${f(loaded.longest)} / ${loaded.over100} | ${fabrics} |`,
    );
  }
  console.log(`progress texts seen: ${[...progress].join(' | ')}`);
  await browser.close();
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await stopServers(app);
  await stopStack({ dir: stackDir }).catch(() => {});
  rmSync(stackDir, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
