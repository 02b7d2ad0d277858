// The view of the wall: zoom and pan. Interface state only (held by the centre panel, which stays
// mounted through every mode); never stored, and untouched by mode changes, loads and new projects.

export interface ViewState {
  /** Per cent, 25 to 400. */
  zoom: number;
  pan: { x: number; y: number };
  panning: boolean;
  isFullscreen: boolean;
}

export const INITIAL_VIEW: ViewState = { zoom: 100, pan: { x: 0, y: 0 }, panning: false, isFullscreen: false };
