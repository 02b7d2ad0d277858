// The built-in and seasonal block catalogues and the lookup every view and tool uses.
import type { BlockTemplate } from '../model';
import { BUILTIN_TEMPLATES_1 } from './templates/builtin-1';
import { BUILTIN_TEMPLATES_2 } from './templates/builtin-2';
import { SEASONAL_BLOCKS } from './templates/seasonal';
import type { SeasonalTemplate } from './types';

export type { SeasonalTemplate } from './types';

/** The built-in catalogue in picker order; the first twelve are the quick picker's blocks. */
export const BLOCK_TEMPLATES: readonly BlockTemplate[] = [...BUILTIN_TEMPLATES_1, ...BUILTIN_TEMPLATES_2];

// Walls look every placed block up on each render (2,700 at a 60 x 45 mosaic), so the built-in
// catalogue is indexed once; the first template of an id wins, as a search in order would find.
const BUILT_IN_BY_ID = new Map<string, BlockTemplate>();
for (const t of BLOCK_TEMPLATES) if (!BUILT_IN_BY_ID.has(t.id)) BUILT_IN_BY_ID.set(t.id, t);

/** Seasonal and holiday blocks by month, January first. */
export const SEASONAL_TEMPLATES: readonly SeasonalTemplate[] = SEASONAL_BLOCKS;

/**
 * A template by id: the built-in catalogue first, then the design's own templates, so a custom
 * template that reuses a built-in id is never found. Seasonal templates are found only once
 * copied into the design's own templates.
 */
export function findTemplate(id: string, customTemplates?: readonly BlockTemplate[]): BlockTemplate | undefined {
  return BUILT_IN_BY_ID.get(id) ?? customTemplates?.find((t) => t.id === id);
}

/** The long English name of the current month on the device clock. */
export function currentMonthName(): string {
  return new Date().toLocaleString('en-US', { month: 'long' });
}

/** This month's seasonal blocks in table order, then all others in table order; never cached. */
export function seasonalTemplatesCurrentFirst(): SeasonalTemplate[] {
  const month = currentMonthName();
  return [
    ...SEASONAL_TEMPLATES.filter((s) => s.month === month),
    ...SEASONAL_TEMPLATES.filter((s) => s.month !== month),
  ];
}
