// Serves built pages for the bench and screenshot drivers, and starts their Chromium.
import { spawn } from 'node:child_process';
import { chromium } from '@playwright/test';

/**
 * Starts `vite preview` with the given arguments on the port and waits until it answers; without
 * taking vite's lock, so that tests of the same folder may run meanwhile.
 */
export async function startPreview(web, port, args, probe = '/') {
  const server = spawn(
    'node_modules/.bin/vite',
    ['preview', ...args, '--host', '127.0.0.1', '--port', String(port), '--strictPort', '--bypass-lock'],
    // A process group of its own, so that stopping it also stops vite's children.
    { cwd: web, detached: true, stdio: 'ignore' },
  );
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}${probe}`)).ok) return server;
    } catch {
      /* not up yet */
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  process.kill(-server.pid, 'SIGTERM');
  throw new Error(`the page server on port ${port} did not start`);
}

/** Serves the built wall benchmark page (bench/wall/dist). */
export function startBenchPage(web, port) {
  return startPreview(web, port, ['-c', 'bench/wall/vite.config.ts'], '/index.html');
}

/** Debian's Chromium, headless, software raster, without background traffic. */
export function launchChromium() {
  return chromium.launch({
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
  });
}

/** Stops a page server started here (its whole process group); one already gone is fine. */
export function stopPreview(server) {
  try {
    process.kill(-server.pid, 'SIGTERM');
  } catch {
    /* already gone */
  }
}
