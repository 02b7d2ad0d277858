// The mosaic's state: the photo (a copy of at most 1200 pixels, with the photo's own size), the
// sliders, and the palette and grid recomputed 200 ms after the last change.
import { useEffect, useRef, useState } from 'react';
import type { PhotoSize } from '../../fabrics';
import { computeMosaic, MOSAIC_DEFAULT_COLORS, MOSAIC_DEFAULT_WIDTH, mosaicRows } from '../mosaic/mosaic';
import type { MosaicColor } from '../mosaic/palette';
import { readPhotoFile } from '../photo-file';

const RECOMPUTE_MS = 200;

/** The photo drawn onto a cols x rows canvas: one pixel per block. */
function shrunkPixels(image: HTMLImageElement, cols: number, rows: number): Uint8ClampedArray | null {
  const canvas = document.createElement('canvas');
  canvas.width = cols;
  canvas.height = rows;
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  if (!ctx) return null;
  ctx.drawImage(image, 0, 0, cols, rows);
  return ctx.getImageData(0, 0, cols, rows).data;
}

export function useMosaic() {
  const [photo, setPhoto] = useState<string | null>(null);
  const [size, setSize] = useState<PhotoSize>({ width: 0, height: 0 });
  const [image, setImage] = useState<HTMLImageElement | null>(null);
  const [width, setWidth] = useState(MOSAIC_DEFAULT_WIDTH);
  const [colours, setColours] = useState(MOSAIC_DEFAULT_COLORS);
  const [palette, setPalette] = useState<MosaicColor[]>([]);
  const [grid, setGrid] = useState<MosaicColor[][] | null>(null);
  const [error, setError] = useState('');
  const chosen = useRef(0);

  const choose = async (file: File | undefined) => {
    if (!file?.type.startsWith('image/')) return;
    const ticket = ++chosen.current;
    setError('');
    const read = await readPhotoFile(file);
    if (ticket !== chosen.current) return;
    if (!read.ok) {
      setError(read.message);
      return;
    }
    const img = new Image();
    img.src = read.dataUrl;
    try {
      await img.decode();
    } catch {
      if (ticket === chosen.current) setError('This photo could not be read. Try a JPG or PNG file.');
      return;
    }
    if (ticket !== chosen.current) return;
    setPhoto(read.dataUrl);
    setImage(img);
    setSize(read.size ?? { width: img.naturalWidth, height: img.naturalHeight });
  };

  useEffect(() => {
    if (!image || size.width <= 0) return;
    const timer = setTimeout(() => {
      const rows = mosaicRows(width, size.width, size.height);
      const pixels = shrunkPixels(image, width, rows);
      if (!pixels) return;
      const result = computeMosaic(pixels, width, rows, colours);
      setPalette(result.palette);
      setGrid(result.grid);
    }, RECOMPUTE_MS);
    return () => clearTimeout(timer);
  }, [image, size, width, colours]);

  return {
    photo,
    width,
    colours,
    rows: mosaicRows(width, size.width, size.height),
    palette,
    grid,
    error,
    choose,
    /** Shows why a photo could not be taken. */
    fail: setError,
    setWidth,
    setColours,
    changePhoto: () => {
      chosen.current++;
      setPhoto(null);
      setImage(null);
      setSize({ width: 0, height: 0 });
      setPalette([]);
      setGrid(null);
    },
  };
}
