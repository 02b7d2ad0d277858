// The photo worker: decodes a chosen photo, shrinks it when it is large and, when asked, suggests
// its colour group and name, all away from the page so that large photos never stall it.
// The model's data-URL face: its main face would bring the store and React into the worker.
import { isImageDataUrl } from '../model/data-url';
import { jpegBlob, resized, squareSample } from './canvas';
import {
  ANALYSIS_SAMPLE_SIDE,
  downscaledSize,
  MYSTERY_FABRIC,
  measureSample,
  NAMING_SAMPLE_SIDE,
  suggestFromSample,
} from './pixels';
import type { PhotoJob, PhotoResult } from './photo-job';

interface WorkerScope {
  onmessage: ((e: MessageEvent<PhotoJob>) => void) | null;
  postMessage(message: PhotoResult): void;
}
declare const FileReaderSync: { new (): { readAsDataURL(blob: Blob): string } };

async function prepare(job: PhotoJob): Promise<PhotoResult> {
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(job.file);
  } catch {
    return { id: job.id, ok: false };
  }
  try {
    const size = downscaledSize(bitmap.width, bitmap.height);
    const original = size ? null : new FileReaderSync().readAsDataURL(job.file);
    // A photo small enough is kept byte for byte, unless its type would not let it be drawn later.
    const keep = isImageDataUrl(original);
    const target = size ?? { width: bitmap.width, height: bitmap.height };
    const canvas = keep ? null : resized(bitmap, target.width, target.height);
    const blob = canvas && (await jpegBlob(canvas));
    const dataUrl = keep ? original : blob ? new FileReaderSync().readAsDataURL(blob) : null;
    if (!dataUrl) return { id: job.id, ok: false };
    const own = { width: bitmap.width, height: bitmap.height };
    if (!job.suggest) return { id: job.id, ok: true, dataUrl, size: own };
    const source = canvas ?? bitmap;
    const naming = squareSample(source, NAMING_SAMPLE_SIDE);
    const measuring = squareSample(source, ANALYSIS_SAMPLE_SIDE);
    return {
      id: job.id,
      ok: true,
      dataUrl,
      size: own,
      suggestion: naming ? suggestFromSample(naming) : { ...MYSTERY_FABRIC },
      analysis: measuring ? measureSample(measuring) : undefined,
    };
  } finally {
    bitmap.close();
  }
}

const scope = self as unknown as WorkerScope;
scope.onmessage = (e) => {
  prepare(e.data).then(
    (result) => scope.postMessage(result),
    () => scope.postMessage({ id: e.data.id, ok: false }),
  );
};
