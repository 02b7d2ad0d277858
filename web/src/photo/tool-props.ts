// What the shell hands to the photo tools. Kept apart from the tool modules so the shell names
// them without loading them.
import type { BlockTemplate, Fabric, MosaicWallPatch, RegionImage, Wall } from '../model';

/** The pattern tracer's two modes. */
export type TracerMode = 'match' | 'trace';

export interface PatternTracerProps {
  /** The result: a template, the photo as a data URL (empty when there is none), region images when traced by region. */
  onSave(template: BlockTemplate, photo?: string, regionImages?: RegionImage[]): void;
  /** The window's close button. */
  onClose(): void;
  /** Drawn inside the block studio rather than as a window of its own. */
  embedded?: boolean;
  /** Fixes the mode (the block studio's match and trace tabs). */
  forceMode?: TracerMode;
  /** Told whether the Trace view holds a photo or lines not yet saved, so the studio can ask before closing. */
  onWork?(holds: boolean): void;
}

export interface PhotoMosaicProps {
  /** A straight wall of solid squares and one new fabric per palette colour. */
  onApply(patch: MosaicWallPatch, newFabrics: Fabric[]): void;
  onClose(): void;
  /**
   * The pictures the applied fabrics will have, each time the palette changes: the wall decodes
   * them while the preview is looked at, so that Apply draws the mosaic once, already filled.
   */
  onPalette?(swatches: readonly string[]): void;
  /** Handed over by the shell; the mosaic reads neither. */
  wall?: Wall;
  existingFabrics?: Fabric[];
  /**
   * In the desktop host: the picture another program just dropped on the window, which the web
   * view keeps out of the drop itself; null when there is none; `{ lost }` with the reason to show
   * when a picture the host was reading never came. Absent in a browser.
   */
  takeDroppedFile?: () => Promise<File | null | { lost: string }>;
}
