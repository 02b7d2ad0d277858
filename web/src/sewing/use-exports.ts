// Export PNG, Export PDF and Print for the Finish panel. The renderer, the exports and jsPDF load
// on the first export, never with the page. Each export shows that it is working while it runs
// and, when it cannot finish, says why in one short message; it never writes a partial file.
import { useCallback, useMemo, useState } from 'react';
import type { Fabric, Wall } from '../model';
import { ExportError } from './export/export-error';

export type ExportKind = 'png' | 'pdf' | 'print';

export interface Exports {
  exportPNG(): Promise<void>;
  exportPDF(): Promise<void>;
  printDesign(): Promise<void>;
  /** The exports now running. */
  busy: ReadonlySet<ExportKind>;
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
      work: (m: Awaited<ReturnType<typeof loadExports>>) => Promise<void>,
      onFail?: () => void,
    ) => {
      mark(kind, true);
      try {
        const m = await loadExports().catch(() => {
          throw new ExportError('The export module could not be loaded.');
        });
        await work(m);
      } catch (err) {
        onFail?.();
        window.alert(failureText(kind, err));
      } finally {
        mark(kind, false);
      }
    },
    [mark],
  );

  const exportPNG = useCallback(() => run('png', (m) => m.exportPng(wall, fabrics)), [run, wall, fabrics]);
  const exportPDF = useCallback(() => run('pdf', (m) => m.exportPdf(wall, fabrics)), [run, wall, fabrics]);
  const printDesign = useCallback(async () => {
    // Opened now, while the click still allows it; the sheet is written once it is drawn.
    const win = window.open('', '_blank');
    if (!win) return;
    win.document.title = 'Tessaline Design';
    if (win.document.body) win.document.body.textContent = PREPARING;
    await run(
      'print',
      (m) => m.writePrintSheet(win, wall, fabrics),
      () => win.close(),
    );
  }, [run, wall, fabrics]);

  return useMemo(() => ({ exportPNG, exportPDF, printDesign, busy }), [exportPNG, exportPDF, printDesign, busy]);
}
