import { describe, expect, it } from 'vitest';
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../model';
import { countIncompleteBlocks, quiltSizeText, shoppingListText } from './fabric-needs';
import type { FabricYardage } from './yardage';

const quad: BlockTemplate = {
  id: 'quad-test',
  name: 'Quad',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 100 100',
  regions: ['a', 'b', 'c', 'd'].map((id) => ({ id, name: id, path: 'M 0 0 H 100 V 100 H 0 Z' })),
};

const block = (col: number, templateId: string, regions: string[]): PlacedBlock => ({
  id: `block-${col}`,
  templateId,
  row: 0,
  col,
  rotation: 0,
  fabricAssignments: regions.map((regionId) => ({ regionId, fabricId: 'f', rotation: 0, scale: 1 })),
});

const wall = (blocks: PlacedBlock[], rows = 4, cols = 4): Wall => ({
  rows,
  cols,
  blockSizeInches: 12,
  blocks,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  customTemplates: [quad],
});

const row = (name: string, yards: number): FabricYardage => ({
  fabric: { id: name, name, imageUrl: '' } as Fabric,
  yards,
  regionCount: 1,
  squareInches: 0,
});

describe('incomplete blocks', () => {
  it('counts known blocks with an unfilled region, never blocks of a missing template', () => {
    const w = wall([
      block(0, 'quad-test', ['a']),
      block(1, 'quad-test', ['a', 'b', 'c', 'd']),
      block(2, 'quad-test', []),
      block(3, 'missing-template', []),
    ]);
    expect(countIncompleteBlocks(w)).toBe(2);
  });
});

describe('shopping list text', () => {
  it('writes the header, padded names, reduced amounts and the total', () => {
    const text = shoppingListText(wall([]), [row('Cream', 1.25), row('Navy', 0.5)], 1.75);
    expect(text.split('\n')).toEqual([
      'Tessaline Shopping List — 48" x 48"',
      '─'.repeat(30),
      'Cream                1 1/4 yards',
      'Navy                 1/2 yard',
      '─'.repeat(30),
      'Total: 1 3/4 yards',
    ]);
  });

  it('keeps a long name whole, says "yard" for exactly one and "yards" for nothing', () => {
    const long = 'Moda Grunge Basics Slate Blue';
    const text = shoppingListText(wall([], 1, 2), [row(long, 1)], 1).split('\n');
    expect(text[0]).toBe('Tessaline Shopping List — 24" x 12"');
    expect(text[2]).toBe(`${long} 1 yard`);
    expect(shoppingListText(wall([]), [], 0).split('\n').at(-1)).toBe('Total: 0 yards');
  });

  it('writes the on-screen size with a multiplication sign', () => {
    expect(quiltSizeText(wall([], 3, 4))).toBe('48" × 36"');
  });
});
