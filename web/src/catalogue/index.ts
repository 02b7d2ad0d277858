// The catalogue's public face: the template tables, the lookup and the colour tables.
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
export { parsePath, type Point } from './path-geometry';
