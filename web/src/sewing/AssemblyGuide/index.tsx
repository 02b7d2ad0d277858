// The assembly guide: the wall as numbered sewing steps in phases, with a small labelled grid,
// printable as a page of its own. It changes nothing in the design.
import { useDeferredValue, useMemo } from 'react';
import { DialogFrame } from '../../ui';
import type { AssemblyGuideProps } from '../tool-props';
import { buildAssemblySteps, groupPhases, layoutName } from '../assembly';
import { assemblyGuideHtml } from '../assembly-print';
import { openPrintWindow, writeAndPrint } from '../print-window';
import { Stat } from '../Stat';
import '../sewing.css';
import { CellGrid } from './CellGrid';
import './assembly.css';

/** Enough steps to fill the list's 400 pixels several times over. */
const FIRST_STEPS = 100;

export default function AssemblyGuide({ wall, fabrics, onClose }: AssemblyGuideProps) {
  const steps = useMemo(() => buildAssemblySteps(wall, fabrics), [wall, fabrics]);
  // A long guide opens with its first steps; React renders the rest in the background, in slices
  // that leave the page free to respond, and shows them as soon as they are ready.
  const opening = useMemo(() => (steps.length > FIRST_STEPS ? steps.slice(0, FIRST_STEPS) : steps), [steps]);
  const shown = useDeferredValue(steps, opening);
  const phases = useMemo(() => groupPhases(shown), [shown]);
  const print = () => {
    // Opened during the click; a refused window prints nothing.
    const target = openPrintWindow();
    if (target) writeAndPrint(target, assemblyGuideHtml(wall, steps));
  };
  const actions = (
    <div className="assembly-actions">
      <button type="button" className="btn btn-primary" onClick={print}>
        Print Assembly Guide
      </button>
    </div>
  );
  return (
    <DialogFrame
      title="Assembly Guide"
      className="dialog-box assembly-modal"
      bodyClassName="assembly-body"
      footer={actions}
      onClose={onClose}
    >
      <CellGrid wall={wall} />
      <div className="yardage-summary">
        <Stat value={`${wall.rows} × ${wall.cols}`} label="Grid" />
        <Stat value={layoutName(wall.layout)} label="Layout" />
        <Stat value={String(steps.length)} label="Steps" />
      </div>
      {wall.blocks.length === 0 && (
        <div className="assembly-warning" role="status">
          No blocks placed yet. Place blocks on the design wall to generate assembly instructions.
        </div>
      )}
      <div className="assembly-phases">
        {phases.map((p) => (
          <section key={p.phase}>
            <h3 className="assembly-phase-title">{`Phase ${p.phase}: ${p.label}`}</h3>
            <ol className="assembly-steps">
              {p.steps.map((s, i) => (
                // biome-ignore lint/suspicious/noArrayIndexKey: steps are recomputed whole, never reordered
                <li key={i} data-step={`${i + 1}.`}>
                  {s.text}
                </li>
              ))}
            </ol>
          </section>
        ))}
      </div>
    </DialogFrame>
  );
}
