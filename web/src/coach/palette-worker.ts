// The palette's picture worker: decodes a picture and shrinks it to a small square while decoding,
// then hands back its RGBA bytes, so that neither a phone photo nor forty fabric photos at once
// hold the page.
interface SampleJob {
  id: number;
  blob: Blob;
  side: number;
}

interface WorkerScope {
  onmessage: ((e: MessageEvent<SampleJob>) => void) | null;
  postMessage(message: unknown, transfer?: Transferable[]): void;
}

async function sample({ blob, side }: SampleJob): Promise<Uint8ClampedArray | null> {
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(blob, { resizeWidth: side, resizeHeight: side, resizeQuality: 'medium' });
  } catch {
    return null;
  }
  try {
    const ctx = new OffscreenCanvas(side, side).getContext('2d', { willReadFrequently: true });
    if (!ctx) return null;
    ctx.drawImage(bitmap, 0, 0, side, side);
    return ctx.getImageData(0, 0, side, side).data;
  } finally {
    bitmap.close();
  }
}

const scope = self as unknown as WorkerScope;
scope.onmessage = (e) => {
  sample(e.data).then(
    (rgba) => scope.postMessage({ id: e.data.id, rgba }, rgba ? [rgba.buffer] : []),
    () => scope.postMessage({ id: e.data.id, rgba: null }),
  );
};
