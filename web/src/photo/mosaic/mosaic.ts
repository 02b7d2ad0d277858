// The mosaic's grid and the wall it becomes: a straight wall of 2-inch solid squares, one new
// solid fabric per palette colour.
import type { Fabric, MosaicWallPatch, PlacedBlock } from '../../model';
import { medianCutPalette, nearestPaletteColor, type MosaicColor } from './palette';
import { solidSwatchPng } from './png';

export const MOSAIC_DEFAULT_WIDTH = 30;
export const MOSAIC_DEFAULT_COLORS = 12;
/** Taller walls are refused when a saved design is loaded again, so a mosaic never grows past them. */
export const MOSAIC_MAX_ROWS = 200;
const PREVIEW_SIDE = 500;

/** Grid height in blocks: from the photo's own proportions, at least 1 and at most 200. */
export function mosaicRows(cols: number, width: number, height: number): number {
  if (width <= 0 || height <= 0) return cols;
  return Math.min(MOSAIC_MAX_ROWS, Math.max(1, Math.round((cols * height) / width)));
}

export interface MosaicResult {
  palette: MosaicColor[];
  grid: MosaicColor[][];
}

/** Palette and grid from RGBA pixels of a cols x rows picture (one pixel per block). */
export function computeMosaic(pixels: Uint8ClampedArray, cols: number, rows: number, colours: number): MosaicResult {
  const palette = medianCutPalette(pixels, colours);
  const grid: MosaicColor[][] = [];
  for (let r = 0; r < rows; r++) {
    const row: MosaicColor[] = [];
    for (let c = 0; c < cols; c++) {
      const i = (r * cols + c) * 4;
      row.push(nearestPaletteColor(pixels[i], pixels[i + 1], pixels[i + 2], palette));
    }
    grid.push(row);
  }
  return { palette, grid };
}

export const previewCell = (cols: number, rows: number) => Math.max(1, Math.floor(PREVIEW_SIDE / Math.max(cols, rows)));

/** Each colour's share of all counts in whole per cent, as computed (they need not add up to 100). */
export function paletteShares(palette: readonly MosaicColor[]): number[] {
  const total = palette.reduce((s, c) => s + c.count, 0);
  return palette.map((c) => (total > 0 ? Math.round((c.count / total) * 100) : 0));
}

// Block ids count on from the time this module first loaded, for as long as the page is open.
let mosaicBlockCounter = Date.now();
export const mosaicCounterStart = mosaicBlockCounter;

const randomTail = () => Math.random().toString(36).slice(2, 6).padEnd(4, '0');

/** The pictures of the fabrics `mosaicWall` makes of a palette, in palette order. */
export function mosaicSwatches(palette: readonly MosaicColor[]): string[] {
  return palette.map((colour) => solidSwatchPng(colour.hex));
}

/** The wall patch and new fabrics of a grid; fabrics for every palette colour, in palette order. */
export function mosaicWall(
  grid: readonly MosaicColor[][],
  palette: readonly MosaicColor[],
  now = Date.now(),
): { patch: MosaicWallPatch; fabrics: Fabric[] } {
  const fabrics: Fabric[] = [];
  const byHex = new Map<string, string>();
  for (const colour of palette) {
    const fabric = {
      id: `mosaic-fabric-${now}-${randomTail()}`,
      name: `Mosaic ${colour.hex}`,
      imageUrl: solidSwatchPng(colour.hex),
    };
    fabrics.push(fabric);
    // With two colours of one hex the one made last is the one the cells take.
    byHex.set(colour.hex, fabric.id);
  }
  const blocks: PlacedBlock[] = [];
  grid.forEach((row, r) => {
    row.forEach((colour, c) => {
      blocks.push({
        id: `mosaic-block-${mosaicBlockCounter++}`,
        templateId: 'solid-square',
        fabricAssignments: [{ regionId: 'fill', fabricId: byHex.get(colour.hex) ?? '', rotation: 0, scale: 1 }],
        rotation: 0,
        row: r,
        col: c,
      });
    });
  });
  const cols = grid[0]?.length ?? 0;
  return { patch: { rows: grid.length, cols, blockSizeInches: 2, blocks, layout: 'straight' }, fabrics };
}
