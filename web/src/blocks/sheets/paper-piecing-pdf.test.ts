import { describe, expect, it, vi } from 'vitest';
import type { Fabric } from '../../model';
import { generateTiling } from '../tiles/tilings';
import { writePaperPiecing } from './paper-piecing-pdf';
import { blockOf, letterDoc, pageTexts, strips } from './pdf-test-support';
import { boundingBox, pieceRings, sewingOrderOf, templatePieces } from './sheet-pieces';
import { sheetTiles, tileMarks } from './sheet-tiles';

// Each case writes real PDFs and reads them back with pdftotext, slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const pinwheel = generateTiling('pinwheel');
const order = sewingOrderOf(templatePieces(pinwheel));

describe('the paper-piecing PDF', () => {
  it('numbers the Pinwheel in sewing order: 9 pages, 17 with mirror pages', () => {
    const plain = letterDoc();
    writePaperPiecing(plain, pinwheel, 12, 0.25, { piecingOrder: order });
    expect(plain.getNumberOfPages()).toBe(9);
    const mirrored = letterDoc();
    writePaperPiecing(mirrored, pinwheel, 12, 0.25, { piecingOrder: order, includeMirror: true });
    const pages = pageTexts(mirrored);
    expect(pages).toHaveLength(17);
    expect(pages[0]).toContain('Paper Piecing: Pinwheel');
    expect(pages[0]).toContain('Block size: 12" × 12" | Seam allowance: 0.25"');
    expect(pages[0]).toContain('8 pieces | Sew in numbered order');
    const legend = pages[0].split('\n').filter((l) => l.includes('#'));
    expect(legend.map((l) => l.trim())).toEqual([
      '#1: Blade 1',
      '#2: Fill 4',
      '#3: Fill 1',
      '#4: Blade 2',
      '#5: Blade 4',
      '#6: Fill 3',
      '#7: Fill 2',
      '#8: Blade 3',
    ]);
    expect(pages[1]).toContain('Piece #1: Blade 1');
    expect(pages[1]).toContain('Pinwheel | 12" block | 0.25" seam allowance');
    expect(pages[1]).toContain('1" check');
    expect(pages[2]).toContain('MIRROR — Piece #1: Blade 1');
    expect(pages[2]).toContain('Cut with fabric wrong side up');
    expect(pages[2]).toContain('1M');
  });

  it('names the fabric of this template only', () => {
    const fabrics: Fabric[] = [{ id: 'f1', name: 'Red Dot', imageUrl: '' }];
    const doc = letterDoc();
    writePaperPiecing(doc, pinwheel, 12, 0.25, {
      piecingOrder: order,
      fabrics,
      fabricAssignments: { [`${pinwheel.id}:spin-1`]: 'f1', 'other:fill-1': 'f1' },
    });
    const legend = pageTexts(doc)[0];
    expect(legend).toContain('#1: Blade 1 — Red Dot');
    expect(legend).not.toContain('Fill 1 — Red Dot');
  });

  it('continues a 30-piece legend on a second overview page instead of dropping lines', () => {
    const doc = letterDoc();
    writePaperPiecing(doc, blockOf('Strips', strips(30)), 6, 0.25);
    const pages = pageTexts(doc);
    expect(doc.getNumberOfPages()).toBe(2 + 30);
    expect(pages[0]).toContain('#20: Piece 20');
    expect(pages[0]).not.toContain('#21:');
    expect(pages[1]).toContain('Paper Piecing: Strips (continued)');
    expect(pages[1]).toContain('#21: Piece 21');
    expect(pages[1]).toContain('#30: Piece 30');
  });

  it('prints what Helvetica cannot show as "?", never as other letters', () => {
    const doc = letterDoc();
    const t = {
      ...blockOf('😀 日本', ['M 0 0 H 150 V 150 H 0 Z']),
      regions: [{ id: 'a', name: 'Étoile 星', path: 'M 0 0 H 150 V 150 H 0 Z' }],
    };
    writePaperPiecing(doc, t, 12, 0.25);
    const pages = pageTexts(doc);
    expect(pages[0]).toContain('Paper Piecing: ? ??');
    expect(pages[1]).toContain('Piece #1: Étoile ?');
  });

  it('clamps the block size: 0 prints as 2, 30 as 24', () => {
    for (const [given, used] of [
      [0, 2],
      [-4, 2],
      [Number.NaN, 2],
      [30, 24],
    ]) {
      const doc = letterDoc();
      writePaperPiecing(doc, pinwheel, given, 0.25, { piecingOrder: order });
      expect(pageTexts(doc)[0]).toContain(`Block size: ${used}" × ${used}"`);
    }
  });
});

