import { describe, expect, it } from 'vitest';
import {
  averageOpaque,
  extractPalette,
  fabricHue,
  hslToHex,
  hueDistance,
  matchCount,
  matchGroup,
  paletteRgbToHsl,
  relationshipColors,
  rgbToHex,
} from './palette';
import { fabric } from './test-support';

const pixels = (...list: [number, number, number, number, number][]) => {
  const out: number[] = [];
  for (const [r, g, b, a, n] of list) for (let i = 0; i < n; i++) out.push(r, g, b, a);
  return new Uint8ClampedArray(out);
};

describe('conversions', () => {
  it('grey has hue 0 and saturation 0; (180, 90, 60) is hue 15, saturation 0.5', () => {
    expect(paletteRgbToHsl(128, 128, 128)).toMatchObject({ h: 0, s: 0 });
    expect(paletteRgbToHsl(128, 128, 128).l).toBeCloseTo(128 / 255, 12);
    const { h, s, l } = paletteRgbToHsl(180, 90, 60);
    expect(h).toBeCloseTo(15);
    expect(s).toBeCloseTo(0.5);
    expect(l).toBeCloseTo(0.47, 2);
  });

  it.each([
    [[300.4, -5, 15.5], '#ff0010'],
    [[0, 0, 0], '#000000'],
  ])('rgbToHex %j', (rgb, hex) => {
    expect(rgbToHex(rgb[0], rgb[1], rgb[2])).toBe(hex);
  });

  it.each([
    [360, 1, 0.5, '#ff0000'],
    [-120, 1, 0.5, '#0000ff'],
    [0, 0, 0.5, '#808080'],
  ])('hslToHex(%d, %d, %d) is %s', (h, s, l, hex) => {
    expect(hslToHex(h, s, l)).toBe(hex);
  });

  it.each([
    [350, 10, 20],
    [10, 350, 20],
    [0, 180, 180],
    [5, 725, 0],
    [0, 190, 170],
  ])('hueDistance(%d, %d) is %d', (a, b, d) => {
    expect(hueDistance(a, b)).toBe(d);
  });
});

describe('relationshipColors', () => {
  it.each([
    [
      [255, 0, 0],
      ['#ff0000', '#00ffff', '#ff0080', '#ff8000', '#0000ff', '#00ff00'],
    ],
    [
      [180, 90, 60],
      ['#b45a3c', '#3c96b4', '#b43c5a', '#b4963c', '#5a3cb4', '#3cb45a'],
    ],
  ])('for %j', (rgb, hexes) => {
    const colors = relationshipColors(rgb[0], rgb[1], rgb[2]);
    expect(colors.map((c) => c.label)).toEqual([
      'Selected',
      'Complementary',
      'Analogous -',
      'Analogous +',
      'Triadic -',
      'Triadic +',
    ]);
    expect(colors.map((c) => c.hex)).toEqual(hexes);
  });
});

describe('averageOpaque', () => {
  it('averages only pixels of alpha 128 or more, and is mid grey when none qualifies', () => {
    expect(averageOpaque(pixels([10, 20, 30, 255, 1], [11, 21, 30, 128, 1], [255, 255, 255, 127, 5]))).toEqual([
      11, 21, 30,
    ]);
    expect(averageOpaque(pixels([0, 0, 0, 0, 4]))).toEqual([128, 128, 128]);
  });
});

describe('extractPalette', () => {
  it('takes the five fullest bins, equal counts in bin order, skipping greys and see-through pixels', () => {
    const rgba = pixels(
      [0, 0, 255, 255, 3], // hue 240: bin 8*4+1 (lightness 0.5 -> 2) counts 3
      [255, 0, 0, 255, 3], // hue 0, lightness bin 2: bin 2, 3 pixels (tie: lower bin first)
      [0, 255, 0, 255, 5],
      [255, 255, 0, 255, 1],
      [255, 0, 255, 255, 1], // equal with yellow: yellow's hue bin is lower
      [0, 255, 255, 255, 1],
      [128, 128, 128, 255, 50], // grey
      [255, 0, 0, 10, 50], // transparent
    );
    const palette = extractPalette(rgba);
    expect(palette.map((c) => [c.label, c.hex])).toEqual([
      ['Color 1', '#00ff00'],
      ['Color 2', '#ff0000'],
      ['Color 3', '#0000ff'],
      ['Color 4', '#ffff00'],
      ['Color 5', '#00ffff'],
    ]);
    expect(palette[2].hue).toBe(240);
  });

  it('is empty for an all-grey photo', () => {
    expect(extractPalette(pixels([200, 200, 200, 255, 10], [12, 12, 12, 255, 10]))).toEqual([]);
  });
});

describe('matchGroup', () => {
  const colour = { label: 'c', hex: '#ff0000', hue: 10 };
  const cache = new Map([
    ['a', { hue: 350, hex: '#ff002b', saturation: 1 }],
    ['b', { hue: 345, hex: '#ff0040', saturation: 1 }],
    ['grey', fabricHue(120, 120, 120)], // hue 0, no saturation
    ['dull', { hue: 10, hex: '#817d7c', saturation: 0.05 }],
  ]);
  const fabrics = ['a', 'b', 'grey', 'dull', 'unread'].map((id) => fabric(id));

  it.each([
    [20, ['a']],
    [25, ['a', 'b']],
  ])('at tolerance %d matches %j, never the greys or unread photos', (tolerance, ids) => {
    expect(matchGroup(colour, fabrics, cache, tolerance).matches.map((m) => m.fabric.id)).toEqual(ids);
  });

  it.each([
    [0, 'No matches'],
    [1, '1 match'],
    [2, '2 matches'],
  ])('counter for %d reads %s', (n, text) => {
    expect(matchCount(n)).toBe(text);
  });
});
