// Standard quilt sizes and the grid that covers one at a given block size.
import { MAX_WALL_SIDE } from './wall';

export interface QuiltSizePreset {
  name: string;
  widthInches: number;
  heightInches: number;
}

export const QUILT_SIZE_PRESETS: readonly QuiltSizePreset[] = [
  { name: 'Crib', widthInches: 36, heightInches: 36 },
  { name: 'Lap', widthInches: 48, heightInches: 66 },
  { name: 'Twin', widthInches: 63, heightInches: 87 },
  { name: 'Full', widthInches: 78, heightInches: 87 },
  { name: 'Queen', widthInches: 84, heightInches: 92 },
  { name: 'King', widthInches: 98, heightInches: 106 },
];

/**
 * Blocks along one side, halves going upwards. A block size read from a file may be any positive
 * number, so the count is held to the store's largest side: a hairline block must not ask for a
 * wall of millions of cells. A size that is no positive number gives one block.
 */
function blocksAlong(inches: number, blockSizeInches: number): number {
  if (!(blockSizeInches > 0) || !Number.isFinite(inches)) return 1;
  const n = Math.floor(inches / blockSizeInches + 0.5);
  return Math.min(MAX_WALL_SIDE, Math.max(1, Number.isFinite(n) ? n : MAX_WALL_SIDE));
}

export function gridForQuiltSize(
  widthInches: number,
  heightInches: number,
  blockSizeInches: number,
): { cols: number; rows: number } {
  return { cols: blocksAlong(widthInches, blockSizeInches), rows: blocksAlong(heightInches, blockSizeInches) };
}

/** A preset's option text: the name and, in brackets, width and height with inch marks. */
export function presetLabel(p: QuiltSizePreset): string {
  return `${p.name} (${p.widthInches}" × ${p.heightInches}")`;
}
