// "Design Snapshots": save the design under a name, compare one beside the live design, load or
// delete one. The snapshots themselves live in the model's snapshot hook, in memory only.
import { useState } from 'react';
import type { DesignSnapshot, Fabric, Snapshots, Wall } from '../../model';
import { DialogFrame } from '../../ui';

interface SnapshotsDialogProps {
  snapshots: Snapshots;
  wall: Wall;
  fabrics: readonly Fabric[];
  /** Replaces the design (clearing undo and redo) and closes the dialog. */
  onLoad: (snapshot: DesignSnapshot) => void;
  onClose: () => void;
}

/** Rows "×" cols " | " blocks " blocks | " and the time of day it was taken. */
export function snapshotMeta(s: DesignSnapshot): string {
  const time = new Date(s.createdAt).toLocaleTimeString();
  return `${s.wall.rows}×${s.wall.cols} | ${s.wall.blocks.length} blocks | ${time}`;
}

export function SnapshotsDialog({ snapshots, wall, fabrics, onLoad, onClose }: SnapshotsDialogProps) {
  const [name, setName] = useState('');
  const trimmed = name.trim();
  const save = () => {
    if (!trimmed) return;
    snapshots.saveSnapshot(trimmed, wall, fabrics);
    setName('');
  };
  return (
    <DialogFrame title="Design Snapshots" className="dialog-box snapshots-modal" onClose={onClose}>
      <div className="snapshot-save-row">
        <input
          type="text"
          className="project-name-input"
          placeholder="Snapshot name (e.g. Version A)"
          aria-label="Snapshot name"
          value={name}
          onChange={(e) => setName(e.target.value)}
        />
        <button type="button" className="btn btn-primary" disabled={!trimmed} onClick={save}>
          Save Snapshot
        </button>
      </div>
      <div className="snapshot-list">
        {snapshots.snapshots.length === 0 ? (
          <p className="empty-hint">No snapshots yet. Save your current design to compare variations.</p>
        ) : (
          snapshots.snapshots.map((s) => {
            const compared = snapshots.compareId === s.id;
            return (
              <div key={s.id} className={compared ? 'snapshot-item active' : 'snapshot-item'}>
                <div className="snapshot-info">
                  <strong>{s.name}</strong>
                  <div className="project-item-meta">{snapshotMeta(s)}</div>
                </div>
                <button
                  type="button"
                  className="btn btn-sm"
                  onClick={() => snapshots.setCompareId(compared ? null : s.id)}
                >
                  {compared ? 'Hide' : 'Compare'}
                </button>
                <button type="button" className="btn btn-sm" onClick={() => onLoad(s)}>
                  Load
                </button>
                <button type="button" className="btn btn-sm btn-danger" onClick={() => snapshots.deleteSnapshot(s.id)}>
                  Delete
                </button>
              </div>
            );
          })
        )}
      </div>
    </DialogFrame>
  );
}
