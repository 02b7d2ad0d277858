// The one static server of built pages for journeys, benchmarks and scripts: the application's
// dist or a benchmark page's. Like `vite preview`, it answers with Vary: Origin (which the offline
// worker's cache must ignore) and sends index.html for a page address it does not hold; unlike it, it
// starts in-process in a few milliseconds, holds no lock on the folder, and a journey can stop it
// to see what the offline worker keeps.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
};

/** The file a request path names inside `root`, or null for one that would leave it. */
function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url ?? '/', 'http://x').pathname);
  } catch {
    return null;
  }
  const file = resolve(root, `.${normalize(`/${path}`)}`);
  if (file !== root && !file.startsWith(root + sep)) return null;
  return path.endsWith('/') ? join(file, 'index.html') : file;
}

/**
 * Serves the folder `dir` on 127.0.0.1 (`port` 0 picks a free one) and resolves once it listens.
 * `stop()` ends open connections too, so a page sees the server gone at once.
 */
export async function serveDir(dir, { port = 0 } = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    let file = fileFor(root, req.url);
    let body = file && (await readFile(file).catch(() => null));
    // A page address the build does not hold gets the entry page; a missing file stays missing.
    if (!body && (!file || ['', '.html'].includes(extname(file)))) {
      file = join(root, 'index.html');
      body = await readFile(file).catch(() => null);
    }
    if (!body) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', vary: 'Origin' });
    res.end(body);
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', done);
  });
  const address = server.address();
  const bound = typeof address === 'object' && address ? address.port : port;
  return {
    port: bound,
    url: `http://127.0.0.1:${bound}`,
    stop: () =>
      new Promise((done) => {
        server.closeAllConnections();
        server.close(() => done());
      }),
  };
}

// `node harness/static-server.mjs <dir> <port>`: the journeys' web server (Playwright's webServer).
if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) {
  const [dir = 'dist', port = '0'] = process.argv.slice(2);
  const served = await serveDir(dir, { port: Number(port) });
  console.log(`serving ${dir} at ${served.url}`);
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => served.stop().then(() => process.exit(0)));
}
