import { describe, expect, it } from 'vitest';
import type { DesignLine } from './board';
import { clampZoom, lineFromDrag, pointerToBoard, pushUndo, rulerFromDrag, tracedTemplate } from './board-ops';
import { canCut, cropSourceRect, dragCropBox, startCropDrag } from './crop';
import { checkDraft, draftDocument, listedDraft } from './drafts';
import { rulerGeometry } from './ruler';

const box = { left: 100, top: 50, width: 300, height: 300 };

describe('the board', () => {
  it.each([
    [100, 50, true, { x: 0, y: 0 }],
    [251, 201, true, { x: 300, y: 300 }],
    [253, 202, false, { x: 306, y: 304 }],
    [500, 0, true, { x: 600, y: 0 }],
    [102, 51, true, { x: 0, y: 0 }],
    [103, 51, true, { x: 10, y: 0 }],
  ])('maps the pointer (%d, %d) snap %s to %j', (cx, cy, snap, point) => {
    expect(pointerToBoard(cx, cy, box, snap)).toEqual(point);
  });

  it.each([
    [{ x: 100, y: 100 }, { x: 100, y: 100 }, false],
    [{ x: 100, y: 100 }, { x: 105, y: 105 }, false],
    [{ x: 100, y: 100 }, { x: 106, y: 100 }, true],
    [{ x: 100, y: 100 }, { x: 100, y: 94 }, true],
  ])('a drag from %j to %j adds a line: %s', (a, b, adds) => {
    const l = lineFromDrag(a, b, 7);
    expect(l !== null).toBe(adds);
    if (l) expect(l.id).toMatch(/^line-7-[0-9a-z]{4}$/);
  });

  it('adds rulers longer than 10 units only', () => {
    expect(rulerFromDrag({ x: 0, y: 0 }, { x: 6, y: 8 })).toBeNull();
    expect(rulerFromDrag({ x: 0, y: 0 }, { x: 0, y: 11 }, 5)).toEqual({ id: 'ruler-5', x1: 0, y1: 0, x2: 0, y2: 11 });
  });

  it('keeps the last 41 undo entries of 45 lines drawn', () => {
    let lines: DesignLine[] = [];
    let stack: DesignLine[][] = [];
    for (let i = 0; i < 45; i++) {
      stack = pushUndo(stack, lines);
      lines = [...lines, { id: `l${i}`, x1: 0, y1: i, x2: 600, y2: i }];
    }
    expect(stack).toHaveLength(41);
    expect(stack[40]).toHaveLength(44);
    expect(stack[0]).toHaveLength(4);
  });

  it.each([
    [0.2, 0.5],
    [1.2000000001, 1.2],
    [9, 5],
  ])('holds zoom %d to %d', (z, held) => expect(clampZoom(z)).toBe(held));

  it('saves a traced block in the 300-unit view box', () => {
    const regions = [{ id: 'region-0', name: 'Region A', path: 'M 0 0 L 600 0 L 600 600 L 0 600 Z' }];
    expect(tracedTemplate('  Star  ', 'strip', regions, 9)).toEqual({
      id: 'traced-9',
      name: 'Star',
      category: 'strip',
      gridSize: 2,
      defaultSizeInches: 12,
      viewBox: '0 0 300 300',
      regions: [{ id: 'region-0', name: 'Region A', path: 'M 0 0 L 300 0 L 300 300 L 0 300 Z' }],
    });
    expect(tracedTemplate('x', '9-patch', [{ id: 'r', name: 'R', path: 'M 15 5 L 1.5 3 Z' }])?.regions[0].path).toBe(
      'M 8 3 L 1 2 Z',
    );
    expect(tracedTemplate('x', '16-patch', regions)?.gridSize).toBe(4);
    expect(tracedTemplate('   ', '9-patch', regions)).toBeNull();
    expect(tracedTemplate('x', '9-patch', [])).toBeNull();
  });
});

describe('the measurement graphic', () => {
  it('a 150-unit ruler in inches: 12 ticks, majors at 4, 8, 12 labelled 1 to 3, and 3.00"', () => {
    const g = rulerGeometry(0, 100, 150, 100, 'in');
    expect(g?.ticks).toHaveLength(12);
    expect(g?.ticks.filter((t) => t.major).map((t) => t.label?.text)).toEqual(['1', '2', '3']);
    expect(g?.text.text).toBe('3.00"');
  });

  it('the same ruler in cm: 7 ticks, all major, labelled 1 to 7, and 7.6 cm', () => {
    const g = rulerGeometry(0, 100, 150, 100, 'cm');
    expect(g?.ticks.map((t) => [t.major, t.label?.text])).toEqual([1, 2, 3, 4, 5, 6, 7].map((k) => [true, String(k)]));
    expect(g?.text.text).toBe('7.6 cm');
  });

  it.each([
    [0, 0, 100, 0, 0],
    [100, 0, 0, 0, 0],
    [0, 0, 0, 100, 90],
    [0, 100, 0, 0, -90],
  ])('texts read upright from (%d, %d) to (%d, %d): %d degrees', (x1, y1, x2, y2, angle) => {
    expect(Math.round(rulerGeometry(x1, y1, x2, y2, 'in')?.angle ?? NaN)).toBe(angle);
  });

  it('draws nothing under one unit', () => expect(rulerGeometry(5, 5, 5.5, 5, 'in')).toBeNull());
});

