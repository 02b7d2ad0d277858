// The colour workshop: paint a block's regions with chips, let "Auto Complete" fill the rest
// around the painted colours, and save the coloured block as a template of its own.
import { memo, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { BlockTemplate } from '../../model';
import { mainRing, pieceOutline } from '../geometry/piece-outline';
import { isTooComplex, TOO_COMPLEX_MESSAGE } from '../geometry/complexity';
import { vertexCentroid } from '../geometry/piece-geometry';
import type { ColorStudioTabProps } from '../tool-props';
import type { AutoCompleteMode } from './auto-complete';
import { COLOR_FAMILIES, type ColorChip, chipTextColor } from './color-chips';
import { ColorFamilyBlock } from './ColorFamilies';
import {
  applyAutoComplete,
  coloredCount,
  coloredTemplate,
  matchingTemplates,
  type RegionColors,
} from './color-workshop';
import './color.css';

const MODE_TITLES: Record<AutoCompleteMode, string> = {
  bold: 'Bold: dominant color fills most regions with complementary accents',
  subtle: 'Subtle: neutral foundation with color accents',
};
const AUTO_TITLES: Record<AutoCompleteMode, string> = {
  bold: 'Fill with dominant tints, complementary accents, and grounding neutrals',
  subtle: 'Fill with neutral foundation and soft color accents',
};

const RegionShape = memo(function RegionShape({
  id,
  path,
  fill,
  armed,
  onPaint,
}: {
  id: string;
  path: string;
  fill: string;
  armed: boolean;
  onPaint(regionId: string): void;
}) {
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: painting is a pointer action on the picture
    <path
      data-region={id}
      d={path}
      fill={fill}
      stroke="#888"
      strokeWidth={1.5}
      style={{ cursor: armed ? 'pointer' : undefined }}
      onClick={() => onPaint(id)}
    />
  );
});

const BlockPicture = memo(function BlockPicture({
  template,
  colors,
  armed,
  onPaint,
}: {
  template: BlockTemplate;
  colors: RegionColors;
  armed: boolean;
  onPaint(regionId: string): void;
}) {
  const labels = useMemo(
    () => new Map(template.regions.map((r) => [r.id, vertexCentroid(mainRing(pieceOutline(r.path)))])),
    [template],
  );
  return (
    <svg className="color-studio-svg" viewBox={template.viewBox} role="img" aria-label={template.name}>
      {template.regions.map((r) => (
        <RegionShape
          key={r.id}
          id={r.id}
          path={r.path}
          fill={colors[r.id]?.hex ?? '#f0ebe5'}
          armed={armed}
          onPaint={onPaint}
        />
      ))}
      {template.regions.map((r) => {
        const chip = colors[r.id];
        const at = labels.get(r.id);
        if (!chip || !at) return null;
        return (
          <text
            key={`l-${r.id}`}
            x={at.x}
            y={at.y}
            fill={chipTextColor(chip.hex)}
            fontSize={10}
            fontWeight={600}
            fontFamily="monospace"
            textAnchor="middle"
            dominantBaseline="central"
            pointerEvents="none"
          >
            {chip.label}
          </text>
        );
      })}
    </svg>
  );
});

