// The worker that runs image jobs against the page's indexed database, one after the other.
// Images of a job may come ahead of it, one message each, so the page never copies them all in
// one go; the job then names the batch they were staged under.
import { browserIndexedStore } from './idb';
import { createImageJobReceiver, type ToWorker } from './image-job-receiver';

export type { ToWorker } from './image-job-receiver';

interface WorkerScope {
  onmessage: ((e: MessageEvent<ToWorker>) => void) | null;
  postMessage(message: unknown): void;
  indexedDB: IDBFactory;
}

const scope = self as unknown as WorkerScope;
const receive = createImageJobReceiver(
  browserIndexedStore(() => scope.indexedDB),
  (message) => scope.postMessage(message),
);

scope.onmessage = ({ data }) => receive(data);
