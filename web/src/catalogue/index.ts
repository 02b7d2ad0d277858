// The catalogue's public face: the template tables, the lookup, the colour tables, the path
// flattener the wall's hit test shares and the drag data type of the block picker.
export {
  BLOCK_TEMPLATES,
  SEASONAL_TEMPLATES,
  findTemplate,
  currentMonthName,
  seasonalTemplatesCurrentFirst,
} from './block-templates';
export type { SeasonalTemplate } from './block-templates';
export { PASTEL_PALETTE, EMPTY_REGION_GREYS, pastelAt, emptyGreyAt } from './palettes';
// The path reader the wall's hit test shares with the catalogue's checks.
export { parsePath, parseSubPaths, type Point } from './path-geometry';
export { TEMPLATE_DRAG_TYPE } from './drag-data';
// The block picker and the Wild Card.
export { BlockPicker, type BlockPickerProps } from './picker/BlockPicker';
export { BlockPreview } from './picker/BlockPreview';
export {
  BLOCK_CATEGORIES,
  COLLAPSED_BLOCK_COUNT,
  pickerLists,
  tabCounts,
  type BlockCategoryTab,
} from './picker-lists';
export {
  generateWildCard,
  pickRandom,
  wildCardCellRegions,
  mergeWildCardRegions,
  WILDCARD_CELL_KINDS,
  WILDCARD_ADJECTIVES,
  WILDCARD_NOUNS,
  type RandomSource,
  type WildCardKind,
  type WildCardSymmetry,
} from './wild-card';
