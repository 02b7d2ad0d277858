import { describe, expect, it } from 'vitest';
import { createExportProgress } from './export-progress';

describe('createExportProgress', () => {
  it('tells its listeners only of new whole per cents, going up, until the export ends', () => {
    const p = createExportProgress();
    const heard: string[] = [];
    p.subscribe(() => heard.push([...p.get()].map(([k, v]) => `${k}:${v}`).join(' ')));
    p.set('pdf', 0);
    p.set('pdf', 0.001);
    p.set('pdf', 0.123);
    p.set('pdf', 0.129);
    p.set('png', 0.5);
    p.set('pdf', 0.1);
    // Never 100 while it runs: the file is not there until it ends.
    p.set('pdf', 1);
    p.end('pdf');
    p.end('pdf');
    expect(heard).toEqual(['pdf:0', 'pdf:12', 'pdf:12 png:50', 'pdf:99 png:50', 'png:50']);
  });
});
