// Export PNG, Export PDF and Print for the Finish panel. The renderer, the exports and jsPDF load
// on the first export, never with the page. Each export shows that it is working and how far it
// has got while it runs and, when it cannot finish, says why in one short message; it never
// writes a partial file. An export already running is not started again.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { Fabric, Wall } from '../model';
import { ExportError } from './export/export-error';
import { createExportProgress, type ExportKind, type ExportProgressSource } from './export-progress';

export type { ExportKind, ExportProgressSource };

export interface Exports {
  exportPNG(): Promise<void>;
  exportPDF(): Promise<void>;
  printDesign(): Promise<void>;
  /** The exports now running. */
  busy: ReadonlySet<ExportKind>;
  /** How far each running export has got. */
  progress: ExportProgressSource;
}

const loadExports = () => import('./export/quilt-exports');

const FAILED: Record<ExportKind, string> = {
  png: 'Export PNG failed',
  pdf: 'Export PDF failed',
  print: 'Print failed',
};

/** The one short message for an export that could not finish. */
function failureText(kind: ExportKind, err: unknown): string {
  const why = err instanceof ExportError ? err.message : 'The export could not be prepared.';
  console.error(`${FAILED[kind]}:`, err);
  return `${FAILED[kind]}: ${why} No file was written.`;
}

const PREPARING = 'Preparing the design for printing…';

export function useExports(wall: Wall, fabrics: Fabric[]): Exports {
  const [busy, setBusy] = useState<ReadonlySet<ExportKind>>(new Set());
  const [progress] = useState(createExportProgress);
  // Known at once, before the page renders the busy button: a second press starts nothing.
  const running = useRef(new Set<ExportKind>());
  const mark = useCallback((kind: ExportKind, on: boolean) => {
    setBusy((prev) => {
      const next = new Set(prev);
      if (on) next.add(kind);
      else next.delete(kind);
      return next;
    });
  }, []);

  const run = useCallback(
    async (
      kind: ExportKind,
      work: (m: Awaited<ReturnType<typeof loadExports>>, step: (done: number) => void) => Promise<void>,
      onFail?: () => void,
    ) => {
      running.current.add(kind);
      mark(kind, true);
      progress.set(kind, 0);
      try {
        const m = await loadExports().catch(() => {
          throw new ExportError('The export module could not be loaded.');
        });
        await work(m, (done) => progress.set(kind, done));
      } catch (err) {
        onFail?.();
        window.alert(failureText(kind, err));
      } finally {
        running.current.delete(kind);
        progress.end(kind);
        mark(kind, false);
      }
    },
    [mark, progress],
  );

  const exportPNG = useCallback(async () => {
    if (running.current.has('png')) return;
    await run('png', (m, step) => m.exportPng(wall, fabrics, step));
  }, [run, wall, fabrics]);
  const exportPDF = useCallback(async () => {
    if (running.current.has('pdf')) return;
    await run('pdf', (m, step) => m.exportPdf(wall, fabrics, step));
  }, [run, wall, fabrics]);
  const printDesign = useCallback(async () => {
    if (running.current.has('print')) return;
    // Opened now, while the click still allows it; the sheet is written once it is drawn.
    const win = window.open('', '_blank');
    if (!win) return;
    win.document.title = 'Tessaline Design';
    if (win.document.body) win.document.body.textContent = PREPARING;
    await run(
      'print',
      (m, step) => m.writePrintSheet(win, wall, fabrics, step),
      () => win.close(),
    );
  }, [run, wall, fabrics]);

  return useMemo(
    () => ({ exportPNG, exportPDF, printDesign, busy, progress }),
    [exportPNG, exportPDF, printDesign, busy, progress],
  );
}
