// The foundation paper-piecing PDF: an overview page with the block numbered in sewing order and a
// legend, then every piece at true size with its sewing and cutting lines, optionally each followed
// by its mirror image. A piece larger than the page is tiled over several sheets that overlap and
// carry alignment marks, so it still prints at true size.
import type { BlockTemplate, Fabric, RegionFabricMap } from '../../model';
import { vertexCentroid, viewBoxSize } from '../geometry/piece-geometry';
import {
  checkSquare,
  clipTo,
  fillRings,
  MARGIN,
  PAGE_H,
  PAGE_W,
  type PdfDoc,
  pdfPieceColor,
  strokeRings,
  writeSheetPdf,
  writeText,
} from './pdf-kit';
import { clampBlockSize, paperPiecingFileName } from './sheet-inputs';
import {
  boundingBox,
  inchesPerUnit,
  longestEdge,
  mapRings,
  orderPieces,
  pieceRings,
  type Ring,
  type SheetPiece,
  templatePieces,
} from './sheet-pieces';
import { sheetTiles, type SheetTile, TILE_AREA, tileMarks } from './sheet-tiles';

export interface PaperPiecingOptions {
  includeMirror?: boolean;
  fabricAssignments?: RegionFabricMap;
  fabrics?: Fabric[];
  piecingOrder?: number[];
}

const GREY_LINE: [number, number, number] = [150, 150, 150];
const LEGEND_LIMIT = PAGE_H - MARGIN;

/** The fabric the design gives a piece of this template, by name. */
export function pieceFabricName(
  template: BlockTemplate,
  regionId: string,
  options: Pick<PaperPiecingOptions, 'fabricAssignments' | 'fabrics'>,
): string | undefined {
  const id = options.fabricAssignments?.[`${template.id}:${regionId}`];
  if (!id || !options.fabrics) return undefined;
  return options.fabrics.find((f) => f.id === id)?.name;
}

function legendLine(template: BlockTemplate, piece: SheetPiece, k: number, options: PaperPiecingOptions): string {
  const fabric = pieceFabricName(template, piece.region.id, options);
  return `  #${k}: ${piece.region.name}${fabric ? ` — ${fabric}` : ''}`;
}

function overviewPages(
  doc: PdfDoc,
  template: BlockTemplate,
  size: number,
  allowance: number,
  pieces: SheetPiece[],
  options: PaperPiecingOptions,
) {
  const { width: W, height: H } = viewBoxSize(template.viewBox);
  writeText(doc, `Paper Piecing: ${template.name}`, 0.75, 0.95, { size: 16 });
  writeText(doc, `Block size: ${size}" × ${size}" | Seam allowance: ${allowance}"`, 0.75, 1.25, { size: 10 });
  writeText(doc, `${pieces.length} pieces | Sew in numbered order`, 0.75, 1.45, { size: 10 });
  const s = 4 / Math.max(W, H);
  const at = (p: { x: number; y: number }) => ({ x: (PAGE_W - W * s) / 2 + p.x * s, y: 1.5 + p.y * s });
  pieces.forEach((piece, i) => {
    if ((piece.outline.rings[0]?.length ?? 0) < 3) return;
    fillRings(doc, mapRings(piece.outline.rings, at), pdfPieceColor(i), 0.01, [100, 100, 100]);
    const label = at(vertexCentroid(piece.outline.rings[0]));
    writeText(doc, String(i + 1), label.x, label.y + 0.05, { size: 14, center: true });
  });
  // Legend lines that would run past the bottom margin continue on a further overview page.
  let y = 1.5 + H * s + 0.5;
  pieces.forEach((piece, i) => {
    if (y > LEGEND_LIMIT + 1e-9) {
      doc.addPage();
      writeText(doc, `Paper Piecing: ${template.name} (continued)`, 0.75, 0.95, { size: 16 });
      y = 1.5;
    }
    doc.setFillColor(pdfPieceColor(i));
    doc.rect(0.75, y - 0.1, 0.15, 0.15, 'F');
    writeText(doc, legendLine(template, piece, i + 1, options), 0.95, y, { size: 9 });
    y += 0.22;
  });
}

function pieceHeader(doc: PdfDoc, title: string, info: string, mirror: boolean) {
  writeText(doc, title, 0.75, 0.95, { size: 12 });
  if (mirror) writeText(doc, 'Cut with fabric wrong side up', 0.75, 1.13, { size: 8, color: [120, 120, 120] });
  writeText(doc, info, 0.75, mirror ? 1.3 : 1.2, { size: 9 });
}

