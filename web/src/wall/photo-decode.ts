// Decoding a photo into an image bitmap of at most a given side, where it runs: in the wall's
// photo worker, or on the page when no worker can. Inline pictures are read from their own bytes
// (a fetch of a data address may be refused by the page's security policy), by the model's one
// reader of data addresses (imported alone: the worker's bundle carries nothing else of the model).
import { dataUrlBlob, parseDataUrl } from '../model/data-url';

export interface Decoded {
  /** The picture to draw: a bitmap, at most the asked side on its longer side. */
  image: ImageBitmap;
  /** The photo's natural size, which fits it into regions. */
  width: number;
  height: number;
}

/** The bytes of a base64 inline picture, or null when the address is not one or does not decode. */
export function inlineBytes(href: string): Blob | null {
  // A percent-encoded picture (an SVG written out) goes on through an image element, which draws it.
  return parseDataUrl(href)?.base64 ? dataUrlBlob(href) : null;
}

/** The size a photo is drawn from: its longer side at most `side`. */
export function drawnSize(width: number, height: number, side: number): { width: number; height: number } {
  if (Math.max(width, height) <= side) return { width, height };
  const k = side / Math.max(width, height);
  return { width: Math.max(1, Math.round(width * k)), height: Math.max(1, Math.round(height * k)) };
}

async function shrunk(whole: ImageBitmap, side: number): Promise<ImageBitmap> {
  const to = drawnSize(whole.width, whole.height, side);
  if (to.width === whole.width && to.height === whole.height) return whole;
  try {
    const copy = await createImageBitmap(whole, {
      resizeWidth: to.width,
      resizeHeight: to.height,
      resizeQuality: 'high',
    });
    // A browser that ignores the resize options hands back the whole picture again.
    if (copy.width === to.width) {
      whole.close();
      return copy;
    }
    copy.close();
  } catch {
    // drawn from the whole picture below
  }
  if (typeof OffscreenCanvas === 'function') {
    const canvas = new OffscreenCanvas(to.width, to.height);
    const ctx = canvas.getContext('2d');
    if (ctx) {
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(whole, 0, 0, to.width, to.height);
      whole.close();
      return canvas.transferToImageBitmap();
    }
  }
  return whole;
}

/** Reads and decodes a picture address into a bitmap of at most `side` pixels. */
export async function decodeBlob(blob: Blob, side: number): Promise<Decoded> {
  const whole = await createImageBitmap(blob);
  const { width, height } = whole;
  if (!(width > 0 && height > 0)) {
    whole.close();
    throw new Error('the photo has no size');
  }
  return { image: await shrunk(whole, side), width, height };
}

function elementOf(href: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error('the photo cannot be shown'));
    img.src = href;
  });
}

/** On the page: inline pictures from their bytes, anything else through an image element. */
export async function bitmapOf(href: string, side: number): Promise<Decoded> {
  const bytes = inlineBytes(href);
  if (bytes) return decodeBlob(bytes, side);
  const img = await elementOf(href);
  const { naturalWidth: width, naturalHeight: height } = img;
  if (!(width > 0 && height > 0)) throw new Error('the photo has no size');
  return { image: await shrunk(await createImageBitmap(img), side), width, height };
}
