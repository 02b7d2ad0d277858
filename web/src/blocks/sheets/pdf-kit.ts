// The jsPDF calls both block PDFs share: letter pages in inches, text that Helvetica can show,
// outlines of several rings, the dashed sewing line, the check square, and saving as a download.
import { PASTEL_PALETTE } from '../../catalogue';
import { downloadBlob, type JsPdfConstructor, loadJsPdf, pdfText } from '../../sewing';
import type { Ring } from './sheet-pieces';

export type PdfDoc = InstanceType<JsPdfConstructor>;

export const PAGE_W = 8.5;
export const PAGE_H = 11;
export const MARGIN = 0.75;

/** A PDF that could not be made; the message is shown in the tab as it stands. */
export class SheetPdfError extends Error {
  override name = 'SheetPdfError';
}

export async function newLetterDoc(): Promise<PdfDoc> {
  let JsPdf: JsPdfConstructor;
  try {
    JsPdf = await loadJsPdf();
  } catch (err) {
    throw new SheetPdfError('The PDF module could not be loaded. Check the connection and try again.', { cause: err });
  }
  return new JsPdf({ orientation: 'portrait', unit: 'in', format: 'letter' });
}

export type Rgb = [number, number, number];

export interface TextStyle {
  size: number;
  color?: Rgb;
  center?: boolean;
}

/** Text at a baseline point; every character outside Windows-1252 is replaced, never misprinted. */
export function writeText(doc: PdfDoc, text: string, x: number, y: number, style: TextStyle): void {
  doc.setFontSize(style.size);
  const [r, g, b] = style.color ?? [0, 0, 0];
  doc.setTextColor(r, g, b);
  doc.text(pdfText(text), x, y, style.center ? { align: 'center' } : undefined);
}

function tracePath(doc: PdfDoc, rings: readonly Ring[]): boolean {
  let any = false;
  for (const ring of rings) {
    if (ring.length < 3) continue;
    doc.moveTo(ring[0].x, ring[0].y);
    for (let i = 1; i < ring.length; i++) doc.lineTo(ring[i].x, ring[i].y);
    doc.lineTo(ring[0].x, ring[0].y);
    doc.close();
    any = true;
  }
  return any;
}

/** Strokes every ring of an outline (rings under 3 points are left out). */
export function strokeRings(doc: PdfDoc, rings: readonly Ring[], width: number, grey: Rgb, dashed = false): void {
  doc.setLineWidth(width);
  doc.setDrawColor(...grey);
  if (dashed) doc.setLineDashPattern([0.08, 0.05], 0);
  if (tracePath(doc, rings)) doc.stroke();
  if (dashed) doc.setLineDashPattern([], 0);
}

/** Fills and strokes a piece; holes stay open under the even-odd rule. */
export function fillRings(doc: PdfDoc, rings: readonly Ring[], fill: string, width: number, grey: Rgb): void {
  doc.setLineWidth(width);
  doc.setDrawColor(...grey);
  doc.setFillColor(fill);
  if (tracePath(doc, rings)) doc.fillStrokeEvenOdd();
}

/** The PDF's colour for a piece at its place in the order: the first ten pastels, cycling. */
export const pdfPieceColor = (position: number) => PASTEL_PALETTE[position % 10];

/** The one-inch check square at the page's lower right, with its label under it. */
export function checkSquare(doc: PdfDoc, label: string): void {
  doc.setLineWidth(0.01);
  doc.setDrawColor(0, 0, 0);
  doc.rect(PAGE_W - MARGIN - 1, PAGE_H - MARGIN - 0.3, 1, 0.15, 'S');
  writeText(doc, label, 7.25, 10.25, { size: 6, center: true });
}

/** Keeps what is drawn inside a rectangle until the returned function is called. */
export function clipTo(doc: PdfDoc, x: number, y: number, w: number, h: number): () => void {
  doc.saveGraphicsState();
  doc.rect(x, y, w, h, null);
  doc.clip();
  doc.discardPath();
  return () => doc.restoreGraphicsState();
}

/** The finished document, or a SheetPdfError: an empty file is never handed over. */
export function finishDoc(doc: PdfDoc): Blob {
  const blob = doc.output('blob');
  if (!(blob instanceof Blob) || blob.size === 0) throw new SheetPdfError('The PDF could not be written.');
  return blob;
}

export function saveDoc(doc: PdfDoc, fileName: string): void {
  downloadBlob(finishDoc(doc), fileName);
}

/** Runs a writer; anything but a SheetPdfError becomes the short "could not be written" message. */
export async function writeSheetPdf(write: (doc: PdfDoc) => void, fileName: string): Promise<void> {
  const doc = await newLetterDoc();
  try {
    write(doc);
    saveDoc(doc, fileName);
  } catch (err) {
    if (err instanceof SheetPdfError) throw err;
    throw new SheetPdfError('The PDF could not be written.', { cause: err });
  }
}
