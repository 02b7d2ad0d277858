// The desktop window beside Chromium, with the same design and the same page script: the host's
// benchmark build (tessaline_script_probe, WebKitGTK under its own Xvfb) and headless Chromium
// each store the 20 x 20 photo design of app-design.mjs (forty photos drawn in that engine), load
// the application again, and time
// - "fully drawn": from the page's navigation to the first picture from which every later one is
//   the same (the window from X screenshots every few hundred milliseconds, Chromium from its
//   presented frames), as frames.mjs judges it;
// - mode tabs: a click on a tab until the next frame, away from the wall and back to Design,
//   once the page has been quiet (no frame gap over 50 ms) for five seconds.
import { execFile, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { injectFakeHost } from '../shared/bench-page.mjs';
import { drawPhotos, PHOTOS, photoWall, REGION_IDS, seedInPage, TEMPLATE } from './app-design.mjs';
import { firstSettledFrame, pollFrames } from './frames.mjs';

const run = promisify(execFile);
const VIEW = { width: 1280, height: 900 };

/** In the page, at document start: seeds the design on the first load, measures on the next. */
function probe(config) {
  const post = (m) => window.webkit.messageHandlers.benchProbe.postMessage(m);
  const KEY = 'tessaline-wall-window-bench';
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  const frame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  async function seed() {
    const photos = config.drawPhotos(config.photos);
    const wall = config.photoWall(config.side, config.side, config.regionIds);
    const gone = new Set(config.empty.map(([r, c]) => `${r}:${c}`));
    wall.blocks = wall.blocks.filter((b) => !gone.has(`${b.row}:${b.col}`));
    await config.seedInPage({
      wallText: JSON.stringify(wall),
      metas: photos.map((_, i) => ({ id: `photo-${i}`, name: `Photo ${i + 1}` })),
      images: Object.fromEntries(photos.map((p, i) => [`photo-${i}`, p])),
    });
    localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
    localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
    localStorage.setItem(KEY, 'seeded');
    post({ phase: 'seeded' });
    location.reload();
  }
  async function measure() {
    post({ phase: 'loading', origin: performance.timeOrigin });
    const cells = config.side * config.side;
    while (document.querySelectorAll('.design-wall-canvas [data-row]').length < cells) await sleep(100);
    post({ phase: 'shown', ms: performance.now() });
    let [last, quietSince] = [performance.now(), performance.now()];
    const from = performance.now();
    while ((performance.now() - quietSince < 5000 || performance.now() - from < 3000) && performance.now() < 240_000) {
      await new Promise((r) => requestAnimationFrame(r));
      const now = performance.now();
      if (now - last > 50) quietSince = now;
      last = now;
    }
    post({ phase: 'quiet', ms: performance.now() });
    const tabs = [...document.querySelectorAll('.mode-tab')];
    const away = [];
    const back = [];
    for (let i = 0; i < 10; i++) {
      const t0 = performance.now();
      tabs[(i + 1) % 2].click();
      await frame();
      (i % 2 ? back : away).push(performance.now() - t0);
      await sleep(300);
    }
    post({ phase: 'tabs', away, back });
  }
  if (localStorage.getItem(KEY) === null) {
    window.stop();
    seed().catch((e) => post({ phase: 'error', error: String(e) }));
  } else measure().catch((e) => post({ phase: 'error', error: String(e) }));
}

/** The page script: `probe` with the design's functions, as one self-contained text. */
export function probeScript(side, empty) {
  const fns = { drawPhotos, photoWall, seedInPage };
  const defs = Object.entries(fns)
    .map(([k, f]) => `${k}: ${f.toString().replace(/^(async )?function \w+/, '$1function')}`)
    .join(',\n');
  return `(() => { const PHOTOS = ${PHOTOS}; const TEMPLATE = ${JSON.stringify(TEMPLATE)};
(${probe.toString()})({ ${defs}, photos: ${PHOTOS}, side: ${side}, empty: ${JSON.stringify(empty)}, regionIds: ${JSON.stringify(REGION_IDS)} });
})();`;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

/** Starts Xvfb on a free display; resolves with its number and process. */
function startXvfb() {
  return new Promise((resolveX, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'], {
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    x.stdout.once('data', (d) => resolveX({ display: `:${String(d).trim()}`, x }));
    x.once('exit', () => reject(new Error('Xvfb did not start')));
  });
}

/** The host's figures; `probePath` is tessaline_script_probe. */
export async function windowFigures(browser, probePath, side, empty) {
  const dir = mkdtempSync(join(tmpdir(), 'wall-window-'));
  const script = join(dir, 'probe.js');
  writeFileSync(script, probeScript(side, empty));
  const { display, x } = await startXvfb();
  const env = {
    ...process.env,
    DISPLAY: display,
    TESSALINE_PROBE_SCRIPT: script,
    XDG_DATA_HOME: `${dir}/data`,
    XDG_CACHE_HOME: `${dir}/cache`,
  };
  const host = spawn(probePath, [], { env, detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  const messages = [];
  let buf = '';
  host.stdout.on('data', (d) => {
    buf += d;
    for (let i = buf.indexOf('\n'); i >= 0; i = buf.indexOf('\n')) {
      const line = buf.slice(0, i);
      buf = buf.slice(i + 1);
      if (line.startsWith('bench ')) messages.push(JSON.parse(line.slice(6)));
    }
  });
  const waitFor = async (phase, ms) => {
    for (const end = Date.now() + ms; Date.now() < end; await new Promise((r) => setTimeout(r, 100))) {
      const m = messages.find((x) => x.phase === phase || x.phase === 'error');
      if (m?.phase === 'error') throw new Error(`window probe: ${m.error}`);
      if (m) return m;
    }
    throw new Error(`the window never reported ${phase}`);
  };
  try {
    const loading = await waitFor('loading', 120_000);
    const shots = [];
    while (!messages.some((m) => m.phase === 'tabs' || m.phase === 'error') && shots.length < 2000) {
      const t0 = Date.now();
      const { stdout } = await run(
        'import',
        [
          '-display',
          display,
          '-window',
          'root',
          '-crop',
          `${VIEW.width}x${VIEW.height}+0+0`,
          '-quality',
          '70',
          'jpg:-',
        ],
        {
          encoding: 'buffer',
          maxBuffer: 64 << 20,
        },
      );
      shots.push({ at: (t0 + Date.now()) / 2, data: stdout.toString('base64') });
    }
    const tabs = await waitFor('tabs', 300_000);
    // The screenshots after the tab clicks began show other modes: judge only those before.
    const quiet = await waitFor('quiet', 1000);
    const before = shots.filter((s) => s.at < loading.origin + quiet.ms);
    const drawn = await firstSettledFrame(browser, before, { x: 0, y: 0, ...VIEW }, loading.origin);
    return { drawn: drawn.ms, shots: before.length, back: median(tabs.back), away: median(tabs.away) };
  } finally {
    try {
      process.kill(-host.pid, 'SIGTERM');
    } catch {
      /* gone */
    }
    await new Promise((r) => setTimeout(r, 1000));
    x.kill('SIGTERM');
    rmSync(dir, { recursive: true, force: true });
  }
}

/** The same script in Chromium, on the built application at `base`. */
export async function chromiumFigures(browser, base, side, empty) {
  const context = await browser.newContext({ viewport: VIEW });
  const page = await context.newPage();
  const messages = [];
  await page.exposeBinding('__benchPost', (_, m) => messages.push(m));
  // The probe script settles the cloud-backup prompt itself, as in the window.
  await injectFakeHost(page, {}, { cloudPrompt: true });
  await page.addInitScript(() => {
    window.webkit = { messageHandlers: { benchProbe: { postMessage: (m) => window.__benchPost(m) } } };
  });
  await page.addInitScript({ content: probeScript(side, empty) });
  try {
    await page.goto(`${base}/`);
    const wait = async (phase) => {
      for (let i = 0; i < 3000 && !messages.some((m) => m.phase === phase || m.phase === 'error'); i++)
        await page.waitForTimeout(100);
      const m = messages.find((x) => x.phase === phase || x.phase === 'error');
      if (!m || m.phase === 'error') throw new Error(`Chromium probe: ${m?.error ?? `no ${phase}`}`);
      return m;
    };
    // Screenshots from the measured load on: one taken while the seeding page stops never returns.
    await wait('loading');
    const rec = pollFrames(page);
    // Screenshots hold up frames, so the page is quiet (and clicks its tabs) only once they stop.
    await rec.settle(6000, 240_000);
    const frames = await rec.stop();
    const tabs = await wait('tabs');
    const loading = messages.filter((m) => m.phase === 'loading').pop();
    const drawn = await firstSettledFrame(browser, frames, { x: 0, y: 0, ...VIEW }, loading.origin);
    return { drawn: drawn.ms, back: median(tabs.back), away: median(tabs.away) };
  } finally {
    await context.close();
  }
}

// WALL_WINDOW_PROBE: the probe of another build (one embedding the build that WALL_APP_DIST names).
export const PROBE =
  process.env.WALL_WINDOW_PROBE ??
  resolve(dirname(fileURLToPath(import.meta.url)), '../../../build/host/tessaline_script_probe');
