// Decodes a fabric photo for the wall once, off the page's thread: an image bitmap at most
// DRAWN_SIDE pixels on its longer side (cells are at most 200 pixels, and a camera photo is
// often 1200 x 900), with the photo's natural size, which fits it into each region. A photo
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

// Forty photos read from their base64 and decoded one after another in one worker took longer
// than the page's whole start; a few workers share them, each job going to the least busy.
const WORKERS = Math.max(
  1,
  Math.min(4, Math.floor((typeof navigator === 'undefined' ? 2 : navigator.hardwareConcurrency || 2) / 2)),
);

interface Slot {
  worker: Worker;
  busy: number;
}

interface Job {
  href: string;
  resolve: (p: Decoded) => void;
  reject: (e: Error) => void;
}

// A worker keeps what it was sent and decoded (forty photos' text and bytes: tens of megabytes)
// until it is let go; the workers are let go once they have had nothing to do for this long.
export const WORKER_REST_MS = 3000;

const slots: Slot[] = [];
let workerBroken = typeof Worker === 'undefined';
let nextId = 1;
const pending = new Map<number, Job>();
let restTimer: ReturnType<typeof setTimeout> | undefined;

function letWorkersGo(): void {
  restTimer = undefined;
  if (pending.size) return;
  for (const s of slots.splice(0)) s.worker.terminate();
}

/** Once every job is answered, the workers are let go after a rest; a new job keeps them. */
function restWhenIdle(): void {
  clearTimeout(restTimer);
  restTimer = pending.size ? undefined : setTimeout(letWorkersGo, WORKER_REST_MS);
}

function onPage(job: Job): void {
  bitmapOf(job.href, DRAWN_SIDE).then(job.resolve, job.reject);
}

function giveUp(): void {
  workerBroken = true;
  for (const s of slots.splice(0)) s.worker.terminate();
  for (const job of pending.values()) onPage(job);
  pending.clear();
}

function startWorker(): Slot {
  const worker = new Worker(new URL('./wall-photo-worker.ts', import.meta.url), {
    type: 'module',
    name: 'tessaline-wall-photos',
  });
  const slot = { worker, busy: 0 };
  worker.onmessage = ({ data }: MessageEvent<Reply>) => {
    const job = pending.get(data.id);
    if (!job) return;
    pending.delete(data.id);
    slot.busy--;
    restWhenIdle();
    // The worker could not read it (a web image without CORS, say): the page tries.
    if (data.ok) job.resolve(data.photo);
    else onPage(job);
  };
  worker.onerror = (e) => {
    e.preventDefault();
    giveUp();
  };
  return slot;
}

/** The least busy worker, a new one while there are fewer than WORKERS and all are busy. */
function freeSlot(): Slot {
  const idle = slots.reduce<Slot | null>((best, s) => (best && best.busy <= s.busy ? best : s), null);
  if (idle && (idle.busy === 0 || slots.length >= WORKERS)) return idle;
  const slot = startWorker();
  slots.push(slot);
  return slot;
}

/** The photo decoded for drawing; rejects when it is not a picture the page can show. */
export function loadPhoto(href: string): Promise<LoadedPhoto> {
  if (workerBroken) return bitmapOf(href, DRAWN_SIDE);
  let slot: Slot;
  try {
    slot = freeSlot();
  } catch {
    workerBroken = true;
    return bitmapOf(href, DRAWN_SIDE);
  }
  const id = nextId++;
  slot.busy++;
  return new Promise((resolve, reject) => {
    pending.set(id, { href, resolve, reject });
    restWhenIdle();
    slot.worker.postMessage({ id, href, side: DRAWN_SIDE });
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
