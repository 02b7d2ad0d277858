// Photo-sized fabric images: 1200 x 900 JPEGs of coloured noise, about as large as camera photos
// after downscaling, made in the page so the benchmark needs no files.
import type { Fabric } from '../../src/model';

const WIDTH = 1200;
const HEIGHT = 900;

function noisePhoto(seed: number): string {
  const canvas = document.createElement('canvas');
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  const g = canvas.getContext('2d');
  if (!g) throw new Error('this browser draws no 2D canvas');
  const pixels = g.createImageData(WIDTH, HEIGHT);
  let x = seed * 7919 + 1;
  for (let p = 0; p < pixels.data.length; p += 4) {
    x = (x * 1103515245 + 12345) >>> 0;
    const grain = x >>> 26;
    pixels.data[p] = (seed * 53 + grain) & 255;
    pixels.data[p + 1] = (seed * 97 + (p >> 12)) & 255;
    pixels.data[p + 2] = 120 + grain;
    pixels.data[p + 3] = 255;
  }
  g.putImageData(pixels, 0, 0);
  return canvas.toDataURL('image/jpeg', 0.9);
}

export function photoFabrics(count: number): Fabric[] {
  return Array.from({ length: count }, (_, i) => ({
    id: `photo-${i}`,
    name: `Photo ${i}`,
    imageUrl: noisePhoto(i),
    color: 'blue',
  }));
}
