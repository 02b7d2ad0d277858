// Decoding fabric photos for drawing onto a canvas that is later encoded. Only addresses the
// model allows to be drawn are loaded; web images are asked for in CORS mode, so one whose
// server does not allow it fails to load (and is left out) instead of tainting the canvas,
// which would make the whole export impossible to encode.
import { drawableImageAddress } from '../../model';

/** A decoded image element, or a rejection when the address may not be drawn or does not load. */
export function loadImage(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const safe = drawableImageAddress(url);
    if (safe === null) {
      reject(new Error('image address may not be drawn'));
      return;
    }
    const img = new Image();
    if (/^https:/i.test(safe)) img.crossOrigin = 'anonymous';
    // Decoded here, off the page's thread where the browser can, rather than inside the first
    // drawing that uses the photo (a dozen large photos made that one task take seconds).
    img.onload = () =>
      img.decode().then(
        () => resolve(img),
        () => resolve(img),
      );
    img.onerror = () => reject(new Error('image did not load'));
    img.src = safe;
  });
}
