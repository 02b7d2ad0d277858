import { describe, expect, it } from 'vitest';
import { BLOCK_TEMPLATES } from '../../catalogue';
import { coverage } from '../../catalogue/test-support';
import {
  drawOutline,
  flattenPiecePath,
  isBackgroundRegion,
  offsetOutline,
  outlineArea,
  vertexCentroid,
  viewBoxSize,
  type PiecePoint,
} from './piece-geometry';
import { mainRing, pieceArea, pieceOutline } from './piece-outline';
import { buildPieceAdjacency, computeSewingOrder, sharedEdgeLength } from './sewing-order';
import { presetLines } from '../designer/designer-lines';
import { findDesignerRegions } from '../designer/designer-regions';

const P = (x: number, y: number): PiecePoint => ({ x, y });
const square = (x: number, y: number, s: number) => `M ${x} ${y} H ${x + s} V ${y + s} H ${x} Z`;
const block = { viewBox: '0 0 300 300' };
const perimeter = (rings: PiecePoint[][]) =>
  rings.reduce(
    (sum, r) =>
      sum + r.reduce((s, p, i) => s + Math.hypot(r[(i + 1) % r.length].x - p.x, r[(i + 1) % r.length].y - p.y), 0),
    0,
  );

describe('flattening and the background test', () => {
  it.each([
    ['M 0 0 H 300 V 300 H 0 Z', [P(0, 0), P(300, 0), P(300, 300), P(0, 300)]],
    ['M 0 0 L 300 0 L 300 300 L 0 300 L 0 0 Z', [P(0, 0), P(300, 0), P(300, 300), P(0, 300), P(0, 0)]],
    ['M 10 20 30 40 50 60 Z', [P(10, 20), P(30, 40), P(50, 60)]],
    ['M -1.5 +2 V 7.25 Z', [P(-1.5, 2), P(-1.5, 7.25)]],
  ])('%s', (path, points) => {
    expect(flattenPiecePath(path)).toEqual(points);
  });

  it.each([
    ['the whole square', 'M 0 0 H 300 V 300 H 0 Z', true],
    ['the whole square in five points', 'M 0 0 L 300 0 L 300 300 L 0 300 L 0 0 Z', false],
    ['four corners spanning 290 of 300', 'M 5 5 H 295 V 295 H 5 Z', true],
    ['four corners spanning 280 of 300', 'M 10 10 H 290 V 290 H 10 Z', false],
    ['a triangle over the whole block', 'M 0 0 H 300 V 300 Z', false],
  ])('%s: background %s', (_name, path, background) => {
    expect(isBackgroundRegion(block, { path })).toBe(background);
  });

  it('reads the view box with 300 for missing or zero numbers', () => {
    expect(viewBoxSize('0 0 400 200')).toEqual({ width: 400, height: 200 });
    expect(viewBoxSize('0 0 0')).toEqual({ width: 300, height: 300 });
    expect(viewBoxSize(undefined)).toEqual({ width: 300, height: 300 });
    expect(isBackgroundRegion({ viewBox: '0 0 400 200' }, { path: square(0, 0, 200) })).toBe(false);
  });
});

describe('area, label point and seam allowance', () => {
  it('measures area and the mean of the corners', () => {
    const tri = [P(0, 0), P(300, 0), P(0, 300)];
    expect(outlineArea(tri)).toBe(45_000);
    expect(vertexCentroid(tri)).toEqual(P(100, 100));
    expect(vertexCentroid([])).toEqual(P(0, 0));
  });

  it('grows a square by a quarter inch whichever way it runs', () => {
    const sq = [P(0, 0), P(1, 0), P(1, 1), P(0, 1)];
    const grown = [P(-0.25, -0.25), P(1.25, -0.25), P(1.25, 1.25), P(-0.25, 1.25)];
    expect(offsetOutline(sq, 0.25)).toEqual(grown);
    expect(offsetOutline([...sq].reverse(), 0.25)).toEqual([...grown].reverse());
  });

  it('moves a sharp corner far out (no mitre limit) and leaves short outlines alone', () => {
    const sliver = [P(0, 0), P(10, 0), P(0, 1)];
    const grown = offsetOutline(sliver, 0.25);
    expect(grown[1].x).toBeGreaterThan(12);
    expect(offsetOutline([P(0, 0), P(1, 1)], 5)).toEqual([P(0, 0), P(1, 1)]);
  });

  it('draws a closed outline, filled or not, and nothing under three points', () => {
    const calls: string[] = [];
    const pen = {
      moveTo: (x: number, y: number) => calls.push(`m ${x} ${y}`),
      lineTo: (x: number, y: number) => calls.push(`l ${x} ${y}`),
      close: () => calls.push('z'),
      fillStroke: () => calls.push('fill+stroke'),
      stroke: () => calls.push('stroke'),
    };
    drawOutline(pen, [P(0, 0), P(1, 0), P(1, 1)], true);
    drawOutline(pen, [P(0, 0), P(1, 0)], false);
    drawOutline(pen, [P(2, 2), P(3, 2), P(3, 3)], false);
    expect(calls).toEqual([
      'm 0 0',
      'l 1 0',
      'l 1 1',
      'l 0 0',
      'z',
      'fill+stroke',
      'm 2 2',
      'l 3 2',
      'l 3 3',
      'l 2 2',
      'z',
      'stroke',
    ]);
  });
});

