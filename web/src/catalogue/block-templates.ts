// The built-in and seasonal block catalogues and the lookup every view and tool uses.
import type { BlockTemplate } from '../model';
import { BUILTIN_TEMPLATES_1 } from './templates/builtin-1';
import { BUILTIN_TEMPLATES_2 } from './templates/builtin-2';
import { SEASONAL_BLOCKS } from './templates/seasonal';
import type { SeasonalTemplate } from './types';

export type { SeasonalTemplate } from './types';

/** The built-in catalogue in picker order; the first twelve are the quick picker's blocks. */
export const BLOCK_TEMPLATES: readonly BlockTemplate[] = [...BUILTIN_TEMPLATES_1, ...BUILTIN_TEMPLATES_2];

/** Seasonal and holiday blocks by month, January first. */
export const SEASONAL_TEMPLATES: readonly SeasonalTemplate[] = SEASONAL_BLOCKS;

/**
 * A template by id: the built-in catalogue first, then the design's own templates, so a custom
 * template that reuses a built-in id is never found. Seasonal templates are found only once
 * copied into the design's own templates.
 */
export function findTemplate(id: string, customTemplates?: readonly BlockTemplate[]): BlockTemplate | undefined {
  return BLOCK_TEMPLATES.find((t) => t.id === id) ?? customTemplates?.find((t) => t.id === id);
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
