// Reading fabric photos in Chromium: measurements, suggested names and downscaled sizes of small
// generated pictures (solid, two-colour, gradients), through the same canvas path the app runs.
// The routines are bundled from their source for this page, so every case calls them directly.
import { expect, type Page, test } from '@playwright/test';
import { build } from 'vite';
import { fileURLToPath } from 'node:url';
import { measureSample, suggestFromSample } from '../src/fabrics/pixels';

let lab = '';

test.beforeAll(async () => {
  const result = await build({
    configFile: false,
    logLevel: 'silent',
    build: {
      write: false,
      minify: false,
      lib: {
        entry: fileURLToPath(new URL('../src/fabrics/photo-analysis.ts', import.meta.url)),
        formats: ['iife'],
        name: 'fabricLab',
        fileName: 'fabric-lab',
      },
    },
  });
  const outputs = Array.isArray(result) ? result : [result];
  const chunk = outputs.flatMap((o) => ('output' in o ? o.output : [])).find((c) => c.type === 'chunk');
  if (chunk?.type !== 'chunk') throw new Error('the photo routines did not bundle');
  lab = chunk.code;
});

type Pixel = [number, number, number];
/** A picture drawn from a pixel function, as a PNG data URL (lossless, so the bytes are exact). */
interface Picture {
  width: number;
  height: number;
  pixel: string; // body of (x, y, w, h) => [r, g, b]
}

const PICTURES: Record<string, Picture> = {
  'solid (200, 40, 40)': { width: 50, height: 50, pixel: 'return [200, 40, 40]' },
  'solid (60, 90, 160)': { width: 50, height: 50, pixel: 'return [60, 90, 160]' },
  'solid grey': { width: 32, height: 32, pixel: 'return [128, 128, 128]' },
  'black and white halves': { width: 32, height: 32, pixel: 'return x < w / 2 ? [0, 0, 0] : [255, 255, 255]' },
  'red and blue halves': { width: 50, height: 50, pixel: 'return x < w / 2 ? [255, 0, 0] : [0, 0, 255]' },
  'grey ramp left to right': {
    width: 50,
    height: 50,
    pixel: 'const v = Math.round((x * 255) / (w - 1)); return [v, v, v]',
  },
  'green to blue ramp top to bottom': {
    width: 50,
    height: 50,
    pixel: 'const t = y / (h - 1); return [20, Math.round(160 * (1 - t)), Math.round(200 * t)]',
  },
};

function pixelsOf(p: Picture): number[] {
  const fn = new Function('x', 'y', 'w', 'h', p.pixel) as (x: number, y: number, w: number, h: number) => Pixel;
  const out: number[] = [];
  for (let y = 0; y < p.height; y++) for (let x = 0; x < p.width; x++) out.push(...fn(x, y, p.width, p.height), 255);
  return out;
}

async function openLab(page: Page): Promise<void> {
  await page.route('**/fabric-lab.html', (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>lab</title>' }),
  );
  await page.goto('/fabric-lab.html');
  await page.addScriptTag({ content: lab });
}

/** Draws the pixels in the page and returns the PNG data URL. */
function picture(page: Page, width: number, height: number, pixels: number[]): Promise<string> {
  return page.evaluate(
    ([w, h, px]) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      g.putImageData(new ImageData(new Uint8ClampedArray(px), w, h), 0, 0);
      return c.toDataURL('image/png');
    },
    [width, height, pixels] as const,
  );
}

type Lab = {
  analyzeFabricImage(url: string): Promise<unknown>;
  suggestFabricName(url: string): Promise<{ color: string; name: string }>;
  downscaleImage(url: string): Promise<string>;
};
const call = <K extends keyof Lab>(page: Page, fn: K, url: string): Promise<Awaited<ReturnType<Lab[K]>>> =>
  page.evaluate(([f, u]) => (window as unknown as { fabricLab: Lab }).fabricLab[f as K](u), [
    fn,
    url,
  ] as const) as Promise<Awaited<ReturnType<Lab[K]>>>;

test.describe('suggested names of generated pictures', () => {
  const NAMED: [string, string, string][] = [
    ['solid (200, 40, 40)', 'red', 'Cranberry Cotton'],
    ['solid (60, 90, 160)', 'blue', 'Ocean Kona'],
    ['red and blue halves', 'pink', 'Dusty Rose Floral'],
  ];
  for (const [what, color, name] of NAMED) {
    test(`${what} is ${color}, "${name}"`, async ({ page }) => {
      await openLab(page);
      const p = PICTURES[what];
      const url = await picture(page, p.width, p.height, pixelsOf(p));
      expect(await call(page, 'suggestFabricName', url)).toEqual({ color, name });
    });
  }

  for (const what of ['grey ramp left to right', 'green to blue ramp top to bottom']) {
    test(`${what} reads exactly the pixels drawn`, async ({ page }) => {
      await openLab(page);
      const p = PICTURES[what];
      const url = await picture(page, p.width, p.height, pixelsOf(p));
      expect(await call(page, 'suggestFabricName', url)).toEqual(suggestFromSample(pixelsOf(p)));
    });
  }

  test('an unreadable picture is a "Mystery Fabric" in "multi"', async ({ page }) => {
    await openLab(page);
    expect(await call(page, 'suggestFabricName', 'data:image/png;base64,AAAA')).toEqual({
      color: 'multi',
      name: 'Mystery Fabric',
    });
  });
});

