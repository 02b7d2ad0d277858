import { availableParallelism } from 'node:os';
import { defineConfig } from '@playwright/test';
import { chromiumLaunchOptions } from './harness/chromium.mjs';

const PORT = Number(process.env.E2E_PORT ?? 4317);

export default defineConfig({
  testDir: 'e2e',
  testMatch: '**/*.spec.ts',
  fullyParallel: true,
  // CI: four browsers where there are the cores for them; on a two-core machine two, since four
  // browsers and the cloud emulators starved each other there and sign-ins ran past their waits.
  workers: process.env.CI ? Math.min(4, Math.max(2, availableParallelism())) : undefined,
  // A first sign-in starts the emulators' and the SDK's work; on a small machine that is seconds.
  expect: { timeout: process.env.CI ? 15_000 : 5_000 },
  reporter: [['list']],
  // The cloud journeys start the local cloud stack on first use; this stops it.
  globalTeardown: './e2e/fixtures/cloud-teardown.ts',
  timeout: 30_000,
  use: {
    baseURL: `http://127.0.0.1:${PORT}`,
    viewport: { width: 1280, height: 900 },
    // The offline worker would answer requests that journeys intercept; its own journeys allow it.
    serviceWorkers: 'block',
    launchOptions: chromiumLaunchOptions(),
  },
  // The built app from the shared static server: it answers as `vite preview` does, and is up in
  // milliseconds where vite took seconds on a loaded machine.
  webServer: {
    command: `node harness/static-server.mjs ${process.env.E2E_DIST ?? 'dist'} ${PORT}`,
    url: `http://127.0.0.1:${PORT}/`,
    reuseExistingServer: false,
    timeout: 60_000,
  },
});
