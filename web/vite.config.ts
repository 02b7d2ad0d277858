import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { offlineWorker } from './offline/worker-build.ts';
import { entryPreloads } from './scripts/entry-preloads.ts';
import { localStack } from './scripts/local-stack.ts';

export default defineConfig({
  plugins: [react(), offlineWorker(), entryPreloads(), localStack()],
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    sourcemap: false,
    chunkSizeWarningLimit: 2000,
    rolldownOptions: {
      output: {
        // Each lazily loaded tool module (a PascalCase folder's index) gets a chunk named after its folder.
        chunkFileNames: (chunk) => {
          const folder = chunk.facadeModuleId?.match(/\/([A-Z][A-Za-z0-9]*)\/index\.tsx?$/);
          return `assets/${folder ? folder[1] : '[name]'}-[hash].js`;
        },
      },
    },
  },
  test: {
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'scripts/**/*.test.ts', 'offline/**/*.test.ts'],
    environment: 'node',
  },
});
