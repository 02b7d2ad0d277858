// The root's handlers for clicks on the wall and for the selected-block bar. Every change goes
// through the store's operations.
import { findTemplate } from '../../catalogue';
import type { WallStore } from '../../model';
import { firstEmptyCell, regionForBlockClick, scrappyTakesClick } from './wall-actions';

export interface WallHandlers {
  handleRegionClick: (blockId: string, regionId: string) => void;
  handleBlockClick: (blockId: string) => void;
  removeAt: (row: number, col: number) => void;
  duplicateToNextEmpty: () => void;
  removeSelectedBlock: () => void;
}

export function wallHandlers(
  store: WallStore,
  scrappyMode: boolean,
  scrappyFabricIds: readonly string[],
): WallHandlers {
  const clearBlockSelection = () => {
    store.setSelectedBlockId(null);
    store.setSelectedRegionId(null);
  };
  const removeAt = (row: number, col: number) => {
    store.removeBlock(row, col);
    clearBlockSelection();
  };
  const selectedBlock = () => store.wall.blocks.find((b) => b.id === store.selectedBlockId);

  return {
    handleRegionClick(blockId, regionId) {
      if (scrappyTakesClick(scrappyMode, scrappyFabricIds)) {
        store.scrappyFill(regionId, [...scrappyFabricIds]);
        return;
      }
      store.setSelectedBlockId(blockId);
      store.setSelectedRegionId(regionId);
      if (store.selectedFabricId) store.assignFabric(blockId, regionId, store.selectedFabricId);
    },
    handleBlockClick(blockId) {
      store.setSelectedBlockId(blockId);
      store.setSelectedRegionId(null);
      const fabricId = store.selectedFabricId;
      if (!fabricId) return;
      const block = store.wall.blocks.find((b) => b.id === blockId);
      if (!block) return;
      const regionId = regionForBlockClick(block, findTemplate(block.templateId, store.wall.customTemplates));
      if (regionId) store.assignFabric(blockId, regionId, fabricId);
    },
    removeAt,
    duplicateToNextEmpty() {
      const block = selectedBlock();
      const cell = block && firstEmptyCell(store.wall);
      if (block && cell) store.duplicateBlock(block.id, cell.row, cell.col);
    },
    removeSelectedBlock() {
      const block = selectedBlock();
      if (block) removeAt(block.row, block.col);
    },
  };
}
