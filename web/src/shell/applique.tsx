// Appliqué mode's two parts, wired to the design store: the shapes above the fabrics in the left
// panel, and the overlay laid over the wall inside "quilt-with-applique".
import { AppliqueOverlay, AppliqueShapePanel } from '../wall';
import { useWallSelection, type WallStore } from '../model';
import type { WallBox } from './interface-state';

const NO_PIECES: never[] = [];

/** What both parts take from the store. */
const shared = (store: WallStore, selectedFabricId: string | null) => ({
  pieces: store.wall.applique ?? NO_PIECES,
  fabrics: store.fabrics,
  selectedFabricId,
  onAddPiece: store.addApplique,
  onUpdatePiece: store.updateApplique,
  onRemovePiece: store.removeApplique,
});

export function AppliquePanel({ store }: { store: WallStore }) {
  const { selectedFabricId } = useWallSelection(store);
  return <AppliqueShapePanel {...shared(store, selectedFabricId)} />;
}

export function AppliqueLayer({ store, wallBox }: { store: WallStore; wallBox: WallBox }) {
  const { selectedFabricId } = useWallSelection(store);
  return (
    <AppliqueOverlay
      {...shared(store, selectedFabricId)}
      onReorderPiece={store.reorderApplique}
      containerWidth={wallBox.width}
      containerHeight={wallBox.height}
    />
  );
}
