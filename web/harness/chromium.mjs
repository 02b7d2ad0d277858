// Debian's Chromium as every journey, benchmark and script starts it: headless, software raster,
// without background traffic that would compete with what is measured or tested. A browser
// download cannot work on these machines, so nothing here asks Playwright for its own.
import { chromium } from '@playwright/test';

export const CHROMIUM_PATH = '/usr/bin/chromium';

export const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

/** Playwright's launch options; `extraArgs` adds flags (a benchmark's `--js-flags=--expose-gc`). */
export function chromiumLaunchOptions(extraArgs = []) {
  return { executablePath: CHROMIUM_PATH, args: [...CHROMIUM_ARGS, ...extraArgs] };
}

export function launchChromium(extraArgs = []) {
  return chromium.launch(chromiumLaunchOptions(extraArgs));
}
