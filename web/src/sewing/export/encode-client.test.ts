// The page's side of the exports' worker against a worker that answers as told: a file, a failure
// in words, a worker that cannot draw or cannot start (the export then falls back to the page).
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { FromWorker } from './encode-job';

type Reply = (id: number) => FromWorker[] | 'error';

class FakeWorker extends EventTarget {
  static replies: Reply[] = [];
  static started = 0;
  constructor() {
    super();
    FakeWorker.started++;
  }
  postMessage(job: { id: number }) {
    const reply = FakeWorker.replies.shift();
    setTimeout(() => {
      if (!reply) return;
      const r = reply(job.id);
      if (r === 'error') this.dispatchEvent(new Event('error', { cancelable: true }));
      else for (const data of r) this.dispatchEvent(Object.assign(new Event('message'), { data }));
    }, 0);
  }
  terminate() {}
}

async function client(replies: Reply[]) {
  vi.resetModules();
  vi.stubGlobal('Worker', FakeWorker);
  vi.stubGlobal('OffscreenCanvas', class {});
  FakeWorker.replies = replies;
  FakeWorker.started = 0;
  return import('./encode-client');
}

const picture = { width: 1, height: 1, strips: [] };
afterEach(() => vi.unstubAllGlobals());

describe('encodeOffPage', () => {
  it('hands back the file and the progress the worker reports', async () => {
    const blob = new Blob(['x'], { type: 'image/png' });
    const c = await client([
      (id) => [
        // Another job's answer is not this one's.
        { id: id + 1, type: 'progress', done: 0.9 },
        { id, type: 'progress', done: 0.6 },
        { id, type: 'done', blob },
      ],
    ]);
    const heard: number[] = [];
    await expect(c.encodeOffPage({ kind: 'png', picture }, [], (d) => heard.push(d))).resolves.toBe(blob);
    expect(heard).toEqual([0.6]);
  });

  it('turns a failure in the worker into the words the user is shown', async () => {
    const c = await client([(id) => [{ id, type: 'failed', message: 'The PDF could not be written.' }]]);
    const { ExportError } = await import('./export-error');
    const err = await c.encodeOffPage({ kind: 'pdf', picture }, [], () => {}).catch((e: unknown) => e);
    expect(err).toBeInstanceOf(ExportError);
    expect((err as Error).message).toBe('The PDF could not be written.');
  });

  it.each([
    ['cannot draw', ((id: number) => [{ id, type: 'unavailable' }]) as Reply],
    ['does not start', (() => 'error') as Reply],
  ])('where the worker %s, says so once and leaves later exports to the page', async (_name, reply) => {
    const c = await client([reply]);
    const first = await c.encodeOffPage({ kind: 'png', picture }, [], () => {}).catch((e: unknown) => e);
    expect(first).toBeInstanceOf(c.WorkerUnavailable);
    expect(c.canEncodeOffPage()).toBe(false);
    await expect(c.decodeOffPage(['data:image/png;base64,AA=='])).rejects.toBeInstanceOf(c.WorkerUnavailable);
    expect(FakeWorker.started).toBe(1);
  });
});
