// The wall's photo worker: decodes fabric photos into bitmaps the size the wall draws them, away
// from the page, and hands them over without a copy.
import { decodeBlob, inlineBytes, type Decoded } from './photo-decode';

interface Job {
  id: number;
  href: string;
  side: number;
}

interface WorkerScope {
  onmessage: ((e: MessageEvent<Job>) => void) | null;
  postMessage(message: unknown, transfer?: Transferable[]): void;
}

async function bytesOf(href: string): Promise<Blob> {
  const inline = inlineBytes(href);
  if (inline) return inline;
  // blob: addresses of this page and web images that allow it; anything else the page tries.
  const res = await fetch(href, { mode: 'cors', credentials: 'omit' });
  if (!res.ok) throw new Error(`status ${res.status}`);
  return res.blob();
}

async function decode(job: Job): Promise<Decoded> {
  return decodeBlob(await bytesOf(job.href), job.side);
}

const scope = self as unknown as WorkerScope;
scope.onmessage = (e) => {
  const { id } = e.data;
  decode(e.data).then(
    (photo) => scope.postMessage({ id, ok: true, photo }, [photo.image]),
    () => scope.postMessage({ id, ok: false }),
  );
};
