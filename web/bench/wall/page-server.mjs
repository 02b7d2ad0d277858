// Serves the built wall benchmark page (bench/wall/dist) for the bench and screenshot drivers.
import { spawn } from 'node:child_process';

/** Starts `vite preview` of the bench page on the port and waits until it answers. */
export async function startBenchPage(web, port) {
  const server = spawn(
    'node_modules/.bin/vite',
    [
      'preview',
      '-c',
      'bench/wall/vite.config.ts',
      '--host',
      '127.0.0.1',
      '--port',
      String(port),
      '--strictPort',
      '--bypass-lock',
    ],
    // A process group of its own, so that stopping it also stops vite's children.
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
