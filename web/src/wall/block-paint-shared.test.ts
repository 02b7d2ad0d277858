// How a block paints once its photos are decoded: one pattern per photo for its unturned
// straight-edged regions, their own pattern for the rest, and nothing of a photo that is broken.
import { describe, expect, it } from 'vitest';
import type { BlockTemplate, PlacedBlock } from '../model';
import { paintBlock, type FabricPaint, type PaintOptions } from './block-paint';
import type { PhotoState } from './fabric-photos';

const template: BlockTemplate = {
  id: 'mixed',
  name: 'Mixed',
  category: 'foundation',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 200 200',
  regions: [
    { id: 'a', name: 'A', path: 'M 0 0 H 100 V 100 H 0 Z' },
    { id: 'b', name: 'B', path: 'M100,0 l100,0 l0,50 l-100,0 z' },
    { id: 'c', name: 'C', path: 'M 0 100 L 100 100 L 0 200 Z' },
    { id: 'arc', name: 'Arc', path: 'M 100 100 A 50 50 0 0 1 200 200 L 100 200 Z' },
  ],
};
const PHOTO = 'data:image/jpeg;base64,AAAA';
const OTHER = 'data:image/jpeg;base64,BBBB';
const paint = (id: string, href: string, photo: PhotoState): FabricPaint => ({
  fabric: { id, name: id, imageUrl: href },
  href,
  photo,
});
const ready: PhotoState = { kind: 'ready', width: 1200, height: 900, src: 'blob:photo-1' };
const lookup =
  (...paints: FabricPaint[]) =>
  (id: string) =>
    paints.find((p) => p.fabric.id === id);
const assign = (regionId: string, fabricId: string, rotation = 0) => ({ regionId, fabricId, rotation, scale: 1 });
const block = (...fabricAssignments: ReturnType<typeof assign>[]): PlacedBlock => ({
  id: 'b',
  templateId: 'mixed',
  fabricAssignments,
  rotation: 0,
  row: 3,
  col: 4,
});
const opts: PaintOptions = { prefix: 'v', isSelected: false, selectedRegionId: null, hasFabricSelected: false };

describe('shared photo patterns', () => {
  it('fill the unturned straight-edged regions of one photo from one pattern sized to the photo', () => {
    const p = paintBlock(
      template,
      block(assign('a', 'f1'), assign('b', 'f1'), assign('c', 'f2')),
      lookup(paint('f1', PHOTO, ready), paint('f2', OTHER, { kind: 'ready', width: 40, height: 60, src: OTHER })),
      opts,
    );
    expect(p.shared).toEqual([
      { id: 'pat-v-r3c4-f0', href: 'blob:photo-1', width: 1200, height: 900 },
      { id: 'pat-v-r3c4-f1', href: OTHER, width: 40, height: 60 },
    ]);
    expect(p.patterns).toEqual([]);
    expect(p.regions.map((r) => r.fill)).toEqual([
      'url(#pat-v-r3c4-f0)',
      'url(#pat-v-r3c4-f0)',
      'url(#pat-v-r3c4-f1)',
      '#b8b8b8',
    ]);
  });

  it.each([
    ['a turned photo', assign('a', 'f1', 90), 0, 'rotate(90 50 50)'],
    ['a region with an arc (its box is not the browser box)', assign('arc', 'f1'), 3, undefined],
  ])('leave %s its own pattern fitted to the region box', (_name, a, index, transform) => {
    const p = paintBlock(template, block(a), lookup(paint('f1', PHOTO, ready)), opts);
    expect(p.shared).toEqual([]);
    expect(p.patterns).toHaveLength(1);
    expect(p.patterns[0].transform).toBe(transform);
    expect(p.regions[index].fill).toBe(`url(#${p.patterns[0].id})`);
  });

  it('give each region its own pattern in a page that cannot decode photos', () => {
    const p = paintBlock(
      template,
      block(assign('a', 'f1'), assign('b', 'f1')),
      lookup(paint('f1', PHOTO, { kind: 'unknown' })),
      opts,
    );
    expect(p.shared).toEqual([]);
    expect(p.patterns.map((x) => x.box)).toEqual([
      { x: 0, y: 0, width: 100, height: 100 },
      { x: 100, y: 0, width: 100, height: 50 },
    ]);
  });

  it('draw a region unfilled while its shared photo decodes; a turned one keeps its own pattern', () => {
    const p = paintBlock(
      template,
      block(assign('a', 'f1'), assign('b', 'f1', 30)),
      lookup(paint('f1', PHOTO, { kind: 'loading' })),
      opts,
    );
    expect(p.shared).toEqual([]);
    expect(p.regions[0]).toMatchObject({ fill: '#e8e8e8', stroke: '#555', filled: true });
    expect(p.patterns.map((x) => x.id)).toEqual(['pat-v-r3c4-1']);
  });

  it('draw a region whose photo cannot be decoded unfilled, still counted as filled', () => {
    const p = paintBlock(template, block(assign('a', 'f1', 45)), lookup(paint('f1', PHOTO, { kind: 'broken' })), opts);
    expect(p.patterns).toEqual([]);
    expect(p.shared).toEqual([]);
    expect(p.regions[0]).toMatchObject({ fill: '#e8e8e8', stroke: '#555', filled: true });
    expect(p.regions[0].className).toContain('region-filled');
  });
});
