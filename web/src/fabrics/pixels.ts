// The arithmetic of fabric photos, over RGBA samples the canvas code reads back: measurements for
// the quilt coach, the colour group and descriptive name of a new fabric, and the downscaled size.
// Kept apart from the canvas so that every number can be checked exactly.
import type { FabricAnalysis, FabricColorGroup } from '../model';

export const DOWNSCALE_MAX_SIDE = 1200;
export const DOWNSCALE_JPEG_QUALITY = 0.92;
/** Side of the square sample the measurements read, and the one the namer reads. */
export const ANALYSIS_SAMPLE_SIDE = 32;
export const NAMING_SAMPLE_SIDE = 50;

export type FabricTexture = 'solid' | 'tonal' | 'print';
export interface FabricNameSuggestion {
  color: FabricColorGroup;
  name: string;
}
export const MYSTERY_FABRIC: FabricNameSuggestion = { color: 'multi', name: 'Mystery Fabric' };

interface ColorWords {
  threshold: number | null;
  lighter: readonly string[];
  darker: readonly string[];
}
const words = (threshold: number | null, lighter: string[], darker = lighter): ColorWords => ({
  threshold,
  lighter,
  darker,
});

export const FABRIC_COLOR_WORDS: Readonly<Record<Exclude<FabricColorGroup, 'multi'>, ColorWords>> = {
  red: words(0.5, ['Coral', 'Rosy', 'Scarlet'], ['Cranberry', 'Crimson', 'Barn Red']),
  orange: words(0.5, ['Peach', 'Tangerine', 'Apricot'], ['Rust', 'Pumpkin', 'Copper']),
  yellow: words(0.6, ['Sunshine', 'Buttercup', 'Lemon'], ['Gold', 'Honey', 'Amber']),
  green: words(0.4, ['Sage', 'Mint', 'Spring Green'], ['Forest', 'Pine', 'Evergreen']),
  blue: words(0.5, ['Sky', 'Cornflower', 'Powder Blue'], ['Navy', 'Ocean', 'Midnight']),
  purple: words(0.4, ['Lavender', 'Lilac', 'Wisteria'], ['Plum', 'Eggplant', 'Royal Purple']),
  pink: words(0.6, ['Blush', 'Ballet Pink', 'Rose Quartz'], ['Dusty Rose', 'Raspberry', 'Magenta']),
  brown: words(0.4, ['Tan', 'Camel', 'Wheat'], ['Chocolate', 'Espresso', 'Walnut']),
  gray: words(0.5, ['Silver', 'Dove', 'Ash'], ['Slate', 'Pewter', 'Storm']),
  black: words(null, ['Charcoal', 'Onyx', 'Midnight']),
  white: words(null, ['Ivory', 'Snow', 'Cream']),
};

export const FABRIC_TEXTURE_WORDS: Readonly<Record<FabricTexture, readonly string[]>> = {
  solid: ['Solid', 'Cotton', 'Kona'],
  tonal: ['Tonal', 'Blender', 'Marble'],
  print: ['Print', 'Floral', 'Calico'],
};

export interface Hsl {
  h: number;
  s: number;
  l: number;
}

/** Channels 0 to 255 in; hue in degrees (0 up to 360), saturation and lightness in per cent. */
export function rgbToHsl(r: number, g: number, b: number): Hsl {
  const rn = r / 255;
  const gn = g / 255;
  const bn = b / 255;
  const max = Math.max(rn, gn, bn);
  const min = Math.min(rn, gn, bn);
  const l = (max + min) / 2;
  if (max === min) return { h: 0, s: 0, l: l * 100 };
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h: number;
  if (max === rn) h = (gn - bn) / d + (gn < bn ? 6 : 0);
  else if (max === gn) h = (bn - rn) / d + 2;
  else h = (rn - gn) / d + 4;
  return { h: (h / 6) * 360, s: s * 100, l: l * 100 };
}

