// What the shell hands to the block tools: the designer's module, and the block studio's module
// with its three components. Kept apart from the modules so the shell names them without loading them.
import type { ReactNode } from 'react';
import type { BlockTemplate, Fabric, RegionFabricMap, RegionImage } from '../model';

/** The block studio's tabs, in the order of its tab bar. */
export type StudioTab = 'design' | 'builder' | 'color' | 'match' | 'trace' | 'tiling' | 'print';

export interface BlockDesignerProps {
  onSave(template: BlockTemplate): void;
  onClose(): void;
  /** Drawn inside the block studio rather than as a window of its own. */
  embedded?: boolean;
  /** Told whether the designer holds lines or regions not yet saved, so the studio can ask before closing. */
  onWork?: WorkReport;
}

/** Told whether a tool holds work not yet saved (after every change of that answer). */
export type WorkReport = (holds: boolean) => void;

export interface BlockStudioProps {
  /** Every block made in a tab; the photo and region images come from the photo tabs. */
  onSave(template: BlockTemplate, photo?: string, regionImages?: RegionImage[]): void;
  onClose(): void;
  initialTab?: StudioTab;
  /**
   * Draws the Block Match and Block Trace tabs: the shell hands in the pattern tracer fixed to
   * that mode (this room cannot load it). Absent while the tracer is not in the build.
   */
  renderPhotoTab?(mode: 'match' | 'trace', onSave: BlockStudioProps['onSave'], onWork: WorkReport): ReactNode;
  customTemplates?: BlockTemplate[];
  /** Handed over by the shell; the studio reads none of them. */
  fabrics?: Fabric[];
  selectedFabricId?: string | null;
  onSelectFabric?(id: string | null): void;
}

export interface ColorStudioTabProps {
  templates: BlockTemplate[];
  onSave(template: BlockTemplate): void;
  /** Told whether any region of the chosen block is painted. */
  onWork?: WorkReport;
}

export interface PaperPiecingTabProps {
  templates: BlockTemplate[];
  fabrics: Fabric[];
  fabricAssignments: RegionFabricMap;
}
