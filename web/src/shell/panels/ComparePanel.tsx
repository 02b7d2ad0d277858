// The compared snapshot, drawn read-only on the right half of the screen beside the live design.
// Always the straight or brick view: an on-point snapshot is shown on its square grid.
import type { DesignSnapshot } from '../../model';
import { DesignWall } from '../../wall';

const nothing = () => {};

/** A wall that shows and takes nothing: no selection, no placement, every handler a no-op. */
export const INERT_WALL = {
  selectedBlockId: null,
  selectedRegionId: null,
  selectedTemplateId: null,
  selectedFabricId: null,
  onClickRegion: nothing,
  onClickBlock: nothing,
  onPlaceBlock: nothing,
  onSwapBlocks: nothing,
  onRemoveBlock: nothing,
} as const;

export function ComparePanel({ snapshot, onClose }: { snapshot: DesignSnapshot; onClose: () => void }) {
  return (
    <aside className="compare-panel" aria-label={`Comparing: ${snapshot.name}`}>
      <div className="compare-header">
        <span>
          Comparing: <strong>{snapshot.name}</strong>
        </span>
        <button type="button" className="btn btn-sm" onClick={onClose}>
          Close
        </button>
      </div>
      <div className="compare-canvas" inert>
        <DesignWall wall={snapshot.wall} fabrics={snapshot.fabrics} {...INERT_WALL} />
      </div>
    </aside>
  );
}
