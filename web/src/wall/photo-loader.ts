// Decodes a fabric photo for the wall once, off the page's thread: an image bitmap at most
// DRAWN_SIDE pixels on its longer side (cells are at most 200 pixels, and a camera photo is
// often 1200 x 900), with the photo's natural size, which fits it into each region. The photo
// worker decodes and shrinks it; where no worker can (no worker support, no bitmaps there, a web
// image the worker may not read), the page asks the browser, which decodes bitmaps off its thread
// too.
import { bitmapOf, type Decoded } from './photo-decode';

export const DRAWN_SIDE = 512;

export interface LoadedPhoto {
  image: CanvasImageSource;
  width: number;
  height: number;
}

type Reply = { id: number; ok: true; photo: Decoded } | { id: number; ok: false };

let worker: Worker | null = null;
let workerBroken = typeof Worker === 'undefined';
let nextId = 1;
const pending = new Map<number, { href: string; resolve: (p: Decoded) => void; reject: (e: Error) => void }>();

function giveUp(): void {
  workerBroken = true;
  worker?.terminate();
  worker = null;
  for (const p of pending.values()) bitmapOf(p.href, DRAWN_SIDE).then(p.resolve, p.reject);
  pending.clear();
}

function startWorker(): Worker {
  const w = new Worker(new URL('./wall-photo-worker.ts', import.meta.url), {
    type: 'module',
    name: 'tessaline-wall-photos',
  });
  w.onmessage = ({ data }: MessageEvent<Reply>) => {
    const p = pending.get(data.id);
    if (!p) return;
    pending.delete(data.id);
    // The worker could not read it (a web image without CORS, say): the page tries.
    if (data.ok) p.resolve(data.photo);
    else bitmapOf(p.href, DRAWN_SIDE).then(p.resolve, p.reject);
  };
  w.onerror = (e) => {
    e.preventDefault();
    giveUp();
  };
  return w;
}

/** The photo decoded for drawing; rejects when it is not a picture the page can show. */
export function loadPhoto(href: string): Promise<LoadedPhoto> {
  if (workerBroken) return bitmapOf(href, DRAWN_SIDE);
  try {
    worker ??= startWorker();
  } catch {
    workerBroken = true;
    return bitmapOf(href, DRAWN_SIDE);
  }
  const id = nextId++;
  const w = worker;
  return new Promise((resolve, reject) => {
    pending.set(id, { href, resolve, reject });
    w.postMessage({ id, href, side: DRAWN_SIDE });
  });
}

/** Lets go of a decoded photo. */
export function release(photo: { image: unknown } | undefined): void {
  const image = photo?.image as { close?: () => void } | undefined;
  image?.close?.();
}

export function pageCanLoad(): boolean {
  // A page without bitmap decoding (such as a test DOM) never reports a load.
  return typeof createImageBitmap === 'function';
}
