// What the benchmark pages (web/bench) time that the room keeps to itself: the mosaic and the
// trace board's regions. Only web/bench imports this file, so the app never loads it
// (scripts/check-imports.mjs holds that).
export { computeMosaic } from './mosaic/mosaic';
export type { DesignLine } from './trace/board';
export { detectTraceRegions } from './trace/regions';