/** Cut line, sewing line, number and grain arrow, in page inches. */
function drawPiece(doc: PdfDoc, finished: Ring[], cut: Ring[], number: string) {
  strokeRings(doc, cut, 0.02, [0, 0, 0]);
  strokeRings(doc, finished, 0.01, GREY_LINE, true);
  const main = finished[0] ?? [];
  const label = vertexCentroid(main);
  writeText(doc, number, label.x, label.y + 0.07, { size: 18, color: [180, 180, 180], center: true });
  if (main.length < 2) return;
  const { ux, uy, length } = longestEdge(main);
  const a = Math.min(1.5, 0.6 * length);
  const c = { x: label.x, y: label.y + 0.4 };
  const tip = { x: c.x + (ux * a) / 2, y: c.y + (uy * a) / 2 };
  doc.setLineWidth(0.015);
  doc.setDrawColor(100, 100, 100);
  doc.line(c.x - (ux * a) / 2, c.y - (uy * a) / 2, tip.x, tip.y);
  doc.line(tip.x, tip.y, tip.x - 0.1 * ux + 0.1 * uy, tip.y - 0.1 * uy - 0.1 * ux);
  doc.line(tip.x, tip.y, tip.x - 0.1 * ux - 0.1 * uy, tip.y - 0.1 * uy + 0.1 * ux);
  writeText(doc, 'GRAIN', c.x, c.y + 0.15, { size: 7, color: [120, 120, 120], center: true });
}

function drawMarks(doc: PdfDoc, tile: SheetTile, marks: { x: number; y: number }[]) {
  doc.setLineWidth(0.01);
  doc.setDrawColor(0, 0, 0);
  for (const m of marks) {
    const x = m.x + tile.dx;
    const y = m.y + tile.dy;
    doc.line(x - 0.15, y, x + 0.15, y);
    doc.line(x, y - 0.15, x, y + 0.15);
    doc.circle(x, y, 0.08, 'S');
  }
}

interface PiecePage {
  piece: SheetPiece;
  k: number;
  mirror: boolean;
}

function piecePages(doc: PdfDoc, template: BlockTemplate, size: number, allowance: number, page: PiecePage) {
  const { width: W } = viewBoxSize(template.viewBox);
  const unit = inchesPerUnit(template, size);
  const { finished, cut } = pieceRings(page.piece, unit, allowance, page.mirror ? W : undefined);
  const box = boundingBox([...finished, ...cut]);
  const name = page.piece.region.name;
  const title = page.mirror ? `MIRROR — Piece #${page.k}: ${name}` : `Piece #${page.k}: ${name}`;
  const info = `${template.name} | ${size}" block | ${allowance}" seam allowance`;
  const number = page.mirror ? `${page.k}M` : String(page.k);
  const tiles = sheetTiles(box);
  const marks = tiles.length > 1 ? tileMarks(box, tiles) : [];
  tiles.forEach((tile, i) => {
    doc.addPage();
    const suffix = tiles.length > 1 ? ` — sheet ${i + 1} of ${tiles.length}` : '';
    pieceHeader(doc, title + suffix, info, page.mirror);
    const shift = (p: { x: number; y: number }) => ({ x: p.x + tile.dx, y: p.y + tile.dy });
    const release = tile.clip ? clipTo(doc, tile.clip.x, tile.clip.y, tile.clip.w, tile.clip.h) : null;
    drawPiece(doc, mapRings(finished, shift), mapRings(cut, shift), number);
    if (release) {
      drawMarks(doc, tile, marks);
      release();
      doc.setLineWidth(0.005);
      doc.setDrawColor(190, 190, 190);
      doc.rect(TILE_AREA.x, TILE_AREA.y, TILE_AREA.w, TILE_AREA.h, 'S');
    }
    checkSquare(doc, '1" check');
  });
}

/** Writes every page onto a fresh letter document (its first page is the overview). */
export function writePaperPiecing(
  doc: PdfDoc,
  template: BlockTemplate,
  blockSize: number,
  seamAllowance: number,
  options: PaperPiecingOptions = {},
): void {
  const size = clampBlockSize(blockSize);
  const pieces = orderPieces(templatePieces(template), options.piecingOrder);
  overviewPages(doc, template, size, seamAllowance, pieces, options);
  pieces.forEach((piece, i) => {
    if ((piece.outline.rings[0]?.length ?? 0) < 3) return;
    piecePages(doc, template, size, seamAllowance, { piece, k: i + 1, mirror: false });
    if (options.includeMirror) piecePages(doc, template, size, seamAllowance, { piece, k: i + 1, mirror: true });
  });
}

export async function exportPaperPiecingPdf(
  template: BlockTemplate,
  blockSize: number,
  seamAllowance: number,
  options: PaperPiecingOptions = {},
): Promise<void> {
  await writeSheetPdf(
    (doc) => writePaperPiecing(doc, template, blockSize, seamAllowance, options),
    paperPiecingFileName(template.name),
  );
}
