// Builds the block-studio benchmark page (bench/blocks/dist): the builder, the colour workshop and
// the two block PDFs, timed by run.mjs. Its own build, never part of the application's.
import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';

export default defineConfig({
  root: fileURLToPath(new URL('.', import.meta.url)),
  base: './',
  logLevel: 'warn',
  build: { outDir: 'dist', emptyOutDir: true, sourcemap: false, chunkSizeWarningLimit: 4000 },
});
