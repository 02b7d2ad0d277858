// The placed block inside a wall cell, drawn the same way by both walls.
import type { PlacedBlock } from '../model';
import { QuiltBlockView } from './QuiltBlockView';
import type { CellBlockProps } from './wall-props';

export function CellBlock({ p, size }: { p: CellBlockProps & { block: PlacedBlock }; size: number }) {
  return (
    <QuiltBlockView
      block={p.block}
      customTemplates={p.customTemplates}
      fabrics={p.fabrics}
      isSelected={p.isSelected}
      selectedRegionId={p.selectedRegionId}
      size={size}
      hasFabricSelected={p.hasFabricSelected}
      {...p.blockCallbacks}
    />
  );
}
