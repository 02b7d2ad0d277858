// Serves a benchmark page's build with `vite preview` on 127.0.0.1 for the benchmark runners; the
// server runs in a process group of its own so that stopping it stops vite's child as well.
import { spawn } from 'node:child_process';

/** Starts the preview of `config` on `port` and resolves once the page answers. */
export async function servePreview(web, config, port) {
  const server = spawn(
    'node_modules/.bin/vite',
    ['preview', '-c', config, '--host', '127.0.0.1', '--port', String(port), '--strictPort'],
    { cwd: web, detached: true, stdio: 'ignore' },
  );
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/index.html`)).ok) return server;
    } catch {
      /* not up yet */
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  process.kill(-server.pid, 'SIGTERM');
  throw new Error('the benchmark page server did not start');
}
