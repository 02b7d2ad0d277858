// The studio's "Builder" tab: compose a nine-patch from ready-made units, turn and mirror each
// cell, and save the composition as a block.
import { memo, useEffect, useMemo, useReducer, useState } from 'react';
import { PASTEL_PALETTE } from '../../catalogue';
import type { BlockTemplate } from '../../model';
import type { WorkReport } from '../tool-props';
import { builderReducer, builderTemplate, EMPTY_BUILDER, filledCount } from './builder-state';
import {
  BUILDER_CELL,
  BUILDER_SIZE,
  composeBuilderRegions,
  type BuilderCell,
  type BuilderGrid,
  unitCellTransform,
} from './builder-transform';
import { UNIT_SHAPES, UNIT_TYPE_FILTERS, type UnitShape, type UnitTypeFilter, findUnit } from './unit-shapes';
import './builder.css';

export interface UnitShapeBuilderProps {
  onSave(template: BlockTemplate): void;
  onClose(): void;
  embedded?: boolean;
  /** Told whether any cell holds a unit not yet saved. */
  onWork?: WorkReport;
}

/** The nine cells, row by row. */
const CELLS = [0, 1, 2, 3, 4, 5, 6, 7, 8];

const filterLabel = (f: UnitTypeFilter) => (f === 'all' ? 'All' : f[0].toUpperCase() + f.slice(1));

function UnitPicture({ unit, size }: { unit: UnitShape; size: number }) {
  return (
    <svg width={size} height={size} viewBox={unit.viewBox} aria-hidden="true">
      {unit.regions.map((r, i) => (
        <path key={r.id} d={r.path} fill={PASTEL_PALETTE[i % PASTEL_PALETTE.length]} stroke="#666" strokeWidth={1} />
      ))}
    </svg>
  );
}

/** One cell of the grid; redrawn only when its own unit, turn or selection changes. */
const GridCell = memo(function GridCell({
  index,
  cell,
  selected,
  onSelect,
}: {
  index: number;
  cell: BuilderCell | null;
  selected: boolean;
  onSelect(index: number): void;
}) {
  const unit = cell ? findUnit(cell.unitId) : undefined;
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: cells are picked by pointer; the palette and buttons carry the work
    <g
      data-cell={index}
      transform={`translate(${(index % 3) * BUILDER_CELL}, ${Math.floor(index / 3) * BUILDER_CELL})`}
      onClick={() => onSelect(index)}
      style={{ cursor: 'pointer' }}
    >
      {cell && unit ? (
        <g transform={unitCellTransform(cell)}>
          {unit.regions.map((r, k) => (
            <path
              key={r.id}
              d={r.path}
              fill={PASTEL_PALETTE[k % PASTEL_PALETTE.length]}
              stroke="#666"
              strokeWidth={0.5}
            />
          ))}
        </g>
      ) : (
        <>
          <rect width={BUILDER_CELL} height={BUILDER_CELL} fill="#fafafa" />
          <text x={50} y={58} textAnchor="middle" fontSize={24} fontWeight={300} fill="#ccc">
            +
          </text>
        </>
      )}
      <rect
        width={BUILDER_CELL}
        height={BUILDER_CELL}
        fill={cell ? 'none' : 'transparent'}
        stroke={selected ? '#2196F3' : '#ccc'}
        strokeWidth={selected ? 3 : 1}
        strokeDasharray={cell || selected ? undefined : '4 4'}
      />
    </g>
  );
});

/** A saved region in the composed preview. */
const PreviewRegion = memo(function PreviewRegion({ path, fill }: { path: string; fill: string | undefined }) {
  return <path d={path} fill={fill} stroke="#555" strokeWidth={1} />;
});

const BuilderGridView = memo(function BuilderGridView({
  grid,
  selected,
  onSelect,
}: {
  grid: BuilderGrid;
  selected: number;
  onSelect(index: number): void;
}) {
  return (
    <svg
      className="builder-grid-svg"
      width={BUILDER_SIZE}
      height={BUILDER_SIZE}
      viewBox={`0 0 ${BUILDER_SIZE} ${BUILDER_SIZE}`}
      role="img"
      aria-label="Block grid"
    >
      <rect width={BUILDER_SIZE} height={BUILDER_SIZE} fill="#f5f5f5" />
      {CELLS.map((i) => (
        <GridCell key={i} index={i} cell={grid[i]} selected={i === selected} onSelect={onSelect} />
      ))}
      {[100, 200].map((v) => (
        <g key={v} pointerEvents="none">
          <line x1={v} y1={0} x2={v} y2={BUILDER_SIZE} stroke="#aaa" strokeWidth={0.5} />
          <line x1={0} y1={v} x2={BUILDER_SIZE} y2={v} stroke="#aaa" strokeWidth={0.5} />
        </g>
      ))}
    </svg>
  );
});

