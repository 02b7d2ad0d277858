// Median cut: the photo's pixels (one per block) reduced to a small palette, and the nearest
// palette colour of a pixel. Ties go to the earlier entry, which holds more pixels.

export interface MosaicColor {
  r: number;
  g: number;
  b: number;
  hex: string;
  count: number;
}

const hex2 = (v: number) => v.toString(16).padStart(2, '0').toUpperCase();
export const mosaicHex = (r: number, g: number, b: number) => `#${hex2(r)}${hex2(g)}${hex2(b)}`;

type Rgb = [number, number, number];

function ranges(box: readonly Rgb[]): Rgb {
  const min: Rgb = [255, 255, 255];
  const max: Rgb = [0, 0, 0];
  for (const p of box) {
    for (let c = 0; c < 3; c++) {
      if (p[c] < min[c]) min[c] = p[c];
      if (p[c] > max[c]) max[c] = p[c];
    }
  }
  return [max[0] - min[0], max[1] - min[1], max[2] - min[2]];
}

/** Red when its range is at least the others', else green when at least the others', else blue. */
export function widestChannel(box: readonly Rgb[]): { channel: 0 | 1 | 2; range: number } {
  const [r, g, b] = ranges(box);
  if (r >= g && r >= b) return { channel: 0, range: r };
  if (g >= r && g >= b) return { channel: 1, range: g };
  return { channel: 2, range: b };
}

/** The palette of RGBA pixels (alpha 128 and up) with at most `count` colours, most common first. */
export function medianCutPalette(pixels: Uint8ClampedArray | readonly number[], count: number): MosaicColor[] {
  const collected: Rgb[] = [];
  for (let i = 0; i + 3 < pixels.length; i += 4) {
    if (pixels[i + 3] >= 128) collected.push([pixels[i], pixels[i + 1], pixels[i + 2]]);
  }
  if (collected.length === 0) return [{ r: 128, g: 128, b: 128, hex: '#808080', count: 1 }];
  const boxes: Rgb[][] = [collected];
  while (boxes.length < count) {
    let best = -1;
    let bestRange = -1;
    let bestChannel: 0 | 1 | 2 = 0;
    boxes.forEach((box, i) => {
      if (box.length < 2) return;
      const { channel, range } = widestChannel(box);
      if (range > bestRange) {
        best = i;
        bestRange = range;
        bestChannel = channel;
      }
    });
    if (best < 0 || bestRange === 0) break;
    const sorted = [...boxes[best]].sort((p, q) => p[bestChannel] - q[bestChannel]);
    const half = Math.floor(sorted.length / 2);
    boxes.splice(best, 1, sorted.slice(0, half), sorted.slice(half));
  }
  const palette = boxes
    .filter((box) => box.length > 0)
    .map((box) => {
      const sum = box.reduce((s, p) => [s[0] + p[0], s[1] + p[1], s[2] + p[2]], [0, 0, 0]);
      const [r, g, b] = sum.map((v) => Math.round(v / box.length));
      return { r, g, b, hex: mosaicHex(r, g, b), count: box.length };
    });
  // Stable: equal counts keep box order.
  return palette.sort((a, b) => b.count - a.count);
}

export function nearestPaletteColor(r: number, g: number, b: number, palette: readonly MosaicColor[]): MosaicColor {
  let best = palette[0];
  let bestDistance = Number.POSITIVE_INFINITY;
  for (const c of palette) {
    const d = (c.r - r) ** 2 + (c.g - g) ** 2 + (c.b - b) ** 2;
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}
