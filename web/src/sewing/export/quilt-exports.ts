// The three design exports, loaded on first use as a chunk of their own together with the quilt
// renderer. Each either writes its whole file or throws an `ExportError` saying in one short
// sentence why nothing was written; a half-made or empty file is never handed to the user.
// The picture is drawn on the page a few milliseconds at a time; the PNG and the PDF are encoded
// and written in a worker (`encode-worker.ts`), or on the page where no worker can draw.
import { drawableImageAddress, type Fabric, type Wall } from '../../model';
import { parseDataUrl } from '../../model/data-url';
import { loadImage } from '../render/load-image';
import {
  canDrawOffscreen,
  type FabricImage,
  renderQuiltCanvas,
  renderQuiltStrips,
  type DrawProgress,
  type QuiltStrips,
  type RenderedQuilt,
} from '../render/quilt-canvas';
import { computeYardage } from '../yardage';
import { finishedLine, finishedSize } from '../finished-size';
import { writeDesignPdf } from './design-pdf';
import { loadJsPdf } from './load-pdf';
import { printSheetHtml } from './print-sheet';
import { ExportError } from './export-error';
import { downloadBlob } from './download';
import { canEncodeOffPage, decodeOffPage, encodeOffPage, WorkerUnavailable } from './encode-client';
import type { EncodeJob } from './encode-job';

export { ExportError, downloadBlob };

const PNG_NAME = 'tessaline-design.png';
const PDF_NAME = 'tessaline-design.pdf';

/** How much of an export is done, from 0 to 1. */
export type ExportProgress = (done: number) => void;

/** The share of an export's progress that drawing the picture takes; encoding takes the rest. */
const DRAWN = 0.7;

async function drawn<T>(drawing: Promise<T>): Promise<T> {
  try {
    return await drawing;
  } catch (err) {
    if (err instanceof WorkerUnavailable) throw err;
    throw new ExportError('The quilt picture could not be drawn.');
  }
}

/**
 * The fabrics' photos, in list order: inline ones decoded in the worker (reading a photo's data
 * address on the page took tens of milliseconds each), the others loaded by the page as always.
 */
async function loadOffPage(fabrics: readonly Fabric[]): Promise<Map<string, FabricImage>> {
  const inline = new Map<string, string>();
  for (const f of fabrics) {
    const address = drawableImageAddress(f.imageUrl);
    if (address && parseDataUrl(address)?.base64) inline.set(f.id, address);
  }
  // One photo a message: copying all their addresses into one message was a long task of its own.
  const decoded = new Map<string, ImageBitmap | null>();
  for (const [id, address] of inline) decoded.set(id, (await decodeOffPage([address]))[0] ?? null);
  const images = new Map<string, FabricImage>();
  for (const f of fabrics) {
    const bitmap = decoded.get(f.id);
    if (bitmap) images.set(f.id, bitmap);
    else if (!decoded.has(f.id))
      await loadImage(f.imageUrl).then(
        (img) => images.set(f.id, img),
        () => {},
      );
  }
  return images;
}

const render = (wall: Wall, fabrics: Fabric[], blockPx?: number, progress?: DrawProgress) =>
  drawn(renderQuiltCanvas(wall, fabrics, blockPx, progress));

/**
 * Draws the picture and has the worker make the file from it; null where no worker can, so the
 * caller makes it on the page.
 */
async function offPage(
  wall: Wall,
  fabrics: Fabric[],
  progress: ExportProgress,
  job: (q: QuiltStrips<FabricImage>) => Promise<{ job: Omit<EncodeJob, 'id' | 'picture'>; moved: ImageBitmap[] }>,
): Promise<Blob | null> {
  if (!canEncodeOffPage() || !canDrawOffscreen()) return null;
  try {
    const q = await drawn(renderQuiltStrips(wall, fabrics, 300, loadOffPage, (d) => progress(d * DRAWN)));
    const { job: rest, moved } = await job(q);
    for (const img of q.fabricImages.values()) if (img instanceof ImageBitmap) img.close();
    const picture = { width: q.width, height: q.height, strips: q.strips };
    const strips = q.strips.map((s) => s.image);
    return await encodeOffPage({ ...rest, picture }, [...strips, ...moved], (d) => progress(DRAWN + (1 - DRAWN) * d));
  } catch (err) {
    if (err instanceof WorkerUnavailable) return null;
    throw err;
  }
}

/** The fabric rows of the PDF with each photo as a small bitmap to move to the worker. */
async function swatchBitmaps(wall: Wall, fabrics: Fabric[], q: QuiltStrips<FabricImage>) {
  const rows = await Promise.all(
    computeYardage(wall, fabrics).map(async (r) => {
      const img = q.fabricImages.get(r.fabric.id);
      const swatch = img ? await createImageBitmap(img, { resizeWidth: 20, resizeHeight: 20 }).catch(() => null) : null;
      return { name: r.fabric.name, yards: r.yards, swatch };
    }),
  );
  return { rows, moved: rows.flatMap((r) => (r.swatch ? [r.swatch] : [])) };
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

export async function exportPng(wall: Wall, fabrics: Fabric[], progress: ExportProgress = () => {}): Promise<void> {
  const file = await offPage(wall, fabrics, progress, async () => ({ job: { kind: 'png' }, moved: [] }));
  if (file) return downloadBlob(file, PNG_NAME);
  const q = await render(wall, fabrics, 300, (d) => progress(d * DRAWN));
  downloadBlob(await encodeCanvas(q.canvas, 'image/png'), PNG_NAME);
}

export async function exportPdf(wall: Wall, fabrics: Fabric[], progress: ExportProgress = () => {}): Promise<void> {
  const text = {
    rows: wall.rows,
    cols: wall.cols,
    blockInches: wall.blockSizeInches,
    placedCount: wall.blocks.length,
    finished: finishedSize(wall),
  };
  const file = await offPage(wall, fabrics, progress, async (q) => {
    const { rows, moved } = await swatchBitmaps(wall, fabrics, q);
    return { job: { kind: 'pdf', pdf: { ...text, fabricRows: rows } }, moved };
  });
  if (file) return downloadBlob(file, PDF_NAME);
  const JsPdf = await loadJsPdf().catch(() => {
    throw new ExportError('The PDF module could not be loaded.');
  });
  const q = await render(wall, fabrics, 300, (d) => progress(d * DRAWN));
  const jpeg = await encodeCanvas(q.canvas, 'image/jpeg', 0.92);
  const doc = new JsPdf({ orientation: 'portrait', unit: 'pt', format: 'letter' });
  writeDesignPdf(doc, {
    ...text,
    picture: { data: new Uint8Array(await jpeg.arrayBuffer()), width: q.canvas.width, height: q.canvas.height },
    fabricRows: fabricRows(wall, fabrics, q, 20),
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
export async function writePrintSheet(
  win: Window,
  wall: Wall,
  fabrics: Fabric[],
  progress: ExportProgress = () => {},
): Promise<void> {
  const q = await render(wall, fabrics, 200, (d) => progress(d * DRAWN));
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
