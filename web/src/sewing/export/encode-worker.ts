// The exports' encoder, away from the page: the drawn quilt picture arrives as strips of bitmaps
// (moved, not copied), is put together here on the one canvas of its whole size, and leaves as a PNG file, or as the design PDF with the picture as JPEG and the fabric
// swatches. Encoding a picture of tens of millions of pixels, and writing it into the PDF, took the
// page's thread for seconds. It also decodes the design's inline photos for the drawing (reading a
// photo's data address on the page took tens of milliseconds each). Imports nothing that touches
// a page (no document, no styles).
import { writeDesignPdf } from './design-pdf';
import { loadJsPdf } from './load-pdf';
import { dataUrlBlob } from '../../model/data-url';
import type { DecodeJob, EncodeJob, FromWorker, PictureStrips, ToWorker } from './encode-job';

interface WorkerScope {
  onmessage: ((e: MessageEvent<ToWorker>) => void) | null;
  postMessage(message: FromWorker, transfer?: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;

class Refused extends Error {}

function onCanvas(image: ImageBitmap, width: number, height: number): OffscreenCanvas {
  const canvas = new OffscreenCanvas(width, height);
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Refused('The quilt picture could not be encoded.');
  ctx.drawImage(image, 0, 0, width, height);
  return canvas;
}

/** The whole picture on one canvas; the strips are let go. */
function whole(picture: PictureStrips): OffscreenCanvas {
  const canvas = new OffscreenCanvas(picture.width, picture.height);
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Refused('The quilt picture could not be encoded.');
  for (const strip of picture.strips) {
    ctx.drawImage(strip.image, 0, strip.top);
    strip.image.close();
  }
  return canvas;
}

const closeAll = (picture: PictureStrips) => {
  for (const strip of picture.strips) strip.image.close();
};

async function encode(canvas: OffscreenCanvas, type: string, quality?: number): Promise<Blob> {
  const blob = await canvas.convertToBlob({ type, quality }).catch(() => null);
  if (!blob || blob.size === 0 || blob.type !== type) throw new Refused('The quilt picture could not be encoded.');
  return blob;
}

/** A 20 x 20 JPEG of a fabric's photo as a data URL, or null when it cannot be made. */
async function swatch(image: ImageBitmap | null): Promise<string | null> {
  if (!image) return null;
  try {
    const bytes = new Uint8Array(await (await encode(onCanvas(image, 20, 20), 'image/jpeg', 0.8)).arrayBuffer());
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return `data:image/jpeg;base64,${btoa(text)}`;
  } catch {
    return null;
  } finally {
    image.close();
  }
}

async function pdfOf(job: EncodeJob, progress: (done: number) => void): Promise<Blob> {
  const { picture, pdf } = job;
  if (!pdf) throw new Refused('The PDF could not be written.');
  const JsPdf = await loadJsPdf().catch(() => {
    throw new Refused('The PDF module could not be loaded.');
  });
  const jpeg = await encode(whole(picture), 'image/jpeg', 0.92);
  progress(0.6);
  const fabricRows = [];
  for (const row of pdf.fabricRows)
    fabricRows.push({ name: row.name, yards: row.yards, swatch: await swatch(row.swatch) });
  const doc = new JsPdf({ orientation: 'portrait', unit: 'pt', format: 'letter' });
  writeDesignPdf(doc, {
    ...pdf,
    picture: { data: new Uint8Array(await jpeg.arrayBuffer()), width: picture.width, height: picture.height },
    fabricRows,
  });
  progress(0.9);
  const out = doc.output('blob');
  if (!(out instanceof Blob) || out.size === 0) throw new Refused('The PDF could not be written.');
  return out;
}

async function run(job: EncodeJob): Promise<Blob> {
  const progress = (done: number) => scope.postMessage({ id: job.id, type: 'progress', done });
  try {
    if (job.kind === 'pdf') return await pdfOf(job, progress);
    return await encode(whole(job.picture), 'image/png');
  } finally {
    closeAll(job.picture);
  }
}

/** Each inline photo as a bitmap at its own size, or null. */
async function decode(job: DecodeJob): Promise<(ImageBitmap | null)[]> {
  const out: (ImageBitmap | null)[] = [];
  for (const address of job.addresses) {
    const blob = dataUrlBlob(address);
    out.push(blob ? await createImageBitmap(blob).catch(() => null) : null);
  }
  return out;
}

scope.onmessage = (e) => {
  const job = e.data;
  const { id } = job;
  // A browser whose workers cannot draw leaves the work to the page.
  if (typeof OffscreenCanvas === 'undefined' || typeof createImageBitmap === 'undefined') {
    if (job.kind !== 'decode') closeAll(job.picture);
    scope.postMessage({ id, type: 'unavailable' });
    return;
  }
  if (job.kind === 'decode') {
    decode(job).then((images) => {
      scope.postMessage(
        { id, type: 'decoded', images },
        images.filter((i): i is ImageBitmap => !!i),
      );
    });
    return;
  }
  run(job).then(
    (blob) => scope.postMessage({ id, type: 'done', blob }),
    (err: unknown) =>
      scope.postMessage({
        id,
        type: 'failed',
        message: err instanceof Refused ? err.message : 'The quilt picture could not be encoded.',
      }),
  );
};
