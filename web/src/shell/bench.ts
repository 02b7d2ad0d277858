// What the benchmark pages (web/bench) mount that the shell keeps to itself: the zoomable centre
// panel and the inert wall of the compare view, with the app's stylesheet so that a page lays out
// and paints as the app does. Only web/bench imports this file, so the app never loads it
// (scripts/check-imports.mjs holds that).
import './styles/index.css';

export { ZoomableCenter } from './layout/ZoomableCenter';
export { INERT_WALL } from './panels/ComparePanel';
