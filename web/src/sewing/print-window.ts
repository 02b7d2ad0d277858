// Printable pages written into a window of their own. The window is opened during the click
// (browsers refuse a window opened later) and written once the page is ready; the page prints
// itself once loaded. Every value put into the page is escaped.

/** Text safe inside HTML text and quoted attributes: "&" first, so nothing is escaped twice. */
export function escapeHtml(value: unknown): string {
  return String(value).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/** The subset of a window this module uses; tests hand in a fake. */
export interface PrintTarget {
  document: { open(): unknown; write(html: string): void; close(): void };
  print(): void;
  focus?(): void;
  addEventListener?(type: 'load', listener: () => void, options?: { once?: boolean }): void;
}

/** Opens an empty window for a printout; null when the browser opens none (then nothing prints). */
export function openPrintWindow(
  open: (url: string, target: string) => PrintTarget | null = defaultOpen,
): PrintTarget | null {
  try {
    return open('', '_blank');
  } catch {
    return null;
  }
}

function defaultOpen(url: string, target: string): PrintTarget | null {
  return window.open(url, target) as PrintTarget | null;
}

/**
 * Writes the page, closes the document and prints. The print call comes from here rather than
 * from a script inside the written page: the written page inherits the opener's content policy,
 * which lets no inline script run in the desktop host.
 */
export function writeAndPrint(target: PrintTarget, html: string): void {
  target.document.open();
  target.document.write(html);
  target.document.close();
  target.focus?.();
  target.print();
}
