import type { ReactNode } from 'react';
import type { Wall, WallLayout } from '../../model';
import { BLOCK_SIZES, LAYOUT_OPTIONS, MODE_TABS, type AppMode } from '../modes';
import { canGrow, LARGEST_WALL_TITLE, stepGrid } from '../wiring/wall-actions';
import { offer, TabStrip } from '../../ui';
import { KeptOffPage } from './KeptOffPage';

interface ToolbarProps {
  activeMode: AppMode;
  onModeChange: (mode: AppMode) => void;
  wall: Wall;
  canUndo: boolean;
  canRedo: boolean;
  coachOn: boolean;
  /** The quilt-size preset selects, when the presets are part of the build. */
  sizePresets?: ReactNode;
  onResize: (rows: number, cols: number) => void;
  onLayout: (layout: WallLayout) => void;
  onRotateQuilt: () => void;
  onBlockSize: (inches: number) => void;
  /** Absent while the wizard is not part of this build; its button is then disabled. */
  onOpenMathWizard?: () => void;
  onToggleCoach: () => void;
  onUndo: () => void;
  onRedo: () => void;
  onNew: () => void;
}

export function Toolbar(props: ToolbarProps) {
  return (
    <div className="toolbar">
      <TabStrip
        className="mode-tabs"
        tabClassName="mode-tab"
        tabs={MODE_TABS}
        current={props.activeMode}
        onChange={props.onModeChange}
      />
      <KeptOffPage shown={props.activeMode === 'design'} className="toolbar-design-groups">
        <DesignGroups {...props} />
      </KeptOffPage>
      <div className="toolbar-right">
        <button
          type="button"
          className={props.coachOn ? 'btn-coach btn-coach-active' : 'btn-coach'}
          title={
            props.coachOn
              ? 'Turn off Quilt Coach design tips'
              : 'Turn on Quilt Coach — get friendly design tips as you work'
          }
          onClick={props.onToggleCoach}
        >
          {props.coachOn ? 'Coach On' : 'Coach'}
        </button>
        <button
          type="button"
          className="btn-undo"
          title="Undo the last action (Ctrl+Z)"
          disabled={!props.canUndo}
          onClick={props.onUndo}
        >
          Undo
        </button>
        <button
          type="button"
          className="btn-redo"
          title="Redo (Ctrl+Y)"
          disabled={!props.canRedo}
          onClick={props.onRedo}
        >
          Redo
        </button>
        <button type="button" className="btn-danger" title="Clear everything and start fresh" onClick={props.onNew}>
          New
        </button>
      </div>
    </div>
  );
}

function DesignGroups(props: ToolbarProps) {
  const { wall } = props;
  const step = (axis: 'rows' | 'cols', delta: 1 | -1) => {
    const next = stepGrid(wall, axis, delta);
    props.onResize(next.rows, next.cols);
  };
  return (
    <>
      <div className="toolbar-group">
        <span className="toolbar-label">Quilt Size</span>
        {props.sizePresets}
        <button
          type="button"
          {...offer(props.onOpenMathWizard, 'Quilt Math Wizard — calculate dimensions, block count, and sizing')}
        >
          Math Wizard
        </button>
      </div>
      <div className="toolbar-group">
        <label htmlFor="block-size-select">Block Size</label>
        <select
          id="block-size-select"
          value={wall.blockSizeInches}
          title="Set the finished size of each quilt block in inches"
          onChange={(e) => props.onBlockSize(Number(e.target.value))}
        >
          {!BLOCK_SIZES.includes(wall.blockSizeInches as (typeof BLOCK_SIZES)[number]) && (
            <option value={wall.blockSizeInches}>{wall.blockSizeInches}&quot;</option>
          )}
          {BLOCK_SIZES.map((n) => (
            <option key={n} value={n}>
              {n}&quot;
            </option>
          ))}
        </select>
      </div>
      <div className="toolbar-group">
        <span className="toolbar-label">Grid</span>
        <div className="size-controls">
          <button type="button" title="Remove a row" onClick={() => step('rows', -1)}>
            Rows -
          </button>
          <span className="size-display" title={`${wall.rows} rows by ${wall.cols} columns`}>
            {wall.rows} × {wall.cols}
          </span>
          <button
            type="button"
            title={canGrow(wall, 'rows') ? 'Add a row' : LARGEST_WALL_TITLE}
            disabled={!canGrow(wall, 'rows')}
            onClick={() => step('rows', 1)}
          >
            Rows +
          </button>
          <button type="button" title="Remove a column" onClick={() => step('cols', -1)}>
            Cols -
          </button>
          <button
            type="button"
            title={canGrow(wall, 'cols') ? 'Add a column' : LARGEST_WALL_TITLE}
            disabled={!canGrow(wall, 'cols')}
            onClick={() => step('cols', 1)}
          >
            Cols +
          </button>
        </div>
      </div>
      <div className="toolbar-group">
        <label htmlFor="layout-select">Layout</label>
        <select
          id="layout-select"
          value={wall.layout}
          title="Choose how blocks are arranged on the quilt"
          onChange={(e) => {
            const layout = e.target.value as WallLayout;
            if (layout !== wall.layout) props.onLayout(layout);
          }}
        >
          {LAYOUT_OPTIONS.map((o) => (
            <option key={o.value} value={o.value}>
              {o.label}
            </option>
          ))}
        </select>
        <button type="button" title="Rotate the entire quilt 90 degrees" onClick={props.onRotateQuilt}>
          Rotate Quilt
        </button>
      </div>
    </>
  );
}
