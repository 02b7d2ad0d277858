// Photos taken from the cloud drive become files for the fabric intake, which names and
// downscales them like chosen files. The file name carries the photo's name with an extension
// for its type, so the intake's name rule keeps the name whole.
import type { PickedPhoto } from '../../cloud';

const EXTENSIONS: Record<string, string> = {
  'image/png': 'png',
  'image/jpeg': 'jpg',
  'image/gif': 'gif',
  'image/webp': 'webp',
};

export function photoFile(photo: PickedPhoto): File | null {
  const match = /^data:([^;,]+);base64,(.*)$/s.exec(photo.dataUrl);
  const ext = match && EXTENSIONS[match[1]];
  if (!match || !ext) return null;
  const bin = atob(match[2]);
  const bytes = new Uint8Array(bin.length);
  for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
  return new File([bytes], `${photo.name}.${ext}`, { type: match[1] });
}
