// The picker benchmark runs as a Playwright spec on the built application, so it can seed the
// design the way the journeys do. Its own port; one worker, so nothing else competes in the page.
import { defineConfig } from '@playwright/test';

const PORT = Number(process.env.PICKER_BENCH_PORT ?? 4476);

export default defineConfig({
  testDir: '.',
  testMatch: process.env.PICKER_BENCH_SPEC ?? 'picker.bench.ts',
  workers: 1,
  reporter: [['list']],
  timeout: 240_000,
  use: {
    baseURL: `http://127.0.0.1:${PORT}`,
    viewport: { width: 1280, height: 900 },
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
  },
  webServer: {
    command: `node_modules/.bin/vite preview --host 127.0.0.1 --port ${PORT} --strictPort ${process.env.PICKER_BENCH_DIST ? `--outDir ${process.env.PICKER_BENCH_DIST}` : ''}`,
    cwd: '../..',
    url: `http://127.0.0.1:${PORT}/`,
    reuseExistingServer: false,
    timeout: 60_000,
  },
});
