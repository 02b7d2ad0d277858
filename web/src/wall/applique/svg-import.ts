// Reading an SVG file the user chose into one appliqué path. The file is only ever read as
// text: of all it holds, only the first path's data is kept, and that reaches the page only as
// a path's `d` attribute. Every check here runs in time linear in the file, since the file is
// outside input and may be built to stall a backtracking pattern.
import { MAX_APPLIQUE_PATH_LENGTH } from '../../model';

/** A stored path is never longer than the file it came from, which the restore funnel relies on. */
export const MAX_SVG_BYTES = MAX_APPLIQUE_PATH_LENGTH;
export const MAX_NAME_LENGTH = 50;

export const SVG_TOO_LARGE = 'SVG file too large (max 1MB).';
export const SVG_DISALLOWED = 'This SVG contains disallowed content and cannot be imported.';
export const SVG_BAD_PATH = 'This SVG path contains invalid characters.';

export type SvgImport = { kind: 'refused'; message: string } | { kind: 'none' } | { kind: 'path'; path: string };

// Literal alternatives only: a regular expression of fixed words never backtracks.
const FIXED_WORDS = /<script|javascript:|<iframe/i;
const PATH_CHARS = /^[MLHVCSQTAZmlhvcsqtaz0-9\s.,eE+-]*$/;

// Character tests by code, as `\w` and `\s` read them: a pattern test per character would cost
// more than the whole scan.
function isWordCode(c: number): boolean {
  return (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c === 95;
}

const SPACE_CODES = new Set([
  0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x20, 0xa0, 0x1680, 0x2028, 0x2029, 0x202f, 0x205f, 0x3000, 0xfeff,
]);
function isSpaceCode(c: number): boolean {
  return SPACE_CODES.has(c) || (c >= 0x2000 && c <= 0x200a);
}

/**
 * Whether the text holds "on", at least one more word character and then, after optional
 * white space, "=" (an event handler attribute), ignoring case. A match must run to the end of
 * a run of word characters (neither white space nor "=" is one), so it is enough to look at
 * each run once: does it hold "on" before its last character, and is it followed by "=".
 */
export function hasHandlerAttribute(text: string): boolean {
  const n = text.length;
  let i = 0;
  while (i < n) {
    if (!isWordCode(text.charCodeAt(i))) {
      i++;
      continue;
    }
    let onBeforeEnd = false;
    let prev = 0;
    while (i < n) {
      const c = text.charCodeAt(i);
      if (!isWordCode(c)) break;
      // "on" ending at i counts when another word character follows it in this run.
      if ((prev | 32) === 111 && (c | 32) === 110 && i + 1 < n && isWordCode(text.charCodeAt(i + 1))) {
        onBeforeEnd = true;
      }
      prev = c;
      i++;
    }
    if (!onBeforeEnd) continue;
    while (i < n && isSpaceCode(text.charCodeAt(i))) i++;
    if (text.charCodeAt(i) === 61) return true;
  }
  return false;
}

export function hasDisallowedContent(text: string): boolean {
  return FIXED_WORDS.test(text) || hasHandlerAttribute(text);
}

/**
 * The value of the first attribute named exactly "d" (white space before it, "=" and a
 * non-empty double-quoted value right after), or null. An attribute such as id="..." ends in d
 * but has no white space before the d, so it is passed over.
 */
export function firstPathData(text: string): string | null {
  let from = 0;
  for (;;) {
    const at = text.indexOf('d="', from);
    if (at < 0) return null;
    from = at + 1;
    if (at === 0 || !isSpaceCode(text.charCodeAt(at - 1))) continue;
    const open = at + 3;
    const close = text.indexOf('"', open);
    // With no closing quote here there is none for any later candidate either.
    if (close < 0) return null;
    if (close > open) return text.slice(open, close);
  }
}

/** The file name without its last extension, cut to 50 characters (whole characters, not halves). */
export function pieceNameFromFile(fileName: string): string {
  const dot = fileName.lastIndexOf('.');
  const base = dot < 0 ? fileName : fileName.slice(0, dot);
  return Array.from(base).slice(0, MAX_NAME_LENGTH).join('');
}

/** The checks in the order the user meets them; the size is checked before the file is read. */
export function checkSvgSize(bytes: number): SvgImport | null {
  return bytes > MAX_SVG_BYTES ? { kind: 'refused', message: SVG_TOO_LARGE } : null;
}

export function readSvgText(text: string): SvgImport {
  if (hasDisallowedContent(text)) return { kind: 'refused', message: SVG_DISALLOWED };
  const path = firstPathData(text);
  if (path === null) return { kind: 'none' };
  if (!PATH_CHARS.test(path)) return { kind: 'refused', message: SVG_BAD_PATH };
  return { kind: 'path', path };
}