/** The coach's measurements of an RGBA sample (alpha ignored); the caller sets `id`. */
export function measureSample(rgba: ArrayLike<number>): FabricAnalysis {
  const n = Math.floor(rgba.length / 4);
  const lightness = new Float64Array(n);
  let sumL = 0;
  let sumS = 0;
  let sumSin = 0;
  let sumCos = 0;
  for (let i = 0; i < n; i++) {
    const { h, s, l } = rgbToHsl(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]);
    lightness[i] = l;
    sumL += l;
    sumS += s;
    const rad = (h * Math.PI) / 180;
    sumSin += Math.sin(rad);
    sumCos += Math.cos(rad);
  }
  const avgLightness = n > 0 ? sumL / n : 0;
  const avgSaturation = n > 0 ? sumS / n : 0;
  const avgHue = ((Math.atan2(sumSin, sumCos) * 180) / Math.PI + 360) % 360;
  let variance = 0;
  for (let i = 0; i < n; i++) variance += (lightness[i] - avgLightness) ** 2;
  variance = n > 0 ? variance / n : 0;
  return {
    id: '',
    avgLightness,
    avgSaturation,
    avgHue,
    isWarm: (avgHue >= 330 || avgHue <= 60) && avgSaturation > 15,
    isCool: avgHue >= 150 && avgHue <= 270 && avgSaturation > 15,
    valueCategory: avgLightness > 65 ? 'light' : avgLightness < 35 ? 'dark' : 'medium',
    isBusy: Math.sqrt(variance) > 15,
  };
}

export interface MeanColor {
  r: number;
  g: number;
  b: number;
  /** Population variance over all three channels together. */
  variance: number;
}

/** Mean red, green and blue of an RGBA sample (unrounded) and their joint variance. */
export function meanColor(rgba: ArrayLike<number>): MeanColor {
  const n = Math.floor(rgba.length / 4);
  if (n === 0) return { r: 0, g: 0, b: 0, variance: 0 };
  let r = 0;
  let g = 0;
  let b = 0;
  for (let i = 0; i < n; i++) {
    r += rgba[i * 4];
    g += rgba[i * 4 + 1];
    b += rgba[i * 4 + 2];
  }
  r /= n;
  g /= n;
  b /= n;
  let sq = 0;
  for (let i = 0; i < n; i++) {
    sq += (rgba[i * 4] - r) ** 2 + (rgba[i * 4 + 1] - g) ** 2 + (rgba[i * 4 + 2] - b) ** 2;
  }
  return { r, g, b, variance: sq / (n * 3) };
}

/** The colour group of a mean colour. A readable photo is never "multi". */
export function colorGroupOf(r: number, g: number, b: number): FabricColorGroup {
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) / 2 / 255;
  const s = max === min ? 0 : (max - min) / (1 - Math.abs(2 * l - 1)) / 255;
  if (l < 0.15) return 'black';
  if (l > 0.9 && s < 0.1) return 'white';
  if (s < 0.12) return 'gray';
  const c = max - min;
  let x: number;
  if (max === r) x = (g - b) / c;
  else if (max === g) x = (b - r) / c + 2;
  else x = (r - g) / c + 4;
  const h = (x * 60 + 360) % 360;
  if (s < 0.3 && l < 0.45 && h > 15 && h < 45) return 'brown';
  if (h < 15 || h >= 345) return 'red';
  if (h < 40) return l < 0.5 ? 'brown' : 'orange';
  if (h < 70) return 'yellow';
  if (h < 165) return 'green';
  if (h < 250) return 'blue';
  if (h < 290) return 'purple';
  return 'pink';
}

export function textureOf(variance: number): FabricTexture {
  return variance < 200 ? 'solid' : variance < 800 ? 'tonal' : 'print';
}

/** A two-word name such as "Cranberry Cotton", from the mean colour, its variance and its group. */
export function composeFabricName(r: number, g: number, b: number, variance: number, group: FabricColorGroup): string {
  const lightness = (Math.max(r, g, b) + Math.min(r, g, b)) / 2 / 255;
  const table = group === 'multi' ? FABRIC_COLOR_WORDS.gray : FABRIC_COLOR_WORDS[group];
  const list = table.threshold !== null && lightness <= table.threshold ? table.darker : table.lighter;
  const k = Math.floor((r * 31 + g * 17 + b * 7) % 100);
  return `${list[k % 3]} ${FABRIC_TEXTURE_WORDS[textureOf(variance)][(k + 1) % 3]}`;
}

/** The suggestion for an RGBA sample of a readable photo. */
export function suggestFromSample(rgba: ArrayLike<number>): FabricNameSuggestion {
  const { r, g, b, variance } = meanColor(rgba);
  const color = colorGroupOf(r, g, b);
  return { color, name: composeFabricName(r, g, b, variance, color) };
}

/** The size a photo is shrunk to, or null when both sides already fit. */
export function downscaledSize(width: number, height: number): { width: number; height: number } | null {
  if (width <= DOWNSCALE_MAX_SIDE && height <= DOWNSCALE_MAX_SIDE) return null;
  if (width > height) return { width: DOWNSCALE_MAX_SIDE, height: Math.round((height * DOWNSCALE_MAX_SIDE) / width) };
  return { width: Math.round((width * DOWNSCALE_MAX_SIDE) / height), height: DOWNSCALE_MAX_SIDE };
}
