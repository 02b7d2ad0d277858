// The studio's "Tiling" tab: pick a classic repeating shape, preview it, save it as a block.
import { useState } from 'react';
import { PASTEL_PALETTE } from '../../catalogue';
import type { BlockTemplate } from '../../model';
import { CLASSIC_TILINGS, generateTiling, POPULAR_TILINGS, TILING_DESCRIPTIONS, type TilingKey } from './tilings';

export interface TilingTabProps {
  onSave: (template: BlockTemplate) => void;
}

const isPopular = (key: TilingKey) => POPULAR_TILINGS.some((t) => t.key === key);

/** "Brick — 10 pieces + background". */
export function tilingInfo(template: BlockTemplate): string {
  const n = template.regions.length - 1;
  return ` — ${n} ${n === 1 ? 'piece' : 'pieces'} + background`;
}

export function TilingTab({ onSave }: TilingTabProps) {
  const [key, setKey] = useState<TilingKey>('brick');
  // Choosing a shape changes only the hint: the preview keeps the last generated block.
  const [generated, setGenerated] = useState<BlockTemplate | null>(null);
  return (
    <div className="studio-tiling">
      <div className="studio-tiling-controls">
        <span className="label">Popular Patterns</span>
        <div className="studio-pattern-buttons">
          {POPULAR_TILINGS.map((t) => (
            <button
              key={t.key}
              type="button"
              className={t.key === key ? 'studio-pattern-selected' : undefined}
              onClick={() => setKey(t.key)}
            >
              {t.label}
            </button>
          ))}
        </div>
        <span className="label">Classic Patterns</span>
        <select
          className="designer-select"
          value={isPopular(key) ? '' : key}
          onChange={(e) => setKey(e.target.value as TilingKey)}
        >
          <option value="" disabled>
            — Choose a classic pattern —
          </option>
          {CLASSIC_TILINGS.map((t) => (
            <option key={t.key} value={t.key}>
              {t.label}
            </option>
          ))}
        </select>
        <p className="studio-hint">{TILING_DESCRIPTIONS[key]}</p>
        <button type="button" onClick={() => setGenerated(generateTiling(key))}>
          Generate Preview
        </button>
      </div>
      {generated && (
        <div className="studio-tiling-preview">
          <svg
            width={250}
            height={250}
            viewBox={generated.viewBox}
            style={{ border: '1px solid #ddd', borderRadius: 8, background: '#fafafa' }}
            role="img"
            aria-label={generated.name}
          >
            {generated.regions.map((r, i) => (
              <path key={r.id} d={r.path} fill={PASTEL_PALETTE[i % 8]} stroke="#666" strokeWidth={1.5} />
            ))}
          </svg>
          <p className="studio-tiling-info">
            <strong>{generated.name}</strong>
            {tilingInfo(generated)}
          </p>
          <button type="button" onClick={() => onSave(generated)}>
            Save to Block Library
          </button>
        </div>
      )}
    </div>
  );
}
