// Cutting templates: one letter page per piece, at true size when it fits in 7 x 9 inches and
// scaled down to fit otherwise, with the cut line, the sewing line inside the seam allowance, a
// grain line and, at true size, the one-inch check square.
import type { BlockTemplate } from '../../model';
import { vertexCentroid } from '../geometry/piece-geometry';
import { checkSquare, type PdfDoc, strokeRings, writeSheetPdf, writeText } from './pdf-kit';
import { clampBlockSize, templatesFileName } from './sheet-inputs';
import { boundingBox, inchesPerUnit, longestEdge, mapRings, pieceRings, templatePieces } from './sheet-pieces';

const FIT = { x: 0.75, y: 1.35, w: 7, h: 9 };

/** The scale a cut outline of this box prints at: 1 when it fits, less otherwise. */
export function templateScale(width: number, height: number): number {
  return Math.min(1, width > 0 ? FIT.w / width : 1, height > 0 ? FIT.h / height : 1);
}

export function templateHeader(
  templateName: string,
  blockSize: number,
  allowance: number,
  includeSeam: boolean,
  scale: number,
): string {
  let line = `${templateName} | ${blockSize}" block`;
  if (includeSeam) line += ` | +${allowance}" seam allowance`;
  if (scale < 1) line += ' | SCALED TO FIT (not actual size)';
  return line;
}

/** Writes one page per drawable piece; a block without pieces leaves the one blank first page. */
export function writeTemplates(
  doc: PdfDoc,
  template: BlockTemplate,
  blockSize: number,
  seamAllowance: number,
  includeSeam: boolean,
): void {
  const size = clampBlockSize(blockSize);
  const unit = inchesPerUnit(template, size);
  let drawn = 0;
  for (const piece of templatePieces(template)) {
    if ((piece.outline.rings[0]?.length ?? 0) < 3) continue;
    if (drawn > 0) doc.addPage();
    drawn += 1;
    const { finished, cut } = pieceRings(piece, unit, includeSeam ? seamAllowance : 0);
    const box = boundingBox(cut);
    const f = templateScale(box.width, box.height);
    const place = (p: { x: number; y: number }) => ({
      x: FIT.x + (FIT.w - box.width * f) / 2 - box.left * f + p.x * f,
      y: FIT.y + (FIT.h - box.height * f) / 2 - box.top * f + p.y * f,
    });
    const n = piece.index + 1;
    writeText(doc, `${piece.region.name} (#${n}) — Cut 1`, 0.75, 0.95, { size: 11 });
    writeText(doc, templateHeader(template.name, size, seamAllowance, includeSeam, f), 0.75, 1.15, { size: 8 });
    const cutDrawn = mapRings(cut, place);
    strokeRings(doc, cutDrawn, 0.02, [0, 0, 0]);
    if (includeSeam) strokeRings(doc, mapRings(finished, place), 0.01, [150, 150, 150], true);
    const main = finished[0] ?? [];
    if (main.length >= 2) {
      const centre = vertexCentroid(cutDrawn[0] ?? []);
      const { ux, uy, length } = longestEdge(main);
      const u = Math.min(1.5 * f, 0.5 * length * f);
      doc.setLineWidth(0.012);
      doc.setDrawColor(100, 100, 100);
      doc.line(centre.x - (ux * u) / 2, centre.y - (uy * u) / 2, centre.x + (ux * u) / 2, centre.y + (uy * u) / 2);
      writeText(doc, 'GRAIN', centre.x, centre.y + u / 2 + 0.15, { size: 6, color: [120, 120, 120], center: true });
    }
    if (f >= 0.99) checkSquare(doc, '1" check — verify actual size');
  }
}

export async function exportTemplatesPdf(
  template: BlockTemplate,
  blockSize: number,
  seamAllowance: number,
  includeSeam: boolean,
): Promise<void> {
  await writeSheetPdf(
    (doc) => writeTemplates(doc, template, blockSize, seamAllowance, includeSeam),
    templatesFileName(template.name),
  );
}