const UnitPalette = memo(function UnitPalette({
  filter,
  lastUnitId,
  onPick,
}: {
  filter: UnitTypeFilter;
  lastUnitId: string | null;
  onPick(unitId: string): void;
}) {
  const units = filter === 'all' ? UNIT_SHAPES : UNIT_SHAPES.filter((u) => u.type === filter);
  return (
    <div className="builder-unit-grid">
      {units.map((u) => (
        <button
          key={u.id}
          type="button"
          className={u.id === lastUnitId ? 'builder-unit-item last-placed' : 'builder-unit-item'}
          title={`${u.name} (${u.type})`}
          onClick={() => onPick(u.id)}
        >
          <UnitPicture unit={u} size={52} />
          <span className="builder-unit-name">{u.name}</span>
        </button>
      ))}
    </div>
  );
});

export function UnitShapeBuilder({ onSave, onClose, embedded, onWork }: UnitShapeBuilderProps) {
  const [state, dispatch] = useReducer(builderReducer, EMPTY_BUILDER);
  const [name, setName] = useState('');
  const [filter, setFilter] = useState<UnitTypeFilter>('all');
  const { grid, selected, lastUnitId } = state;
  const regions = useMemo(() => composeBuilderRegions(grid), [grid]);
  const filled = filledCount(grid);
  const holds = filled > 0;
  useEffect(() => onWork?.(holds), [onWork, holds]);
  const cellEmpty = grid[selected] === null;
  const select = useMemo(() => (index: number) => dispatch({ type: 'select', index }), []);
  const pick = useMemo(() => (unitId: string) => dispatch({ type: 'place', unitId }), []);
  return (
    <div className={embedded ? 'builder-layout embedded' : 'builder-layout'}>
      <div className="builder-grid-area">
        <BuilderGridView grid={grid} selected={selected} onSelect={select} />
        <div className="builder-controls">
          <button
            type="button"
            title="Rotate counter-clockwise"
            disabled={cellEmpty}
            onClick={() => dispatch({ type: 'rotate', by: -90 })}
          >
            ↺ CCW
          </button>
          <button
            type="button"
            title="Rotate clockwise"
            disabled={cellEmpty}
            onClick={() => dispatch({ type: 'rotate', by: 90 })}
          >
            CW ↻
          </button>
          <button type="button" title="Flip horizontal" disabled={cellEmpty} onClick={() => dispatch({ type: 'flip' })}>
            ↔ Flip
          </button>
          <button
            type="button"
            title="Clear this cell"
            disabled={cellEmpty}
            onClick={() => dispatch({ type: 'clear' })}
          >
            Clear
          </button>
        </div>
        {filled > 0 && (
          <div className="builder-preview">
            <span className="builder-preview-label">Composed Block Preview</span>
            <svg
              width={150}
              height={150}
              viewBox={`0 0 ${BUILDER_SIZE} ${BUILDER_SIZE}`}
              role="img"
              aria-label="Composed Block Preview"
            >
              <rect width={BUILDER_SIZE} height={BUILDER_SIZE} fill="#f9f9f9" />
              {regions.map((r) => (
                <PreviewRegion key={r.id} path={r.path} fill={r.defaultColor} />
              ))}
            </svg>
          </div>
        )}
      </div>
      <div className="builder-sidebar">
        <label className="builder-name-row">
          Block Name
          <input
            className="builder-name-input"
            type="text"
            placeholder="My Custom Block"
            maxLength={50}
            value={name}
            onChange={(e) => setName(e.target.value)}
          />
        </label>
        <div className="builder-filter-bar">
          {UNIT_TYPE_FILTERS.map((f) => (
            <button
              key={f}
              type="button"
              className={f === filter ? 'active' : undefined}
              aria-pressed={f === filter}
              onClick={() => setFilter(f)}
            >
              {filterLabel(f)}
            </button>
          ))}
        </div>
        <UnitPalette filter={filter} lastUnitId={lastUnitId} onPick={pick} />
        <div className="builder-actions">
          <button
            type="button"
            title="Fill all empty cells with last-used unit"
            disabled={!lastUnitId || filled === 9}
            onClick={() => dispatch({ type: 'fillAll' })}
          >
            Fill All
          </button>
          <button type="button" disabled={filled === 0} onClick={() => dispatch({ type: 'clearAll' })}>
            Clear All
          </button>
        </div>
        <div className="builder-actions">
          <button
            type="button"
            className="builder-save"
            disabled={name.trim() === '' || filled === 0}
            onClick={() => onSave(builderTemplate(name, grid))}
          >
            Save Block
          </button>
          {!embedded && (
            <button type="button" onClick={onClose}>
              Cancel
            </button>
          )}
        </div>
      </div>
    </div>
  );
}
