import { describe, expect, it, vi } from 'vitest';
import { findTemplate } from '../../catalogue';
import { blockOf, letterDoc, pageTexts } from './pdf-test-support';
import { templateHeader, templateScale, writeTemplates } from './templates-pdf';

// Each case writes real PDFs and reads them back with pdftotext, slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const SQUARE_6 = 'M 0 0 H 150 V 150 H 0 Z';

describe('the cutting-template PDF', () => {
  it('a block without pieces gives one blank page', () => {
    const solid = findTemplate('solid-square');
    if (!solid) throw new Error('solid-square');
    const doc = letterDoc();
    writeTemplates(doc, solid, 12, 0.25, true);
    expect(doc.getNumberOfPages()).toBe(1);
    expect(pageTexts(doc)[0].trim()).toBe('');
  });

  it('a 6.5-inch cut piece prints at true size with the check square', () => {
    const doc = letterDoc();
    writeTemplates(doc, blockOf('Four', [SQUARE_6]), 12, 0.25, true);
    const [page] = pageTexts(doc);
    expect(page).toContain('Piece 1 (#1) — Cut 1');
    expect(page).toContain('Four | 12" block | +0.25" seam allowance');
    expect(page).not.toContain('SCALED TO FIT');
    expect(page).toContain('1" check — verify actual size');
    expect(page).toContain('GRAIN');
  });

  it('an 8.5-inch cut piece of a 24-inch block is scaled to fit, without the check square', () => {
    const doc = letterDoc();
    writeTemplates(doc, blockOf('Big', ['M 0 0 H 100 V 100 H 0 Z']), 24, 0.25, true);
    const [page] = pageTexts(doc);
    expect(page).toContain('Big | 24" block | +0.25" seam allowance | SCALED TO FIT (not actual size)');
    expect(page).not.toContain('check');
    expect(templateScale(8.5, 8.5)).toBeCloseTo(7 / 8.5, 12);
  });

  it('a scale from 0.99 to below 1 shows the note and the check square', () => {
    const f = templateScale(7.05, 7.05);
    expect(f).toBeGreaterThanOrEqual(0.99);
    expect(f).toBeLessThan(1);
    // 7.05 inches cut: 6.8 finished plus the allowance, in a 13.6-inch block.
    const doc = letterDoc();
    writeTemplates(doc, blockOf('Near', [SQUARE_6]), 13.6, 0.125, true);
    const [page] = pageTexts(doc);
    expect(page).toContain('SCALED TO FIT');
    expect(page).toContain('1" check — verify actual size');
  });

  it('without the seam allowance the header has no allowance part', () => {
    expect(templateHeader('X', 12, 0.25, false, 1)).toBe('X | 12" block');
    const doc = letterDoc();
    writeTemplates(doc, blockOf('Plain', [SQUARE_6]), 12, 0.25, false);
    expect(pageTexts(doc)[0]).not.toContain('seam allowance');
  });

  it('a skipped piece keeps its number: the first page shows #2', () => {
    const doc = letterDoc();
    writeTemplates(
      doc,
      blockOf('Skip', ['M 0 0 L 10 10 Z', SQUARE_6, 'M 150 150 H 300 V 300 H 150 Z']),
      12,
      0.25,
      true,
    );
    const pages = pageTexts(doc);
    expect(pages).toHaveLength(2);
    expect(pages[0]).toContain('Piece 2 (#2) — Cut 1');
    expect(pages[1]).toContain('Piece 3 (#3) — Cut 1');
  });

  it('clamps the block size into 2 to 24', () => {
    const doc = letterDoc();
    writeTemplates(doc, blockOf('Zero', [SQUARE_6]), 0, 0.25, true);
    expect(pageTexts(doc)[0]).toContain('Zero | 2" block');
  });
});
