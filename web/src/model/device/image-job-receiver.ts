// The image worker's side of the messages: stages images that come ahead of their job and runs
// the jobs one after the other. Kept apart from the worker's start-up so tests can drive it.
import type { IndexedStore } from './idb';
import { imagesOf, recordOf } from './image-map';
import { runImageJob, type ImageJob } from './image-jobs';

export type ToWorker =
  | { type: 'stage'; batch: number; id: string; image: string }
  | { type: 'job'; id: number; job: ImageJob; staged?: number };

/** Takes each message from the page; `reply` gets each job's answer, in job order. */
export function createImageJobReceiver(db: IndexedStore, reply: (message: unknown) => void): (m: ToWorker) => void {
  // Keyed by fabric id in a Map: an id such as "__proto__" is an ordinary key here.
  const staged = new Map<number, Map<string, string>>();
  let tail: Promise<void> = Promise.resolve();

  function withStaged(job: ImageJob, batch: number | undefined): ImageJob {
    const images = batch === undefined ? undefined : staged.get(batch);
    if (batch !== undefined) staged.delete(batch);
    if (!images || job.kind !== 'images') return job;
    return { ...job, updates: recordOf([...imagesOf(job.updates), ...images]) };
  }

  return (data) => {
    if (data.type === 'stage') {
      let images = staged.get(data.batch);
      if (!images) {
        images = new Map();
        staged.set(data.batch, images);
      }
      if (typeof data.image === 'string') images.set(data.id, data.image);
      return;
    }
    const { id } = data;
    const job = withStaged(data.job, data.staged);
    tail = tail.then(() =>
      runImageJob(db, job).then(
        (result) => reply({ id, ok: true, result }),
        (error) =>
          reply({
            id,
            ok: false,
            error: error instanceof Error ? `${error.name}: ${error.message}` : String(error),
          }),
      ),
    );
  };
}
