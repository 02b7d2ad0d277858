// The steps of the wall's view: zoom by buttons, slider, wheel and pinch, Fit, pan. Plain numbers
// in, plain numbers out; the hook in `use-view-controls.ts` feeds them the events.
import type { ViewState } from './view';

export const MIN_ZOOM = 25;
export const MAX_ZOOM = 400;
export const ZOOM_STEP = 25;
export const WHEEL_STEP = 10;
/** Fit never zooms in beyond this, though the other controls reach 400 %. */
export const MAX_FIT_ZOOM = 200;

type Pan = ViewState['pan'];
export interface Point {
  x: number;
  y: number;
}
export interface Size {
  width: number;
  height: number;
}

/** A whole number of per cent from 25 to 400; anything that is no number keeps the zoom at 100. */
export function clampZoom(zoom: number, max: number = MAX_ZOOM): number {
  if (!Number.isFinite(zoom)) return 100;
  return Math.min(max, Math.max(MIN_ZOOM, Math.round(zoom)));
}

/** Ctrl/Cmd+wheel: a vertical delta above 0 zooms out by 10, anything else (0 included) zooms in. */
export function wheelZoom(zoom: number, deltaY: number): number {
  return clampZoom(zoom + (deltaY > 0 ? -WHEEL_STEP : WHEEL_STEP));
}

/**
 * The zoom that shows the quilt as drawn (`quilt`, at scale 1) in the panel's room: the panel less
 * 32 px across and 80 px down (the zoom row and the margins). Nothing measurable gives 100.
 */
export function fitZoom(panel: Size, quilt: Size): number {
  if (!(quilt.width > 0) || !(quilt.height > 0)) return 100;
  const scale = Math.min((panel.width - 32) / quilt.width, (panel.height - 80) / quilt.height);
  return clampZoom(scale * 100, MAX_FIT_ZOOM);
}

export const panBy = (start: Pan, from: Point, to: Point): Pan => ({
  x: start.x + (to.x - from.x),
  y: start.y + (to.y - from.y),
});

export const distance = (a: Point, b: Point) => Math.hypot(b.x - a.x, b.y - a.y);
export const midpoint = (a: Point, b: Point): Point => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });

/** A two-finger gesture as it began: finger distance, zoom, midpoint and pan. */
export interface PinchStart {
  distance: number;
  zoom: number;
  midpoint: Point;
  pan: Pan;
}

export function pinchStart(a: Point, b: Point, zoom: number, pan: Pan): PinchStart {
  return { distance: distance(a, b), zoom, midpoint: midpoint(a, b), pan };
}

/**
 * The view during a pinch. Fingers that began on one spot have no distance to scale by: the zoom
 * stays, and once they are apart the gesture measures from there (the new start is returned).
 */
export function pinchMove(start: PinchStart, a: Point, b: Point): { zoom: number; pan: Pan; start: PinchStart } {
  const now = distance(a, b);
  const pan = panBy(start.pan, start.midpoint, midpoint(a, b));
  if (!(start.distance > 0)) {
    const restart = now > 0 ? { ...start, distance: now } : start;
    return { zoom: start.zoom, pan, start: restart };
  }
  return { zoom: clampZoom((start.zoom * now) / start.distance), pan, start };
}
