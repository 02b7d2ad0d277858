// Every fabric photo the walls show is decoded once here and held, whatever number of regions
// show it. Its natural size lets regions share one pattern that fits the photo into each region's
// own box; a photo that cannot be decoded is known as such, so that its regions draw unfilled
// rather than as the browser's broken-image glyph.

export type PhotoState =
  /** This browser cannot tell (no image decoding here): regions draw the photo one pattern each. */
  | { kind: 'unknown' }
  | { kind: 'loading' }
  | { kind: 'ready'; width: number; height: number }
  | { kind: 'broken' };

const UNKNOWN: PhotoState = { kind: 'unknown' };
const LOADING: PhotoState = { kind: 'loading' };
const BROKEN: PhotoState = { kind: 'broken' };
// Photos of fabrics no longer shown are let go past this many, oldest first.
const HELD = 200;

type Loader = (href: string) => Promise<{ width: number; height: number }>;

/** Decodes with an image element; held so the decoded picture stays in the browser's cache. */
const held = new Map<string, HTMLImageElement>();
function decodeInPage(href: string): Promise<{ width: number; height: number }> {
  const img = new Image();
  img.decoding = 'async';
  img.src = href;
  held.set(href, img);
  return img.decode().then(() => ({ width: img.naturalWidth, height: img.naturalHeight }));
}

function pageCanDecode(): boolean {
  return typeof Image !== 'undefined' && typeof HTMLImageElement.prototype.decode === 'function';
}

let loader: Loader | null = pageCanDecode() ? decodeInPage : null;
const states = new Map<string, PhotoState>();
const listeners = new Set<() => void>();
let version = 0;
let notifyQueued = false;

// Photos often settle together (forty on opening a design): one notice for the lot.
function changed() {
  version++;
  if (notifyQueued) return;
  notifyQueued = true;
  queueMicrotask(() => {
    notifyQueued = false;
    for (const l of [...listeners]) l();
  });
}

function settle(href: string, state: PhotoState) {
  if (states.get(href) !== LOADING) return;
  states.set(href, state);
  if (state.kind !== 'ready') held.delete(href);
  changed();
}

function forgetOldest() {
  while (states.size > HELD) {
    const first = states.keys().next().value as string;
    states.delete(first);
    held.delete(first);
  }
}

/** What is known of a photo; the first question about a drawable address starts its decoding. */
export function photoState(href: string): PhotoState {
  const known = states.get(href);
  if (known) return known;
  if (!loader) return UNKNOWN;
  states.set(href, LOADING);
  forgetOldest();
  loader(href).then(
    ({ width, height }) => settle(href, width > 0 && height > 0 ? { kind: 'ready', width, height } : UNKNOWN),
    () => settle(href, BROKEN),
  );
  return LOADING;
}

export function subscribePhotos(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Grows whenever a photo's state changes. */
export function photosVersion(): number {
  return version;
}

/** For tests: decode with the given loader (null: as in a browser without decoding). */
export function setPhotoLoader(next: Loader | null): void {
  loader = next;
  states.clear();
  held.clear();
  changed();
}
