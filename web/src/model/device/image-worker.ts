// The worker that runs image jobs against the page's indexed database, one after the other.
// Images of a job may come ahead of it, one message each, so the page never copies them all in
// one go; the job then names the batch they were staged under.
import type { FabricImageMap } from '../types';
import { browserIndexedStore } from './idb';
import { runImageJob, type ImageJob } from './image-jobs';

export type ToWorker =
  | { type: 'stage'; batch: number; id: string; image: string }
  | { type: 'job'; id: number; job: ImageJob; staged?: number };

interface WorkerScope {
  onmessage: ((e: MessageEvent<ToWorker>) => void) | null;
  postMessage(message: unknown): void;
  indexedDB: IDBFactory;
}

const scope = self as unknown as WorkerScope;
const db = browserIndexedStore(() => scope.indexedDB);
const staged = new Map<number, FabricImageMap>();
let tail: Promise<void> = Promise.resolve();

function withStaged(job: ImageJob, batch: number | undefined): ImageJob {
  const images = batch === undefined ? undefined : staged.get(batch);
  if (batch !== undefined) staged.delete(batch);
  return images && job.kind === 'images' ? { ...job, updates: { ...job.updates, ...images } } : job;
}

scope.onmessage = ({ data }) => {
  if (data.type === 'stage') {
    let images = staged.get(data.batch);
    if (!images) {
      images = {};
      staged.set(data.batch, images);
    }
    images[data.id] = data.image;
    return;
  }
  const { id } = data;
  const job = withStaged(data.job, data.staged);
  tail = tail.then(() =>
    runImageJob(db, job).then(
      (result) => scope.postMessage({ id, ok: true, result }),
      (error) =>
        scope.postMessage({
          id,
          ok: false,
          error: error instanceof Error ? `${error.name}: ${error.message}` : String(error),
        }),
    ),
  );
};
