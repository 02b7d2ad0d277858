// Picker speed in Chromium on the built application (figures of record: docs/bench-picker.md).
// The design: a 20 x 20 wall, every other cell a "bear-paw" with a fabric in each of its 33
// regions, and 50 blocks of its own (the 16 seasonal ones and 34 Wild Cards), with the seasonal
// list open, so the picker holds 80 + 16 + 50 drawings. Measured: each keystroke typed into the
// search (key pressed to grid drawn, and to the next frame), and the frames while a card is
// dragged across the wall.
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { expect, test, type Page } from '@playwright/test';
import { SEASONAL_TEMPLATES } from '../../src/catalogue';
import { generateWildCard } from '../../src/catalogue';
import type { PlacedBlock } from '../../src/model';
import { openWall } from '../../e2e/fixtures/wall-helpers';

const SIDE = 20;
const BUDGET_MS = 16;

/** A repeatable random source, so every run draws the same Wild Cards. */
function seeded(seed: number) {
  let s = seed;
  return () => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s / 2147483648;
  };
}

function ownTemplates() {
  const random = seeded(14);
  const wild = Array.from({ length: 34 }, (_, i) => generateWildCard(random, () => 1_000 + i));
  return [...SEASONAL_TEMPLATES.map((s) => s.template), ...wild];
}

function benchBlocks(): PlacedBlock[] {
  const blocks: PlacedBlock[] = [];
  for (let row = 0; row < SIDE; row++) {
    for (let col = 0; col < SIDE; col++) {
      if ((row + col) % 2) continue;
      const fabricAssignments = Array.from({ length: 33 }, (_, k) => ({
        regionId: BEAR_PAW_REGIONS[k],
        fabricId: `fab-${(row + col + k) % 6}`,
        rotation: 0,
        scale: 1,
      }));
      blocks.push({ id: `b-${row}-${col}`, templateId: 'bear-paw', rotation: 0, row, col, fabricAssignments });
    }
  }
  return blocks;
}

const corner = (c: string) => [1, 2, 3].flatMap((t) => [`${c}-t${t}a`, `${c}-t${t}b`]).concat(`${c}-pad`);
const BEAR_PAW_REGIONS = [
  'center',
  'side-top',
  'side-right',
  'side-bottom',
  'side-left',
  ...['tl', 'tr', 'bl', 'br'].flatMap(corner),
];

function taskRow(name: string, tasks: Task[], k: keyof Task): string {
  const xs = tasks.map((t) => t[k]);
  return `| ${name} (traced, ${xs.length}) | ${ms(median(xs))} | ${ms(worst(xs))} | ${xs.filter((x) => x > BUDGET_MS).length} |`;
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs: number[]) => Math.max(...xs);
const ms = (x: number) => `${x.toFixed(1)} ms`;

/** In the page: for each keystroke, key down to the end of the update's style and layout, and to the next frame. */
async function watchKeystrokes(page: Page) {
  await page.evaluate(() => {
    const w = window as unknown as { __keys: { script: number; work: number; frame: number }[] };
    w.__keys = [];
    let t0 = 0;
    window.addEventListener('keydown', () => (t0 = performance.now()), true);
    // Bubbling to the window comes after React's own listener on the root has run the update.
    window.addEventListener('input', () => {
      const script = performance.now() - t0;
      void document.body.offsetHeight;
      const work = performance.now() - t0;
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => w.__keys.push({ script, work, frame: performance.now() - t0 });
        channel.port2.postMessage(0);
      });
    });
  });
}

/** Main-thread tasks of the page while `run` runs, from a timeline trace. */
interface Task {
  /** Wall-clock duration, which a busy machine stretches. */
  wall: number;
  /** Time the main thread actually ran: the work itself. */
  cpu: number;
}

async function traceTasks(page: Page, run: () => Promise<void>): Promise<Task[]> {
  const browser = page.context().browser();
  if (!browser) throw new Error('no browser to trace');
  const path = `${tmpdir()}/picker-bench-${process.pid}.json`;
  await browser.startTracing(page, {
    path,
    categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'],
  });
  await run();
  await browser.stopTracing();
  const trace = JSON.parse(readFileSync(path, 'utf8'));
  rmSync(path, { force: true });
  const events: {
    ph: string;
    name: string;
    dur?: number;
    tdur?: number;
    pid: number;
    tid: number;
  }[] = trace.traceEvents ?? trace;
  // The renderer's main thread is the one that ran the page's rendering.
  const main = events.find((e) => e.name === 'UpdateLayoutTree' || e.name === 'Layout');
  return events
    .filter((e) => e.ph === 'X' && e.name === 'RunTask' && main && e.pid === main.pid && e.tid === main.tid)
    .map((e) => ({ wall: (e.dur ?? 0) / 1000, cpu: (e.tdur ?? e.dur ?? 0) / 1000 }));
}

