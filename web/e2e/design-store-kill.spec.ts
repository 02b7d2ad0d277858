// Journeys: the whole browser is killed (SIGKILL, no shutdown) while a quilter works in the desktop
// host (fake bridge), then started again on the same profile: what was changed a second before is
// there. Runs per size: KILL_RUNS (1 here; the benchmark script runs ten and reports the figures).
import { test, expect, type Page } from '@playwright/test';
import { killChromium, newProfile, seededWall, startChromium } from './fixtures/killable-chromium';

const RUNS = Number(process.env.KILL_RUNS ?? 1);
/** A start of Chromium and a 40 x 40 wall on a busy machine takes up to a minute. */
const RUN_MS = 150_000;

// ---- How the journeys change and read the design through the page (follows the page's UI) ----
const ui = {
  rowsPlus: (page: Page) => page.getByRole('button', { name: 'Rows +' }),
  colsPlus: (page: Page) => page.getByRole('button', { name: 'Cols +' }),
  wallSize: (page: Page) => page.locator('.size-display').first(),
  async size(page: Page): Promise<[number, number]> {
    const text = (await ui.wallSize(page).textContent()) ?? '';
    const m = /(\d+) × (\d+)/.exec(text);
    if (!m) throw new Error(`no wall size in "${text}"`);
    return [Number(m[1]), Number(m[2])];
  },
};

/** Prints one figure line the benchmark script collects. */
const report = (line: string) => console.log(`[kill] ${line}`);

for (const side of [20, 40]) {
  test(`a change made 1 s before the whole browser is killed is there after a restart, ${side} x ${side}`, async ({
    baseURL,
  }) => {
    test.setTimeout(RUNS * RUN_MS);
    let kept = 0;
    for (let run = 0; run < RUNS; run++) {
      const profile = newProfile();
      try {
        let chromium = await startChromium(profile.dir, `${baseURL}/`, seededWall(side));
        await expect(ui.wallSize(chromium.page)).toHaveText(`${side} × ${side}`, { timeout: 60_000 });
        await ui.rowsPlus(chromium.page).click();
        await expect(ui.wallSize(chromium.page)).toHaveText(`${side + 1} × ${side}`);
        await chromium.page.waitForTimeout(1000);
        await killChromium(chromium);
        chromium = await startChromium(profile.dir, `${baseURL}/`);
        await expect(ui.wallSize(chromium.page)).not.toHaveText('4 × 4', { timeout: 60_000 });
        await expect(ui.wallSize(chromium.page)).toHaveText(/\d+ × \d+/);
        const [rows] = await ui.size(chromium.page);
        if (rows === side + 1) kept++;
        await killChromium(chromium);
      } finally {
        profile.remove();
      }
    }
    report(`${side} x ${side}: change kept in ${kept} of ${RUNS} kills 1 s after it`);
    expect(kept).toBe(RUNS);
  });
}

test('a quilter clicking every 300 ms on a 40 x 40 wall loses at most the last second when the browser is killed', async ({
  baseURL,
}) => {
  test.setTimeout(RUNS * RUN_MS);
  const lost: number[] = [];
  for (let run = 0; run < RUNS; run++) {
    const profile = newProfile();
    try {
      let chromium = await startChromium(profile.dir, `${baseURL}/`, seededWall(40));
      await expect(ui.wallSize(chromium.page)).toHaveText('40 × 40', { timeout: 60_000 });
      const killAt = 3000 + Math.random() * 7000;
      const clicked: number[] = [];
      const start = Date.now();
      const killed = new Promise<number>((resolve) => {
        setTimeout(() => {
          const at = Date.now() - start;
          void killChromium(chromium).then(() => resolve(at));
        }, killAt);
      });
      let stop = false;
      void killed.then(() => {
        stop = true;
      });
      for (let i = 0; !stop && i < 34; i++) {
        const due = start + i * 300;
        if (Date.now() < due) await new Promise((r) => setTimeout(r, due - Date.now()));
        if (stop) break;
        try {
          await ui.colsPlus(chromium.page).click({ timeout: 10_000 });
          clicked.push(Date.now() - start);
        } catch {
          break;
        }
      }
      const at = await killed;
      chromium = await startChromium(profile.dir, `${baseURL}/`);
      await expect(ui.wallSize(chromium.page)).toHaveText(/^40 × \d+/, { timeout: 60_000 });
      const [, cols] = await ui.size(chromium.page);
      const kept = cols - 40;
      // Every click done more than a second before the kill is kept; the first click not kept tells
      // what was lost (a click that answered only as the kill began is no loss).
      const mustKeep = clicked.filter((t) => t <= at - 1000).length;
      const firstLost = clicked[kept];
      lost.push(firstLost === undefined ? 0 : Math.max(0, at - firstLost));
      report(
        `clicking every 300 ms, killed at ${(at / 1000).toFixed(1)} s: ${kept} of ${clicked.length} clicks kept, ${mustKeep} had to be`,
      );
      expect(kept).toBeGreaterThanOrEqual(mustKeep);
      // A click under way at the kill may have reached the page.
      expect(kept).toBeLessThanOrEqual(clicked.length + 1);
      await killChromium(chromium);
    } finally {
      profile.remove();
    }
  }
  report(`clicking every 300 ms on 40 x 40: work lost per kill (ms): ${lost.map((l) => l.toFixed(0)).join(', ')}`);
});
