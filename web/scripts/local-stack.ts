// Local builds only: the page learns the local cloud stack's first port at run time, from
// "/local-stack.js", a small classic script the entry page loads before the main module. The
// build writes it with the port of web/.env; `vite preview` (`make run`, `make serve`) answers
// it with the CLOUD_PORT of its environment instead, so moving the stack needs no new build. A
// value already set (the desktop program's own, a journey's) is kept. A release build (whose
// settings name no local stack) has neither the file nor the script tag.
import type { Connect, Plugin } from 'vite';
import { loadEnv } from 'vite';

export const LOCAL_STACK_FILE = 'local-stack.js';

/** A port that a whole stack (six ports from it) fits after, or null. */
export function stackBasePort(value: string | undefined): number | null {
  if (!value || !/^\d{1,5}$/.test(value.trim())) return null;
  const port = Number(value);
  return port > 0 && port + 5 < 65536 ? port : null;
}

/** The script's text for a stack whose first port is `port`. */
export function localStackScript(port: number): string {
  return `window.__TESSALINE_LOCAL_STACK__ = window.__TESSALINE_LOCAL_STACK__ || ${port};\n`;
}

/** The entry page with the script tag before its first script. */
export function withLocalStackTag(html: string, base = '/'): string {
  const tag = `<script src="${base}${LOCAL_STACK_FILE}"></script>`;
  const at = html.search(/<script\b/);
  return at < 0 ? html.replace('</head>', `  ${tag}\n  </head>`) : `${html.slice(0, at)}${tag}\n    ${html.slice(at)}`;
}

/** Answers "/local-stack.js" with the port of `runtime` (CLOUD_PORT), else the build's. */
export function localStackMiddleware(built: number, runtime: string | undefined): Connect.NextHandleFunction {
  const port = stackBasePort(runtime) ?? built;
  return (req, res, next) => {
    if ((req.url ?? '').split('?')[0] !== `/${LOCAL_STACK_FILE}`) return next();
    res.setHeader('Content-Type', 'text/javascript; charset=utf-8');
    res.setHeader('Cache-Control', 'no-store');
    res.end(localStackScript(port));
  };
}

export function localStack(): Plugin {
  let port: number | null = null;
  let base = '/';
  return {
    name: 'tessaline-local-stack',
    configResolved(config) {
      base = config.base;
      port = stackBasePort(loadEnv(config.mode, config.envDir || config.root, 'VITE_').VITE_CLOUD_LOCAL_STACK);
    },
    transformIndexHtml: {
      order: 'post',
      handler: (html) => (port === null ? html : withLocalStackTag(html, base)),
    },
    generateBundle() {
      if (port !== null) this.emitFile({ type: 'asset', fileName: LOCAL_STACK_FILE, source: localStackScript(port) });
    },
    configureServer(server) {
      if (port !== null) server.middlewares.use(localStackMiddleware(port, process.env.CLOUD_PORT));
    },
    configurePreviewServer(server) {
      if (port !== null) server.middlewares.use(localStackMiddleware(port, process.env.CLOUD_PORT));
    },
  };
}
