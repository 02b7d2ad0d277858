// Canvas helpers shared by the page-thread routines and the photo worker: a canvas that works in
// both (OffscreenCanvas where the platform has it), square samples, and encoding to data URLs.
import { DOWNSCALE_JPEG_QUALITY } from './pixels';

type AnyCanvas = OffscreenCanvas | HTMLCanvasElement;
type Ctx2d = OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D;

export function makeCanvas(width: number, height: number): AnyCanvas | null {
  if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(width, height);
  if (typeof document === 'undefined') return null;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

function context(canvas: AnyCanvas): Ctx2d | null {
  try {
    return canvas.getContext('2d', { willReadFrequently: true }) as Ctx2d | null;
  } catch {
    return null;
  }
}

/**
 * The image drawn stretched onto a side x side square, read back as RGBA bytes; null without a
 * drawing context or when the platform refuses to read it back (a cross-origin picture).
 */
export function squareSample(source: CanvasImageSource, side: number): Uint8ClampedArray | null {
  const canvas = makeCanvas(side, side);
  const ctx = canvas && context(canvas);
  if (!ctx) return null;
  try {
    ctx.drawImage(source, 0, 0, side, side);
    return ctx.getImageData(0, 0, side, side).data;
  } catch {
    return null;
  }
}

/** The image drawn at the given size; null without a drawing context. */
export function resized(source: CanvasImageSource, width: number, height: number): AnyCanvas | null {
  const canvas = makeCanvas(width, height);
  const ctx = canvas && context(canvas);
  if (!canvas || !ctx) return null;
  ctx.drawImage(source, 0, 0, width, height);
  return canvas;
}

/** The canvas as a JPEG blob, without blocking the thread on the encoding where the platform allows. */
export function jpegBlob(canvas: AnyCanvas): Promise<Blob | null> {
  const quality = DOWNSCALE_JPEG_QUALITY;
  if ('convertToBlob' in canvas) return canvas.convertToBlob({ type: 'image/jpeg', quality }).catch(() => null);
  return new Promise((resolve) => canvas.toBlob((b) => resolve(b), 'image/jpeg', quality));
}

export function blobToDataUrl(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(blob);
  });
}
