// What the benchmark pages (web/bench) time that the room keeps to itself: the autosave timer.
// Only web/bench imports this file, so the app never loads it (scripts/check-imports.mjs holds that).
export { createAutoSaver } from './autosave';
