import { describe, expect, it } from 'vitest';
import type { AppliquePiece } from '../../model';
import { createEmptyWall, createIdSource, restoreWall } from '../../model';

import {
  appliqueHint,
  customShapeId,
  draggedTo,
  duplicatePiece,
  newPiece,
  pieceId,
  resizedFrom,
  topZIndex,
  type Corner,
} from './pieces';
import { APPLIQUE_SHAPES } from './shapes';
import { pieceTransform } from './AppliquePieceView';

const heart = APPLIQUE_SHAPES[0];
const piece = (id: string, zIndex: number, box: Partial<AppliquePiece> = {}): AppliquePiece => ({
  ...newPiece(heart, id, null, []),
  zIndex,
  ...box,
});

describe('new and duplicated pieces', () => {
  it('a new heart without a fabric sits at 40 %, 40 %, 15 % by 15 %, unturned, first in the stack', () => {
    expect(newPiece(heart, 'ap-1', null, [])).toEqual({
      id: 'ap-1',
      shapeId: 'heart',
      svgPath: heart.path,
      name: 'Heart',
      fabricId: null,
      x: 40,
      y: 40,
      width: 15,
      height: 15,
      rotation: 0,
      zIndex: 0,
    });
  });

  it('new pieces land on top even after removals left gaps', () => {
    expect(topZIndex([])).toBe(0);
    expect(topZIndex([piece('a', 0), piece('b', 7), piece('c', 2)])).toBe(8);
    expect(newPiece(heart, 'n', 'f1', [piece('a', 4)])).toMatchObject({ zIndex: 5, fabricId: 'f1' });
  });

  it('a duplicate at x 89 lies at 92, beyond the drag limit, on top of the stack', () => {
    const source = piece('a', 3, { x: 89, y: 10, fabricId: 'f2' });
    const copy = duplicatePiece(source, 'ap-9', [source, piece('b', 5)]);
    expect(copy).toEqual({ ...source, id: 'ap-9', x: 92, y: 13, zIndex: 6 });
  });

  it("duplicates of duplicates stop at the wall's far edge, where a stored design still loads", () => {
    let copy = piece('a', 0, { x: 95, y: 99.5 });
    for (let i = 0; i < 5; i++) copy = duplicatePiece(copy, `ap-${i}`, [copy]);
    expect(copy).toMatchObject({ x: 100, y: 100 });
    expect(restoreWall({ ...createEmptyWall(), applique: [copy] }).ok).toBe(true);
  });

  it('ids move on past ids the wall already holds and never repeat within one millisecond', () => {
    const ids = createIdSource(() => 1000);
    const pieces = [piece('ap-1000', 0), piece('ap-1001', 1)];
    expect(pieceId(ids, pieces)).toBe('ap-1002');
    expect(pieceId(ids, pieces)).toBe('ap-1003');
    expect(customShapeId(ids, [piece('x', 0, { shapeId: 'custom-1000' })])).toBe('custom-1001');
  });
});

describe('dragging', () => {
  it.each([
    [
      { dx: 5, dy: -5 },
      { x: 45, y: 35 },
    ],
    [
      { dx: 500, dy: 0 },
      { x: 90, y: 40 },
    ],
    [
      { dx: -500, dy: 500 },
      { x: 0, y: 90 },
    ],
    [
      { dx: 0.25, dy: 0 },
      { x: 40.25, y: 40 },
    ],
  ])('travel %j moves the piece to %j', ({ dx, dy }, to) => {
    expect(draggedTo(piece('a', 0), dx, dy)).toEqual(to);
  });
});

describe('resizing', () => {
  const start = { x: 40, y: 40, width: 15, height: 15 };
  it.each<[Corner, number, number, object]>([
    ['bottom-right', 5, 10, { x: 40, y: 40, width: 20, height: 25 }],
    ['bottom-right', -50, -50, { x: 40, y: 40, width: 3, height: 3 }],
    ['bottom-right', 300, 300, { x: 40, y: 40, width: 315, height: 315 }],
    ['bottom-right', 5000, 985, { x: 40, y: 40, width: 1000, height: 1000 }],
    ['top-left', -2000, 0, { x: 0, y: 40, width: 1000, height: 15 }],
    ['top-left', 5, 5, { x: 45, y: 45, width: 10, height: 10 }],
    ['top-left', 100, 100, { x: 52, y: 52, width: 3, height: 3 }],
    ['top-left', -60, -60, { x: 0, y: 0, width: 75, height: 75 }],
    ['top-right', 5, 5, { x: 40, y: 45, width: 20, height: 10 }],
    ['top-right', -100, 100, { x: 40, y: 52, width: 3, height: 3 }],
    ['bottom-left', 5, 5, { x: 45, y: 40, width: 10, height: 20 }],
    ['bottom-left', 100, -100, { x: 52, y: 40, width: 3, height: 3 }],
  ])('the %s corner moved by (%d, %d) gives %j', (corner, dx, dy, box) => {
    expect(resizedFrom(corner, start, dx, dy)).toEqual(box);
  });

  it('keeps the opposite corner fixed while the size is above the minimum', () => {
    const r = resizedFrom('top-left', start, -7, 3);
    expect(r.x + r.width).toBe(55);
    expect(r.y + r.height).toBe(55);
  });
});

describe('the hint', () => {
  it.each([
    [0, 'Pick a shape to place it on your quilt. Select a fabric first to fill the shape.'],
    [1, 'Click a shape on the quilt to select and move it. 1 piece placed.'],
    [2, 'Click a shape on the quilt to select and move it. 2 pieces placed.'],
  ])('with %i pieces reads %j', (n, text) => {
    expect(appliqueHint(n)).toBe(text);
  });
});

describe('placement on the page', () => {
  it.each([
    [{ x: 40, y: 40, rotation: 0 }, 'translate(40cqw, 40cqh)'],
    [{ x: 92, y: 0.5, rotation: 90 }, 'translate(92cqw, 0.5cqh) rotate(90deg)'],
  ])('%j is placed by %s', (piece, transform) => {
    expect(pieceTransform(piece)).toBe(transform);
  });
});
