// The pages of the design PDF, written onto a document with jsPDF's calls: the picture on page 1,
// the fabric legend with yardage, the total, backing and binding after it, and a footer on every
// page once all pages exist. Letter size in points; y is a text baseline.
import { formatEighths } from '../formats';
import { FOOTER_TEXT } from '../product-address';
import { type FinishedSize, figure, finishedLine, finishedSize } from '../finished-size';
import { backingAndBinding } from './backing';
import { pdfText } from './pdf-text';

/** The part of jsPDF's document this page writer uses (so tests can record it). */
export interface PdfDoc {
  setFont(name: string, style: string): unknown;
  setFontSize(size: number): unknown;
  text(text: string, x: number, y: number): unknown;
  addImage(data: Uint8Array | string, format: string, x: number, y: number, w: number, h: number): unknown;
  addPage(): unknown;
  setDrawColor(grey: number): unknown;
  setTextColor(grey: number): unknown;
  line(x1: number, y1: number, x2: number, y2: number): unknown;
  getNumberOfPages(): number;
  setPage(page: number): unknown;
}

export interface PdfRow {
  name: string;
  yards: number;
  /** A 20 x 20 JPEG of the fabric, when its photo was decoded. */
  swatch: string | null;
}

export interface DesignPdfInput {
  rows: number;
  cols: number;
  blockInches: number;
  placedCount: number;
  /** The quilt picture as JPEG bytes, with its size in pixels. */
  picture: { data: Uint8Array; width: number; height: number };
  fabricRows: PdfRow[];
  /** The whole top; without it, the blocks alone on a straight grid. */
  finished?: FinishedSize;
}

export const PAGE_WIDTH = 612;
export const PAGE_HEIGHT = 792;
const MARGIN = 40;
const CONTENT_WIDTH = PAGE_WIDTH - 2 * MARGIN;
const YARDS_X = PAGE_WIDTH - 90;
const NAME_X = 70;
const LIMIT = PAGE_HEIGHT - 70;

function font(doc: PdfDoc, style: 'normal' | 'bold', size: number) {
  doc.setFont('helvetica', style);
  doc.setFontSize(size);
}

/** Width and height in points of a picture fitted to the content width, or to 652 points high. */
export function pictureSize(width: number, height: number): { w: number; h: number } {
  const tallest = PAGE_HEIGHT - 140;
  const h = (CONTENT_WIDTH * height) / width;
  return h > tallest ? { w: (tallest * width) / height, h: tallest } : { w: CONTENT_WIDTH, h };
}

function firstPage(doc: PdfDoc, d: DesignPdfInput) {
  const b = d.blockInches;
  font(doc, 'bold', 20);
  doc.text('Tessaline Design', MARGIN, 56);
  font(doc, 'normal', 11);
  const line = [
    `${d.cols * b}" x ${d.rows * b}"`,
    `${b}" blocks`,
    `${d.placedCount} blocks`,
    `${d.rows} rows x ${d.cols} cols`,
  ].join('  |  ');
  doc.text(line, MARGIN, 74);
  const { w, h } = pictureSize(d.picture.width, d.picture.height);
  doc.addImage(d.picture.data, 'JPEG', MARGIN, 88, w, h);
}

/** Starts a new page when y has passed the last line a page takes. */
function room(doc: PdfDoc, y: number): number {
  if (y <= LIMIT) return y;
  doc.addPage();
  return MARGIN;
}

function legend(doc: PdfDoc, d: DesignPdfInput): number {
  doc.addPage();
  font(doc, 'bold', 16);
  doc.text('Fabric Legend & Yardage', MARGIN, 54);
  font(doc, 'normal', 9);
  doc.text('Based on 44"-wide fabric. Includes 15% for seam allowances and waste.', MARGIN, 72);
  font(doc, 'bold', 10);
  doc.text('Fabric', NAME_X, 92);
  doc.text('Yardage', YARDS_X, 92);
  doc.setDrawColor(200);
  doc.line(MARGIN, 96, PAGE_WIDTH - MARGIN, 96);
  let y = 110;
  for (const row of d.fabricRows) {
    y = room(doc, y);
    font(doc, 'normal', 10);
    if (row.swatch) {
      try {
        doc.addImage(row.swatch, 'JPEG', MARGIN, y - 10, 14, 14);
      } catch {
        // The row is written without its swatch.
      }
    }
    doc.text(pdfText(row.name), NAME_X, y);
    doc.text(`${formatEighths(row.yards)} yd`, YARDS_X, y);
    y += 18;
  }
  y = room(doc, y) + 4;
  doc.line(MARGIN, y, PAGE_WIDTH - MARGIN, y);
  y += 16;
  font(doc, 'bold', 10);
  doc.text('Total', NAME_X, y);
  doc.text(`${formatEighths(d.fabricRows.reduce((s, r) => s + r.yards, 0))} yd`, YARDS_X, y);
  return y + 30;
}

function backing(doc: PdfDoc, d: DesignPdfInput, yIn: number) {
  const f =
    d.finished ?? finishedSize({ rows: d.rows, cols: d.cols, blockSizeInches: d.blockInches, layout: 'straight' });
  const r = backingAndBinding(f.width, f.height);
  const n = (inches: number) => figure(f, inches);
  let y = room(doc, yIn);
  font(doc, 'bold', 13);
  doc.text('Backing & Binding', MARGIN, y);
  y += 18;
  font(doc, 'normal', 10);
  const top = finishedLine(f);
  if (top) {
    doc.text(pdfText(`Quilt top: ${top}`), MARGIN, y);
    y += 16;
  }
  doc.text(
    `Backing: ${n(r.backingWidth)}" x ${n(r.backingHeight)}" — ${formatEighths(r.backingYards)} yards of 44" fabric`,
    MARGIN,
    y,
  );
  y += 16;
  doc.text(`Binding: ${r.strips} strips at 2.5" x 44" — ${formatEighths(r.bindingYards)} yards`, MARGIN, y);
}

function footers(doc: PdfDoc) {
  const count = doc.getNumberOfPages();
  for (let page = 1; page <= count; page++) {
    doc.setPage(page);
    font(doc, 'normal', 8);
    doc.setTextColor(150);
    doc.text(pdfText(FOOTER_TEXT), MARGIN, PAGE_HEIGHT - 20);
    doc.text(`Page ${page} of ${count}`, PAGE_WIDTH - 80, PAGE_HEIGHT - 20);
  }
  doc.setTextColor(0);
}

/** Writes every page of the design PDF onto a new letter-size document. */
export function writeDesignPdf(doc: PdfDoc, d: DesignPdfInput): void {
  firstPage(doc, d);
  backing(doc, d, legend(doc, d));
  footers(doc);
}
