// The wall room's public face: the placed block view, the two walls and the geometry they draw
// with, for the shell and for the renderers that must match the screen.
export { QuiltBlockView, type QuiltBlockViewProps } from './QuiltBlockView';
export { DesignWall, type DesignWallProps } from './DesignWall';
export { OnPointWall, type OnPointWallProps } from './OnPointWall';
export { pathBounds, type Box } from './path-bounds';
export { blockTransform, orientPoint, unorientPoint, type BlockOrientation } from './block-transform';
export { wallSizes, brickIndent, sashedTracks, frameFabrics, type WallSizes, type Size } from './wall-geometry';
export { onPointGeometry, cellCentre, cornerTriangles, type OnPointGeometry } from './on-point-geometry';
export { regionAt, pathContains } from './region-hit';
export {
  paintBlock,
  TileCache,
  EXPORT_OUTLINE,
  type BlockLook,
  type BlockToPaint,
  type PaintPhoto,
} from './block-painter';
export { fabricBackground } from './fabric-image';
export { expectPhotos, preparePhotos } from './fabric-photos';
export { LONG_PRESS_MS } from './wall-gestures';
export {
  planQuilt,
  usedFabricIds,
  regionFills,
  drawableFabricImages,
  viewBoxSize,
  orientMatrix,
  type QuiltPlan,
  type PlannedBlock,
  type RegionFill,
  type Matrix,
} from './quilt-plan';
export { AppliqueOverlay, type AppliqueOverlayProps, type ReorderDirection } from './applique/AppliqueOverlay';
export { AppliqueShapePanel, type AppliqueShapePanelProps } from './applique/AppliqueShapePanel';
export {
  APPLIQUE_SHAPES,
  APPLIQUE_CATEGORIES,
  type AppliqueShape,
  type AppliqueCategory,
} from './applique/shapes';
