// Hands image jobs to the image worker and gets their results back. Where the worker cannot
// start (no worker support, a script the page may not load), jobs run on the page's thread.
import type { IndexedStore } from './idb';
import { localImageJobs, type ImageJob, type ImageJobResult, type ImageJobRunner } from './image-jobs';

import type { ToWorker } from './image-job-receiver';

type Reply = { id: number; ok: true; result: ImageJobResult } | { id: number; ok: false; error: string };

/** Lets the page handle input between two messages that each copy an image. */
function yieldToPage(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

/** Sends the job, its images first one message and one task each, so no task copies them all. */
async function post(worker: Worker, id: number, job: ImageJob): Promise<void> {
  const send = (m: ToWorker) => worker.postMessage(m);
  if (job.kind !== 'images' || Object.keys(job.updates).length < 2) return send({ type: 'job', id, job });
  for (const [fabricId, image] of Object.entries(job.updates)) {
    send({ type: 'stage', batch: id, id: fabricId, image });
    await yieldToPage();
  }
  send({ type: 'job', id, job: { ...job, updates: {} }, staged: id });
}

export function workerImageJobs(db: IndexedStore): ImageJobRunner {
  const local = localImageJobs(db);
  let worker: Worker | null = null;
  let broken = typeof Worker === 'undefined';
  let nextId = 1;
  const pending = new Map<
    number,
    { job: ImageJob; resolve: (r: ImageJobResult) => void; reject: (e: Error) => void }
  >();

  function giveUp(): void {
    broken = true;
    worker?.terminate();
    worker = null;
    for (const p of pending.values()) local(p.job).then(p.resolve, p.reject);
    pending.clear();
  }

  function start(): Worker {
    const w = new Worker(new URL('./image-worker.ts', import.meta.url), { type: 'module', name: 'tessaline-images' });
    w.onmessage = ({ data }: MessageEvent<Reply>) => {
      const p = pending.get(data.id);
      if (!p) return;
      pending.delete(data.id);
      if (data.ok) p.resolve(data.result);
      else p.reject(new Error(data.error));
    };
    w.onerror = (e) => {
      e.preventDefault();
      giveUp();
    };
    return w;
  }

  // Jobs are posted strictly in call order, also while an earlier job still stages its images.
  let posting: Promise<void> = Promise.resolve();

  return (job) => {
    if (broken) return local(job);
    try {
      worker ??= start();
    } catch {
      broken = true;
      return local(job);
    }
    const id = nextId++;
    const w = worker;
    return new Promise((resolve, reject) => {
      pending.set(id, { job, resolve, reject });
      posting = posting.then(() => (broken ? undefined : post(w, id, job)));
    });
  };
}
