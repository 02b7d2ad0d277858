// Preparing the photos a user chooses: each is decoded, shrunk and (for fabrics) named by a small
// pool of photo workers, several at once, so ten large photos arrive in seconds and the page stays
// responsive. Where the platform has no workers with canvases, the page-thread routines do it.
import { blobToDataUrl } from './canvas';
import { downscaleImage, decodeImage, suggestFabricName } from './photo-analysis';
import type { PhotoJob, PhotoResult, PreparedPhoto } from './photo-job';

export type { PreparedPhoto, PhotoSize } from './photo-job';
export type PreparePhoto = (file: Blob, suggest: boolean) => Promise<PreparedPhoto>;

// Each worker holds one decoded photo at a time (48 MB for 12 megapixels), so the pool stays small.
const POOL_SIZE = Math.max(1, Math.min(4, (globalThis.navigator?.hardwareConcurrency ?? 2) - 1));

interface PoolWorker {
  worker: Worker;
  pending: Map<number, (r: PreparedPhoto) => void>;
}

let pool: PoolWorker[] | null = null;
let nextJob = 1;
let nextWorker = 0;

function startWorker(): PoolWorker {
  const worker = new Worker(new URL('./photo-worker.ts', import.meta.url), { type: 'module' });
  const entry: PoolWorker = { worker, pending: new Map() };
  worker.onmessage = (e: MessageEvent<PhotoResult>) => {
    const { id, ...result } = e.data;
    entry.pending.get(id)?.(result as PreparedPhoto);
    entry.pending.delete(id);
  };
  // A worker that dies takes its jobs with it: they count as unreadable, and a new one takes its place.
  worker.onerror = () => {
    for (const done of entry.pending.values()) done({ ok: false });
    entry.pending.clear();
    worker.terminate();
    if (pool) pool[pool.indexOf(entry)] = startWorker();
  };
  return entry;
}

function workersUsable(): boolean {
  return typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined';
}

/** A photo prepared by the worker pool. */
function prepareInWorker(file: Blob, suggest: boolean): Promise<PreparedPhoto> {
  pool ??= Array.from({ length: POOL_SIZE }, startWorker);
  const entry = pool[nextWorker++ % pool.length];
  const id = nextJob++;
  return new Promise((resolve) => {
    entry.pending.set(id, resolve);
    entry.worker.postMessage({ id, file, suggest } satisfies PhotoJob);
  });
}

/** The same work on the page thread, for platforms without worker canvases. */
export async function prepareOnPage(file: Blob, suggest: boolean): Promise<PreparedPhoto> {
  let dataUrl: string;
  try {
    dataUrl = await blobToDataUrl(file);
  } catch {
    return { ok: false };
  }
  const decoded = await decodeImage(dataUrl, false);
  if (!decoded) return { ok: false };
  const size = { width: decoded.width, height: decoded.height };
  decoded.close();
  const image = await downscaleImage(dataUrl);
  return { ok: true, dataUrl: image, size, suggestion: suggest ? await suggestFabricName(image) : undefined };
}

/**
 * Prepares one chosen photo: decoded, shrunk when large, named when asked; `ok` false if unreadable.
 * A photo the worker could not read is tried once more on the page, so that a web view whose
 * workers lack something the page has never loses a readable photo.
 */
export const preparePhoto: PreparePhoto = (file, suggest) =>
  workersUsable()
    ? prepareInWorker(file, suggest).then((r) => (r.ok ? r : prepareOnPage(file, suggest)))
    : prepareOnPage(file, suggest);
