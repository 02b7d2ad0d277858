import { describe, expect, it } from 'vitest';
import {
  colorGroupOf,
  composeFabricName,
  downscaledSize,
  measureSample,
  meanColor,
  rgbToHsl,
  suggestFromSample,
} from './pixels';

/** An RGBA sample of `count` pixels of each listed colour, in turn. */
function sample(colors: [number, number, number][], count = 512): Uint8ClampedArray {
  const out = new Uint8ClampedArray(colors.length * count * 4);
  colors.forEach(([r, g, b], c) => {
    for (let i = 0; i < count; i++) out.set([r, g, b, 255], (c * count + i) * 4);
  });
  return out;
}

describe('rgbToHsl', () => {
  it.each([
    [255, 0, 0, 0, 100, 50],
    [0, 255, 0, 120, 100, 50],
    [0, 0, 255, 240, 100, 50],
    [255, 0, 128, 329.88, 100, 50],
    [128, 128, 128, 0, 0, 50.2],
    [200, 40, 40, 0, 66.67, 47.06],
  ])('(%i, %i, %i) is hue %f, saturation %f, lightness %f', (r, g, b, h, s, l) => {
    const hsl = rgbToHsl(r, g, b);
    expect(hsl.h).toBeCloseTo(h, 1);
    expect(hsl.s).toBeCloseTo(s, 1);
    expect(hsl.l).toBeCloseTo(l, 1);
  });
});

describe('measureSample', () => {
  it('measures a uniform (200, 40, 40) as warm, medium and calm', () => {
    const a = measureSample(sample([[200, 40, 40]]));
    expect(a.avgLightness).toBeCloseTo(47.06, 2);
    expect(a.avgSaturation).toBeCloseTo(66.67, 2);
    expect(a.avgHue).toBeCloseTo(0, 6);
    expect(a).toMatchObject({ id: '', isWarm: true, isCool: false, valueCategory: 'medium', isBusy: false });
  });

  it('finds grey neither warm nor cool though its hue 0 lies in the warm band', () => {
    expect(measureSample(sample([[128, 128, 128]]))).toMatchObject({
      avgHue: 0,
      avgSaturation: 0,
      isWarm: false,
      isCool: false,
    });
  });

  it('finds equal black and white busy and medium, at lightness 50', () => {
    const a = measureSample(
      sample([
        [0, 0, 0],
        [255, 255, 255],
      ]),
    );
    expect(a.avgLightness).toBe(50);
    expect(a).toMatchObject({ isBusy: true, valueCategory: 'medium' });
  });

  // Hue and saturation borders of the warm and cool bands, and the value borders. A pixel of
  // saturation 16 is built from its HSL form at lightness 50.
  const hslPixel = (h: number, s: number, l = 50): [number, number, number] => {
    const c = (1 - Math.abs((2 * l) / 100 - 1)) * (s / 100);
    const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
    const m = l / 100 - c / 2;
    const [r, g, b] =
      h < 60
        ? [c, x, 0]
        : h < 120
          ? [x, c, 0]
          : h < 180
            ? [0, c, x]
            : h < 240
              ? [0, x, c]
              : h < 300
                ? [x, 0, c]
                : [c, 0, x];
    return [(r + m) * 255, (g + m) * 255, (b + m) * 255];
  };
  it.each([
    [60, true, false],
    [330, true, false],
    [150, false, true],
    [270, false, true],
    [61, false, false],
    [149, false, false],
  ])('hue %i at saturation 16: warm %s, cool %s', (hue, warm, cool) => {
    // Unrounded channels keep the hue exact; the canvas path (checked in Chromium) rounds to bytes.
    const px = hslPixel(hue, 16);
    const exact = measureSample(Array.from({ length: 8 }, (_, i) => (i % 4 === 3 ? 255 : px[i % 4])));
    expect(exact.avgHue).toBeCloseTo(hue, 6);
    expect(exact.avgSaturation).toBeGreaterThan(15);
    expect([exact.isWarm, exact.isCool]).toEqual([warm, cool]);
  });

  it.each([
    [65, 'medium'],
    [35, 'medium'],
    [65.5, 'light'],
    [34.5, 'dark'],
  ])('lightness %f is %s', (l, category) => {
    const v = (l / 100) * 255;
    expect(measureSample([v, v, v, 255]).valueCategory).toBe(category);
  });
});

describe('naming', () => {
  it.each([
    [200, 40, 40, 100, 'red', 'Cranberry Cotton'],
    [60, 90, 160, 500, 'blue', 'Ocean Marble'],
    [230, 230, 225, 50, 'gray', 'Silver Cotton'],
    [120, 80, 40, 1000, 'brown', 'Chocolate Floral'],
    [20, 20, 20, 0, 'black', 'Charcoal Cotton'],
    [250, 250, 250, 0, 'white', 'Cream Solid'],
    [240, 200, 60, 0, 'yellow', 'Gold Cotton'],
    [230, 130, 40, 0, 'orange', 'Apricot Solid'],
    [140, 60, 200, 900, 'purple', 'Lavender Floral'],
    [230, 80, 170, 300, 'pink', 'Rose Quartz Tonal'],
    [40, 140, 60, 0, 'green', 'Pine Kona'],
  ])('(%i, %i, %i) with variance %i is %s, %s', (r, g, b, variance, group, name) => {
    expect(colorGroupOf(r, g, b)).toBe(group);
    expect(composeFabricName(r, g, b, variance, colorGroupOf(r, g, b))).toBe(name);
  });

  it.each([
    // saturation just under 0.3, dark, hue inside 15..45: brown before the hue bands
    [90, 70, 55, 'brown'],
    // hue 345.9 is red, 343.5 pink
    [255, 0, 60, 'red'],
    [255, 0, 70, 'pink'],
    // hue under 40 and light: orange; dark: brown
    [200, 100, 60, 'orange'],
    [120, 60, 10, 'brown'],
  ])('(%i, %i, %i) is in the group %s', (r, g, b, group) => {
    expect(colorGroupOf(r, g, b)).toBe(group);
  });

  it('names from a two-colour sample by its mean and variance', () => {
    const rgba = sample([
      [255, 0, 0],
      [0, 0, 255],
    ]);
    const mean = meanColor(rgba);
    expect(mean).toEqual({ r: 127.5, g: 0, b: 127.5, variance: (2 * 127.5 ** 2) / 3 });
    expect(suggestFromSample(rgba)).toEqual({ color: 'pink', name: 'Dusty Rose Floral' });
  });
});

describe('downscaledSize', () => {
  it.each([
    [2400, 1000, { width: 1200, height: 500 }],
    [1000, 3001, { width: 400, height: 1200 }],
    [4000, 3000, { width: 1200, height: 900 }],
    [1201, 1201, { width: 1200, height: 1200 }],
    [1200, 1200, null],
    [800, 600, null],
  ])('%i x %i becomes %o', (w, h, size) => {
    expect(downscaledSize(w, h)).toEqual(size);
  });
});
