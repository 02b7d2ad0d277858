// Reading pictures for the palette explorer. Fabric photos come from the design, which may come
// from outside (a shared design, a project file), so only addresses the model calls drawable are
// loaded. Pictures are decoded and shrunk to their small sample in a worker, away from the page
// thread, so a 12-megapixel phone photo or forty fabric photos at once never stall the page; a web
// view without workers or OffscreenCanvas decodes on the page instead.
import { dataUrlBlob, drawableImageAddress } from '../model';
import { decodeImage, squareSample } from '../fabrics';
import { averageOpaque, PHOTO_SIDE } from './palette';

const AVERAGE_SIDE = 32;

type Sampled = Uint8ClampedArray | null;

let worker: Worker | null = null;
let workerBroken = false;
let nextJob = 0;
const pending = new Map<number, (rgba: Sampled) => void>();

function sampler(): Worker | null {
  if (workerBroken || typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined') return null;
  if (!worker) {
    try {
      worker = new Worker(new URL('./palette-worker.ts', import.meta.url), { type: 'module' });
    } catch {
      workerBroken = true;
      return null;
    }
    worker.onmessage = (e: MessageEvent<{ id: number; rgba: Sampled }>) => {
      pending.get(e.data.id)?.(e.data.rgba);
      pending.delete(e.data.id);
    };
    // A worker that cannot start answers nothing: every waiting job goes to the page instead.
    worker.onerror = () => {
      workerBroken = true;
      worker = null;
      for (const answer of pending.values()) answer(undefined as unknown as Sampled);
      pending.clear();
    };
  }
  return worker;
}

/** The picture as a side x side square of RGBA bytes, decoded in the worker; undefined when it cannot run. */
function sampleInWorker(blob: Blob, side: number): Promise<Sampled | undefined> {
  const w = sampler();
  if (!w) return Promise.resolve(undefined);
  const id = ++nextJob;
  return new Promise((resolve) => {
    pending.set(id, resolve);
    w.postMessage({ id, blob, side });
  });
}

async function sampleOnPage(address: string, crossOrigin: boolean, side: number): Promise<Uint8ClampedArray> {
  const image = await decodeImage(address, crossOrigin);
  if (!image) throw new Error('Failed to load image');
  const rgba = squareSample(image.source, side);
  image.close();
  if (!rgba) throw new Error('No canvas context');
  return rgba;
}

// The hue cache starts forty of these at once; each turns its inline picture into bytes in a task
// of its own rather than all forty in one long task.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

/** The rounded mean colour of a photo's opaque pixels on a 32 x 32 sample. */
export async function averageImageColor(address: string): Promise<[number, number, number]> {
  const safe = drawableImageAddress(address);
  if (safe === null) throw new Error('Failed to load image');
  await nextTask();
  const blob = dataUrlBlob(safe);
  const inWorker = blob ? await sampleInWorker(blob, AVERAGE_SIDE) : undefined;
  if (inWorker === null) throw new Error('Failed to load image');
  return averageOpaque(inWorker ?? (await sampleOnPage(safe, true, AVERAGE_SIDE)));
}

/** The photo file's 100 x 100 pixels; throws "Failed to load image" when it cannot be decoded. */
export async function photoFilePixels(file: Blob): Promise<Uint8ClampedArray> {
  const inWorker = await sampleInWorker(file, PHOTO_SIDE);
  if (inWorker === null) throw new Error('Failed to load image');
  if (inWorker) return inWorker;
  // A temporary object address, released as soon as the picture is read.
  const url = URL.createObjectURL(file);
  try {
    return await sampleOnPage(url, false, PHOTO_SIDE);
  } finally {
    URL.revokeObjectURL(url);
  }
}
