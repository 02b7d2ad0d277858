// What the page and the exports' worker say to each other.
import type { DesignPdfInput } from './design-pdf';

/** The drawn quilt picture as strips of rows, each moved to the worker as a bitmap. */
export interface PictureStrips {
  width: number;
  height: number;
  strips: { top: number; image: ImageBitmap }[];
}

/** Make the file: the quilt picture, put together in the worker, as a PNG, or the design PDF. */
export interface EncodeJob {
  id: number;
  kind: 'png' | 'pdf';
  picture: PictureStrips;
  /** For the PDF: its text and each fabric row with its photo (moved too), when decoded. */
  pdf?: Omit<DesignPdfInput, 'picture' | 'fabricRows'> & {
    fabricRows: { name: string; yards: number; swatch: ImageBitmap | null }[];
  };
}

/** Decode inline photos (base64 data addresses) into bitmaps, away from the page. */
export interface DecodeJob {
  id: number;
  kind: 'decode';
  addresses: string[];
}

export type ToWorker = EncodeJob | DecodeJob;

export type FromWorker =
  | { id: number; type: 'progress'; done: number }
  | { id: number; type: 'done'; blob: Blob }
  | { id: number; type: 'decoded'; images: (ImageBitmap | null)[] }
  | { id: number; type: 'failed'; message: string }
  /** The worker cannot draw here: the page does the work instead. */
  | { id: number; type: 'unavailable' };
