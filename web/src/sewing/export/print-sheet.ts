// The printable reference sheet: a complete page written into a window of its own. Every value
// put into it goes through `escapeHtml`, since fabric names come from outside (stored designs,
// project files, shares) and must print as the letters they are, never as markup.
import { formatEighths } from '../yardage';
import { escapeHtml } from '../print-window';
import { FOOTER_TEXT } from '../product-address';

export interface PrintRow {
  name: string;
  yards: number;
  /** A 24 x 24 JPEG data URL of the fabric, when its photo was decoded. */
  swatch: string | null;
}

export interface PrintSheetInput {
  rows: number;
  cols: number;
  blockInches: number;
  placedCount: number;
  /** The quilt picture as a JPEG data URL. */
  picture: string;
  fabricRows: PrintRow[];
  /** "93" x 121" with sashing and borders" when the top is larger than its blocks. */
  finishedLine?: string | null;
}

const STYLE = `@media print { @page { margin: 0.5in; } body { margin: 0; } }
body { font-family: system-ui, -apple-system, sans-serif; color: #333; max-width: 800px; margin: 0 auto; padding: 20px; }
h1 { font-size: 22px; margin-bottom: 4px; }
.meta { font-size: 12px; color: #666; margin-bottom: 16px; }
.finished { font-size: 12px; color: #333; margin: -8px 0 16px; }
.quilt-img { max-width: 100%; border: 1px solid #ddd; border-radius: 4px; }
h2 { font-size: 15px; margin: 20px 0 8px; border-bottom: 1px solid #ddd; padding-bottom: 4px; }
table { border-collapse: collapse; font-size: 13px; }
td { padding: 4px 8px; }
td.yards { text-align: right; }
.swatch { width: 20px; height: 20px; border-radius: 3px; vertical-align: middle; }
.total td { font-weight: bold; border-top: 2px solid #333; padding: 6px 8px; }
.note { font-size: 11px; color: #888; }
.footer { font-size: 10px; color: #999; margin-top: 24px; }`;

function row(r: PrintRow): string {
  const swatch = r.swatch ? `<img class="swatch" src="${escapeHtml(r.swatch)}" alt="">` : '';
  return `<tr><td>${swatch}</td><td>${escapeHtml(r.name)}</td><td class="yards">${escapeHtml(formatEighths(r.yards))} yd</td></tr>`;
}

/** The whole sheet as an HTML document. Printing is started by the page that writes it. */
export function printSheetHtml(d: PrintSheetInput): string {
  const b = d.blockInches;
  const e = escapeHtml;
  const total = d.fabricRows.reduce((s, r) => s + r.yards, 0);
  const meta =
    `${e(d.cols * b)}&quot; &times; ${e(d.rows * b)}&quot; &nbsp;|&nbsp; ${e(b)}&quot; blocks &nbsp;|&nbsp; ` +
    `${e(d.placedCount)} blocks &nbsp;|&nbsp; ${e(d.rows)} rows &times; ${e(d.cols)} cols`;
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Tessaline Design</title><style>${STYLE}</style></head>
<body>
<h1>Tessaline Design</h1>
<p class="meta">${meta}</p>
${d.finishedLine ? `<p class="finished">Finished size: ${e(d.finishedLine)}</p>\n` : ''}<img class="quilt-img" src="${e(d.picture)}" alt="Quilt design">
<h2>Fabric Yardage</h2>
<table>
${d.fabricRows.map(row).join('\n')}
<tr class="total"><td></td><td>Total</td><td class="yards">${e(formatEighths(total))} yd</td></tr>
</table>
<p class="note">Based on 44&quot;-wide fabric. Includes 15% for seams and waste.</p>
<p class="footer">${e(FOOTER_TEXT).replace('—', '&mdash;')}</p>
</body></html>`;
}
