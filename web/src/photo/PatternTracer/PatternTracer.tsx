// The pattern tracer: Pattern Match (a photo named by the block-matching function) and Trace
// (seams drawn by hand over the photo). The Trace view stays mounted while matching, so a
// drawing survives a look at the matches; the Pattern Match view starts afresh each time.
import { useState } from 'react';
import type { PatternTracerProps, TracerMode } from '../tool-props';
import { BlockMatchPanel } from './BlockMatchPanel';
import { BlockTracePanel } from './BlockTracePanel';
import './tracer.css';

function ModeButtons({ mode, onMode, small }: { mode: TracerMode; onMode(m: TracerMode): void; small?: boolean }) {
  const style = (m: TracerMode) =>
    m === mode ? { background: '#5b8fb9', color: '#fff' } : { background: '#2a2a3a', color: '#aaa' };
  return (
    <div className={small ? 'tracer-modes small' : 'tracer-modes'}>
      <button type="button" style={style('match')} aria-pressed={mode === 'match'} onClick={() => onMode('match')}>
        Pattern Match
      </button>
      <button type="button" style={style('trace')} aria-pressed={mode === 'trace'} onClick={() => onMode('trace')}>
        Trace
      </button>
    </div>
  );
}

export function PatternTracer({ onSave, onClose, embedded = false, forceMode, onWork }: PatternTracerProps) {
  const [chosen, setMode] = useState<TracerMode>(forceMode ?? 'match');
  const mode = forceMode ?? chosen;
  const save = (template: Parameters<PatternTracerProps['onSave']>[0], photo: string) => onSave(template, photo);
  const body = (
    <>
      {mode === 'match' && <BlockMatchPanel onSave={save} />}
      <div className="tracer-trace-view" hidden={mode !== 'trace'}>
        <BlockTracePanel onSave={save} onWork={onWork} />
      </div>
    </>
  );
  if (embedded) {
    return (
      <div className={`tracer-embedded tracer-${mode}`}>
        {!forceMode && <ModeButtons mode={mode} onMode={setMode} small />}
        {body}
      </div>
    );
  }
  return (
    <div className="tracer-veil">
      <div className={`tracer-panel tracer-${mode}`} role="dialog" aria-label="Pattern Tracer">
        <div className="tracer-header">
          <ModeButtons mode={mode} onMode={setMode} />
          <button type="button" className="tracer-close" aria-label="Close" onClick={onClose}>
            ×
          </button>
        </div>
        {body}
      </div>
    </div>
  );
}
