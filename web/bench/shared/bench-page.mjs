// What every benchmark page needs: its own build served by vite preview on a port of its own, and
// Debian's Chromium. The server runs in a process group of its own, so stopping it also stops
// vite's children.
import { spawn } from 'node:child_process';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';

export const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
export const ms = (x) => `${x.toFixed(1)} ms`;

/** Serves the page built by `config` (relative to web/) on `port`; resolves once it answers. */
export async function startPageServer(config, port) {
  const server = spawn(
    'node_modules/.bin/vite',
    ['preview', '-c', config, '--host', '127.0.0.1', '--port', String(port), '--strictPort'],
    { cwd: WEB, detached: true, stdio: ['ignore', 'ignore', 'inherit'] },
  );
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/index.html`)).ok) return server;
    } catch {
      /* not up yet */
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  stopPageServer(server);
  throw new Error('the benchmark page server did not start');
}

/** Stops the page server and its children; it may be gone already. */
export function stopPageServer(server) {
  try {
    process.kill(-server.pid, 'SIGTERM');
  } catch {
    /* already ended */
  }
}

export function launchChromium() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
}
