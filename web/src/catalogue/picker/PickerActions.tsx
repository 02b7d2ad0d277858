// The whole-wall actions under the catalogue: fill every empty cell with the chosen block, lay two
// blocks out as a checkerboard, and spin or mirror blocks in alternating patterns.
import { useState } from 'react';
import type { BlockPattern, FlipAxis } from '../../model';

interface FillActionsProps {
  chosen: string;
  blockA: string | null;
  setBlockA: (id: string | null) => void;
  onFillAll: (templateId: string) => void;
  onAlternateFill?: (a: string, b: string) => void;
}

export function FillActions({ chosen, blockA, setBlockA, onFillAll, onAlternateFill }: FillActionsProps) {
  return (
    <div className="block-fill-actions">
      <button
        type="button"
        className="btn btn-primary"
        title="Place this block in every empty cell on the grid"
        onClick={() => onFillAll(chosen)}
      >
        Fill Entire Wall
      </button>
      {onAlternateFill && !blockA && (
        <button
          type="button"
          className="btn"
          title="Set this as Block A, then pick a second block for a checkerboard A/B layout"
          onClick={() => setBlockA(chosen)}
        >
          Checkerboard: Set as Block A
        </button>
      )}
      {onAlternateFill && blockA && blockA !== chosen && (
        <button
          type="button"
          className="btn"
          title="Fill the wall with Block A and Block B in a checkerboard pattern"
          onClick={() => {
            onAlternateFill(blockA, chosen);
            setBlockA(null);
          }}
        >
          Fill Checkerboard (A/B)
        </button>
      )}
      {blockA && (
        <button type="button" className="btn" onClick={() => setBlockA(null)}>
          Cancel
        </button>
      )}
    </div>
  );
}

type Rotate = (pattern: BlockPattern, degrees: number) => void;
type Flip = (axis: FlipAxis, pattern: BlockPattern) => void;

const SPINS: [label: string, title: string, pattern: BlockPattern, degrees: number][] = [
  [
    'Quarter Turn',
    'Spin every other block a quarter turn — creates pinwheel and windmill effects',
    'alternate-checker',
    90,
  ],
  ['Flip Rows', 'Spin every other row a half turn — creates zigzag patterns', 'alternate-row', 180],
  ['Spin Columns', 'Spin every other column a quarter turn — creates columnar movement', 'alternate-col', 90],
];
const MIRRORS: [label: string, title: string, axis: FlipAxis, pattern: BlockPattern][] = [
  [
    'Checker',
    'Mirror every other block left-to-right — great for kaleidoscope and barn raising layouts',
    'h',
    'alternate-checker',
  ],
  ['Rows', 'Mirror every other row top-to-bottom — creates reflected row patterns', 'v', 'alternate-row'],
  ['Mirror All', 'Mirror all blocks left-to-right — reverses the entire quilt direction', 'h', 'all'],
];

export function ArrangePanel({
  onRotateAlternate,
  onFlipAlternate,
}: {
  onRotateAlternate?: Rotate;
  onFlipAlternate?: Flip;
}) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button
        type="button"
        className="btn bulk-ops-toggle"
        title="Rearrange blocks across the quilt — rotate or mirror in alternating patterns"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {open ? 'Hide Arrange' : 'Arrange Blocks'}
      </button>
      {open && (
        <div className="bulk-ops">
          <ArrangeRow
            label="Spin alternate:"
            buttons={
              onRotateAlternate &&
              SPINS.map(([text, title, pattern, degrees]) => [text, title, () => onRotateAlternate(pattern, degrees)])
            }
          />
          <ArrangeRow
            label="Mirror alternate:"
            buttons={
              onFlipAlternate &&
              MIRRORS.map(([text, title, axis, pattern]) => [text, title, () => onFlipAlternate(axis, pattern)])
            }
          />
        </div>
      )}
    </>
  );
}

/** A row of the arrange panel: its label always, its buttons only when their callback is given. */
function ArrangeRow({ label, buttons }: { label: string; buttons?: [text: string, title: string, run: () => void][] }) {
  return (
    <div className="bulk-ops-row">
      <span className="bulk-ops-label">{label}</span>
      {buttons?.map(([text, title, run]) => (
        <button key={text} type="button" className="btn" title={title} onClick={run}>
          {text}
        </button>
      ))}
    </div>
  );
}
