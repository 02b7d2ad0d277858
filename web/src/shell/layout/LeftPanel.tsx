import type { ReactNode } from 'react';

interface LeftPanelProps {
  open: boolean;
  onToggle: () => void;
  children: ReactNode;
}

/**
 * The panel beside the wall. At narrow widths it is a drawer with a backdrop and a toggle; above
 * them the stylesheet always shows it, whatever `open` says.
 */
export function LeftPanel({ open, onToggle, children }: LeftPanelProps) {
  return (
    <>
      <button
        type="button"
        className="panel-toggle"
        // Fixed over the wall on narrow screens: the wall's pop-ups keep clear of it.
        data-floats-over-wall=""
        title={open ? 'Hide panel' : 'Show panel'}
        aria-expanded={open}
        aria-controls="left-panel"
        onClick={onToggle}
      >
        {open ? 'Hide Panel' : 'Show Panel'}
      </button>
      {open && <div className="panel-backdrop" onClick={onToggle} aria-hidden="true" />}
      <aside id="left-panel" className={open ? 'left-panel' : 'left-panel left-panel-hidden'}>
        {children}
      </aside>
    </>
  );
}
