// The picker benchmark runs as a Playwright spec on the built application, so it can seed the
// design the way the journeys do: the journeys' browser settings, its own port and one worker,
// so nothing else competes in the page.
import { defineConfig } from '@playwright/test';
import journeys from '../../playwright.config';

const PORT = Number(process.env.PICKER_BENCH_PORT ?? 4476);

export default defineConfig({
  ...journeys,
  testDir: '.',
  testMatch: 'picker.bench.ts',
  // The journeys' teardown stops their cloud stack; this benchmark starts none (and the journeys'
  // path would be read from this folder).
  globalTeardown: undefined,
  workers: 1,
  fullyParallel: false,
  timeout: 240_000,
  use: { ...journeys.use, baseURL: `http://127.0.0.1:${PORT}` },
  webServer: {
    command: `node harness/static-server.mjs dist ${PORT}`,
    cwd: '../..',
    url: `http://127.0.0.1:${PORT}/`,
    reuseExistingServer: false,
    timeout: 60_000,
  },
});
