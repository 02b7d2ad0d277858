// How far each running export has got, under the Finish panel's buttons: one bar an export. Only
// this listens to the exports' progress, so the page around it does not render at every step.
import { useSyncExternalStore } from 'react';
import type { ExportKind, ExportProgressSource } from './export-progress';
import './export-progress.css';

const LABEL: Record<ExportKind, string> = { png: 'Export PNG', pdf: 'Export PDF', print: 'Print' };

export function ExportProgress({ source }: { source: ExportProgressSource }) {
  const running = useSyncExternalStore(source.subscribe, source.get);
  if (running.size === 0) return null;
  return (
    <div className="export-progress">
      {[...running].map(([kind, pct]) => (
        <div key={kind} className="export-progress-row">
          <span>
            {LABEL[kind]}: {pct}% done
          </span>
          <progress max={100} value={pct} aria-label={`${LABEL[kind]} progress`} />
        </div>
      ))}
    </div>
  );
}
