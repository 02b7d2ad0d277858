// What the block designer holds and how each action changes it. Undo keeps the lines and regions
// as they were before a change; rulers, symmetry, unit, name, category and Preview are not undone.
import type { BlockCategory, BlockTemplate, TemplateRegion } from '../../model';
import { linesWithSymmetry, presetLines, type DesignLine, type PresetKey, type SymmetryMode } from './designer-lines';
import { findDesignerRegions } from './designer-regions';

export type DrawTool = 'line' | 'delete' | 'ruler';
export type RulerUnit = 'in' | 'cm';

export interface RulerMark {
  id: string;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export interface DesignerSnapshot {
  lines: DesignLine[];
  regions: TemplateRegion[];
}

export interface DesignerState extends DesignerSnapshot {
  rulers: RulerMark[];
  undo: DesignerSnapshot[];
  tool: DrawTool;
  symmetry: SymmetryMode;
  unit: RulerUnit;
  name: string;
  category: BlockCategory;
}

export const UNDO_LIMIT = 31;

export const INITIAL_DESIGNER: DesignerState = {
  lines: [],
  regions: [],
  rulers: [],
  undo: [],
  tool: 'line',
  symmetry: 'quad',
  unit: 'in',
  name: '',
  category: '4-patch',
};

export type DesignerAction =
  | { type: 'draw'; x1: number; y1: number; x2: number; y2: number; now: number }
  | { type: 'erase'; id: string }
  | { type: 'preset'; key: PresetKey; now: number }
  | { type: 'clear' }
  | { type: 'undo' }
  | { type: 'preview' }
  | { type: 'ruler'; x1: number; y1: number; x2: number; y2: number; now: number }
  | { type: 'removeRuler'; id: string }
  | { type: 'clearRulers' }
  | { type: 'tool'; tool: DrawTool }
  | { type: 'symmetry'; symmetry: SymmetryMode }
  | { type: 'unit'; unit: RulerUnit }
  | { type: 'name'; name: string }
  | { type: 'category'; category: BlockCategory };

/** The drag is a line only when its end moved more than half a grid step in x or in y. */
const farEnough = (a: { x1: number; y1: number; x2: number; y2: number }) =>
  Math.abs(a.x2 - a.x1) > 12.5 || Math.abs(a.y2 - a.y1) > 12.5;

function remember(s: DesignerState): DesignerSnapshot[] {
  return [...s.undo.slice(-(UNDO_LIMIT - 1)), { lines: s.lines, regions: s.regions }];
}

export function designerReducer(s: DesignerState, a: DesignerAction): DesignerState {
  switch (a.type) {
    case 'draw': {
      if (!farEnough(a)) return s;
      const added = linesWithSymmetry({ x1: a.x1, y1: a.y1, x2: a.x2, y2: a.y2 }, s.symmetry, a.now);
      return { ...s, undo: remember(s), lines: [...s.lines, ...added] };
    }
    case 'erase':
      if (!s.lines.some((l) => l.id === a.id)) return s;
      return { ...s, undo: remember(s), lines: s.lines.filter((l) => l.id !== a.id) };
    case 'preset':
      return { ...s, undo: remember(s), lines: [...s.lines, ...presetLines(a.key, a.now)] };
    case 'clear':
      return { ...s, undo: remember(s), lines: [], regions: [], rulers: [] };
    case 'undo': {
      const last = s.undo.at(-1);
      return last ? { ...s, ...last, undo: s.undo.slice(0, -1) } : s;
    }
    case 'preview':
      return { ...s, regions: findDesignerRegions(s.lines) };
    case 'ruler': {
      if (Math.hypot(a.x2 - a.x1, a.y2 - a.y1) <= 12.5) return s;
      const { x1, y1, x2, y2 } = a;
      return { ...s, rulers: [...s.rulers, { id: `ruler-${a.now}`, x1, y1, x2, y2 }] };
    }
    case 'removeRuler':
      return { ...s, rulers: s.rulers.filter((r) => r.id !== a.id) };
    case 'clearRulers':
      return { ...s, rulers: [] };
    case 'tool':
      return { ...s, tool: a.tool };
    case 'symmetry':
      return { ...s, symmetry: a.symmetry };
    case 'unit':
      return { ...s, unit: a.unit };
    case 'name':
      return { ...s, name: a.name };
    case 'category':
      return { ...s, category: a.category };
  }
}

export const canSave = (s: DesignerState) => s.name.trim() !== '' && (s.lines.length > 0 || s.regions.length > 0);

/** Lines or regions not yet saved: closing would lose them. */
export const holdsWork = (s: DesignerState) => s.lines.length > 0 || s.regions.length > 0;

const GRID_SIZES: Readonly<Record<BlockCategory, number>> = {
  '4-patch': 2,
  '9-patch': 3,
  '16-patch': 4,
  strip: 2,
  foundation: 2,
};

/**
 * The block to save, or null while it cannot be. The regions come from the lines as they stand,
 * so a line drawn after the last Preview is never lost; with no lines, the regions on show.
 */
export function designerTemplate(s: DesignerState, now: number): BlockTemplate | null {
  if (!canSave(s)) return null;
  return {
    id: `custom-${now}`,
    name: s.name.trim(),
    category: s.category,
    gridSize: GRID_SIZES[s.category],
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: s.lines.length > 0 ? findDesignerRegions(s.lines) : s.regions,
  };
}
