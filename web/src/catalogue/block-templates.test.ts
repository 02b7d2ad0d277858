import { afterEach, describe, expect, it, vi } from 'vitest';
import type { BlockTemplate } from '../model';
import { present } from '../model/test-support';
import { EMPTY_REGION_GREYS, PASTEL_PALETTE, emptyGreyAt, pastelAt } from './palettes';
import { SEASONAL_TEMPLATES, currentMonthName, findTemplate, seasonalTemplatesCurrentFirst } from './block-templates';

const custom = (id: string, name = 'Mine'): BlockTemplate => ({
  id,
  name,
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [{ id: 'fill', name: 'Fill', path: 'M 0 0 H 300 V 300 H 0 Z' }],
});

describe('findTemplate', () => {
  it('looks in the built-in catalogue first, then in the design’s own templates', () => {
    expect(findTemplate('nine-patch')?.name).toBe('Nine Patch');
    expect(findTemplate('nine-patch', [custom('nine-patch')])?.name).toBe('Nine Patch');
    expect(findTemplate('custom-1', [custom('custom-1'), custom('custom-1', 'Second')])?.name).toBe('Mine');
    expect(findTemplate('custom-1')).toBeUndefined();
  });

  it('finds a seasonal block only once it is copied into the design', () => {
    const heart = present(
      SEASONAL_TEMPLATES.find((s) => s.template.id === 'seasonal-valentine-heart'),
      'the valentine heart',
    ).template;
    expect(findTemplate(heart.id, [])).toBeUndefined();
    expect(findTemplate(heart.id, [heart])).toBe(heart);
  });
});

describe('seasonal order', () => {
  afterEach(() => vi.useRealTimers());

  it.each([
    [
      'March',
      new Date(2025, 2, 17),
      ['Shamrock', 'Spring Bird', 'Snowflake', 'Valentine Heart', 'Easter Egg', 'Tulip'],
    ],
    ['December', new Date(2025, 11, 1), ['Christmas Tree', 'Gift Box', 'Star of David', 'Menorah', 'Snowflake']],
    ['January', new Date(2025, 0, 31), ['Snowflake', 'Valentine Heart', 'Shamrock']],
  ])('in %s puts that month first', (month, now, names) => {
    vi.useFakeTimers();
    vi.setSystemTime(now);
    expect(currentMonthName()).toBe(month);
    const order = seasonalTemplatesCurrentFirst().map((s) => s.template.name);
    expect(order.slice(0, names.length)).toEqual(names);
    expect(order).toHaveLength(SEASONAL_TEMPLATES.length);
  });
});

describe('colour tables', () => {
  it('cycle by region index', () => {
    expect([PASTEL_PALETTE.length, EMPTY_REGION_GREYS.length]).toEqual([17, 17]);
    expect([pastelAt(0), pastelAt(17), emptyGreyAt(2), emptyGreyAt(17)]).toEqual([
      '#7eb8d0',
      '#7eb8d0',
      '#c0c0c0',
      '#e8e8e8',
    ]);
  });
});
