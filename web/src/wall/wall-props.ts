// Props both walls take from the application root.
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../model';
import type { FabricPaint } from './block-fabrics';
import type { QuiltBlockViewProps } from './QuiltBlockView';

export type BlockCallbacks = Pick<
  QuiltBlockViewProps,
  'onClickRegion' | 'onClickBlock' | 'onClearRegion' | 'onClearBlock'
>;

export interface WallViewProps extends BlockCallbacks {
  wall: Wall;
  fabrics: readonly Fabric[];
  selectedBlockId: string | null;
  selectedRegionId: string | null;
  /** The template chosen in the block picker, or null. */
  selectedTemplateId: string | null;
  /** The fabric chosen in the fabric panel, or null. */
  selectedFabricId: string | null;
  onPlaceBlock: (templateId: string, row: number, col: number) => void;
  onSwapBlocks: (row1: number, col1: number, row2: number, col2: number) => void;
}

/** What a cell needs to draw its placed block; flat, so that memoised cells compare it cheaply. */
export interface CellBlockProps {
  block: PlacedBlock | undefined;
  customTemplates?: readonly BlockTemplate[];
  /** The fabrics the block uses, stable while none of them changes. */
  fabricPaints: readonly FabricPaint[];
  isSelected: boolean;
  selectedRegionId: string | null;
  hasFabricSelected: boolean;
  blockCallbacks: BlockCallbacks;
}
