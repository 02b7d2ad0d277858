// The messages between the page and the photo worker.
import type { FabricAnalysis } from '../model';
import type { FabricNameSuggestion } from './pixels';

export interface PhotoJob {
  id: number;
  file: Blob;
  /** Whether to suggest a colour group and name (fabric photos, not sewn blocks). */
  suggest: boolean;
}

export type PhotoResult =
  | {
      id: number;
      ok: true;
      dataUrl: string;
      suggestion?: FabricNameSuggestion;
      analysis?: FabricAnalysis;
      size?: PhotoSize;
    }
  | { id: number; ok: false };

/** The photo's own size in pixels, before any shrinking. */
export interface PhotoSize {
  width: number;
  height: number;
}

/** A prepared photo without the job's number. */
export type PreparedPhoto =
  | { ok: true; dataUrl: string; suggestion?: FabricNameSuggestion; analysis?: FabricAnalysis; size?: PhotoSize }
  | { ok: false };