describe('the crop box', () => {
  it('a click without dragging makes a box of size 0 that cannot be cut', () => {
    const { box } = startCropDrag(null, 40, 40);
    expect(box).toEqual({ x: 40, y: 40, w: 0, h: 0 });
    expect(canCut(box)).toBe(false);
  });

  it.each([
    ['a resize stays at least 30 square', { x: 10, y: 10 }, [15, 15], { x: 10, y: 10, w: 30, h: 30 }],
    ['a resize stops at the edges', { x: 10, y: 10 }, [900, 900], { x: 10, y: 10, w: 390, h: 290 }],
    ['a box pressed at the edge moves in', { x: 395, y: 295 }, [399, 299], { x: 370, y: 270, w: 30, h: 30 }],
  ])('%s', (_l, at, [mx, my], expected) => {
    const { drag } = startCropDrag(null, at.x, at.y);
    expect(dragCropBox(drag, mx, my, 400, 300)).toEqual(expected);
  });

  it('moves a box inside the area and resizes from its corner handle', () => {
    const box = { x: 100, y: 100, w: 50, h: 50 };
    const move = startCropDrag(box, 120, 120);
    expect(move.drag.action).toBe('move');
    expect(dragCropBox(move.drag, 1000, -1000, 400, 300)).toEqual({ x: 350, y: 0, w: 50, h: 50 });
    expect(startCropDrag(box, 160, 160).drag.action).toBe('resize');
    expect(startCropDrag(box, 300, 10).box).toEqual({ x: 300, y: 10, w: 0, h: 0 });
  });

  it('cuts only photo when the box reaches beyond it', () => {
    const shown = { x: 50, y: 0, w: 200, h: 100 };
    expect(cropSourceRect({ x: 0, y: 0, w: 150, h: 200 }, shown, { w: 2000, h: 1000 })).toEqual({
      sx: 0,
      sy: 0,
      sw: 1000,
      sh: 1000,
    });
    expect(cropSourceRect({ x: 0, y: 0, w: 40, h: 40 }, shown, { w: 2000, h: 1000 })).toBeNull();
  });
});

describe('drafts', () => {
  it('stores an empty name as Untitled Trace and a blank one as typed', () => {
    expect(draftDocument('', 'data:image/png;base64,AA', [], 1).name).toBe('Untitled Trace');
    expect(draftDocument('  ', 'data:image/png;base64,AA', [], 1).name).toBe('  ');
  });

  it('lists a document without fields with plain defaults', () => {
    expect(listedDraft({ id: 'draft-1', data: {} })).toEqual({
      id: 'draft-1',
      name: 'Untitled',
      imageUrl: '',
      lines: [],
      updatedAt: 0,
    });
  });

  const good = { id: 'd', name: 'n', imageUrl: 'data:image/jpeg;base64,AA', updatedAt: 1 };
  it.each([
    ['a web image', { imageUrl: 'https://evil.test/x.png', lines: [] }],
    ['a line off the board', { lines: [{ id: 'a', x1: 0, y1: 0, x2: 601, y2: 0 }] }],
    ['a fractional coordinate', { lines: [{ id: 'a', x1: 0.5, y1: 0, x2: 6, y2: 0 }] }],
    ['a text coordinate', { lines: [{ id: 'a', x1: '1', y1: 0, x2: 6, y2: 0 }] }],
    ['too many lines', { lines: Array.from({ length: 2001 }, () => ({ id: 'a', x1: 0, y1: 0, x2: 6, y2: 0 })) }],
  ])('refuses a draft with %s', (_l, over) => {
    expect(checkDraft({ ...good, ...over } as never).ok).toBe(false);
  });

  it('passes a sound draft with its lines as plain records', () => {
    const result = checkDraft({ ...good, lines: [{ id: 'a', x1: 0, y1: 0, x2: 600, y2: 600, extra: 1 } as never] });
    expect(result).toEqual({ ok: true, lines: [{ id: 'a', x1: 0, y1: 0, x2: 600, y2: 600 }] });
  });
});
