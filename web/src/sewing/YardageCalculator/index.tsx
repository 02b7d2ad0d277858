// The yardage calculator: a read-only table of what each fabric of the design needs.
import { useMemo } from 'react';
import { DialogFrame, offer } from '../../ui';
import { countIncompleteBlocks, finishedSizeNote, quiltSizeText } from '../fabric-needs';
import { computeYardage, formatEighths, totalYards } from '../yardage';
import { FabricThumb } from '../FabricThumb';
import type { YardageCalculatorProps } from '../tool-props';
import { Stat } from '../Stat';
import '../sewing.css';

function IncompleteWarning({ count }: { count: number }) {
  return (
    <div className="yardage-warning" role="status">
      <strong>{count}</strong>
      {' block'}
      {count > 1 ? 's have' : ' has'}
      {' unassigned regions.'} Yardage may be incomplete. Assign fabrics to all regions for accurate estimates.
    </div>
  );
}

export default function YardageCalculator({
  wall,
  fabrics,
  onClose,
  onOpenCutList,
  cutListAvailable = true,
}: YardageCalculatorProps) {
  const rows = useMemo(() => computeYardage(wall, fabrics), [wall, fabrics]);
  const incomplete = useMemo(() => countIncompleteBlocks(wall), [wall]);
  const total = totalYards(rows);
  const finished = useMemo(() => finishedSizeNote(wall), [wall]);
  const cutListBar = onOpenCutList && (
    <div className="yardage-cutlist-bar">
      <button
        type="button"
        className="btn btn-primary"
        {...offer(
          cutListAvailable
            ? () => {
                onClose();
                onOpenCutList();
              }
            : undefined,
        )}
      >
        View Cut List →
      </button>
    </div>
  );
  return (
    <DialogFrame title="Yardage Estimate" bodyClassName="yardage-body" footer={cutListBar} onClose={onClose}>
      <div className="yardage-summary">
        <Stat value={quiltSizeText(wall)} label="Quilt Size" />
        <Stat value={String(wall.blocks.length)} label="Blocks" />
        <Stat value={formatEighths(total)} label="Total Yardage" />
      </div>
      {finished && <p className="yardage-finished">{finished}</p>}
      <p className="yardage-note">Includes 15% for seam allowances and waste. Based on 44"-wide fabric.</p>
      {incomplete > 0 && <IncompleteWarning count={incomplete} />}
      {/* biome-ignore-start lint/a11y/useSemanticElements lint/a11y/useFocusableInteractive: a table laid out by the stylesheet as a column of flex rows; the ARIA roles give it table semantics, and its rows are read, not operated */}
      <div className="yardage-table" role="table">
        <div className="yardage-row yardage-row-header" role="row">
          <span role="columnheader">Fabric</span>
          <span role="columnheader">Pieces</span>
          <span role="columnheader">Yardage</span>
        </div>
        {rows.length === 0 ? (
          <p className="yardage-empty">No fabrics assigned yet. Place blocks and assign fabrics to see estimates.</p>
        ) : (
          rows.map((r) => (
            <div className="yardage-row" role="row" key={r.fabric.id}>
              <span className="yardage-fabric-info" role="cell">
                <FabricThumb fabric={r.fabric} className="yardage-fabric-thumb" />
                <span className="yardage-fabric-name">{r.fabric.name}</span>
              </span>
              <span className="yardage-pieces" role="cell">
                {r.regionCount}
              </span>
              <span className="yardage-yards" role="cell">
                {formatEighths(r.yards)} yd
              </span>
            </div>
          ))
        )}
      </div>
      {/* biome-ignore-end lint/a11y/useSemanticElements lint/a11y/useFocusableInteractive: end of the table */}
    </DialogFrame>
  );
}
