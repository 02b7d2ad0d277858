// Builds the export benchmark's page (bench/export/dist): the quilt renderer and the exports on
// designs of known size, timed by run.mjs. Its own build, never part of the application's.
import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';

export default defineConfig({
  root: fileURLToPath(new URL('.', import.meta.url)),
  base: './',
  logLevel: 'warn',
  build: { outDir: 'dist', emptyOutDir: true, sourcemap: false, chunkSizeWarningLimit: 4000 },
});
