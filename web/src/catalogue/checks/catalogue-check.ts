// The catalogue held against its table, template by template; used by the catalogue test and by
// `scripts/check-templates.mjs`, which prints the problems of chosen templates while they are drawn.
import type { BlockTemplate } from '../../model';
import { BLOCK_TEMPLATES, SEASONAL_TEMPLATES } from '../block-templates';
import { BUILTIN_ROWS, SEASONAL_ROWS, type CatalogueRow } from './catalogue-table';
import { FIXED_GEOMETRY } from './fixed-geometry';
import { validateTemplate } from './validate';

export const ALL_ROWS: readonly CatalogueRow[] = [...BUILTIN_ROWS, ...SEASONAL_ROWS.map((s) => s.row)];
export const ALL_TEMPLATES: readonly BlockTemplate[] = [
  ...BLOCK_TEMPLATES,
  ...SEASONAL_TEMPLATES.map((s) => s.template),
];

/** Problems of the template drawn for a row; a row with no template yet is one problem. */
export function rowProblems(row: CatalogueRow, drawn: readonly BlockTemplate[] = ALL_TEMPLATES): string[] {
  const template = drawn.find((t) => t.id === row.id);
  if (!template) return [`not drawn yet: no template with id "${row.id}"`];
  const problems = validateTemplate(template, row);
  for (const [id, name, path] of FIXED_GEOMETRY[row.id] ?? []) {
    const region = template.regions.find((r) => r.id === id);
    if (region?.name !== name || region.path !== path)
      problems.push(`region "${id}" must be "${name}" with path "${path}"`);
  }
  return problems;
}

/** Problems per template id, for the given ids or the whole catalogue; unknown ids are reported. */
export function catalogueProblems(ids: readonly string[] = []): Map<string, string[]> {
  const out = new Map<string, string[]>();
  const rows = ids.length ? ids.map((id) => ALL_ROWS.find((r) => r.id === id) ?? id) : ALL_ROWS;
  for (const row of rows) {
    if (typeof row === 'string') out.set(row, ['no such template id in the catalogue table']);
    else out.set(row.id, rowProblems(row));
  }
  return out;
}
