// The placed block inside a wall cell, drawn the same way by both walls.
import type { Fabric, PlacedBlock } from '../model';
import { QuiltBlockView } from './QuiltBlockView';
import type { CellBlockProps } from './wall-props';

// The cell hands the view only the fabrics its block uses, in `fabricPaints`.
const NO_FABRICS: readonly Fabric[] = [];

export function CellBlock({
  p,
  size,
  onPoint,
  restInRow,
}: {
  p: CellBlockProps & { block: PlacedBlock };
  size: number;
  onPoint?: boolean;
  restInRow?: boolean;
}) {
  return (
    <QuiltBlockView
      block={p.block}
      customTemplates={p.customTemplates}
      fabrics={NO_FABRICS}
      fabricPaints={p.fabricPaints}
      isSelected={p.isSelected}
      selectedRegionId={p.selectedRegionId}
      size={size}
      onPoint={onPoint}
      restInRow={restInRow}
      hasFabricSelected={p.hasFabricSelected}
      {...p.blockCallbacks}
    />
  );
}
