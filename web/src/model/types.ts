// The plain records of a quilt design. Every record is a JSON value: stored, exchanged and
// compared as data, never as class instances. Sizes are in inches, times in epoch milliseconds.

export type WallLayout = 'straight' | 'brick' | 'on-point';
export type BlockCategory = '4-patch' | '9-patch' | '16-patch' | 'strip' | 'foundation';
export type FabricColorGroup =
  | 'red'
  | 'orange'
  | 'yellow'
  | 'green'
  | 'blue'
  | 'purple'
  | 'pink'
  | 'brown'
  | 'black'
  | 'white'
  | 'gray'
  | 'multi';

/** The text that separates stored designs on one device: a user id, "local", or none. */
export type StorageScope = string;

export interface FabricAssignment {
  regionId: string;
  fabricId: string;
  /** Degrees; turns the fabric image inside the region. */
  rotation: number;
  /** Carried unchanged. */
  scale: number;
}

export type Rotation = 0 | 90 | 180 | 270;

export interface PlacedBlock {
  id: string;
  templateId: string;
  fabricAssignments: FabricAssignment[];
  rotation: number;
  row: number;
  col: number;
  flipH?: boolean;
  flipV?: boolean;
}

export interface Sashing {
  enabled: boolean;
  widthInches: number;
  fabricId: string | null;
  cornerFabricId: string | null;
}

export interface InnerBorder {
  widthInches: number;
  fabricId: string | null;
}

export interface Border {
  enabled: boolean;
  widthInches: number;
  fabricId: string | null;
  innerBorder?: InnerBorder;
}

export interface AppliquePiece {
  id: string;
  shapeId: string;
  /** SVG path data, or "LETTER:" followed by one capital letter. */
  svgPath: string;
  name: string;
  fabricId: string | null;
  /** Position and size in per cent of the quilt area. */
  x: number;
  y: number;
  width: number;
  height: number;
  rotation: number;
  zIndex: number;
}

export interface TemplateRegion {
  id: string;
  name: string;
  path: string;
  defaultColor?: string;
}

export interface BlockTemplate {
  id: string;
  name: string;
  category: BlockCategory;
  gridSize: number;
  defaultSizeInches: number;
  viewBox: string;
  regions: TemplateRegion[];
}

export interface Wall {
  rows: number;
  cols: number;
  blockSizeInches: number;
  blocks: PlacedBlock[];
  layout: WallLayout;
  /** Always an empty list. */
  settingTriangles: unknown[];
  settingFabricId: string | null;
  sashing?: Sashing;
  border?: Border;
  customTemplates?: BlockTemplate[];
  applique?: AppliquePiece[];
}

export interface CropRect {
  [key: string]: unknown;
}

export interface Fabric {
  id: string;
  name: string;
  /** A data URL, a web URL, or empty when the image was lost. */
  imageUrl: string;
  /** A `FabricColorGroup` when the program names the colour; a loaded design may carry any text, kept as it is. */
  color?: string;
  tags?: string[];
  cropRect?: unknown;
}

/** A fabric without its image, as kept in device storage. */
export interface FabricMeta {
  id: string;
  name: string;
  color?: Fabric['color'];
  tags?: string[];
  cropRect?: unknown;
}

/** Fields of a fabric to merge; a field given as undefined is removed. */
export type FabricPatch = Partial<Omit<Fabric, 'id'>>;

export type FabricImageMap = Record<string, string>;

export interface GlobalFabricEntry {
  meta: { id: string; name: string; color?: Fabric['color']; tags?: string[] };
  image: string;
}

export type GlobalFabricLibrary = Record<string, GlobalFabricEntry>;

export interface ProjectState {
  wall: Wall;
  fabrics: Fabric[];
}

export interface ProjectSummary {
  id: string;
  name: string;
  savedAt: number;
  rows: number;
  cols: number;
  blockCount: number;
  fabricCount: number;
}

export interface Cell {
  row: number;
  col: number;
}

