import { describe, expect, it } from 'vitest';
import { BLOCK_TEMPLATES, SEASONAL_TEMPLATES } from '../../catalogue';
import { isTooComplex } from './complexity';

const square = (i: number) => ({ id: `r${i}`, name: `R${i}`, path: 'M 0 0 L 10 0 L 10 10 L 0 10 Z' });
const regions = (n: number) => Array.from({ length: n }, (_, i) => square(i));
const polygon = (points: number) => ({
  id: 'p',
  name: 'P',
  path: `M 0 0 ${Array.from({ length: points - 1 }, (_, i) => `L ${i + 1}.5 ${(i % 7) * 1e-1}`).join(' ')} Z`,
});

describe('templates too complex for the block tools', () => {
  it.each([
    ['300 pieces', { regions: regions(300) }, false],
    ['301 pieces', { regions: regions(301) }, true],
    ['one outline of 5,000 points', { regions: [polygon(5_000)] }, false],
    ['one outline of 5,001 points', { regions: [polygon(5_001)] }, true],
    ['points spread over pieces', { regions: [polygon(2_600), polygon(2_600)] }, true],
    ['no regions list at all', { regions: undefined as never }, false],
    ['a path that is not text', { regions: [{ id: 'x', name: 'X', path: 42 as never }] }, false],
  ])('%s: %s', (_, template, expected) => {
    expect(isTooComplex(template)).toBe(expected);
  });

  it('takes every block of the catalogue', () => {
    expect(
      [...BLOCK_TEMPLATES, ...SEASONAL_TEMPLATES.map((s) => s.template)].filter(isTooComplex).map((t) => t.id),
    ).toEqual([]);
  });
});
