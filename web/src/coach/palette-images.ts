// Reading pictures for the palette explorer. Fabric photos come from the design, which may come
// from outside (a shared design, a project file), so only addresses the model calls drawable are
// loaded; an inspiration photo is shrunk while it is decoded, away from the page thread where the
// platform allows, so a 12-megapixel phone photo never stalls the page.
import { drawableImageAddress } from '../model';
import { decodeImage, squareSample } from '../fabrics';
import { averageOpaque, PHOTO_SIDE } from './palette';

const AVERAGE_SIDE = 32;

/** The rounded mean colour of a photo's opaque pixels on a 32 x 32 sample. */
export async function averageImageColor(address: string): Promise<[number, number, number]> {
  const safe = drawableImageAddress(address);
  const image = safe === null ? null : await decodeImage(safe, true);
  if (!image) throw new Error('Failed to load image');
  const rgba = squareSample(image.source, AVERAGE_SIDE);
  image.close();
  if (!rgba) throw new Error('No canvas context');
  return averageOpaque(rgba);
}

async function shrunkBitmap(file: Blob): Promise<ImageBitmap | null> {
  if (typeof createImageBitmap !== 'function') return null;
  try {
    return await createImageBitmap(file, {
      resizeWidth: PHOTO_SIDE,
      resizeHeight: PHOTO_SIDE,
      resizeQuality: 'medium',
    });
  } catch {
    return null;
  }
}

/** The photo file's 100 x 100 pixels; throws "Failed to load image" when it cannot be decoded. */
export async function photoFilePixels(file: Blob): Promise<Uint8ClampedArray> {
  const bitmap = await shrunkBitmap(file);
  if (bitmap) {
    const rgba = squareSample(bitmap, PHOTO_SIDE);
    bitmap.close();
    if (!rgba) throw new Error('No canvas context');
    return rgba;
  }
  // Web views without createImageBitmap: a temporary object address through an image element.
  const url = URL.createObjectURL(file);
  try {
    const image = await decodeImage(url, false);
    if (!image) throw new Error('Failed to load image');
    const rgba = squareSample(image.source, PHOTO_SIDE);
    image.close();
    if (!rgba) throw new Error('No canvas context');
    return rgba;
  } finally {
    URL.revokeObjectURL(url);
  }
}
