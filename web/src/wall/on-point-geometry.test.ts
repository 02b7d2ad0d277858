import { describe, expect, it } from 'vitest';
import { cellCentre, cornerTriangles, inDiamond, onPointGeometry } from './on-point-geometry';

const unmeasured = { width: 0, height: 0 };

describe('onPointGeometry', () => {
  it.each([
    // rows, cols, measured, side, diagonal, quilt side, drawing side
    [4, 4, unmeasured, 81.71, 115.56, 577.78, 657.78],
    [2, 2, unmeasured, 147.08, 208, 624, 704],
    [10, 10, unmeasured, 35.02, 49.52, 544.76, 624.76],
    [40, 40, unmeasured, 30, 42.43, 1739.48, 1819.48],
    [1, 1, { width: 3000, height: 3000 }, 150, 212.13, 424.26, 504.26],
  ])('%i x %i: side %d', (rows, cols, measured, side, diagonal, quilt, drawing) => {
    const g = onPointGeometry(rows, cols, measured);
    expect(g.side).toBeCloseTo(side, 2);
    expect(g.diagonal).toBeCloseTo(diagonal, 2);
    expect(g.quilt.width).toBeCloseTo(quilt, 1);
    expect(g.quilt.height).toBeCloseTo(quilt, 1);
    expect(g.drawing.width).toBeCloseTo(drawing, 1);
    expect([g.quilt.x, g.quilt.y]).toEqual([40, 40]);
  });

  it('fits the narrower side: a wide wall in a tall element is decided by its width', () => {
    const g = onPointGeometry(2, 6, { width: 700, height: 2000 });
    expect(g.side).toBeCloseTo(620 / (6.5 * Math.SQRT2), 6);
  });

  it('puts cell (0, 0) one diagonal right of and below the quilt corner; neighbours touch tip to tip', () => {
    const g = onPointGeometry(4, 4, unmeasured);
    const [x, y] = cellCentre(g, 0, 0);
    expect(x - g.quilt.x).toBeCloseTo(g.diagonal, 9);
    expect(y - g.quilt.y).toBeCloseTo(g.diagonal, 9);
    const right = cellCentre(g, 0, 1);
    expect(inDiamond(g, 0, 0, x + g.half, y)).toBe(true);
    expect(inDiamond(g, 0, 1, x + g.half, y)).toBe(true);
    expect(right[0] - x).toBeCloseTo(g.diagonal, 9);
  });

  it('leaves the opening between four diamonds and the outer band to the setting area', () => {
    const g = onPointGeometry(2, 2, unmeasured);
    const [x, y] = cellCentre(g, 0, 0);
    const opening = [x + g.half, y + g.half];
    const band = [g.quilt.x + g.half / 2, y];
    for (const [r, c] of [
      [0, 0],
      [0, 1],
      [1, 0],
      [1, 1],
    ]) {
      expect(inDiamond(g, r, c, opening[0], opening[1] - 1)).toBe(false);
      expect(inDiamond(g, r, c, band[0], band[1])).toBe(false);
    }
  });

  it('cuts a corner triangle at each quilt corner from the outer tips of the corner cells', () => {
    const g = onPointGeometry(2, 3, { width: 800, height: 600 });
    const [tl, tr, br, bl] = cornerTriangles(g, 2, 3);
    const [x0, y0] = cellCentre(g, 0, 0);
    expect(tl).toEqual([
      [x0 - g.half, y0],
      [x0 - g.half, y0 - g.half],
      [x0, y0 - g.half],
    ]);
    const [x1, y1] = cellCentre(g, 1, 2);
    expect(br).toEqual([
      [x1 + g.half, y1],
      [x1 + g.half, y1 + g.half],
      [x1, y1 + g.half],
    ]);
    expect(tr[1]).toEqual([cellCentre(g, 0, 2)[0] + g.half, y0 - g.half]);
    expect(bl[1]).toEqual([x0 - g.half, y1 + g.half]);
  });
});
