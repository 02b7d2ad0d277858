// The fabrics room's public face: the Fabrics panel and the fabric tools area, adding chosen
// photos, and reading fabric photos (measurements, names, downscaling).
export { FabricLibraryPanel, type FabricLibraryPanelProps } from './FabricLibraryPanel';
export { FabricTools, type FabricToolsProps } from './FabricTools';
export { useFabricIntake, type FabricIntake } from './use-fabric-intake';
export { FABRIC_COLOR_GROUPS, groupSwatch, type ColorFilter } from './color-groups';
export { analyzeFabricImage, suggestFabricName, downscaleImage, decodeImage } from './photo-analysis';
export { squareSample } from './canvas';
export { measureFabric } from './analysis-cache';
export { preparePhoto, type PreparedPhoto, type PhotoSize } from './photo-intake';
export {
  rgbToHsl,
  colorGroupOf,
  composeFabricName,
  DOWNSCALE_MAX_SIDE,
  DOWNSCALE_JPEG_QUALITY,
  FABRIC_COLOR_WORDS,
  FABRIC_TEXTURE_WORDS,
  type FabricNameSuggestion,
  type FabricTexture,
} from './pixels';
