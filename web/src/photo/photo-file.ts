// Reading a photo the user chose for a photo tool. Pictures go through the fabrics room's photo
// preparation: decoded and shrunk to at most 1200 pixels in a worker where the platform allows,
// so a phone photo never stalls the page and never travels or sits in memory at full size.
import { preparePhoto, type PhotoSize } from '../fabrics';
import { dataUrlType, isImageDataUrl } from '../model';

/** The largest file sent as it is (a PDF to the block matcher); the function refuses more. */
export const MAX_SENT_FILE_BYTES = 6 * 1024 * 1024;
export const UNREADABLE_PHOTO = 'This photo could not be read. Try a JPG or PNG file.';
export const FILE_TOO_LARGE = 'This file is too large to send (at most 6 MB).';

export type ReadPhoto =
  | { ok: true; dataUrl: string; mimeType: string; size: PhotoSize | null }
  | { ok: false; message: string };

const isPdf = (file: File) => file.type === 'application/pdf' || /\.pdf$/i.test(file.name);

function readRaw(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === 'string' ? resolve(reader.result) : reject(new Error('unread')));
    reader.onerror = () => reject(reader.error ?? new Error('unread'));
    reader.readAsDataURL(file);
  });
}

/**
 * A chosen file as a shrunk picture, or (with `allowPdf`) a PDF as it is with its own type.
 * Anything unreadable, or a PDF over the sending limit, gives a short message instead.
 */
export async function readPhotoFile(file: File, allowPdf = false): Promise<ReadPhoto> {
  if (allowPdf && isPdf(file)) {
    if (file.size > MAX_SENT_FILE_BYTES) return { ok: false, message: FILE_TOO_LARGE };
    try {
      const dataUrl = await readRaw(file);
      return { ok: true, dataUrl, mimeType: 'application/pdf', size: null };
    } catch {
      return { ok: false, message: UNREADABLE_PHOTO };
    }
  }
  const prepared = await preparePhoto(file, false);
  if (!prepared.ok || !isImageDataUrl(prepared.dataUrl)) return { ok: false, message: UNREADABLE_PHOTO };
  return { ok: true, dataUrl: prepared.dataUrl, mimeType: dataUrlType(prepared.dataUrl), size: prepared.size ?? null };
}
