// A long export on a 20 x 20 wall of photo blocks, as a quilter would start it: the page keeps
// drawing while it runs (no main-thread task over 100 ms), the Finish panel shows how much is done,
// and a second press of the button starts nothing. In the desktop host (fake bridge), where a
// signed-out design is kept on the device and so can be seeded; a browser runs the same exports.
import { cpus, loadavg } from 'node:os';
import { expect, test, type Page } from '@playwright/test';
import { BUILTIN_TEMPLATES_1 } from '../src/catalogue/templates/builtin-1';
import type { Wall } from '../src/model/types';
import { openDesign, type SeedFabric } from './fixtures/export-helpers';
import { fill, placed, seededWall } from './fixtures/wall-helpers';

const SIDE = 20;
/**
 * The longest main-thread task allowed while an export runs: 100 ms, the budget, on a machine with
 * a core to spare. Where more threads want to run than there are cores (a machine shared with other
 * builds and browsers), each task is stretched by about that factor, and the limit with it (at most
 * six times): still well short of the seconds a whole-picture canvas or encode took on the page.
 * The tasks seen are recorded in the test's annotations either way.
 */
const CROWDING = Math.min(6, Math.max(1, loadavg()[0] / cpus().length));
const TASK_LIMIT = Math.round(100 * CROWDING);
const BEAR_PAW = BUILTIN_TEMPLATES_1.find((t) => t.id === 'bear-paw');
const COLOURS = ['#c0392b', '#1e8449', '#1f618d', '#b9770e', '#6c3483', '#117a65', '#884ea0', '#ca6f1e'];
const FABRICS: SeedFabric[] = COLOURS.map((colour, i) => ({
  id: `photo-${i}`,
  name: `Photo ${i + 1}`,
  colour,
  photo: { width: 1200, height: 900 },
}));

/** Every region of every block holds a photo; a third of them turned. */
function photoWall(): Wall {
  const regions = BEAR_PAW?.regions ?? [];
  expect(regions.length).toBeGreaterThan(20);
  const blocks = [];
  for (let row = 0; row < SIDE; row++) {
    for (let col = 0; col < SIDE; col++) {
      const assignments = regions.map((r, i) =>
        fill(r.id, FABRICS[(row + col + i) % FABRICS.length].id, i % 3 === 0 ? 30 : 0),
      );
      blocks.push(placed(`b${row}-${col}`, 'bear-paw', row, col, { fabricAssignments: assignments, rotation: 0 }));
    }
  }
  return seededWall({ rows: SIDE, cols: SIDE, blocks, customTemplates: [] });
}

/** Waits until the page has run no long task for two seconds (the wall has painted its photos), at most a minute. */
async function settled(page: Page): Promise<void> {
  await page.evaluate(
    () =>
      new Promise<void>((resolve) => {
        const start = performance.now();
        let last = start;
        const watch = new PerformanceObserver(() => {
          last = performance.now();
        });
        watch.observe({ type: 'longtask' });
        const check = () => {
          const now = performance.now();
          if (now - last < 2_000 && now - start < 60_000) return void setTimeout(check, 250);
          watch.disconnect();
          resolve();
        };
        check();
      }),
  );
}

/** Starts counting main-thread tasks over 50 ms (the browser's long tasks) and the frames drawn. */
async function watchMainThread(page: Page): Promise<void> {
  await page.evaluate(() => {
    const w = window as unknown as { __tasks: number[]; __frames: number; __watch?: PerformanceObserver };
    w.__tasks = [];
    w.__frames = 0;
    w.__watch?.disconnect();
    w.__watch = new PerformanceObserver((list) => {
      for (const e of list.getEntries()) w.__tasks.push(Math.round(e.duration));
    });
    w.__watch.observe({ type: 'longtask' });
    const frame = () => {
      w.__frames++;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

const mainThread = (page: Page) =>
  page.evaluate(() => {
    const w = window as unknown as { __tasks: number[]; __frames: number };
    return { tasks: [...w.__tasks], frames: w.__frames };
  });

test('a 20 x 20 photo wall exports PDF and PNG without freezing the page', async ({ page }) => {
  test.setTimeout(300_000);
  await openDesign(page, photoWall(), FABRICS, 90_000);
  let downloads = 0;
  page.on('download', () => downloads++);
  for (const [button, file] of [
    ['Export PDF', 'tessaline-design.pdf'],
    ['Export PNG', 'tessaline-design.png'],
  ] as const) {
    const before = downloads;
    await settled(page);
    await watchMainThread(page);
    const saved = page.waitForEvent('download', { timeout: 120_000 });
    const control = page.getByRole('button', { name: button });
    await control.click();
    // A second press with the mouse, as a quilter who thinks the first did not take.
    const box = await control.boundingBox();
    if (box) await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    const bar = page.getByRole('progressbar', { name: `${button} progress` });
    await expect(bar).toBeVisible();
    const seen = new Set<number>();
    let done = false;
    saved.then(
      () => (done = true),
      () => (done = true),
    );
    while (!done) {
      const now = await bar
        .evaluate((e) => (e as HTMLProgressElement).value, undefined, { timeout: 1_000 })
        .catch(() => null);
      if (now !== null) seen.add(Number(now));
      await page.waitForTimeout(150);
    }
    const download = await saved;
    if (process.env.EXPORT_TASKS) console.log(button, await mainThread(page), [...seen], TASK_LIMIT);
    expect(download.suggestedFilename()).toBe(file);
    // Progress went up through the export, in several steps.
    expect([...seen].filter((v) => v > 0 && v < 100).length, `${button} progress ${[...seen]}`).toBeGreaterThan(2);
    await expect(bar).toHaveCount(0);
    const { tasks, frames } = await mainThread(page);
    test.info().annotations.push({
      type: `${button} tasks over 50 ms`,
      description: `${tasks.join(', ') || 'none'} (limit ${TASK_LIMIT}, load ${loadavg()[0].toFixed(0)} on ${cpus().length} cores)`,
    });
    expect(Math.max(0, ...tasks), `${button}: main-thread tasks over 50 ms: ${tasks.join(', ')}`).toBeLessThanOrEqual(
      TASK_LIMIT,
    );
    expect(frames).toBeGreaterThan(20);
    // The second press started nothing: one file, and nothing more arrives.
    await page.waitForTimeout(1_500);
    expect(downloads - before).toBe(1);
  }
});
