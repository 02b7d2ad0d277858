// Colour tables cycled by region index.

/** Previews of regions without a default colour, and the builder's new regions in order of creation. */
export const PASTEL_PALETTE: readonly string[] = [
  '#7eb8d0',
  '#e8a87c',
  '#d4e09b',
  '#f6c9d0',
  '#c4a7d7',
  '#a8d8ea',
  '#ffd6a5',
  '#caffbf',
  '#bdb2ff',
  '#ffc6ff',
  '#ffffb5',
  '#a0c4ff',
  '#fdffb6',
  '#9bf6ff',
  '#ffadad',
  '#d0f4de',
  '#e4c1f9',
];

/** Regions without a fabric. */
export const EMPTY_REGION_GREYS: readonly string[] = [
  '#e8e8e8',
  '#d0d0d0',
  '#c0c0c0',
  '#b8b8b8',
  '#a8a8a8',
  '#f0f0f0',
  '#ddd',
  '#ccc',
  '#bbb',
  '#aaa',
  '#eee',
  '#d5d5d5',
  '#c5c5c5',
  '#b5b5b5',
  '#a5a5a5',
  '#f5f5f5',
  '#e0e0e0',
];

/** The palette colour of the region at `index`, wrapping round. */
export function pastelAt(index: number): string {
  return PASTEL_PALETTE[((index % PASTEL_PALETTE.length) + PASTEL_PALETTE.length) % PASTEL_PALETTE.length];
}

/** The grey of the unfilled region at `index`, wrapping round. */
export function emptyGreyAt(index: number): string {
  return EMPTY_REGION_GREYS[
    ((index % EMPTY_REGION_GREYS.length) + EMPTY_REGION_GREYS.length) % EMPTY_REGION_GREYS.length
  ];
}
