// Turning what the tools hand back into store operations. Tools own nothing of the design.
import type { BlockTemplate, Fabric, MosaicWallPatch, QuiltMathResult, RegionImage, Wall, WallStore } from '../model';
import { firstEmptyCell } from './wall-actions';

export function applyQuiltMath(store: WallStore, result: QuiltMathResult): void {
  const { wall } = store;
  store.resizeWall(result.rows, result.cols);
  store.setBlockSize(result.blockSizeInches);
  if (result.sashing) {
    store.setSashing({
      fabricId: wall.sashing?.fabricId ?? null,
      cornerFabricId: wall.sashing?.cornerFabricId ?? null,
      ...(wall.sashing ?? {}),
      enabled: result.sashing.enabled,
      widthInches: result.sashing.widthInches,
    });
  }
  if (result.border) {
    store.setBorder({
      fabricId: wall.border?.fabricId ?? null,
      ...(wall.border ?? {}),
      enabled: result.border.enabled,
      widthInches: result.border.widthInches,
    });
  }
}

export function applyMosaic(store: WallStore, patch: MosaicWallPatch, newFabrics: readonly Fabric[]): void {
  const { rows, cols, blockSizeInches, blocks, layout } = patch;
  store.loadProjectState({ ...store.wall, rows, cols, blockSizeInches, blocks, layout }, [
    ...store.fabrics,
    ...newFabrics,
  ]);
}

/**
 * A block with its photo or region images: the template joins the design, each image becomes a
 * fabric, and the block lands in the first empty cell with those fabrics. On a full wall the
 * template is only chosen for placement.
 */
export function addTracedBlock(
  store: WallStore,
  template: BlockTemplate,
  photo: string,
  regionImages: readonly RegionImage[],
  chooseTemplate: (id: string) => void,
): void {
  store.addCustomTemplate(template);
  const fabricFor = new Map<string, string>();
  if (regionImages.length > 0) {
    for (const image of regionImages) {
      const region = template.regions.find((r) => r.id === image.regionId);
      const name = region ? `${template.name} — ${region.name}` : template.name;
      fabricFor.set(image.regionId, store.addFabric(name, image.dataUrl));
    }
  } else {
    const fabricId = store.addFabric(template.name, photo);
    for (const region of template.regions) fabricFor.set(region.id, fabricId);
  }
  const cell = firstEmptyCell(store.wall);
  if (!cell) {
    chooseTemplate(template.id);
    return;
  }
  const blockId = store.placeBlock(template.id, cell.row, cell.col);
  for (const region of template.regions) {
    const fabricId = fabricFor.get(region.id);
    if (fabricId) store.assignFabric(blockId, region.id, fabricId);
  }
}

/**
 * The block studio's and pattern tracer's save: with pictures a placed block, else a chosen
 * template. True when the pictures went in, after which the tracer closes and design mode shows.
 */
export function saveToolBlock(
  store: WallStore,
  template: BlockTemplate,
  photo: string | undefined,
  regionImages: readonly RegionImage[] | undefined,
  chooseTemplate: (id: string) => void,
): boolean {
  const images = regionImages ?? [];
  if (photo || images.length > 0) {
    addTracedBlock(store, template, photo ?? '', images, chooseTemplate);
    return true;
  }
  store.addCustomTemplate(template);
  chooseTemplate(template.id);
  return false;
}

/** A block from the designer or the community: its template joins the design's own. */
export function addTemplate(store: WallStore, template: BlockTemplate): void {
  store.addCustomTemplate(template);
}

/** A recoloured block from the colour workshop joins the design and is chosen for placement. */
export function addAndChooseTemplate(
  store: WallStore,
  template: BlockTemplate,
  chooseTemplate: (id: string) => void,
): void {
  store.addCustomTemplate(template);
  chooseTemplate(template.id);
}

/** A community design replaces the wall; the fabrics on hand stay, as the design names them. */
export function importDesign(store: WallStore, wall: Wall): void {
  store.loadProjectState(wall, store.fabrics);
}
