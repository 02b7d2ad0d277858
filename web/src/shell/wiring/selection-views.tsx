// The parts of the page that show the selection. Each follows the store's selection on its own
// (`useWallSelection`), so a click that only selects renders these and the wall, never the root.
import type { ComponentProps } from 'react';
import { useWallSelection, type WallStore } from '../../model';
import { BlockContextBar } from '../layout/BlockContextBar';
import { ZoomableCenter } from '../layout/ZoomableCenter';
import type { WallHandlers } from './wall-handlers';

/** The selected-block bar, or nothing while no block is selected. */
export function SelectedBlockBar({ store, handlers }: { store: WallStore; handlers: WallHandlers }) {
  const { selectedBlockId } = useWallSelection(store);
  if (!selectedBlockId) return null;
  return (
    <BlockContextBar
      onRotate={() => store.rotateBlock(selectedBlockId)}
      onFlip={(axis) => store.flipBlock(selectedBlockId, axis)}
      onReset={() => store.resetBlock(selectedBlockId)}
      onDuplicate={handlers.duplicateToNextEmpty}
      onStamp={() => store.stampBlockToAll(selectedBlockId)}
      onRemove={handlers.removeSelectedBlock}
    />
  );
}

type CenterProps = Omit<ComponentProps<typeof ZoomableCenter>, 'fabricSelected' | 'blockSelected'>;

/** The centre panel with its hints for the selection; the wall handed in keeps its element. */
export function SelectionCenter({ store, ...props }: CenterProps & { store: WallStore }) {
  const selection = useWallSelection(store);
  return (
    <ZoomableCenter
      {...props}
      fabricSelected={selection.selectedFabricId !== null}
      blockSelected={selection.selectedBlockId !== null}
    />
  );
}
