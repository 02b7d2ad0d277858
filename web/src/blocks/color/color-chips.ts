// The colour workshop's chips: ten families of 45 colours each, built once when the module loads,
// and the colour arithmetic the chips and the automatic fill share.

export interface ColorChip {
  hex: string;
  label: string;
}

export interface ColorFamily {
  name: string;
  chips: ColorChip[];
}

export interface Hsl {
  h: number;
  s: number;
  l: number;
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));
const hex2 = (v: number) =>
  clamp(Math.round(255 * v), 0, 255)
    .toString(16)
    .padStart(2, '0');

/** CSS Color's HSL to RGB: hue in degrees, saturation and lightness in per cent. */
export function chipHslToHex(h: number, s: number, l: number): string {
  const sf = clamp(s, 0, 100) / 100;
  const lf = clamp(l, 0, 100) / 100;
  const a = sf * Math.min(lf, 1 - lf);
  const channel = (n: number) => {
    const k = (((n + h / 30) % 12) + 12) % 12;
    return lf - a * Math.max(Math.min(k - 3, 9 - k, 1), -1);
  };
  return `#${hex2(channel(0))}${hex2(channel(8))}${hex2(channel(4))}`;
}

function rgbOf(hex: string): [number, number, number] {
  const m = /^#?([0-9a-f]{6})$/i.exec(hex.trim());
  const v = m ? Number.parseInt(m[1], 16) : 0;
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

/** RGB to HSL: hue in degrees from 0 to below 360, saturation and lightness in per cent. */
export function chipHexToHsl(hex: string): Hsl {
  const [r, g, b] = rgbOf(hex).map((c) => c / 255);
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) / 2;
  const d = max - min;
  if (d === 0) return { h: 0, s: 0, l: l * 100 };
  const s = d / (1 - Math.abs(2 * l - 1));
  let h: number;
  if (max === r) h = ((g - b) / d) % 6;
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return { h: (h * 60 + 360) % 360, s: s * 100, l: l * 100 };
}

/** Dark text on light chips, white on dark ones. */
export function chipTextColor(hex: string): string {
  const [r, g, b] = rgbOf(hex);
  return (0.299 * r + 0.587 * g + 0.114 * b) / 255 > 0.55 ? '#222' : '#fff';
}

interface FamilyDefinition {
  name: string;
  hue: number;
  s: [number, number];
  l: [number, number];
}

const FAMILY_DEFINITIONS: readonly FamilyDefinition[] = [
  { name: 'Red', hue: 0, s: [60, 90], l: [20, 85] },
  { name: 'Orange', hue: 25, s: [70, 95], l: [25, 85] },
  { name: 'Yellow', hue: 50, s: [60, 95], l: [30, 90] },
  { name: 'Green', hue: 135, s: [40, 85], l: [18, 82] },
  { name: 'Teal', hue: 175, s: [40, 80], l: [20, 80] },
  { name: 'Blue', hue: 220, s: [45, 85], l: [15, 82] },
  { name: 'Purple', hue: 275, s: [40, 80], l: [18, 80] },
  { name: 'Pink', hue: 330, s: [50, 90], l: [25, 88] },
  { name: 'Brown', hue: 25, s: [30, 60], l: [12, 55] },
  { name: 'Neutral', hue: 30, s: [5, 15], l: [10, 95] },
];

/** Each family dark to light, strongest in the middle, then five greyed "metallic" tones. */
export function buildColorFamilies(): ColorFamily[] {
  return FAMILY_DEFINITIONS.map(({ name, hue, s: [s0, s1], l: [l0, l1] }) => {
    const prefix = name.slice(0, 3).toUpperCase();
    const chips: ColorChip[] = [];
    for (let i = 0; i < 40; i++) {
      const d = i / 39;
      const s = s0 + (s1 - s0) * (0.3 + 0.7 * Math.sin(Math.PI * d));
      const l = l0 + (l1 - l0) * d;
      chips.push({ hex: chipHslToHex(hue, s, l), label: `${prefix}-${String(i + 1).padStart(2, '0')}` });
    }
    for (let j = 0; j < 5; j++) {
      const d = j / 4;
      chips.push({ hex: chipHslToHex(hue, 20 + 10 * d, 35 + 30 * d), label: `${prefix}-M${j + 1}` });
    }
    return { name, chips };
  });
}

export const COLOR_FAMILIES: readonly ColorFamily[] = buildColorFamilies();

export interface NeutralTone extends Hsl {
  name: string;
}

export const NEUTRAL_TONES: readonly NeutralTone[] = [
  { name: 'Cream', h: 35, s: 15, l: 90 },
  { name: 'Linen', h: 30, s: 12, l: 85 },
  { name: 'Oatmeal', h: 25, s: 8, l: 78 },
  { name: 'Warm Grey', h: 30, s: 5, l: 65 },
  { name: 'Ivory', h: 20, s: 10, l: 95 },
  { name: 'Stone', h: 35, s: 6, l: 55 },
  { name: 'Snow', h: 0, s: 0, l: 92 },
  { name: 'Taupe', h: 30, s: 18, l: 42 },
];