describe('outlines of curved and many-part pieces', () => {
  it('unites the cells of a designer region and trims its collinear points', () => {
    const cells = [square(0, 0, 100), square(100, 0, 100), square(0, 100, 100), square(100, 100, 100)].join(' ');
    const piece = pieceOutline(cells);
    expect(piece.rings).toHaveLength(1);
    expect(mainRing(piece)).toHaveLength(4);
    expect(pieceArea(piece)).toBe(40_000);
    expect(isBackgroundRegion(block, { path: cells })).toBe(false);
  });

  it('keeps a hole as a hole and two parts as one piece', () => {
    const frame = pieceOutline(`${square(0, 0, 300)} M 100 100 V 200 H 200 V 100 Z`);
    expect(frame.holes).toEqual([false, true]);
    expect(pieceArea(frame)).toBe(90_000 - 10_000);
    const twoParts = pieceOutline(`${square(0, 0, 100)} ${square(200, 200, 50)}`);
    expect(twoParts.holes).toEqual([false, false]);
    expect(pieceArea(twoParts)).toBe(12_500);
    expect(vertexCentroid(mainRing(twoParts))).toEqual(P(50, 50));
  });

  it('flattens curves close to their true area', () => {
    const half = pieceOutline('M 0 150 A 150 150 0 0 1 300 150 Z');
    expect(pieceArea(half) / ((Math.PI * 150 * 150) / 2)).toBeCloseTo(1, 2);
  });

  it("measures every built-in region as the catalogue's raster paints it, within 2 %", () => {
    const off: string[] = [];
    for (const t of BLOCK_TEMPLATES) {
      const { width, height } = viewBoxSize(t.viewBox);
      const raster = coverage(t, 2);
      t.regions.forEach((r, i) => {
        const piece = pieceOutline(r.path);
        const measured = pieceArea(piece) / (width * height);
        // A raster at two cells a unit may miss up to a quarter unit along every edge.
        const edgeError = (perimeter(piece.rings) * 0.25) / (width * height);
        if (Math.abs(measured - raster.regionArea[i]) > 0.02 * raster.regionArea[i] + edgeError) {
          off.push(`${t.id}/${r.id}: ${measured.toFixed(4)} against ${raster.regionArea[i].toFixed(4)}`);
        }
      });
    }
    expect(off).toEqual([]);
  }, 60_000);
});

