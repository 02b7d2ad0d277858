// Photos taken from the cloud drive become files for the fabric intake, which names and
// downscales them like chosen files. The file name carries the photo's name with an extension
// for its type, so the intake's name rule keeps the name whole.
import type { PickedPhoto } from '../cloud';
import { base64Bytes, base64DataUrl, photoExtension } from '../model';

/** The photo as a file, or null when it is not a png, jpeg, gif or webp picture in base64. */
export function photoFile(photo: PickedPhoto): File | null {
  const image = base64DataUrl(photo.dataUrl);
  const ext = image && photoExtension(image.contentType);
  const bytes = ext && base64Bytes(image.payload);
  if (!image || !bytes) return null;
  return new File([bytes], `${photo.name}.${ext}`, { type: image.contentType });
}
