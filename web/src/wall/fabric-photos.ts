// Every fabric photo the walls show is decoded once here and held as a bitmap, whatever number
// of regions show it; a photo that cannot be shown is known as such, so that its regions draw
// unfilled.
import { drawableImageAddress } from '../model';
import { loadPhoto, pageCanLoad, release, type LoadedPhoto } from './photo-loader';

export type PhotoState =
  /** This page cannot decode pictures (a test DOM): regions draw unfilled. */
  | { kind: 'unknown' }
  | { kind: 'loading' }
  /** `image`: the decoded picture to draw; `width` and `height` the photo's natural size. */
  | { kind: 'ready'; width: number; height: number; image: CanvasImageSource }
  | { kind: 'broken' };

const UNKNOWN: PhotoState = { kind: 'unknown' };
const LOADING: PhotoState = { kind: 'loading' };
const BROKEN: PhotoState = { kind: 'broken' };
// Photos of fabrics no longer shown are let go past this many, oldest first.
const HELD = 200;

/** How long the wall's pictures wait for a design's photos before they are painted without them. */
export const PHOTO_WAIT_MS = 1500;

type Loader = (href: string) => Promise<LoadedPhoto>;

let loader: Loader | null = pageCanLoad() ? loadPhoto : null;
const states = new Map<string, PhotoState>();
const listeners = new Set<() => void>();
let version = 0;
let notifyQueued = false;

// Each notice paints the wall's blocks that show a settled photo again. Photos settle in bursts,
// each in a task of its own (forty on opening a design, thirty-two swatches when a mosaic is
// applied): the first notice after a quiet spell goes at once, later ones at most every
// NOTICE_GAP_MS, each for all that settled meanwhile.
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

// A design's photos on their way (its image map still being read) or being decoded: painting its
// blocks meanwhile would paint them plain and then again, so pictures wait for them, but never
// longer than PHOTO_WAIT_MS from when the design's photos were last expected.
let waitUntil = Number.NEGATIVE_INFINITY;
const coming = new Set<Promise<unknown>>();

function waitFromNow() {
  waitUntil = Math.max(waitUntil, performance.now() + PHOTO_WAIT_MS);
}

/**
 * The photos of a design being loaded are on their way: `arrival` settles once they are known (and
 * handed to `preparePhotos`) or cannot be had. The wall's pictures wait for them meanwhile.
 */
export function expectPhotos(arrival: Promise<unknown>): void {
  coming.add(arrival);
  waitFromNow();
  // Counted until the task after the arrival: the design's fabrics are filled in by then.
  const arrived = () =>
    setTimeout(() => {
      if (coming.delete(arrival)) changed();
    }, 0);
  arrival.then(arrived, arrived);
}

/**
 * How much longer (ms) pictures should wait before painting: while a design's photos are on their
 * way, being decoded, or decoded but not yet told to the walls; 0 when nothing is awaited.
 */
export function photoWaitLeft(): number {
  const left = waitUntil - performance.now();
  if (left <= 0) return 0;
  if (coming.size > 0 || notifyQueued) return left;
  for (const state of states.values()) if (state === LOADING) return left;
  return 0;
}

function settle(href: string, state: PhotoState) {
  if (states.get(href) !== LOADING) {
    if (state.kind === 'ready') release(state); // forgotten meanwhile
    return;
  }
  states.set(href, state);
  changed();
}

function forgetOldest() {
  while (states.size > HELD) {
    const first = states.keys().next().value as string;
    // Not closed: a block may still paint from it; it goes with the last picture that holds it.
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
    ({ width, height, image }: LoadedPhoto) =>
      settle(href, width > 0 && height > 0 ? { kind: 'ready', width, height, image } : UNKNOWN),
    () => settle(href, BROKEN),
  );
  return LOADING;
}

/**
 * Starts decoding pictures a design is about to show (a mosaic's swatches before Apply), so its
 * wall is drawn once with them rather than unfilled first. Addresses that may not be drawn are
 * passed over.
 */
export function preparePhotos(addresses: readonly string[]): void {
  if (addresses.length) waitFromNow();
  for (const address of addresses) {
    const href = drawableImageAddress(address);
    if (href !== null) photoState(href);
  }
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
  coming.clear();
  waitUntil = Number.NEGATIVE_INFINITY;
  changed();
}
