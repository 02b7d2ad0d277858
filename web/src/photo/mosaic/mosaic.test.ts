import { inflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { createEmptyWall, restoreWall } from '../../model';
import { computeMosaic, mosaicCounterStart, mosaicRows, mosaicWall, paletteShares, previewCell } from './mosaic';
import { medianCutPalette, mosaicHex, nearestPaletteColor, widestChannel, type MosaicColor } from './palette';
import { solidSwatchPng } from './png';

const rgba = (...px: [number, number, number, number?][]) =>
  new Uint8ClampedArray(px.flatMap(([r, g, b, a = 255]) => [r, g, b, a]));
const colour = (r: number, g: number, b: number, count = 1): MosaicColor => ({
  r,
  g,
  b,
  hex: mosaicHex(r, g, b),
  count,
});

describe('grid size', () => {
  it.each([
    [30, 4000, 3000, 23],
    [60, 4000, 3000, 45],
    [10, 1000, 10, 1],
    [30, 100, 10000, 200],
    [30, 0, 0, 30],
  ])('width %d of a %d x %d photo gives %d rows', (cols, w, h, rows) => {
    expect(mosaicRows(cols, w, h)).toBe(rows);
  });

  it.each([
    [30, 23, 16],
    [60, 45, 8],
    [10, 200, 2],
    [600, 600, 1],
  ])('a %d x %d preview has cells of %d pixels', (cols, rows, cell) => expect(previewCell(cols, rows)).toBe(cell));
});

describe('medianCutPalette', () => {
  it('gives grey for pixels that are all nearly transparent', () => {
    expect(medianCutPalette(rgba([10, 20, 30, 127], [200, 0, 0, 0]), 12)).toEqual([colour(128, 128, 128, 1)]);
  });

  it('does not split boxes without spread: three flat colours give three', () => {
    const px = rgba([255, 0, 0], [0, 255, 0], [255, 0, 0], [0, 0, 255]);
    expect(medianCutPalette(px, 12).map((c) => [c.hex, c.count])).toEqual([
      ['#FF0000', 2],
      ['#0000FF', 1],
      ['#00FF00', 1],
    ]);
  });

  it('splits the widest box at half, lower half first, and orders by count keeping box order on ties', () => {
    // Red spread 0..90, one odd pixel: the second half takes the extra pixel.
    const px = rgba([90, 0, 0], [0, 0, 0], [30, 0, 0], [60, 0, 0], [80, 0, 0]);
    expect(medianCutPalette(px, 2)).toEqual([colour(77, 0, 0, 3), colour(15, 0, 0, 2)]);
    const even = rgba([0, 0, 0], [10, 0, 0], [200, 0, 0], [210, 0, 0]);
    expect(medianCutPalette(even, 2).map((c) => c.hex)).toEqual(['#050000', '#CD0000']);
  });

  it.each([
    [
      [
        [0, 0, 0],
        [10, 10, 10],
      ],
      0,
    ],
    [
      [
        [0, 0, 0],
        [5, 10, 10],
      ],
      1,
    ],
    [
      [
        [0, 0, 0],
        [5, 5, 10],
      ],
      2,
    ],
  ])('the widest channel of %j is %d (red, then green, win ties)', (box, channel) => {
    expect(widestChannel(box as [number, number, number][]).channel).toBe(channel);
  });
});

describe('nearestPaletteColor', () => {
  it('takes the least squared distance; on a tie the earlier entry', () => {
    const palette = [colour(0, 0, 0, 5), colour(20, 0, 0, 3), colour(200, 200, 200, 1)];
    expect(nearestPaletteColor(8, 0, 0, palette)).toBe(palette[0]);
    expect(nearestPaletteColor(10, 0, 0, palette)).toBe(palette[0]);
    expect(nearestPaletteColor(11, 0, 0, palette)).toBe(palette[1]);
  });
});

describe('the wall', () => {
  it('makes a fabric per colour and a block per cell, with ids counting on across applies', () => {
    const px = rgba([255, 0, 0], [0, 0, 255], [0, 0, 255], [255, 0, 0]);
    const { palette, grid } = computeMosaic(px, 2, 2, 2);
    const first = mosaicWall(grid, palette, 42);
    expect(first.patch).toMatchObject({ rows: 2, cols: 2, blockSizeInches: 2, layout: 'straight' });
    expect(first.fabrics.map((f) => f.name)).toEqual(['Mosaic #0000FF', 'Mosaic #FF0000']);
    expect(first.fabrics[0].id).toMatch(/^mosaic-fabric-42-[0-9a-z]{4}$/);
    expect(first.patch.blocks[0]).toEqual({
      id: `mosaic-block-${mosaicCounterStart}`,
      templateId: 'solid-square',
      fabricAssignments: [{ regionId: 'fill', fabricId: first.fabrics[1].id, rotation: 0, scale: 1 }],
      rotation: 0,
      row: 0,
      col: 0,
    });
    expect(first.patch.blocks.map((b) => [b.row, b.col, b.fabricAssignments[0].fabricId])).toEqual([
      [0, 0, first.fabrics[1].id],
      [0, 1, first.fabrics[0].id],
      [1, 0, first.fabrics[0].id],
      [1, 1, first.fabrics[1].id],
    ]);
    const second = mosaicWall(grid, palette);
    expect(second.patch.blocks[0].id).toBe(`mosaic-block-${mosaicCounterStart + 4}`);
  });

  it('makes a wall of 2-inch blocks that loads again from storage', () => {
    const px = rgba([255, 0, 0], [0, 0, 255], [0, 0, 255], [255, 0, 0]);
    const { palette, grid } = computeMosaic(px, 2, 2, 2);
    const { patch } = mosaicWall(grid, palette, 42);
    expect(restoreWall(JSON.parse(JSON.stringify({ ...createEmptyWall(), ...patch }))).ok).toBe(true);
  });

  it('gives cells the fabric made last when two colours share a hex', () => {
    const a = colour(1, 2, 3, 2);
    const b = colour(1, 2, 3, 1);
    const { fabrics, patch } = mosaicWall([[a]], [a, b]);
    expect(fabrics).toHaveLength(2);
    expect(patch.blocks[0].fabricAssignments[0].fabricId).toBe(fabrics[1].id);
  });

  it('shows shares as computed, even when they do not add up to 100', () => {
    expect(paletteShares([colour(0, 0, 0, 1), colour(1, 1, 1, 1), colour(2, 2, 2, 1)])).toEqual([33, 33, 33]);
  });
});

describe('solidSwatchPng', () => {
  it('writes a valid 4 x 4 PNG of the colour', () => {
    const url = solidSwatchPng('#7A3B2C');
    expect(url.startsWith('data:image/png;base64,')).toBe(true);
    const bytes = Buffer.from(url.split(',')[1], 'base64');
    expect([...bytes.subarray(0, 8)]).toEqual([137, 80, 78, 71, 13, 10, 26, 10]);
    expect(bytes.readUInt32BE(16)).toBe(4);
    expect(bytes.readUInt32BE(20)).toBe(4);
    const idatLength = bytes.readUInt32BE(33);
    const raw = inflateSync(bytes.subarray(41, 41 + idatLength));
    expect([...raw.subarray(0, 4)]).toEqual([0, 0x7a, 0x3b, 0x2c]);
    expect(raw.length).toBe(52);
  });
});
