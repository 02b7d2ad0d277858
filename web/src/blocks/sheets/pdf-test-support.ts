// For tests: block PDFs written by the real jsPDF in Node and read back with poppler's pdftotext.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { jsPDF } from 'jspdf';
import type { BlockTemplate } from '../../model';
import type { PdfDoc } from './pdf-kit';

export function letterDoc(): PdfDoc {
  return new jsPDF({ orientation: 'portrait', unit: 'in', format: 'letter' });
}

/** The text of each page, in order. */
export function pageTexts(doc: PdfDoc): string[] {
  const dir = mkdtempSync(join(tmpdir(), 'sheets-'));
  const file = join(dir, 'out.pdf');
  writeFileSync(file, Buffer.from(doc.output('arraybuffer')));
  const text = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', file, '-'], { encoding: 'utf8' });
  return text.split('\f').slice(0, doc.getNumberOfPages());
}

export function blockOf(name: string, paths: string[], viewBox = '0 0 300 300'): BlockTemplate {
  return {
    id: `t-${name}`,
    name,
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox,
    regions: paths.map((path, i) => ({ id: `r${i}`, name: `Piece ${i + 1}`, path })),
  };
}

/** n vertical strips across a 300-unit block. */
export function strips(n: number): string[] {
  const w = 300 / n;
  return Array.from({ length: n }, (_, i) => `M ${i * w} 0 H ${(i + 1) * w} V 300 H ${i * w} Z`);
}
