// What the sheet and template tabs take from the user and from a template before writing a PDF:
// a block size that keeps every piece real, and a file name any system will save.

export const MIN_BLOCK_INCHES = 2;
export const MAX_BLOCK_INCHES = 24;

/**
 * The block size a PDF is written at. Empty, zero, negative and non-numbers count as the smallest
 * size: zero would collapse every piece and a negative size turn them inside out.
 */
export function clampBlockSize(value: string | number): number {
  const n = typeof value === 'number' ? value : value.trim() === '' ? Number.NaN : Number(value);
  if (!Number.isFinite(n) || n <= 0) return MIN_BLOCK_INCHES;
  return Math.min(MAX_BLOCK_INCHES, Math.max(MIN_BLOCK_INCHES, n));
}

const KEEP = /[\p{L}\p{M}\p{N} \-_()'.,;]/u;
const RESERVED = /^(con|prn|aux|nul|com[1-9]|lpt[1-9])$/i;
const MAX_NAME = 100;

/**
 * A template name made safe as the start of a file name: names arrive from files, shares and the
 * gallery, so separators, control and reserved characters go, and a device name is never used.
 */
export function downloadBaseName(name: string): string {
  const trim = (s: string) => s.replace(/^[\s.]+|[\s.]+$/g, '');
  let base = trim([...name.normalize('NFC')].filter((ch) => KEEP.test(ch)).join(''));
  base = trim([...base].slice(0, MAX_NAME).join(''));
  if (base === '') return 'block';
  const stem = base.split('.')[0].trim();
  return RESERVED.test(stem) ? `${base}_` : base;
}

export const paperPiecingFileName = (name: string) => `${downloadBaseName(name)}-paper-piecing.pdf`;
export const templatesFileName = (name: string) => `${downloadBaseName(name)}-templates.pdf`;
