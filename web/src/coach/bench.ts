// What the benchmark pages (web/bench) time that the room keeps to itself: the tip rules, the
// measuring pass and the palette's image work. Only web/bench imports this file, so the app never
// loads it (scripts/check-imports.mjs holds that).
export { coachCounts } from './counts';
export { localTips } from './rules';
export { signatureText } from './advice';
export { measuringPass } from './measuring';
export { averageImageColor, photoFilePixels } from './palette-images';
export { extractPalette } from './palette';
