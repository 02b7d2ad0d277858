// The coach room's public face: the quilt coach hook and its panel, and the colour palette explorer.
export type * from './types';
export { COACH_ACTION_TYPES } from './types';
export { useQuiltCoach, type QuiltCoach } from './use-quilt-coach';
export { CoachPanel, type CoachPanelProps } from './CoachPanel';
export type { Point } from './panel-drag';
export { ColorPaletteExplorer, type ColorPaletteExplorerProps } from './ColorPaletteExplorer';
