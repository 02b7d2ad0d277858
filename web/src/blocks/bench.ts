// What the benchmark pages (web/bench) time that the room keeps to itself: its tabs, builder and
// designer steps, and the studio. Only web/bench imports this file, so the app never loads it
// (scripts/check-imports.mjs holds that).
export { builderTemplate } from './builder/builder-state';
export { UnitShapeBuilder } from './builder/UnitShapeBuilder';
export { ColorStudioTab } from './color/ColorStudioTab';
export { PaperPiecingTab } from './sheets/PaperPiecingTab';
export { PrintTemplatesTab } from './sheets/PrintTemplatesTab';
export { presetLines } from './designer/designer-lines';
export { findDesignerRegions } from './designer/designer-regions';
export { BlockStudio } from './BlockStudio';