export function ColorStudioTab({ templates, onSave, onWork }: ColorStudioTabProps) {
  const [templateId, setTemplateId] = useState('');
  const [search, setSearch] = useState('');
  const [colors, setColors] = useState<RegionColors>({});
  const [painted, setPainted] = useState<ReadonlySet<string>>(new Set());
  const [selected, setSelected] = useState<{ family: string; chip: ColorChip } | null>(null);
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set(['Blue']));
  const [lastPicks, setLastPicks] = useState<Readonly<Record<string, ColorChip>>>({});
  const [mode, setMode] = useState<AutoCompleteMode>('bold');
  const picked = templates.find((t) => t.id === templateId);
  const tooComplex = picked !== undefined && isTooComplex(picked);
  const template = tooComplex ? undefined : picked;
  const matches = useMemo(() => matchingTemplates(templates, search), [templates, search]);
  const count = template ? coloredCount(template, colors) : 0;
  const holds = count > 0;
  useEffect(() => onWork?.(holds), [onWork, holds]);

  const choose = (id: string) => {
    setTemplateId(id);
    setColors({});
    setPainted(new Set());
  };
  // Read through a ref so picking a chip leaves the picture's click handler, and the picture, as they are.
  const chosen = useRef(selected);
  chosen.current = selected;
  const paint = useCallback((regionId: string) => {
    const pick = chosen.current;
    if (!pick) return;
    setColors((c) => ({ ...c, [regionId]: pick.chip }));
    setPainted((p) => (p.has(regionId) ? p : new Set([...p, regionId])));
  }, []);
  const toggle = useCallback((name: string) => {
    setExpanded((e) => {
      const next = new Set(e);
      if (!next.delete(name)) next.add(name);
      return next;
    });
  }, []);
  const pick = useCallback((family: string, chip: ColorChip) => {
    setSelected({ family, chip });
    setLastPicks((l) => ({ ...l, [family]: chip }));
  }, []);

  return (
    <div className="color-studio">
      <div className="color-studio-layout">
        <div className="color-studio-left">
          <div className="color-studio-block-select">
            <span style={{ fontWeight: 600, fontSize: 13, color: '#4a3728' }}>Select Block</span>
            <input
              className="project-name-input"
              type="search"
              placeholder="Search blocks..."
              style={{ width: '100%' }}
              value={search}
              onChange={(e) => setSearch(e.target.value)}
            />
            <select
              className="designer-select"
              aria-label="Select Block"
              size={Math.min(8, matches.length + 1)}
              value={templateId}
              onChange={(e) => choose(e.target.value)}
            >
              <option value="">— Choose a block —</option>
              {matches.map((t) => (
                <option key={t.id} value={t.id}>
                  {t.name} ({t.regions.length} regions)
                </option>
              ))}
            </select>
          </div>
          {tooComplex && (
            <p className="color-studio-error" role="alert">
              {TOO_COMPLEX_MESSAGE}
            </p>
          )}
          {template ? (
            <>
              <div className="color-studio-preview">
                <BlockPicture template={template} colors={colors} armed={selected !== null} onPaint={paint} />
              </div>
              <div className="color-studio-actions">
                <span style={{ fontSize: 12, color: '#888' }}>
                  {count} / {template.regions.length} regions colored
                </span>
                <button
                  type="button"
                  disabled={count === 0}
                  onClick={() => {
                    setColors({});
                    setPainted(new Set());
                  }}
                >
                  Clear
                </button>
                {(['bold', 'subtle'] as const).map((m) => (
                  <button
                    key={m}
                    type="button"
                    title={MODE_TITLES[m]}
                    className={m === mode ? 'active' : undefined}
                    aria-pressed={m === mode}
                    onClick={() => setMode(m)}
                  >
                    {m === 'bold' ? 'Bold' : 'Subtle'}
                  </button>
                ))}
                <button
                  type="button"
                  title={AUTO_TITLES[mode]}
                  className={count > 0 ? 'active' : undefined}
                  disabled={count === 0}
                  onClick={() => setColors((c) => applyAutoComplete(template, c, painted, mode))}
                >
                  Auto Complete
                </button>
                <button
                  type="button"
                  title="Save as a custom block"
                  disabled={count === 0}
                  onClick={() => onSave(coloredTemplate(template, colors))}
                >
                  Save Block
                </button>
              </div>
            </>
          ) : (
            <p style={{ textAlign: 'center', color: '#999', fontSize: 13 }}>Pick a block to start coloring</p>
          )}
        </div>
        <div className="color-studio-right">
          <p style={{ fontSize: 12, color: '#888' }}>
            {selected ? (
              <>
                Selected:{' '}
                <span
                  style={{
                    display: 'inline-block',
                    width: 12,
                    height: 12,
                    background: selected.chip.hex,
                    verticalAlign: 'middle',
                  }}
                />{' '}
                {selected.chip.label}
              </>
            ) : (
              'Pick a color chip, then click a region'
            )}
          </p>
          {COLOR_FAMILIES.map((f) => (
            <ColorFamilyBlock
              key={f.name}
              family={f}
              expanded={expanded.has(f.name)}
              selectedLabel={selected?.family === f.name ? selected.chip.label : null}
              lastPick={lastPicks[f.name]}
              onToggle={toggle}
              onPick={pick}
            />
          ))}
        </div>
      </div>
    </div>
  );
}
