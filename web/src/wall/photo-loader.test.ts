// Forty photos asked for at once (a stored design opening) are shared among a few photo workers
// rather than queued behind one; a worker that fails hands its photos to the page.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

interface Job {
  id: number;
  href: string;
  side: number;
}

/** A stand-in worker that keeps its jobs until the test answers them. */
class FakeWorker {
  static made: FakeWorker[] = [];
  jobs: Job[] = [];
  terminated = false;
  onmessage: ((e: { data: unknown }) => void) | null = null;
  onerror: ((e: { preventDefault(): void }) => void) | null = null;
  constructor() {
    FakeWorker.made.push(this);
  }
  postMessage(job: Job) {
    this.jobs.push(job);
  }
  terminate() {
    this.terminated = true;
  }
  answer(job: Job) {
    const photo = { image: { href: job.href }, width: 1200, height: 900 };
    this.onmessage?.({ data: { id: job.id, ok: true, photo } });
  }
}

const href = (i: number) => `data:image/jpeg;base64,${btoa(`photo ${i}`)}`;

async function freshLoader() {
  vi.resetModules();
  return import('./photo-loader');
}

beforeEach(() => {
  FakeWorker.made = [];
  vi.stubGlobal('Worker', FakeWorker);
  vi.stubGlobal('navigator', { hardwareConcurrency: 8 });
});

afterEach(() => vi.unstubAllGlobals());

describe('the wall photo workers', () => {
  it('share forty photos among a few workers, each reply settling its own photo', async () => {
    const { loadPhoto } = await freshLoader();
    const loads = Array.from({ length: 40 }, (_, i) => loadPhoto(href(i)));
    const workers = FakeWorker.made;
    expect(workers.length).toBeGreaterThan(1);
    expect(workers.length).toBeLessThanOrEqual(4);
    // Spread evenly: no worker holds more than its share.
    for (const w of workers) expect(w.jobs.length).toBeLessThanOrEqual(Math.ceil(40 / workers.length));
    // Answered in any order, each photo gets its own picture.
    for (const w of [...workers].reverse()) for (const job of [...w.jobs].reverse()) w.answer(job);
    const photos = await Promise.all(loads);
    expect(photos.map((p) => (p.image as unknown as { href: string }).href)).toEqual(
      Array.from({ length: 40 }, (_, i) => href(i)),
    );
  });

  it('sends a later photo to a worker that is free again rather than start another', async () => {
    const { loadPhoto } = await freshLoader();
    const first = loadPhoto(href(0));
    const [w] = FakeWorker.made;
    w.answer(w.jobs[0]);
    await first;
    void loadPhoto(href(1));
    expect(FakeWorker.made).toHaveLength(1);
    expect(w.jobs.map((j) => j.href)).toEqual([href(0), href(1)]);
  });

  it('lets its workers go once all photos are answered and they rest, and starts one for a later photo', async () => {
    vi.useFakeTimers();
    try {
      const { loadPhoto, WORKER_REST_MS } = await freshLoader();
      const loads = Array.from({ length: 8 }, (_, i) => loadPhoto(href(i)));
      const workers = [...FakeWorker.made];
      const jobs = workers.flatMap((w) => w.jobs.map((job) => () => w.answer(job)));
      // One photo still decoding keeps every worker, however long it takes.
      for (const answer of jobs.slice(1)) answer();
      await vi.advanceTimersByTimeAsync(2 * WORKER_REST_MS);
      expect(workers.some((w) => w.terminated)).toBe(false);
      jobs[0]();
      await Promise.all(loads);
      await vi.advanceTimersByTimeAsync(WORKER_REST_MS - 10);
      expect(workers.some((w) => w.terminated)).toBe(false);
      await vi.advanceTimersByTimeAsync(20);
      expect(workers.every((w) => w.terminated)).toBe(true);
      const later = loadPhoto(href(9));
      const fresh = FakeWorker.made.at(-1) as FakeWorker;
      expect(fresh.terminated).toBe(false);
      fresh.answer(fresh.jobs[0]);
      expect((await later).width).toBe(1200);
    } finally {
      vi.useRealTimers();
    }
  });

  it('hands the photos of a failed worker to the page, which decodes them itself', async () => {
    const decoded: string[] = [];
    vi.stubGlobal('createImageBitmap', async (blob: Blob) => {
      decoded.push(await blob.text());
      return { width: 300, height: 200, close() {} };
    });
    const { loadPhoto } = await freshLoader();
    const loads = Array.from({ length: 6 }, (_, i) => loadPhoto(href(i)));
    FakeWorker.made[0].onerror?.({ preventDefault() {} });
    const photos = await Promise.all(loads);
    expect(photos.map((p) => [p.width, p.height])).toEqual(Array(6).fill([300, 200]));
    expect(decoded.sort()).toEqual(Array.from({ length: 6 }, (_, i) => `photo ${i}`));
    expect(FakeWorker.made.every((w) => w.terminated)).toBe(true);
  });
});