export interface QuiltMathResult {
  rows: number;
  cols: number;
  blockSizeInches: number;
  sashing?: { enabled: boolean; widthInches: number };
  border?: { enabled: boolean; widthInches: number };
}

export interface RegionImage {
  regionId: string;
  dataUrl: string;
}

/** A straight wall of solid squares from the photo mosaic, laid over the current wall. */
export type MosaicWallPatch = Pick<Wall, 'rows' | 'cols' | 'blockSizeInches' | 'blocks' | 'layout'>;

/** Template id, ":" and region id to the fabric placed there; later blocks overwrite earlier ones. */
export type RegionFabricMap = Record<string, string>;

export interface FabricAnalysis {
  id: string;
  avgLightness: number;
  avgSaturation: number;
  avgHue: number;
  isWarm: boolean;
  isCool: boolean;
  valueCategory: 'light' | 'medium' | 'dark';
  isBusy: boolean;
}

/** Which mirror axis a flip turns: "h" for horizontal, "v" for vertical. */
export type FlipAxis = 'h' | 'v';

/** Which blocks a pattern selects: every block, odd rows, odd columns, or odd row plus column. */
export type BlockPattern = 'all' | 'alternate-row' | 'alternate-col' | 'alternate-checker';

/** The pair `addSewnBlock` returns: the new template's id and its photo fabric's id. */
export interface SewnBlockIds {
  templateId: string;
  fabricId: string;
}

/**
 * The one owner of the design being edited, as `useWallStore` returns it. Keys in this order.
 * Every change goes through the named operations; values are the state last published.
 */
export interface WallStore {
  wall: Wall;
  fabrics: Fabric[];
  selectedFabricId: string | null;
  setSelectedFabricId(id: string | null): void;
  selectedBlockId: string | null;
  setSelectedBlockId(id: string | null): void;
  selectedRegionId: string | null;
  setSelectedRegionId(id: string | null): void;
  addFabric(name: string, imageUrl: string): string;
  importFabric(fabric: Fabric): void;
  removeFabric(id: string): void;
  updateFabric(id: string, patch: FabricPatch): void;
  placeBlock(templateId: string, row: number, col: number): string;
  placeBlockRange(templateId: string, cells: Cell[]): void;
  removeBlock(row: number, col: number): void;
  assignFabric(blockId: string, regionId: string, fabricId: string): void;
  clearRegionFabric(blockId: string, regionId: string): void;
  clearBlockFabrics(blockId: string): void;
  resetBlock(blockId: string): void;
  rotateBlock(blockId: string): void;
  swapBlocks(row1: number, col1: number, row2: number, col2: number): void;
  resizeWall(rows: number, cols: number): void;
  scaleWall(rows: number, cols: number): void;
  duplicateBlock(blockId: string, row: number, col: number): void;
  stampBlockToAll(blockId: string): void;
  toggleLayout(layout?: WallLayout): void;
  setSettingFabric(fabricId: string | null): void;
  setBlockSize(inches: number): void;
  newProject(): void;
  loadProjectState(wall: Wall, fabrics: Fabric[]): void;
  rotateQuilt(): void;
  addSewnBlock(name: string, imageUrl: string): SewnBlockIds;
  setBorder(border: Border): void;
  setSashing(sashing: Sashing): void;
  fillAllBlocks(templateId: string): void;
  scrappyFill(regionId: string, fabricIds: string[]): void;
  flipBlock(blockId: string, axis: FlipAxis): void;
  flipAllBlocks(axis: FlipAxis, pattern: BlockPattern): void;
  alternateBlocks(templateA: string, templateB: string): void;
  rotateAlternate(pattern: BlockPattern, degrees: number): void;
  addCustomTemplate(template: BlockTemplate): void;
  addApplique(piece: AppliquePiece): void;
  updateApplique(id: string, patch: Partial<AppliquePiece>): void;
  removeApplique(id: string): void;
  reorderApplique(id: string, direction: 'up' | 'down'): void;
  undo(): void;
  canUndo: boolean;
  redo(): void;
  canRedo: boolean;
}
