// Reading fabric photos on the page: the coach's measurements, the suggested colour group and
// name of a new fabric, and the shrinking of large photos. Each has a fixed answer for a picture
// that cannot be read, so none of them rejects. Photos the user chooses go through the photo
// worker instead (photo-intake.ts), which does the same work away from the page.
import type { FabricAnalysis } from '../model';
// The data-URL face: these routines are also bundled on their own, without the model's store.
import { dataUrlBlob } from '../model/data-url';
import { blobToDataUrl, jpegBlob, resized, squareSample } from './canvas';
import {
  ANALYSIS_SAMPLE_SIDE,
  downscaledSize,
  type FabricNameSuggestion,
  MYSTERY_FABRIC,
  measureSample,
  NAMING_SAMPLE_SIDE,
  suggestFromSample,
} from './pixels';

interface Decoded {
  source: CanvasImageSource;
  width: number;
  height: number;
  close(): void;
}

function loadElement(address: string, crossOrigin: boolean): Promise<Decoded | null> {
  if (typeof Image === 'undefined') return Promise.resolve(null);
  return new Promise((resolve) => {
    const img = new Image();
    if (crossOrigin) img.crossOrigin = 'anonymous';
    img.onload = () => resolve({ source: img, width: img.naturalWidth, height: img.naturalHeight, close() {} });
    img.onerror = () => resolve(null);
    img.src = address;
  });
}

/**
 * Decodes an image address. Inline pictures are decoded from their bytes with createImageBitmap,
 * which decodes away from the page thread; other addresses load through an image element (in
 * anonymous cross-origin mode when asked, so that hosts that allow it can be read back).
 */
export async function decodeImage(address: string, crossOrigin: boolean): Promise<Decoded | null> {
  const blob = dataUrlBlob(address);
  if (blob && typeof createImageBitmap === 'function') {
    try {
      const bitmap = await createImageBitmap(blob);
      return { source: bitmap, width: bitmap.width, height: bitmap.height, close: () => bitmap.close() };
    } catch {
      return null;
    }
  }
  return loadElement(address, crossOrigin);
}

/** The measurements of a photo with an empty `id`, or null when it cannot be read. */
export async function analyzeFabricImage(imageUrl: string): Promise<FabricAnalysis | null> {
  const image = await decodeImage(imageUrl, true);
  if (!image) return null;
  const rgba = squareSample(image.source, ANALYSIS_SAMPLE_SIDE);
  image.close();
  return rgba ? measureSample(rgba) : null;
}

/** A colour group and a two-word name for a photo; "Mystery Fabric" in "multi" when unreadable. */
export async function suggestFabricName(imageUrl: string): Promise<FabricNameSuggestion> {
  const image = await decodeImage(imageUrl, true);
  if (!image) return { ...MYSTERY_FABRIC };
  const rgba = squareSample(image.source, NAMING_SAMPLE_SIDE);
  image.close();
  return rgba ? suggestFromSample(rgba) : { ...MYSTERY_FABRIC };
}

/**
 * A photo at most 1200 pixels on its longer side, as a JPEG data URL; the input itself when it is
 * not an inline picture, cannot be decoded, or is small enough already.
 */
export async function downscaleImage(dataUrl: string): Promise<string> {
  if (!dataUrl.startsWith('data:image')) return dataUrl;
  const image = await decodeImage(dataUrl, false);
  if (!image) return dataUrl;
  const size = downscaledSize(image.width, image.height);
  if (!size) {
    image.close();
    return dataUrl;
  }
  const canvas = resized(image.source, size.width, size.height);
  image.close();
  const blob = canvas && (await jpegBlob(canvas));
  if (!blob) return dataUrl;
  try {
    return await blobToDataUrl(blob);
  } catch {
    return dataUrl;
  }
}
