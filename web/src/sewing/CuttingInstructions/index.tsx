// The cut list: every piece to cut, grouped by fabric, then backing and binding. It changes
// nothing in the design; Print prints the page, whose print rules show this dialog alone.
import { useMemo, useState } from 'react';
import { DialogFrame } from '../../ui';
import type { CuttingInstructionsProps } from '../tool-props';
import { buildCutList, groupCutList } from '../cut-list';
import { SEAM_ALLOWANCE } from '../cut-pieces';
import { NO_FABRIC, NO_FABRIC_NOTE } from '../frame-groups';
import { FabricThumb } from '../FabricThumb';
import { BackingAndBinding } from './BackingAndBinding';
import { FrameSummary, useFrameGroups } from './FrameSummary';
import '../sewing.css';
import './cutting.css';

const SEP = ' \u00a0|\u00a0';

export default function CuttingInstructions({ wall, fabrics, onClose }: CuttingInstructionsProps) {
  const [cutView, setCutView] = useState(true);
  const entries = useMemo(() => buildCutList(wall, fabrics, cutView), [wall, fabrics, cutView]);
  const blockGroups = useMemo(() => groupCutList(entries, fabrics), [entries, fabrics]);
  const { groups, finished } = useFrameGroups(wall, fabrics, blockGroups, cutView);
  const b = wall.blockSizeInches;
  const quiltW = wall.cols * b;
  const quiltH = wall.rows * b;
  return (
    <DialogFrame
      title="Cutting Instructions"
      className="dialog-box cutting-modal"
      bodyClassName="cutting-body"
      onClose={onClose}
    >
      <div className="cutting-summary">
        <strong>Quilt size:</strong> {`${quiltW}" x ${quiltH}"`}
        {SEP} <strong>Block size:</strong> {`${b}"`}
        {SEP} <strong>Blocks:</strong> {wall.blocks.length}
        {SEP} <strong>Seam allowance:</strong> {`${SEAM_ALLOWANCE}"`}
        <FrameSummary finished={finished} separator={SEP} />
      </div>
      <div className="cutting-view">
        Show:{' '}
        <button
          type="button"
          className={`btn btn-sm${cutView ? ' btn-primary' : ''}`}
          aria-pressed={cutView}
          onClick={() => setCutView(true)}
        >
          Cut Size
        </button>{' '}
        <button
          type="button"
          className={`btn btn-sm${cutView ? '' : ' btn-primary'}`}
          aria-pressed={!cutView}
          onClick={() => setCutView(false)}
        >
          Finished Size
        </button>
      </div>
      {groups.length === 0 ? (
        <p className="empty-hint">No fabric assignments found. Assign fabrics to block regions first.</p>
      ) : (
        <div className="cutting-groups">
          {groups.map((g) => (
            <div className="cutting-group" key={g.fabric?.id ?? NO_FABRIC}>
              <div className="cutting-group-header">
                {g.fabric && <FabricThumb fabric={g.fabric} className="cutting-fabric-thumb" />}
                <h3>{g.fabric?.name ?? NO_FABRIC}</h3>
                {!g.fabric && <span className="cutting-no-fabric">{NO_FABRIC_NOTE}</span>}
              </div>
              <table className="cutting-table">
                <thead>
                  <tr>
                    <th>Shape</th>
                    <th>{cutView ? 'Cut Size' : 'Finished Size'}</th>
                    <th>Qty</th>
                  </tr>
                </thead>
                <tbody>
                  {g.entries.map((e) => (
                    <tr key={`${e.shape}\u0000${e.sizeInches}`}>
                      <td>{e.shape}</td>
                      <td>{e.sizeInches}</td>
                      <td>
                        <strong>{e.count}</strong>
                        {e.pieces !== undefined && (
                          <span className="cutting-pieces">{` (${e.pieces} ${e.pieces === 1 ? 'triangle' : 'triangles'})`}</span>
                        )}
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          ))}
          {entries.some((e) => e.fromTemplate) && (
            <p className="cutting-template-hint">
              Pieces cut from the printed template: print them at true size from the Block Studio's "Print Templates"
              tab.
            </p>
          )}
        </div>
      )}
      <BackingAndBinding finished={finished} />
      <div className="cutting-actions">
        <button
          type="button"
          className="btn btn-primary"
          title="Print these cutting instructions"
          onClick={() => window.print()}
        >
          Print
        </button>
        <button type="button" className="btn" onClick={onClose}>
          Close
        </button>
      </div>
    </DialogFrame>
  );
}
