// The preview view: the detected regions in pastel colours, their list, and the block's name and category.
import { PASTEL_PALETTE } from '../../catalogue';
import type { BlockCategory } from '../../model';
import { BoardPhoto } from './BoardPhoto';
import type { TraceBoardState } from './use-trace-board';

const CATEGORIES: readonly [BlockCategory, string][] = [
  ['4-patch', '4-Patch'],
  ['9-patch', '9-Patch'],
  ['16-patch', '16-Patch'],
  ['strip', 'Strip'],
  ['foundation', 'Foundation'],
];

const colourAt = (i: number) => PASTEL_PALETTE[i % 12];

export function TracePreview({ b, onSave }: { b: TraceBoardState; onSave(): void }) {
  return (
    <div className="tracer-preview">
      <div className="tracer-preview-left">
        <div>{b.regions.length} regions detected</div>
        <svg viewBox="0 0 600 600" className="tracer-preview-svg" data-testid="trace-preview">
          <title>Detected regions</title>
          <BoardPhoto href={b.workingImage} opacity={0.2} />
          {b.regions.map((r, i) => (
            <path key={r.id} d={r.path} fill={colourAt(i)} stroke="none" />
          ))}
          {b.lines.map((l) => (
            <line
              key={l.id}
              x1={l.x1}
              y1={l.y1}
              x2={l.x2}
              y2={l.y2}
              stroke="#1a1a2e"
              strokeWidth={3}
              strokeLinecap="round"
            />
          ))}
        </svg>
      </div>
      <div className="tracer-preview-right">
        <div className="tracer-label">Region List:</div>
        <ul className="tracer-region-list">
          {b.regions.map((r, i) => (
            <li key={r.id}>
              <span className="tracer-swatch" style={{ background: colourAt(i) }} />
              {r.name}
            </li>
          ))}
        </ul>
        <label className="tracer-label">
          Block Name
          <input
            className="designer-select"
            placeholder="My Traced Block"
            maxLength={100}
            value={b.name}
            onChange={(e) => b.setName(e.target.value)}
          />
        </label>
        <label className="tracer-label">
          Category
          <select value={b.category} onChange={(e) => b.setCategory(e.target.value as BlockCategory)}>
            {CATEGORIES.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>
        <div className="tracer-footer">
          <button type="button" className="tracer-btn" onClick={() => b.setStep('draw')}>
            Back to Drawing
          </button>
          <button type="button" className="tracer-btn primary" disabled={b.name.trim() === ''} onClick={onSave}>
            Save Block
          </button>
        </div>
      </div>
    </div>
  );
}
