// The whole catalogue against its table: one test per template, named "<id> meets the catalogue
// rules", so `vitest run src/catalogue/checks/catalogue.test.ts -t " nine-patch meets"` (or
// `node scripts/check-templates.mjs nine-patch`) checks a single template while it is drawn.
import { describe, expect, it } from 'vitest';
import { BLOCK_TEMPLATES, SEASONAL_TEMPLATES } from '../block-templates';
import { ALL_TEMPLATES, rowProblems } from './catalogue-check';
import { BUILTIN_ROWS, SEASONAL_ROWS } from './catalogue-table';

function tally(values: string[]): Record<string, number> {
  const out: Record<string, number> = {};
  for (const v of values) out[v] = (out[v] ?? 0) + 1;
  return out;
}

describe('catalogue built-in', () => {
  it('holds the rows of the table in order, once each', () => {
    expect(BLOCK_TEMPLATES.map((t) => t.id)).toEqual(BUILTIN_ROWS.map((r) => r.id));
  });

  it('keeps its region total, categories and view boxes', () => {
    expect(BLOCK_TEMPLATES.reduce((n, t) => n + t.regions.length, 0)).toBe(1016);
    expect(tally(BLOCK_TEMPLATES.map((t) => t.category))).toEqual({
      '9-patch': 40,
      '4-patch': 14,
      foundation: 13,
      strip: 9,
      '16-patch': 4,
    });
    expect(tally(BLOCK_TEMPLATES.map((t) => t.viewBox))).toEqual({
      '0 0 300 300': 48,
      '0 0 200 200': 24,
      '0 0 400 400': 4,
      '0 0 200 100': 1,
      '0 0 300 100': 1,
      '0 0 400 100': 1,
      '0 0 100 400': 1,
    });
  });

  it.each(BUILTIN_ROWS.map((row) => [row.id, row] as const))('%s meets the catalogue rules', (_id, row) => {
    expect(rowProblems(row, BLOCK_TEMPLATES)).toEqual([]);
  });
});

describe('catalogue seasonal', () => {
  it('runs January to December with the table rows in order', () => {
    expect(SEASONAL_TEMPLATES.map((s) => [s.month, s.template.id])).toEqual(
      SEASONAL_ROWS.map((s) => [s.month, s.row.id]),
    );
  });

  it('begins every block with the full background square', () => {
    for (const { template } of SEASONAL_TEMPLATES) {
      expect(template.regions[0], template.id).toEqual({
        id: 'bg',
        name: 'Background',
        path: 'M 0 0 H 300 V 300 H 0 Z',
      });
    }
  });

  it.each(SEASONAL_ROWS.map((s) => [s.row.id, s.row] as const))('%s meets the catalogue rules', (_id, row) => {
    expect(
      rowProblems(
        row,
        SEASONAL_TEMPLATES.map((s) => s.template),
      ),
    ).toEqual([]);
  });
});

describe('catalogue ids', () => {
  it('never repeat across the built-in and seasonal tables', () => {
    const ids = ALL_TEMPLATES.map((t) => t.id);
    expect(ids.filter((id, i) => ids.indexOf(id) !== i)).toEqual([]);
  });
});
