// "Auto Complete": a scheme built around the hand-painted colours, a dominant run of their mean
// hue, accents from its complement and quiet neutrals, pulled toward tones quilting fabric comes in.
import { chipHexToHsl, chipHslToHex, NEUTRAL_TONES, type Hsl } from './color-chips';

export type AutoCompleteMode = 'bold' | 'subtle';

/** Halves round up, as quilters count pieces. */
const roundHalfUp = (v: number) => Math.floor(v + 0.5);

/**
 * Pulls a hue away from fire-engine red and acid green and softens the saturation. The hue is
 * taken modulo 360 first, so a red base's h - 10 (that is 350) moves away from red, not toward it.
 */
export function quiltToneHsl(h: number, s: number, l: number): Hsl {
  let hue = ((h % 360) + 360) % 360;
  let sat = s;
  if (hue < 15 || hue > 345) {
    hue = hue < 180 ? hue + 5 : hue - 5;
    sat = Math.min(sat, 45);
  } else if (hue > 105 && hue < 150) {
    hue += 15;
    sat = Math.min(sat, 40);
  }
  return { h: hue, s: Math.max(15, 0.75 * sat), l };
}

function circularMeanHue(hues: readonly number[]): number {
  let x = 0;
  let y = 0;
  for (const h of hues) {
    x += Math.cos((h * Math.PI) / 180);
    y += Math.sin((h * Math.PI) / 180);
  }
  const deg = (Math.atan2(y, x) * 180) / Math.PI;
  return ((deg % 360) + 360) % 360;
}

export function autoCompleteCounts(n: number, mode: AutoCompleteMode) {
  if (mode === 'bold') {
    const dominant = Math.max(1, roundHalfUp(0.6 * n));
    const accents = Math.max(1, roundHalfUp(0.25 * n));
    return { dominant, accents, neutrals: Math.max(0, n - dominant - accents) };
  }
  const neutrals = Math.max(1, roundHalfUp(0.6 * n));
  const dominant = Math.max(1, roundHalfUp(0.25 * n));
  return { dominant, accents: Math.max(0, n - neutrals - dominant), neutrals };
}

/** n colours for the unpainted regions, from the painted colours' hexes. */
export function autoCompleteColors(colors: readonly string[], n: number, mode: AutoCompleteMode): string[] {
  if (colors.length === 0 || n <= 0) return [];
  const hsl = colors.map(chipHexToHsl);
  const h = circularMeanHue(hsl.map((c) => c.h));
  const s = hsl.reduce((sum, c) => sum + c.s, 0) / hsl.length;
  const complement = (h + 180) % 360;
  const { dominant, accents, neutrals } = autoCompleteCounts(n, mode);
  const tone = (c: Hsl) => {
    const q = quiltToneHsl(c.h, c.s, c.l);
    return chipHslToHex(q.h, q.s, q.l);
  };
  const dom = Array.from({ length: dominant }, (_, i) => {
    const t = dominant === 1 ? 0.5 : i / (dominant - 1);
    return tone({ h: h + [-10, 0, 10][i % 3], s: i % 2 === 0 ? s + 5 : s - 5, l: 30 + 45 * t });
  });
  const acc = Array.from({ length: accents }, (_, i) => {
    const t = accents === 1 ? 0.5 : i / (accents - 1);
    return tone({ h: complement + (i % 2 === 0 ? -8 : 8), s: Math.max(30, s - 10), l: 35 + 35 * t });
  });
  const neu = Array.from({ length: neutrals }, (_, i) => {
    const c = NEUTRAL_TONES[i % NEUTRAL_TONES.length];
    return chipHslToHex(c.h, c.s, c.l);
  });
  const out: string[] = [];
  for (let i = 0; i < Math.max(dominant, accents, neutrals); i++) {
    if (i < dom.length) out.push(dom[i]);
    if (i < acc.length) out.push(acc[i]);
    if (i < neu.length) out.push(neu[i]);
  }
  return out.slice(0, n);
}