describe('seams and sewing order', () => {
  it.each([
    ['a common edge', [P(0, 0), P(100, 0)], [P(100, 0), P(0, 0)], 100],
    ['touching only at a corner', [P(0, 0), P(100, 0)], [P(100, 0), P(200, 0)], 0],
    ['a common stretch of 2 units', [P(0, 0), P(100, 0)], [P(98, 0), P(150, 0)], 0],
    ['a common stretch of 3 units', [P(0, 0), P(100, 0)], [P(97, 0), P(150, 0)], 3],
    ['parallel edges 3 units apart', [P(0, 0), P(100, 0)], [P(0, 3), P(100, 3)], 0],
    ['parallel edges 1.5 units apart', [P(0, 0), P(100, 0)], [P(0, 1.5), P(100, 1.5)], 100],
    ['crossing edges', [P(0, 0), P(100, 0)], [P(50, -50), P(50, 50)], 0],
    ['an edge too short', [P(0, 0), P(0.05, 0)], [P(0, 0), P(100, 0)], 0],
  ])('%s', (_name, [a, b], [c, d], length) => {
    expect(sharedEdgeLength(a, b, c, d)).toBeCloseTo(length, 9);
  });

  it('keeps neighbours both ways in ascending order', () => {
    const pieces = [square(100, 0, 100), square(0, 0, 100), square(200, 0, 100)].map(pieceOutline);
    const adjacency = buildPieceAdjacency(pieces);
    expect([...adjacency[0]]).toEqual([
      [1, 100],
      [2, 100],
    ]);
    expect([...adjacency[2]]).toEqual([[0, 100]]);
  });

  const pinwheel = [
    ['Blade 1', 'M 0 0 H 150 V 150 Z'],
    ['Fill 1', 'M 150 0 H 300 L 150 150 Z'],
    ['Blade 2', 'M 300 0 V 150 H 150 Z'],
    ['Fill 2', 'M 300 150 V 300 L 150 150 Z'],
    ['Blade 3', 'M 300 300 H 150 V 150 Z'],
    ['Fill 3', 'M 150 300 H 0 L 150 150 Z'],
    ['Blade 4', 'M 0 300 V 150 H 150 Z'],
    ['Fill 4', 'M 0 150 V 0 L 150 150 Z'],
  ];
  const hst: string[][] = [];
  for (let i = 0; i < 4; i++) {
    const [x, y] = [(i % 2) * 150, Math.floor(i / 2) * 150];
    hst.push([`A${i + 1}`, `M ${x} ${y} H ${x + 150} V ${y + 150} Z`]);
    hst.push([`B${i + 1}`, `M ${x} ${y} V ${y + 150} H ${x + 150} Z`]);
  }
  it.each([
    ['pinwheel', pinwheel, 'Blade 1, Fill 4, Fill 1, Blade 2, Blade 4, Fill 3, Fill 2, Blade 3'],
    ['half-square triangles', hst, 'A1, B1, B2, A2, A3, B3, A4, B4'],
    [
      'pieces lying apart',
      [
        ['far', square(200, 200, 50)],
        ['a', square(0, 0, 100)],
        ['b', square(100, 0, 50)],
      ],
      'a, b, far',
    ],
    ['one piece', [['only', square(0, 0, 10)]], 'only'],
  ])('sews the %s in order', (_name, regions, order) => {
    const names = computeSewingOrder(regions.map(([, path]) => ({ path }))).map((i) => regions[i][0]);
    expect(names.join(', ')).toBe(order);
  });

  it('finds the same seams as comparing every pair of pieces, on every block and a slanted drawing', () => {
    const everyPair = (pieces: ReturnType<typeof pieceOutline>[]) =>
      pieces.map((p, i) => {
        const seams = new Map<number, number>();
        const ring = (q: typeof p) => q.rings.flatMap((r) => r.map((a, k) => [a, r[(k + 1) % r.length]] as const));
        pieces.forEach((q, j) => {
          if (j === i) return;
          const [first, second] = i < j ? [p, q] : [q, p];
          let sum = 0;
          for (const [a, b] of ring(first)) for (const [c, d] of ring(second)) sum += sharedEdgeLength(a, b, c, d);
          if (sum > 0) seams.set(j, sum);
        });
        return [...seams];
      });
    // A drawing of many slanted pieces, and edges that meet at a slant of under a tenth.
    const drawn = findDesignerRegions([
      ...presetLines('star-points', 1),
      { id: 's1', x1: 0, y1: 25, x2: 300, y2: 275 },
      { id: 's2', x1: 50, y1: 0, x2: 225, y2: 300 },
      { id: 's3', x1: 0, y1: 250, x2: 300, y2: 75 },
    ]).map((r) => r.path);
    const slanted = ['M 0 0 L 300 0 L 300 -40 Z', 'M 0 1.5 L 290 26.9 L 0 60 Z'];
    for (const paths of [...BLOCK_TEMPLATES.map((t) => t.regions.map((r) => r.path)), drawn, slanted]) {
      const pieces = paths.map(pieceOutline);
      expect(buildPieceAdjacency(pieces).map((m) => [...m])).toEqual(everyPair(pieces));
    }
    expect(buildPieceAdjacency(slanted.map(pieceOutline))[0].get(1)).toBeGreaterThan(0);
  });

  it('starts over from the lowest unplaced index when the sewn pieces have no free neighbour', () => {
    const regions = [square(0, 0, 10), square(100, 100, 50), square(150, 100, 50), square(300, 0, 20)];
    expect(computeSewingOrder(regions.map((path) => ({ path })))).toEqual([1, 2, 0, 3]);
  });
});
