import { describe, expect, it } from 'vitest';
import type { BlockTemplate, Fabric, PlacedBlock } from '../model';
import { idPrefix, paintBlock, regionPatternId, type PaintOptions } from './block-paint';

// Eighteen 10-wide strips, so that the grey table (17 entries) wraps round.
const strips: BlockTemplate = {
  id: 'strips',
  name: 'Strips',
  category: 'strip',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 180 100',
  regions: Array.from({ length: 18 }, (_, i) => ({
    id: `s${i}`,
    name: `Strip ${i}`,
    path: `M ${i * 10} 0 H ${i * 10 + 10} V 100 H ${i * 10} Z`,
  })),
};
const fabrics: Fabric[] = [
  { id: 'f-ok', name: 'Calico', imageUrl: 'data:image/png;base64,AAAA' },
  { id: 'f-js', name: 'Evil', imageUrl: 'javascript:alert(1)' },
  { id: 'f-lost', name: 'Lost', imageUrl: '' },
];
const block = (over: Partial<PlacedBlock> = {}): PlacedBlock => ({
  id: `b "1" (x)`,
  templateId: 'strips',
  fabricAssignments: [],
  rotation: 0,
  row: 2,
  col: 5,
  ...over,
});
const assign = (regionId: string, fabricId: string, rotation = 0) => ({ regionId, fabricId, rotation, scale: 1 });
const opts: PaintOptions = { prefix: 'v1', isSelected: false, selectedRegionId: null, hasFabricSelected: false };

describe('paintBlock', () => {
  it('paints unfilled regions grey by index, wrapping after 17, and prefers a region colour', () => {
    const t = { ...strips, regions: strips.regions.map((r, i) => (i === 1 ? { ...r, defaultColor: '#123456' } : r)) };
    const fills = paintBlock(t, block(), fabrics, opts).regions.map((r) => r.fill);
    expect(fills[0]).toBe('#e8e8e8');
    expect(fills[1]).toBe('#123456');
    expect(fills[2]).toBe('#c0c0c0');
    expect(fills[17]).toBe('#e8e8e8');
  });

  it('fills an assigned region through its own pattern, fitted to the region box', () => {
    const paint = paintBlock(strips, block({ fabricAssignments: [assign('s3', 'f-ok')] }), fabrics, opts);
    expect(paint.patterns).toEqual([
      { id: 'pat-v1-r2c5-3', href: 'data:image/png;base64,AAAA', box: { x: 30, y: 0, width: 10, height: 100 } },
    ]);
    expect(paint.regions[3]).toMatchObject({
      fill: 'url(#pat-v1-r2c5-3)',
      stroke: '#555',
      strokeWidth: 1.5,
      filled: true,
    });
    expect(paint.regions[3].className).toBe('block-region region-filled');
  });

  it('turns the photo about the centre of the region box', () => {
    const paint = paintBlock(strips, block({ fabricAssignments: [assign('s3', 'f-ok', 45)] }), fabrics, opts);
    expect(paint.patterns[0].transform).toBe('rotate(45 35 50)');
  });

  it.each([
    ['a fabric no longer in the design', 'f-gone'],
    ['an address that may not be drawn', 'f-js'],
    ['an image lost on the way', 'f-lost'],
  ])('draws %s unfilled yet counts the region as filled', (_n, fabricId) => {
    const paint = paintBlock(strips, block({ fabricAssignments: [assign('s2', fabricId)] }), fabrics, opts);
    expect(paint.patterns).toEqual([]);
    expect(paint.regions[2]).toMatchObject({ fill: '#c0c0c0', stroke: '#555', filled: true });
  });

  it('ignores an assignment for a region the template does not have', () => {
    const paint = paintBlock(strips, block({ fabricAssignments: [assign('nope', 'f-ok')] }), fabrics, opts);
    expect(paint.patterns).toEqual([]);
    expect(paint.regions.every((r) => !r.filled)).toBe(true);
  });

  it('marks the selected region of the selected block and the fabric targets', () => {
    const sel = { ...opts, isSelected: true, selectedRegionId: 's1', hasFabricSelected: true };
    const r = paintBlock(strips, block(), fabrics, sel).regions;
    expect(r[1]).toMatchObject({ stroke: '#2196F3', strokeWidth: 3, className: 'block-region fabric-target' });
    expect(r[0]).toMatchObject({ stroke: '#999', strokeWidth: 1, title: 'Strip 0 — right-click to clear fabric' });
    const notSelected = paintBlock(strips, block(), fabrics, { ...sel, isSelected: false }).regions;
    expect(notSelected[1].stroke).toBe('#999');
  });
});

describe('pattern ids', () => {
  it('are made of safe characters only, whatever the view prefix and block ids hold', () => {
    for (const raw of [':r1:', '«r2»', '_r_3_', 'a b)"']) {
      const id = regionPatternId(idPrefix(raw), block(), 7);
      expect(id).toMatch(/^pat-[A-Za-z0-9_-]+$/);
    }
  });

  it('differ between views, cells and regions', () => {
    const ids = new Set([
      regionPatternId(idPrefix(':r1:'), { row: 0, col: 1 }, 2),
      regionPatternId(idPrefix(':r2:'), { row: 0, col: 1 }, 2),
      regionPatternId(idPrefix(':r1:'), { row: 1, col: 0 }, 2),
      regionPatternId(idPrefix(':r1:'), { row: 0, col: 12 }, 2),
      regionPatternId(idPrefix(':r1:'), { row: 0, col: 1 }, 22),
      regionPatternId(idPrefix(':r1:'), { row: 0, col: 11 }, 2),
    ]);
    expect(ids.size).toBe(6);
  });
});
