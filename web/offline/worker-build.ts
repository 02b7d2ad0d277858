// Writes the offline worker into the build as "/sw.js", with the cloud client's hosts in place of
// its marker, so the worker and the client never keep two lists.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Plugin } from 'vite';
import { CLOUD_DATA_HOSTS } from '../src/cloud/endpoints.ts';

const SOURCE = join(dirname(fileURLToPath(import.meta.url)), 'sw.js');
const MARKER = '/*CLOUD_HOSTS*/ []';

/** The worker's text with the given hosts written in. */
export function workerSource(hosts: readonly string[] = CLOUD_DATA_HOSTS, source = readFileSync(SOURCE, 'utf8')) {
  if (!source.includes(MARKER)) throw new Error('the offline worker has lost its host-list marker');
  return source.replace(MARKER, JSON.stringify(hosts));
}

export function offlineWorker(): Plugin {
  return {
    name: 'tessaline-offline-worker',
    apply: 'build',
    generateBundle() {
      this.emitFile({ type: 'asset', fileName: 'sw.js', source: workerSource() });
    },
  };
}
