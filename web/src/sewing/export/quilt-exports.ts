// The three design exports, loaded on first use as a chunk of their own together with the quilt
// renderer. Each either writes its whole file or throws an `ExportError` saying in one short
// sentence why nothing was written; a half-made or empty file is never handed to the user.
import type { Fabric, Wall } from '../../model';
import { renderQuiltCanvas, type RenderedQuilt } from '../render/quilt-canvas';
import { computeYardage } from '../yardage';
import { finishedLine, finishedSize } from '../finished-size';
import { writeDesignPdf } from './design-pdf';
import { loadJsPdf } from './load-pdf';
import { printSheetHtml } from './print-sheet';
import { ExportError } from './export-error';
import { downloadBlob } from './download';

export { ExportError, downloadBlob };

const PNG_NAME = 'tessaline-design.png';
const PDF_NAME = 'tessaline-design.pdf';

async function render(wall: Wall, fabrics: Fabric[], blockPx?: number): Promise<RenderedQuilt> {
  try {
    return await renderQuiltCanvas(wall, fabrics, blockPx);
  } catch {
    throw new ExportError('The quilt picture could not be drawn.');
  }
}

/** The canvas encoded, or an ExportError: browsers answer an encode they cannot do with nothing. */
export async function encodeCanvas(canvas: HTMLCanvasElement, type: string, quality?: number): Promise<Blob> {
  let blob: Blob | null = null;
  try {
    blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, type, quality));
  } catch {
    blob = null;
  }
  if (!blob || blob.size === 0 || blob.type !== type) throw new ExportError('The quilt picture could not be encoded.');
  return blob;
}

/** A small JPEG of a fabric's photo, or null when it cannot be made. */
export function swatchDataUrl(img: CanvasImageSource | undefined, size: number, quality: number): string | null {
  if (!img) return null;
  try {
    const canvas = document.createElement('canvas');
    canvas.width = size;
    canvas.height = size;
    const ctx = canvas.getContext('2d');
    if (!ctx) return null;
    ctx.drawImage(img, 0, 0, size, size);
    const url = canvas.toDataURL('image/jpeg', quality);
    return url.startsWith('data:image/jpeg') ? url : null;
  } catch {
    return null;
  }
}

function fabricRows(wall: Wall, fabrics: Fabric[], q: RenderedQuilt, size: number) {
  return computeYardage(wall, fabrics).map((r) => ({
    name: r.fabric.name,
    yards: r.yards,
    swatch: swatchDataUrl(q.fabricImages.get(r.fabric.id), size, 0.8),
  }));
}

export async function exportPng(wall: Wall, fabrics: Fabric[]): Promise<void> {
  const q = await render(wall, fabrics, 300);
  downloadBlob(await encodeCanvas(q.canvas, 'image/png'), PNG_NAME);
}

export async function exportPdf(wall: Wall, fabrics: Fabric[]): Promise<void> {
  const JsPdf = await loadJsPdf().catch(() => {
    throw new ExportError('The PDF module could not be loaded.');
  });
  const q = await render(wall, fabrics, 300);
  const jpeg = await encodeCanvas(q.canvas, 'image/jpeg', 0.92);
  const doc = new JsPdf({ orientation: 'portrait', unit: 'pt', format: 'letter' });
  writeDesignPdf(doc, {
    rows: wall.rows,
    cols: wall.cols,
    blockInches: wall.blockSizeInches,
    placedCount: wall.blocks.length,
    picture: { data: new Uint8Array(await jpeg.arrayBuffer()), width: q.canvas.width, height: q.canvas.height },
    fabricRows: fabricRows(wall, fabrics, q, 20),
    finished: finishedSize(wall),
  });
  const pdf = doc.output('blob');
  if (!(pdf instanceof Blob) || pdf.size === 0) throw new ExportError('The PDF could not be written.');
  downloadBlob(pdf, PDF_NAME);
}

/** After the window has painted what was written (or half a second, for a window that does not paint). */
function nextPaint(win: Window): Promise<void> {
  return new Promise((resolve) => {
    const late = setTimeout(resolve, 500);
    win.requestAnimationFrame(() =>
      win.requestAnimationFrame(() => {
        clearTimeout(late);
        resolve();
      }),
    );
  });
}

/**
 * Starts printing once the written sheet's pictures are decoded and shown: the print dialog
 * holds the window still while it is open, so the sheet is on screen behind it.
 */
async function printWhenReady(win: Window): Promise<void> {
  await Promise.all([...win.document.images].map((img) => img.decode().catch(() => undefined)));
  await nextPaint(win);
  if (!win.closed) win.print();
}

/**
 * Writes the printable sheet into a window the caller opened at the click (a window opened
 * seconds later, after rendering, is refused by browsers) and prints it. The page that writes the
 * sheet starts the printing, so no script has to run inside the sheet itself.
 */
export async function writePrintSheet(win: Window, wall: Wall, fabrics: Fabric[]): Promise<void> {
  const q = await render(wall, fabrics, 200);
  const picture = q.canvas.toDataURL('image/jpeg', 0.9);
  if (!picture.startsWith('data:image/jpeg')) throw new ExportError('The quilt picture could not be encoded.');
  const html = printSheetHtml({
    rows: wall.rows,
    cols: wall.cols,
    blockInches: wall.blockSizeInches,
    placedCount: wall.blocks.length,
    picture,
    fabricRows: fabricRows(wall, fabrics, q, 24),
    finishedLine: finishedLine(finishedSize(wall), ' × '),
  });
  if (win.closed) return;
  win.document.open();
  win.document.write(html);
  win.document.close();
  await printWhenReady(win);
}
