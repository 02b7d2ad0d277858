// jsPDF is large and only the exports need it: it loads on first use as its own chunk. A failed
// load is not remembered, so the next export tries again.
import type { jsPDF } from 'jspdf';

export type JsPdfConstructor = typeof jsPDF;

let loading: Promise<JsPdfConstructor> | null = null;

/** The jsPDF constructor, loaded once. */
export function loadJsPdf(): Promise<JsPdfConstructor> {
  if (!loading) {
    loading = import('jspdf').then(
      (m) => m.jsPDF,
      (err: unknown) => {
        loading = null;
        throw err;
      },
    );
  }
  return loading;
}
