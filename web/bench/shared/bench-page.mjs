// What every benchmark runner needs: its page (bench/<folder>/dist, built by bench/vite.config.ts)
// or the built application served by the one static server of web/harness, and Debian's Chromium
// as the journeys start it. The servers run in this process: nothing to stop but themselves.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveDir } from '../../harness/static-server.mjs';

export { launchChromium } from '../../harness/chromium.mjs';
export { injectFakeHost } from '../../harness/host-bridge.mjs';

export const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
export const ms = (x) => `${x.toFixed(1)} ms`;

/** Serves the benchmark page of bench/<page> on `port` (0: a free one). */
export function serveBenchPage(page, port = 0) {
  return serveDir(resolve(WEB, 'bench', page, 'dist'), { port });
}

/** Serves a build of the application (`dist`: a folder, relative to web/ or absolute) on `port`. */
export function serveApp(port = 0, dist = 'dist') {
  return serveDir(resolve(WEB, dist), { port });
}

/** Stops servers started here; one never started or already stopped is fine. */
export async function stopServers(...servers) {
  await Promise.all(servers.map((s) => s?.stop().catch(() => {})));
}
