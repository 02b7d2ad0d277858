// Every fabric photo the walls show is loaded once here and held, whatever number of regions
// show it. Its natural size lets regions share one pattern that fits the photo into each region's
// own box; a photo that cannot be shown is known as such, so that its regions draw unfilled
// rather than as the browser's broken-image glyph.
import { loadInPage, pageCanLoad, release, type LoadedPhoto } from './photo-loader';

export type PhotoState =
  /** This page cannot tell (no image loading here): regions draw the photo one pattern each. */
  | { kind: 'unknown' }
  | { kind: 'loading' }
  /** `src`: the address to draw, the photo held by the page for the wall. */
  | { kind: 'ready'; width: number; height: number; src: string }
  | { kind: 'broken' };

const UNKNOWN: PhotoState = { kind: 'unknown' };
const LOADING: PhotoState = { kind: 'loading' };
const BROKEN: PhotoState = { kind: 'broken' };
// Photos of fabrics no longer shown are let go past this many, oldest first.
const HELD = 200;

type Loader = (href: string) => Promise<LoadedPhoto>;

let loader: Loader | null = pageCanLoad() ? loadInPage : null;
const states = new Map<string, PhotoState>();
const listeners = new Set<() => void>();
let version = 0;
let notifyQueued = false;

// Each notice draws the wall's blocks that show a settled photo again, and on a large wall that
// is tens of milliseconds. Photos settle in bursts, each in a task of its own (forty on opening a
// design, thirty-two swatches when a mosaic is applied): the first notice after a quiet spell
// goes at once, later ones at most every NOTICE_GAP_MS, each for all that settled meanwhile.
const NOTICE_GAP_MS = 100;
let lastNotice = Number.NEGATIVE_INFINITY;

function notify() {
  notifyQueued = false;
  lastNotice = performance.now();
  for (const l of [...listeners]) l();
}

function changed() {
  version++;
  if (notifyQueued) return;
  notifyQueued = true;
  const wait = lastNotice + NOTICE_GAP_MS - performance.now();
  if (wait > 0) setTimeout(notify, wait);
  else queueMicrotask(notify);
}

function settle(href: string, state: PhotoState) {
  if (states.get(href) !== LOADING) {
    if (state.kind === 'ready') release(state.src, href); // forgotten meanwhile
    return;
  }
  states.set(href, state);
  changed();
}

function forgetOldest() {
  while (states.size > HELD) {
    const first = states.keys().next().value as string;
    const gone = states.get(first);
    if (gone?.kind === 'ready') release(gone.src, first);
    states.delete(first);
  }
}

/** What is known of a photo; the first question about a drawable address starts its loading. */
export function photoState(href: string): PhotoState {
  const known = states.get(href);
  if (known) return known;
  if (!loader) return UNKNOWN;
  states.set(href, LOADING);
  forgetOldest();
  loader(href).then(
    ({ width, height, src }) => settle(href, width > 0 && height > 0 ? { kind: 'ready', width, height, src } : UNKNOWN),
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

/** For tests: load with the given loader (null: as in a page that cannot load images). */
export function setPhotoLoader(next: Loader | null): void {
  loader = next;
  states.clear();
  changed();
}
