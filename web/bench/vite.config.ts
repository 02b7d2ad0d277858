// Builds one benchmark page: `BENCH_PAGE=<folder> vite build -c bench/vite.config.ts` makes
// bench/<folder>/dist from the shared page (shared/index.html) around the folder's main.ts or
// main.tsx. Each page is its own build, never part of the application's.
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig, type Plugin } from 'vite';

const BENCH = fileURLToPath(new URL('.', import.meta.url));
const page = process.env.BENCH_PAGE ?? '';
const folder = resolve(BENCH, page);
const entry = ['main.tsx', 'main.ts'].map((name) => resolve(folder, name)).find((file) => existsSync(file));
if (!/^[a-z]+$/.test(page) || !entry) {
  throw new Error(`BENCH_PAGE must name a folder of web/bench with a main.ts or main.tsx (got "${page}")`);
}

/** The shared page's script is the chosen folder's entry module; its title names the folder. */
function benchEntry(): Plugin {
  return {
    name: 'bench-entry',
    enforce: 'pre',
    resolveId: (id) => (id === '/bench-entry' ? entry : null),
    transformIndexHtml: (html) => html.replace('<title>benchmark</title>', `<title>${page} benchmark</title>`),
  };
}

export default defineConfig({
  root: resolve(BENCH, 'shared'),
  base: './',
  logLevel: 'warn',
  plugins: [benchEntry(), react()],
  build: {
    outDir: resolve(folder, 'dist'),
    emptyOutDir: true,
    sourcemap: false,
    chunkSizeWarningLimit: 4000,
  },
});
