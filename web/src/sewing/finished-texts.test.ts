// The finished size in the texts the views write: the copied shopping list, the PDF and the printed sheet.
import { describe, expect, it } from 'vitest';
import { writeDesignPdf } from './export/design-pdf';
import { printSheetHtml } from './export/print-sheet';
import { shoppingListText } from './fabric-needs';
import { finishedLine, finishedSize } from './finished-size';
import { border, filled, sashing, wall } from './test-support';

/** The wizard's queen: 8 x 6 of 12", 2" sashing, 1.5" inner border, 4" border: 93 x 121. */
const QUEEN = wall({
  rows: 8,
  cols: 6,
  sashing: sashing(2, 'Sashing', 'Corners'),
  border: border(4, 'Border', [1.5, 'Inner']),
});
const PLAIN = wall({ blocks: filled(4, 4) });

describe('texts with the finished size', () => {
  it('the copied shopping list adds the finished size as its second line only when the top is larger', () => {
    expect(shoppingListText(QUEEN, [], 0).split('\n').slice(0, 2)).toEqual([
      'Tessaline Shopping List — 72" x 96"',
      'Finished size: 93" x 121" with sashing and borders',
    ]);
    expect(shoppingListText(PLAIN, [], 0).split('\n').slice(0, 2)).toEqual([
      'Tessaline Shopping List — 48" x 48"',
      '─'.repeat(30),
    ]);
  });

  it('the PDF names the top and backs and binds it', () => {
    const texts: string[] = [];
    const doc = {
      setFont: () => {},
      setFontSize: () => {},
      setDrawColor: () => {},
      setTextColor: () => {},
      line: () => {},
      text: (t: string) => texts.push(t),
      addImage: () => {},
      addPage: () => {},
      getNumberOfPages: () => 2,
      setPage: () => {},
    };
    const w = QUEEN;
    writeDesignPdf(doc, {
      rows: w.rows,
      cols: w.cols,
      blockInches: 12,
      placedCount: 0,
      picture: { data: new Uint8Array([1]), width: 10, height: 10 },
      fabricRows: [],
      finished: finishedSize(w),
    });
    expect(texts).toContain('72" x 96"  |  12" blocks  |  0 blocks  |  8 rows x 6 cols');
    expect(texts).toContain('Quilt top: 93" x 121" with sashing and borders');
    expect(texts).toContain('Backing: 101" x 129" — 10 6/8 yards of 44" fabric');
    expect(texts).toContain('Binding: 11 strips at 2.5" x 44" — 7/8 yards');
  });

  it('the printed sheet adds the finished size, escaped', () => {
    const html = printSheetHtml({
      rows: 8,
      cols: 6,
      blockInches: 12,
      placedCount: 0,
      picture: 'data:image/jpeg;base64,AA',
      fabricRows: [],
      finishedLine: finishedLine(finishedSize(QUEEN), ' × '),
    });
    expect(html).toContain('<p class="finished">Finished size: 93&quot; × 121&quot; with sashing and borders</p>');
    expect(
      printSheetHtml({ rows: 1, cols: 1, blockInches: 12, placedCount: 0, picture: '', fabricRows: [] }),
    ).not.toContain('Finished size');
  });
});