test.describe('measurements of generated pictures', () => {
  const MEASURED: [string, Record<string, unknown>][] = [
    ['solid (200, 40, 40)', { isWarm: true, isCool: false, valueCategory: 'medium', isBusy: false }],
    ['solid grey', { avgHue: 0, avgSaturation: 0, isWarm: false, isCool: false, isBusy: false }],
    ['black and white halves', { avgLightness: 50, isBusy: true, valueCategory: 'medium' }],
  ];
  for (const [what, expected] of MEASURED) {
    test(`${what}`, async ({ page }) => {
      await openLab(page);
      const p = PICTURES[what];
      const url = await picture(page, p.width, p.height, pixelsOf(p));
      const a = (await call(page, 'analyzeFabricImage', url)) as Record<string, number>;
      expect(a).toMatchObject({ id: '', ...expected });
      if (p.width === 32) {
        // Drawn at the sample size, the picture is read pixel for pixel.
        const exact = measureSample(pixelsOf(p));
        expect(a.avgLightness).toBeCloseTo(exact.avgLightness, 6);
        expect(a.avgSaturation).toBeCloseTo(exact.avgSaturation, 6);
      }
    });
  }

  test('(200, 40, 40) measures lightness 47.06, saturation 66.67, hue 0', async ({ page }) => {
    await openLab(page);
    const url = await picture(page, 50, 50, pixelsOf(PICTURES['solid (200, 40, 40)']));
    const a = (await call(page, 'analyzeFabricImage', url)) as Record<string, number>;
    expect(a.avgLightness).toBeCloseTo(47.06, 2);
    expect(a.avgSaturation).toBeCloseTo(66.67, 2);
    expect(a.avgHue).toBeCloseTo(0, 6);
  });

  test('an unreadable picture measures null', async ({ page }) => {
    await openLab(page);
    expect(await call(page, 'analyzeFabricImage', 'data:image/png;base64,AAAA')).toBeNull();
  });
});

test.describe('downscaling', () => {
  const SIZES: [number, number, [number, number] | 'same'][] = [
    [2400, 1000, [1200, 500]],
    [1000, 3001, [400, 1200]],
    [1200, 1200, 'same'],
    [800, 600, 'same'],
  ];
  for (const [w, h, expected] of SIZES) {
    test(`${w} x ${h} becomes ${expected === 'same' ? 'the same text' : expected.join(' x ')}`, async ({ page }) => {
      await openLab(page);
      const url = await page.evaluate(
        ([width, height]) => {
          const c = document.createElement('canvas');
          c.width = width;
          c.height = height;
          const g = c.getContext('2d');
          if (!g) throw new Error('no 2D canvas');
          const grad = g.createLinearGradient(0, 0, width, height);
          grad.addColorStop(0, '#c0392b');
          grad.addColorStop(1, '#1f618d');
          g.fillStyle = grad;
          g.fillRect(0, 0, width, height);
          return c.toDataURL('image/png');
        },
        [w, h] as const,
      );
      const out = await call(page, 'downscaleImage', url);
      if (expected === 'same') {
        expect(out).toBe(url);
        return;
      }
      expect(out.startsWith('data:image/jpeg')).toBe(true);
      const size = await page.evaluate(async (u) => {
        const b = await createImageBitmap(await (await fetch(u)).blob());
        return [b.width, b.height];
      }, out);
      expect(size).toEqual(expected);
    });
  }

  test('a web address comes back unchanged without being loaded', async ({ page }) => {
    await openLab(page);
    const requests: string[] = [];
    page.on('request', (r) => requests.push(r.url()));
    const address = 'https://fabrics.invalid/big.png';
    expect(await call(page, 'downscaleImage', address)).toBe(address);
    expect(requests.filter((u) => u.includes('fabrics.invalid'))).toEqual([]);
  });

  test('a picture that cannot be decoded comes back unchanged', async ({ page }) => {
    await openLab(page);
    expect(await call(page, 'downscaleImage', 'data:image/heic;base64,AAAA')).toBe('data:image/heic;base64,AAAA');
  });
});
