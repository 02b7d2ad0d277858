// The page's side of the exports' worker: one worker, started on the first export and let go a
// while after the last; a job's answer, or its failure in words. Where no worker can do the work
// (no workers, no OffscreenCanvas in them, a worker that fails to start), `WorkerUnavailable` says
// so and the export does it on the page instead.
import type { DecodeJob, EncodeJob, FromWorker } from './encode-job';
import { ExportError } from './export-error';

export class WorkerUnavailable extends Error {}

/** The worker holds pictures only while it works; it is let go this long after its last job. */
const REST_MS = 10_000;

let worker: Worker | null = null;
let broken = typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined';
let lastId = 0;
let running = 0;
let rest: ReturnType<typeof setTimeout> | undefined;

function start(): Worker {
  if (!worker) {
    worker = new Worker(new URL('./encode-worker.ts', import.meta.url), { type: 'module', name: 'tessaline-export' });
  }
  return worker;
}

function letGo() {
  worker?.terminate();
  worker = null;
}

export const canEncodeOffPage = () => !broken;

type Answer = Extract<FromWorker, { type: 'done' | 'decoded' }>;

/** Sends a job (moving `transfer` with it) and waits for its answer, hearing its progress. */
function ask(
  job: Omit<EncodeJob, 'id'> | Omit<DecodeJob, 'id'>,
  transfer: Transferable[],
  progress?: (done: number) => void,
): Promise<Answer> {
  if (broken) return Promise.reject(new WorkerUnavailable());
  clearTimeout(rest);
  const w = start();
  const id = ++lastId;
  running++;
  return new Promise<Answer>((resolve, reject) => {
    const onMessage = (e: MessageEvent<FromWorker>) => {
      const reply = e.data;
      if (reply.id !== id) return;
      if (reply.type === 'progress') return progress?.(reply.done);
      done();
      if (reply.type === 'failed') reject(new ExportError(reply.message));
      else if (reply.type === 'unavailable') {
        broken = true;
        reject(new WorkerUnavailable());
      } else resolve(reply);
    };
    // A worker that cannot start (or whose module fails) leaves the work to the page.
    const onError = (e: Event) => {
      e.preventDefault();
      broken = true;
      done();
      letGo();
      reject(new WorkerUnavailable());
    };
    const done = () => {
      w.removeEventListener('message', onMessage);
      w.removeEventListener('error', onError);
      running--;
      if (running === 0 && worker) rest = setTimeout(letGo, REST_MS);
    };
    w.addEventListener('message', onMessage);
    w.addEventListener('error', onError);
    w.postMessage({ ...job, id }, transfer);
  });
}

/**
 * Encodes the picture in the worker (the picture and swatches move there and are closed), telling
 * `progress` how much of the worker's part is done (0 to 1).
 */
export async function encodeOffPage(
  job: Omit<EncodeJob, 'id'>,
  transfer: Transferable[],
  progress: (done: number) => void,
): Promise<Blob> {
  const answer = await ask(job, transfer, progress);
  if (answer.type !== 'done') throw new ExportError('The quilt picture could not be encoded.');
  return answer.blob;
}

/** Bitmaps of inline photos, decoded in the worker; null for one that does not decode. */
export async function decodeOffPage(addresses: string[]): Promise<(ImageBitmap | null)[]> {
  const answer = await ask({ kind: 'decode', addresses }, []);
  return answer.type === 'decoded' ? answer.images : addresses.map(() => null);
}