test('picker speed', async ({ page }) => {
  const customTemplates = ownTemplates();
  await openWall(page, { wall: { rows: SIDE, cols: SIDE, blocks: benchBlocks(), customTemplates }, timeout: 60_000 });
  await page.locator('.seasonal-toggle').click();
  await expect(page.locator('.block-picker .block-card:not([hidden])')).toHaveCount(50 + 16);
  await page.locator('.block-picker .expand-blocks-btn').click();
  await expect(page.locator('.block-picker .block-card:not([hidden])')).toHaveCount(80 + 50 + 16);
  const cardsShown = await page.locator('.block-picker .block-card:not([hidden])').count();

  // Typing: words that narrow the list, widen it again and find nothing.
  await watchKeystrokes(page);
  const search = page.locator('.search-input');
  await search.click();
  const typed = ['star', 'cabin', 'geese', 'zz', 'a'];
  for (let round = 0; round < 3; round++) {
    for (const word of typed) {
      await page.keyboard.type(word, { delay: 40 });
      for (let i = 0; i < word.length; i++) await page.keyboard.press('Backspace', { delay: 40 });
    }
  }
  await page.waitForTimeout(200);
  const keys: { script: number; work: number; frame: number }[] = await page.evaluate(
    () => (window as unknown as { __keys: { script: number; work: number; frame: number }[] }).__keys,
  );
  const keyTasks = await traceTasks(page, async () => {
    for (const word of typed) {
      await page.keyboard.type(word, { delay: 40 });
      for (let i = 0; i < word.length; i++) await page.keyboard.press('Backspace', { delay: 40 });
    }
  });

  // Dragging: a card from the picker across the wall, over empty and filled cells, and dropped.
  await page.locator('.block-picker .block-card[data-template-id="ohio-star"]').scrollIntoViewIfNeeded();
  const from = await page.locator('.block-picker .block-card[data-template-id="ohio-star"]').boundingBox();
  const wall = await page.locator('.design-wall-canvas').boundingBox();
  if (!from || !wall) throw new Error('the card or the wall is not shown');
  const frames: number[] = [];
  const dragTasks = await traceTasks(page, async () => {
    await page.evaluate(() => {
      const w = window as unknown as { __frames: number[]; __framing: boolean };
      w.__frames = [];
      w.__framing = true;
      let last = performance.now();
      const tick = (t: number) => {
        w.__frames.push(t - last);
        last = t;
        if (w.__framing) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await page.mouse.down();
    const steps = 120;
    for (let i = 1; i <= steps; i++) {
      const f = i / steps;
      await page.mouse.move(
        wall.x + 30 + f * (wall.width - 60),
        wall.y + 30 + (((i * 37) % 100) / 100) * (wall.height - 60),
      );
    }
    await page.mouse.up();
    frames.push(
      ...(await page.evaluate(() => {
        const w = window as unknown as { __frames: number[]; __framing: boolean };
        w.__framing = false;
        return w.__frames.slice(1);
      })),
    );
  });

  const version = page.context().browser()?.version();
  const lines = [
    `picker: ${cardsShown} cards shown (80 catalogue, 50 own, 16 seasonal); wall ${SIDE} x ${SIDE}, 200 "bear-paw" blocks; Chromium ${version}`,
    '| case | median | worst | over 16 ms |',
    '|---|---|---|---|',
    `| keystroke: key down to React's commit (script) | ${ms(median(keys.map((k) => k.script)))} | ${ms(worst(keys.map((k) => k.script)))} | ${keys.filter((k) => k.script > BUDGET_MS).length} |`,
    `| keystroke: key down to grid drawn (script, style, layout), ${keys.length} keys | ${ms(median(keys.map((k) => k.work)))} | ${ms(worst(keys.map((k) => k.work)))} | ${keys.filter((k) => k.work > BUDGET_MS).length} |`,
    `| keystroke: key down to next frame | ${ms(median(keys.map((k) => k.frame)))} | ${ms(worst(keys.map((k) => k.frame)))} | — |`,
    taskRow('typing: main-thread tasks, wall clock', keyTasks, 'wall'),
    taskRow('typing: main-thread tasks, thread CPU time', keyTasks, 'cpu'),
    `| drag over the wall: frame intervals (${frames.length}) | ${ms(median(frames))} | ${ms(worst(frames))} | ${frames.filter((t) => t > BUDGET_MS + 1).length} |`,
    taskRow('drag over the wall: main-thread tasks, wall clock', dragTasks, 'wall'),
    taskRow('drag over the wall: main-thread tasks, thread CPU time', dragTasks, 'cpu'),
  ];
  console.log(lines.join('\n'));
});
