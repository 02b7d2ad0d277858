// Image addresses come from outside the page (stored designs, project files, shares,
// collaborators, the cloud), so every room asks here before it draws, keeps or fetches one.
// The four questions have different answers on purpose:
// - drawn: pictures the page can show without running anything (inline pictures, object URLs
//   the page made itself, secure web addresses); anything else draws as if there were no photo.
// - kept in a project file: inline pictures and secure web addresses only, since an object URL
//   means nothing outside the page that made it.
// - fetched (to store a copy on the device): secure web addresses, object URLs, and plain http:
//   on this machine only, where a local test cloud serves files.
// - kept in the cloud as an address (inline pictures are uploaded instead): web addresses, plain
//   http: too, since a stored image whose fetch failed on load keeps its address (on the local
//   test cloud a plain http: one), and a save must not drop it.

import { isImageDataUrl } from './data-url';

const DRAWABLE = /^(data:image\/|blob:|https:)/i;
const WEB = /^https?:/;
// Control characters would end or bend a CSS string; no real image address holds them. The class
// reads "a control character outside U+0080-U+009F" (so U+0000-U+001F and U+007F), which keeps
// control characters out of the pattern itself.
const CONTROL = /[^\P{Cc}\u0080-\u009f]/u;
const LOOPBACK_HOSTS = new Set(['localhost', '127.0.0.1', '[::1]']);

// A photo's address is an inline picture of half a megabyte or more, asked about once for every
// region and sashing piece that shows it. The answers are kept for the last few hundred distinct
// addresses, so the control-character scan runs once per string. Long strings hash by length in
// the engine and compare by identity first, so a hit on the same string costs no scan either.
const DRAWABLE_CACHE_SIZE = 256;
const drawableCache = new Map<string, boolean>();

function isDrawable(address: string): boolean {
  const known = drawableCache.get(address);
  if (known !== undefined) return known;
  const ok = DRAWABLE.test(address) && !CONTROL.test(address);
  if (drawableCache.size >= DRAWABLE_CACHE_SIZE) drawableCache.clear();
  drawableCache.set(address, ok);
  return ok;
}

/** The address itself when it may be drawn (in CSS or SVG), else null. */
export function drawableImageAddress(address: unknown): string | null {
  if (typeof address !== 'string' || !isDrawable(address)) return null;
  return address;
}

/** A CSS `url("...")` for a drawable address (quoted and escaped), else null. */
export function cssImageUrl(address: unknown): string | null {
  const safe = drawableImageAddress(address);
  if (safe === null) return null;
  return `url("${safe.replace(/[\\"]/g, (c) => `\\${c}`)}")`;
}

/** The address a project file may keep, or "" (the fabric then has no photo). */
export function fileImageAddress(address: unknown): string {
  if (typeof address !== 'string') return '';
  return isImageDataUrl(address) || address.startsWith('https:') ? address : '';
}

/** The address a cloud record keeps for an image that is not uploaded, or "" (no image). */
export function cloudImageAddress(address: unknown): string {
  return typeof address === 'string' && WEB.test(address) ? address : '';
}

/**
 * The address to fetch, resolved against the page's address; throws saying why when it may not
 * be fetched. Inline data is never fetched: callers take it as it is.
 */
export function fetchableImageAddress(address: string, base?: string): URL {
  const url = new URL(address, base);
  if (url.protocol === 'https:' || url.protocol === 'blob:') return url;
  if (url.protocol === 'http:' && (LOOPBACK_HOSTS.has(url.hostname) || /^127\.\d+\.\d+\.\d+$/.test(url.hostname)))
    return url;
  throw new Error(`image addresses with ${url.protocol} are not fetched`);
}
