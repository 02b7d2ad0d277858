// The builder's editing rules over a plain record: what each button does to the grid and the
// selection, and the template a finished grid saves as.
import type { BlockTemplate } from '../../model';
import { type BuilderGrid, composeBuilderRegions, BUILDER_SIZE } from './builder-transform';

export interface BuilderState {
  grid: BuilderGrid;
  selected: number;
  lastUnitId: string | null;
}

export const EMPTY_BUILDER: BuilderState = { grid: Array(9).fill(null), selected: 0, lastUnitId: null };

export type BuilderAction =
  | { type: 'select'; index: number }
  | { type: 'place'; unitId: string }
  | { type: 'rotate'; by: 90 | -90 }
  | { type: 'flip' }
  | { type: 'clear' }
  | { type: 'fillAll' }
  | { type: 'clearAll' };

function withCell(state: BuilderState, change: (grid: BuilderGrid) => void): BuilderState {
  const grid = [...state.grid];
  change(grid);
  return { ...state, grid };
}

export function builderReducer(state: BuilderState, action: BuilderAction): BuilderState {
  const cell = state.grid[state.selected];
  switch (action.type) {
    case 'select':
      return action.index >= 0 && action.index < 9 ? { ...state, selected: action.index } : state;
    case 'place': {
      const next = withCell(state, (g) => {
        g[state.selected] = { unitId: action.unitId, rotation: 0, flipH: false };
      });
      const empty = next.grid.findIndex((c, i) => i > state.selected && c === null);
      return { ...next, lastUnitId: action.unitId, selected: empty === -1 ? state.selected : empty };
    }
    case 'rotate':
      if (!cell) return state;
      return withCell(state, (g) => {
        g[state.selected] = { ...cell, rotation: (((cell.rotation + action.by) % 360) + 360) % 360 };
      });
    case 'flip':
      if (!cell) return state;
      return withCell(state, (g) => {
        g[state.selected] = { ...cell, flipH: !cell.flipH };
      });
    case 'clear':
      return cell ? withCell(state, (g) => (g[state.selected] = null)) : state;
    case 'fillAll': {
      const unitId = state.lastUnitId;
      if (!unitId) return state;
      return { ...state, grid: state.grid.map((c) => c ?? { unitId, rotation: 0, flipH: false }) };
    }
    case 'clearAll':
      return { ...state, grid: Array(9).fill(null), selected: 0 };
  }
}

export const filledCount = (grid: BuilderGrid) => grid.filter((c) => c !== null).length;

/** The saved block; `now` gives the id its time. */
export function builderTemplate(name: string, grid: BuilderGrid, now = Date.now()): BlockTemplate {
  return {
    id: `builder-${now}`,
    name: name.trim(),
    category: '9-patch',
    gridSize: 3,
    defaultSizeInches: 6,
    viewBox: `0 0 ${BUILDER_SIZE} ${BUILDER_SIZE}`,
    regions: composeBuilderRegions(grid),
  };
}
