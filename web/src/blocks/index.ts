// The public face of the block tools room.
export type * from './tool-props';
export {
  drawOutline,
  flattenPiecePath,
  isBackgroundRegion,
  offsetOutline,
  outlineArea,
  vertexCentroid,
  viewBoxSize,
  type OutlinePen,
  type PiecePoint,
} from './geometry/piece-geometry';
export { mainRing, pieceArea, pieceOutline, type PieceOutline } from './geometry/piece-outline';
export { isTooComplex, MAX_TOOL_POINTS, MAX_TOOL_REGIONS, TOO_COMPLEX_MESSAGE } from './geometry/complexity';
export { buildPieceAdjacency, computeSewingOrder, sharedEdgeLength } from './geometry/sewing-order';
export {
  CLASSIC_TILINGS,
  generateTiling,
  POPULAR_TILINGS,
  TILING_DESCRIPTIONS,
  type TilingKey,
} from './tiles/tilings';
export { TilingTab, type TilingTabProps } from './tiles/TilingTab';