describe('true size', () => {
  it('a 3-inch square piece cuts as a 3.5-inch square around its sewing line', () => {
    const [piece] = templatePieces(blockOf('Sq', ['M 0 0 H 75 V 75 H 0 Z']));
    const { finished, cut } = pieceRings(piece, 12 / 300, 0.25);
    expect(boundingBox(finished)).toEqual({ left: 0, top: 0, width: 3, height: 3 });
    const box = boundingBox(cut);
    expect(box.width).toBeCloseTo(3.5, 9);
    expect(box.left).toBeCloseTo(-0.25, 9);
  });

  it('a hole is cut inside the hole, every ring is kept', () => {
    const t = blockOf('Frame', ['M 0 0 H 300 V 300 H 0 Z M 100 100 V 200 H 200 V 100 Z', 'M 0 0 L 1 0 L 0 1 Z']);
    const frame = templatePieces(t)[0];
    expect(frame.outline.rings).toHaveLength(2);
    const { cut } = pieceRings(frame, 12 / 300, 0.25);
    const hole = boundingBox([cut[1]]);
    expect(hole.width).toBeCloseTo(3.5, 9);
    expect(boundingBox([cut[0]]).width).toBeCloseTo(12.5, 9);
  });

  it.each([
    // width, height -> sheets
    [6, 8, 1],
    [7, 9, 1],
    [12.5, 6, 2],
    [12.5, 24.5, 8],
    [24.5, 24.5, 16],
  ])('a piece of %f x %f inches takes %i sheet(s), each window inside the page', (w, h, n) => {
    const box = { left: 1, top: 2, width: w, height: h };
    const tiles = sheetTiles(box);
    expect(tiles).toHaveLength(n);
    if (n === 1) return;
    // The windows cover the piece: the last column and row reach its far edges.
    const last = tiles[tiles.length - 1];
    const clip = last.clip ?? { x: 0, y: 0, w: 0, h: 0 };
    expect(box.left + box.width + last.dx).toBeLessThanOrEqual(clip.x + clip.w + 1e-9);
    expect(box.top + box.height + last.dy).toBeLessThanOrEqual(clip.y + clip.h + 1e-9);
    // Every mark shows on at least two sheets, at the same place relative to the piece.
    for (const m of tileMarks(box, tiles)) {
      const on = tiles.filter((t) => {
        const c = t.clip ?? { x: 0, y: 0, w: 0, h: 0 };
        const x = m.x + t.dx;
        const y = m.y + t.dy;
        return x > c.x && x < c.x + c.w && y > c.y && y < c.y + c.h;
      });
      expect(on.length).toBeGreaterThanOrEqual(2);
    }
  });

  it('tiles half of a 24-inch block over several sheets with "sheet i of n" in the header', () => {
    const doc = letterDoc();
    writePaperPiecing(doc, blockOf('Half', ['M 0 0 H 150 V 300 H 0 Z', 'M 150 0 H 300 V 300 H 150 Z']), 24, 0.25);
    const pages = pageTexts(doc);
    // 12.5 x 24.5 inches with the allowance: 2 across, 4 down, for each of the two pieces.
    expect(pages).toHaveLength(1 + 16);
    expect(pages[1]).toContain('Piece #1: Piece 1 — sheet 1 of 8');
    expect(pages[8]).toContain('sheet 8 of 8');
  });
});
