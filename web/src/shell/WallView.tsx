// The wall for the design's layout, with the root's click routing. Appliqué mode turns the
// wall's own clicks off and shows no template for placement; the on-point wall still takes the
// selected fabric there, for its setting area.
import { memo } from 'react';
import { DesignWall, OnPointWall } from '../wall';
import { useWallSelection, type WallStore } from '../model';
import type { AppMode } from './modes';
import type { WallHandlers } from './wiring/wall-handlers';

interface WallViewProps {
  store: WallStore;
  mode: AppMode;
  selectedTemplateId: string | null;
  handlers: WallHandlers;
}

const ignore = () => {};

function WallViewImpl({ store, mode, selectedTemplateId, handlers }: WallViewProps) {
  const applique = mode === 'applique';
  const selection = useWallSelection(store);
  const shared = {
    wall: store.wall,
    fabrics: store.fabrics,
    selectedBlockId: selection.selectedBlockId,
    selectedRegionId: selection.selectedRegionId,
    selectedTemplateId: applique ? null : selectedTemplateId,
    onClickRegion: applique ? ignore : handlers.handleRegionClick,
    onClickBlock: applique ? ignore : handlers.handleBlockClick,
    onClearRegion: applique ? undefined : store.clearRegionFabric,
    onClearBlock: applique ? undefined : store.clearBlockFabrics,
    onPlaceBlock: store.placeBlock,
    onSwapBlocks: store.swapBlocks,
  };
  if (store.wall.layout === 'on-point') {
    return (
      <OnPointWall
        {...shared}
        selectedFabricId={selection.selectedFabricId}
        onSetSettingFabric={store.setSettingFabric}
      />
    );
  }
  return (
    <DesignWall
      {...shared}
      selectedFabricId={applique ? null : selection.selectedFabricId}
      onPlaceBlockRange={store.placeBlockRange}
      onRemoveBlock={handlers.removeAt}
    />
  );
}

/** Only appliqué mode changes what the wall draws or does: a tab between the others leaves it be. */
function sameWall(a: WallViewProps, b: WallViewProps): boolean {
  return (
    a.store === b.store &&
    a.selectedTemplateId === b.selectedTemplateId &&
    a.handlers === b.handlers &&
    (a.mode === 'applique') === (b.mode === 'applique')
  );
}

export const WallView = memo(WallViewImpl, sameWall);
