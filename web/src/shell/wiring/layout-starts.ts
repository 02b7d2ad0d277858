// Starter layouts and quilt-size presets turned into store operations.
import { gridForQuiltSize, type QuiltSizePreset, type StarterLayout, type WallStore } from '../../model';

/** The grid is set first; the blocks follow once that change is drawn, as a second undo step. */
export const STARTER_PLACEMENT_DELAY_MS = 50;

type StoreOps = Pick<WallStore, 'resizeWall' | 'setBlockSize' | 'placeBlock' | 'rotateBlock' | 'scaleWall'>;

/** Every cell, row by row: the layout's block, turned by its quarter turns. One timer, one batch. */
export function placeStarterBlocks(store: StoreOps, layout: StarterLayout): void {
  for (let r = 0; r < layout.rows; r++) {
    for (let c = 0; c < layout.cols; c++) {
      const { templateId, rotation } = layout.pattern(r, c);
      const id = store.placeBlock(templateId, r, c);
      for (let turn = 0; turn < rotation / 90; turn++) store.rotateBlock(id);
    }
  }
}

/**
 * `latest` gives the store as it is when the timer runs: the placement goes through its operations
 * then, not through those of the render that started it.
 */
export function applyStarterLayout(latest: () => StoreOps, layout: StarterLayout, close: () => void): void {
  const store = latest();
  store.resizeWall(layout.rows, layout.cols);
  store.setBlockSize(layout.blockSizeInches);
  close();
  setTimeout(() => placeStarterBlocks(latest(), layout), STARTER_PLACEMENT_DELAY_MS);
}

export function applySizePreset(store: StoreOps, blockSizeInches: number, preset: QuiltSizePreset): void {
  const { rows, cols } = gridForQuiltSize(preset.widthInches, preset.heightInches, blockSizeInches);
  store.resizeWall(rows, cols);
}

export function scaleToPreset(store: StoreOps, blockSizeInches: number, preset: QuiltSizePreset): void {
  const { rows, cols } = gridForQuiltSize(preset.widthInches, preset.heightInches, blockSizeInches);
  store.scaleWall(rows, cols);
}
