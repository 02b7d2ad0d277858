// The block designer: tool bar, symmetry and starting points, the drawing, and the side bar with
// name, category, the regions found and Save. Standalone it sits in its own window; inside the
// block studio only its own layout is drawn.
import { useEffect, useReducer } from 'react';
import { PASTEL_PALETTE } from '../../catalogue';
import type { BlockCategory } from '../../model';
import { ask, DialogFrame } from '../../ui';
import type { BlockDesignerProps } from '../tool-props';
import { PRESETS, SYMMETRY_MODES } from './designer-lines';
import {
  canSave,
  designerReducer,
  designerTemplate,
  holdsWork,
  INITIAL_DESIGNER,
  type DrawTool,
} from './designer-state';
import { DesignerCanvas } from './DesignerCanvas';

const TOOLS: readonly { tool: DrawTool; label: string; title: string }[] = [
  { tool: 'line', label: 'Draw', title: 'Draw lines to divide the block into regions' },
  { tool: 'delete', label: 'Erase', title: 'Click a line to delete it' },
  { tool: 'ruler', label: 'Ruler', title: 'Measure distances — click and drag to place a ruler' },
];
const CATEGORIES: readonly [BlockCategory, string][] = [
  ['4-patch', '4-Patch'],
  ['9-patch', '9-Patch'],
  ['16-patch', '16-Patch'],
  ['strip', 'Strip'],
  ['foundation', 'Foundation'],
];
const on = (yes: boolean) => (yes ? 'active' : undefined);

export function BlockDesignerView({ onSave, onClose, embedded = false, onWork }: BlockDesignerProps) {
  const [s, dispatch] = useReducer(designerReducer, INITIAL_DESIGNER);
  const holds = holdsWork(s);
  useEffect(() => onWork?.(holds), [onWork, holds]);
  const rulersShown = s.tool === 'ruler' || s.rulers.length > 0;
  // Lines or regions not yet saved are asked about before any close loses them. Inside the
  // studio its own close asks, once, for every tab that holds work.
  const close = async () => {
    if (embedded || !holdsWork(s) || (await ask('Close the designer? Your drawing has not been saved.'))) onClose();
  };
  const save = () => {
    const template = designerTemplate(s, Date.now());
    if (template) onSave(template);
  };

  const body = (
    <div className="designer-layout">
      <div className="designer-canvas-area">
        <div className="designer-toolbar">
          {TOOLS.map((t) => (
            <button
              key={t.tool}
              type="button"
              className={on(s.tool === t.tool)}
              title={t.title}
              onClick={() => dispatch({ type: 'tool', tool: t.tool })}
            >
              {t.label}
            </button>
          ))}
          <button
            type="button"
            title="Undo last action"
            disabled={s.undo.length === 0}
            onClick={() => dispatch({ type: 'undo' })}
          >
            Undo
          </button>
          <button type="button" title="Clear all lines and start over" onClick={() => dispatch({ type: 'clear' })}>
            Clear
          </button>
          <button
            type="button"
            title="Preview the regions your lines create"
            onClick={() => dispatch({ type: 'preview' })}
          >
            Preview
          </button>
          {rulersShown && (
            <>
              <span className="label">Unit:</span>
              <button
                type="button"
                className={on(s.unit === 'in')}
                onClick={() => dispatch({ type: 'unit', unit: 'in' })}
              >
                Inches
              </button>
              <button
                type="button"
                className={on(s.unit === 'cm')}
                onClick={() => dispatch({ type: 'unit', unit: 'cm' })}
              >
                CM
              </button>
            </>
          )}
          {s.rulers.length > 0 && (
            <button type="button" title="Remove all rulers" onClick={() => dispatch({ type: 'clearRulers' })}>
              Clear Rulers
            </button>
          )}
        </div>
        <div className="designer-toolbar">
          <span className="label">Symmetry:</span>
          {SYMMETRY_MODES.map((m) => (
            <button
              key={m.key}
              type="button"
              className={on(s.symmetry === m.key)}
              title={m.title}
              onClick={() => dispatch({ type: 'symmetry', symmetry: m.key })}
            >
              {m.label}
            </button>
          ))}
        </div>
        <div className="designer-toolbar">
          <span className="label">Start from:</span>
          {PRESETS.map((p) => (
            <button
              key={p.key}
              type="button"
              title={`Add ${p.label} lines as a starting point`}
              onClick={() => dispatch({ type: 'preset', key: p.key, now: Date.now() })}
            >
              {p.label}
            </button>
          ))}
        </div>
        <DesignerCanvas state={s} dispatch={dispatch} />
        <p className="designer-hint">
          Draw lines to divide the block into regions. Each enclosed area becomes a region you can fill with fabric.
          Lines snap to the grid.
          {s.symmetry !== 'none' && (
            <>
              {' '}
              <strong>Symmetry is on</strong> — your lines are automatically mirrored.
            </>
          )}
        </p>
      </div>
      <div className="designer-sidebar">
        <label>
          Block Name
          <input
            type="text"
            placeholder="My Custom Block"
            value={s.name}
            onChange={(e) => dispatch({ type: 'name', name: e.target.value })}
          />
        </label>
        <label>
          Category
          <select
            className="designer-select"
            value={s.category}
            onChange={(e) => dispatch({ type: 'category', category: e.target.value as BlockCategory })}
          >
            {CATEGORIES.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>
        <h4>Regions ({s.regions.length > 0 ? s.regions.length : '—'})</h4>
        {s.regions.length === 0 ? (
          <p className="empty-hint">Draw some lines, then click "Preview" to see the regions.</p>
        ) : (
          <ul className="designer-region-list">
            {s.regions.map((r, i) => (
              <li key={r.id} className="designer-region-item">
                <span className="designer-region-swatch" style={{ background: PASTEL_PALETTE[i % 12] }} />
                {r.name}
              </li>
            ))}
          </ul>
        )}
        <div className="designer-actions">
          <button
            type="button"
            className="primary"
            title="Save this block to your block library"
            disabled={!canSave(s)}
            onClick={save}
          >
            Save Block
          </button>
          <button type="button" onClick={() => void close()}>
            Cancel
          </button>
        </div>
      </div>
    </div>
  );

  if (embedded) return body;
  return (
    <DialogFrame
      title="Custom Block Designer"
      className="block-designer-modal"
      bodyClassName={null}
      onClose={() => void close()}
    >
      {body}
    </DialogFrame>
  );
}
