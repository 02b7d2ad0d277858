// What the benchmark pages (web/bench) time that the room keeps to itself: the quilt renderer,
// the exports, and the cut list and assembly guide, which the app loads lazily. Only web/bench
// imports this file, so the app never loads it (scripts/check-imports.mjs holds that).
export { encodeCanvas, exportPdf, exportPng } from './export/quilt-exports';
export { renderQuiltCanvas } from './render/quilt-canvas';
export { default as CuttingInstructions } from './CuttingInstructions';
export { default as AssemblyGuide } from './AssemblyGuide';
