import { describe, expect, it } from 'vitest';
import { APPLIQUE_CATEGORIES, APPLIQUE_SHAPES, letterText, shapesIn } from './shapes';

describe('APPLIQUE_SHAPES', () => {
  it('holds the fourteen drawn shapes in order, then A to Z', () => {
    expect(APPLIQUE_SHAPES).toHaveLength(40);
    expect(APPLIQUE_SHAPES.slice(0, 14).map((s) => s.id)).toEqual([
      'heart',
      'small-heart',
      'star-5',
      'star-6',
      'flower-simple',
      'tulip',
      'leaf',
      'oak-leaf',
      'circle',
      'oval',
      'butterfly',
      'bird',
      'diamond',
      'hexagon',
    ]);
    expect(APPLIQUE_SHAPES[14]).toEqual({
      id: 'letter-a',
      name: 'Letter A',
      category: 'Letters',
      viewBox: '0 0 100 100',
      path: 'LETTER:A',
    });
    expect(APPLIQUE_SHAPES[39].id).toBe('letter-z');
    expect(APPLIQUE_SHAPES.every((s) => s.viewBox === '0 0 100 100')).toBe(true);
    expect(new Set(APPLIQUE_SHAPES.map((s) => s.id)).size).toBe(40);
  });

  it.each([
    ['All', 40],
    ['Classic', 2],
    ['Stars', 2],
    ['Flowers', 2],
    ['Nature', 4],
    ['Geometric', 4],
    ['Letters', 26],
  ] as const)('the %s button shows %i shapes', (category, count) => {
    expect(shapesIn(category)).toHaveLength(count);
  });

  it('names the filter buttons in order', () => {
    expect(APPLIQUE_CATEGORIES).toEqual(['All', 'Classic', 'Stars', 'Flowers', 'Nature', 'Geometric', 'Letters']);
  });

  it.each([
    ['LETTER:Q', 'Q'],
    ['LETTER:', ''],
    ['LETTER:A:B', 'A:B'],
    ['M0 0 L1 1Z', null],
    ['letter:a', null],
  ])('a piece path %j shows the letter %j', (path, text) => {
    expect(letterText(path)).toBe(text);
  });
});
