// The coach's records: tips with their one-click fixes, and what goes to and comes back from the
// cloud adviser. The shell carries out the fixes; these records only describe them.
import type { WallLayout } from '../model';

export type TipCategory = 'value' | 'color' | 'technique' | 'balance';
export type TipSeverity = 'suggestion' | 'tip' | 'heads-up';

export const COACH_ACTION_TYPES = [
  'fill-empty',
  'mix-dominant',
  'shuffle-contrast',
  'rotate-alternates',
  'try-sashing',
  'try-border',
] as const;

export type CoachActionType = (typeof COACH_ACTION_TYPES)[number];

export interface CoachAction {
  label: string;
  type: CoachActionType;
  data?: { dominantFabricId: string };
}

export interface CoachTip {
  id: string;
  message: string;
  /** A `TipCategory` for local tips; the adviser's own text for AI tips. */
  category: string;
  severity: TipSeverity;
  action?: CoachAction;
}

export type FabricTemperature = 'warm' | 'cool' | 'neutral';

export interface CoachAdviceFabric {
  name: string;
  lightness: number;
  saturation: number;
  hue: number;
  value: 'light' | 'medium' | 'dark';
  temperature: FabricTemperature;
  isBusy: boolean;
  usageCount: number;
}

export interface CoachAdviceRequest {
  wallRows: number;
  wallCols: number;
  layout: WallLayout;
  blockCount: number;
  fabricCount: number;
  filledRegions: number;
  totalRegions: number;
  fabrics: CoachAdviceFabric[];
  templateNames: string[];
  hasSashing: boolean;
  hasBorder: boolean;
  existingTips: string[];
}

/** The reduced design that decides whether AI tips are still current; compared as JSON text. */
export interface CoachDesignSignature {
  r: number;
  c: number;
  l: WallLayout;
  f: { name: string; usageCount: number }[];
  t: string[];
}
