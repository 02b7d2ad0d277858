// The colour arithmetic of the palette explorer: conversions, the colour relationships of one
// fabric, the five main colours of a photo, and matching the design's fabrics by hue.
import type { Fabric } from '../model';
import { rgbToHsl } from '../fabrics';

export interface PaletteColor {
  label: string;
  hex: string;
  hue: number;
}

/** A fabric photo's average colour; `saturation` (0 to 1) lets greys stay out of hue matches. */
export interface FabricHue {
  hue: number;
  hex: string;
  saturation: number;
}

export interface PaletteMatch {
  fabric: Fabric;
  hex: string;
  hue: number;
}

export interface PaletteMatchGroup {
  color: PaletteColor;
  matches: PaletteMatch[];
}

export type PaletteSource = 'fabric' | 'photo';

export const FABRIC_TOLERANCE = 20;
export const PHOTO_TOLERANCE = 25;
/** Below this saturation a colour has no meaningful hue: greys match nothing. */
export const GREY_SATURATION = 0.08;
export const PHOTO_SIDE = 100;
const HUE_BINS = 12;
const LIGHTNESS_BINS = 4;
const PALETTE_SIZE = 5;

/** Hue in degrees, saturation and lightness 0 to 1: the fabrics room's conversion, rescaled. */
export function paletteRgbToHsl(r: number, g: number, b: number): { h: number; s: number; l: number } {
  const { h, s, l } = rgbToHsl(r, g, b);
  return { h, s: s / 100, l: l / 100 };
}

const hex2 = (v: number) =>
  Math.min(255, Math.max(0, Math.round(v)))
    .toString(16)
    .padStart(2, '0');

export function rgbToHex(r: number, g: number, b: number): string {
  return `#${hex2(r)}${hex2(g)}${hex2(b)}`;
}

export function hslToHex(hue: number, s: number, l: number): string {
  const h = ((hue % 360) + 360) % 360;
  const c = (1 - Math.abs(2 * l - 1)) * s;
  const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
  const m = l - c / 2;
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
  return rgbToHex((r + m) * 255, (g + m) * 255, (b + m) * 255);
}

export function hueDistance(a: number, b: number): number {
  const d = Math.abs(a - b) % 360;
  return d > 180 ? 360 - d : d;
}

/** The selected colour and its five relations, from a fabric's average colour. */
export function relationshipColors(r: number, g: number, b: number): PaletteColor[] {
  const { h, s, l } = paletteRgbToHsl(r, g, b);
  const related: [string, number][] = [
    ['Complementary', 180],
    ['Analogous -', 330],
    ['Analogous +', 30],
    ['Triadic -', 240],
    ['Triadic +', 120],
  ];
  return [
    { label: 'Selected', hex: rgbToHex(r, g, b), hue: h },
    ...related.map(([label, turn]) => {
      const hue = (h + turn) % 360;
      return { label, hex: hslToHex(hue, s, l), hue };
    }),
  ];
}

/** The average of the pixels with alpha 128 or more, each mean rounded; mid grey when none. */
export function averageOpaque(rgba: Uint8ClampedArray): [number, number, number] {
  let [r, g, b, n] = [0, 0, 0, 0];
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i + 3] < 128) continue;
    r += rgba[i];
    g += rgba[i + 1];
    b += rgba[i + 2];
    n++;
  }
  return n === 0 ? [128, 128, 128] : [Math.round(r / n), Math.round(g / n), Math.round(b / n)];
}

/** A cache entry for an average colour. */
export function fabricHue(r: number, g: number, b: number): FabricHue {
  const { h, s } = paletteRgbToHsl(r, g, b);
  return { hue: h, hex: rgbToHex(r, g, b), saturation: s };
}

/** The five fullest of 48 hue-and-lightness bins of a photo's colourful, opaque pixels. */
export function extractPalette(rgba: Uint8ClampedArray): PaletteColor[] {
  const bins = Array.from({ length: HUE_BINS * LIGHTNESS_BINS }, (_, index) => ({ index, n: 0, r: 0, g: 0, b: 0 }));
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i + 3] < 128) continue;
    const [r, g, b] = [rgba[i], rgba[i + 1], rgba[i + 2]];
    const { h, s, l } = paletteRgbToHsl(r, g, b);
    if (s < GREY_SATURATION) continue;
    const bin =
      bins[
        Math.min(Math.floor(h / 30), HUE_BINS - 1) * LIGHTNESS_BINS + Math.min(Math.floor(l * 4), LIGHTNESS_BINS - 1)
      ];
    bin.n++;
    bin.r += r;
    bin.g += g;
    bin.b += b;
  }
  return bins
    .filter((bin) => bin.n > 0)
    .sort((a, b) => b.n - a.n || a.index - b.index)
    .slice(0, PALETTE_SIZE)
    .map((bin, i) => {
      const [r, g, b] = [Math.round(bin.r / bin.n), Math.round(bin.g / bin.n), Math.round(bin.b / bin.n)];
      return { label: `Color ${i + 1}`, hex: rgbToHex(r, g, b), hue: paletteRgbToHsl(r, g, b).h };
    });
}

/** The fabrics, in list order, whose cached hue lies within `tolerance` degrees; greys never match. */
export function matchGroup(
  color: PaletteColor,
  fabrics: readonly Fabric[],
  cache: ReadonlyMap<string, FabricHue>,
  tolerance: number,
): PaletteMatchGroup {
  const matches: PaletteMatch[] = [];
  for (const fabric of fabrics) {
    const entry = cache.get(fabric.id);
    if (!entry || entry.saturation < GREY_SATURATION) continue;
    if (hueDistance(entry.hue, color.hue) <= tolerance) matches.push({ fabric, hex: entry.hex, hue: entry.hue });
  }
  return { color, matches };
}

/** "No matches", "1 match", "2 matches". */
export function matchCount(n: number): string {
  return n === 0 ? 'No matches' : `${n} match${n > 1 ? 'es' : ''}`;
}
