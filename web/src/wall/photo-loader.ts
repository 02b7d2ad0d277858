// Loads a fabric photo for the wall once: its natural size, and the picture the wall draws.
// A photo is often a 1200 x 900 camera picture while a wall's cells are at most 200 pixels: the
// browser decoded it again at every size it was drawn at, for every tile it painted, seconds of
// decoding on each click of a large wall. The wall draws a copy at most DRAWN_SIDE pixels on its
// longer side instead, decoded off the page's thread; the photo itself, and its natural size
// that fits it into each region, stay as they are.

export const DRAWN_SIDE = 512;

export interface LoadedPhoto {
  width: number;
  height: number;
  src: string;
}

const INLINE = /^data:([^;,]*);base64,/i;

/** The bytes of an inline picture, or null when the address is not one. */
function inlineBytes(href: string): Blob | null {
  const m = INLINE.exec(href);
  if (!m) return null;
  try {
    const text = atob(href.slice(m[0].length));
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return new Blob([bytes], { type: m[1] });
  } catch {
    return null; // not base64 after all: the browser will say whether it is a picture
  }
}

function loaded(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error('the photo cannot be shown'));
    img.src = src;
  });
}

async function scaledCopy(source: Blob | HTMLImageElement, width: number, height: number, type: string) {
  const k = DRAWN_SIDE / Math.max(width, height);
  const w = Math.max(1, Math.round(width * k));
  const h = Math.max(1, Math.round(height * k));
  const bitmap = await createImageBitmap(source, { resizeWidth: w, resizeHeight: h, resizeQuality: 'high' });
  const canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = h;
  canvas.getContext('2d')?.drawImage(bitmap, 0, 0);
  bitmap.close();
  // Pictures that may hold transparency keep it; camera pictures stay JPEG.
  const out = /png|gif|webp|svg/i.test(type) ? 'image/png' : 'image/jpeg';
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, out, 0.92));
  return blob ? URL.createObjectURL(blob) : null;
}

/** Lets go of an address this module made. */
export function release(src: string | undefined, href: string): void {
  if (src && src !== href && src.startsWith('blob:')) URL.revokeObjectURL(src);
}

export async function loadInPage(href: string): Promise<LoadedPhoto> {
  const bytes = inlineBytes(href);
  const whole = bytes ? URL.createObjectURL(bytes) : href;
  let img: HTMLImageElement;
  try {
    img = await loaded(whole);
  } catch (e) {
    release(whole, href);
    throw e;
  }
  const { naturalWidth: width, naturalHeight: height } = img;
  if (Math.max(width, height) <= DRAWN_SIDE || typeof createImageBitmap !== 'function') {
    return { width, height, src: whole };
  }
  try {
    const copy = await scaledCopy(bytes ?? img, width, height, bytes?.type ?? href);
    if (copy) {
      release(whole, href);
      return { width, height, src: copy };
    }
  } catch {
    // A picture the browser will not copy (another site's, say) is drawn whole.
  }
  return { width, height, src: whole };
}

export function pageCanLoad(): boolean {
  // A page without image decoding (such as a test DOM) never reports a load.
  return typeof Image !== 'undefined' && typeof HTMLImageElement.prototype.decode === 'function';
}
