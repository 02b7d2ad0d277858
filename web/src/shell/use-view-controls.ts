// The wall's view (zoom, pan, full screen) and the gestures that change it. The state lives in the
// centre panel rather than the root, so a pan or zoom step redraws the panel and its zoom row while
// the wall inside, handed down as the same element, is left alone.
import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent, type RefObject } from 'react';
import { INITIAL_VIEW, type ViewState } from './view';
import {
  ZOOM_STEP,
  clampZoom,
  fitZoom,
  panBy,
  pinchMove,
  pinchStart,
  wheelZoom,
  type PinchStart,
  type Point,
} from './view-controls';

export interface ViewControls {
  view: ViewState;
  panelRef: RefObject<HTMLElement | null>;
  containerRef: RefObject<HTMLDivElement | null>;
  setZoom(zoom: number): void;
  zoomIn(): void;
  zoomOut(): void;
  fit(): void;
  resetPan(): void;
  toggleFullscreen(): void;
  mouse: {
    onMouseDown(e: MouseEvent): void;
    onMouseMove(e: MouseEvent): void;
    onMouseUp(): void;
    onMouseLeave(): void;
  };
}

const MIDDLE = 1;
const point = (e: { clientX: number; clientY: number }): Point => ({ x: e.clientX, y: e.clientY });

/**
 * The quilt as drawn at scale 1. The wall fills the box it is given, so the container's own size
 * is the panel's; the drawn quilt is the wall canvas's first child. The transform is taken off
 * for the measurement, without its easing, and put back before the easing returns.
 */
export function measureQuilt(container: HTMLElement): { width: number; height: number } {
  const { transform, transition } = container.style;
  container.style.transition = 'none';
  container.style.transform = 'scale(1)';
  const drawn = container.querySelector('.design-wall-canvas')?.firstElementChild;
  const rect = drawn?.getBoundingClientRect();
  const size = rect
    ? { width: rect.width, height: rect.height }
    : { width: container.scrollWidth, height: container.scrollHeight };
  container.style.transform = transform;
  void container.offsetWidth;
  container.style.transition = transition;
  return size;
}

function useTouchAndWheel(
  panelRef: RefObject<HTMLElement | null>,
  latest: RefObject<ViewState>,
  update: (patch: Partial<ViewState>) => void,
): void {
  useEffect(() => {
    const panel = panelRef.current;
    if (!panel) return;
    let pinch: PinchStart | null = null;
    // React's wheel and touch listeners are passive, where cancelling does nothing: these are not.
    const onWheel = (e: WheelEvent) => {
      if (!e.ctrlKey && !e.metaKey) return;
      e.preventDefault();
      update({ zoom: wheelZoom(latest.current.zoom, e.deltaY) });
    };
    const onTouchStart = (e: TouchEvent) => {
      if (e.touches.length !== 2) return;
      e.preventDefault();
      const { zoom, pan } = latest.current;
      pinch = pinchStart(point(e.touches[0]), point(e.touches[1]), zoom, pan);
      update({ panning: true });
    };
    const onTouchMove = (e: TouchEvent) => {
      if (e.touches.length !== 2 || !pinch) return;
      e.preventDefault();
      const next = pinchMove(pinch, point(e.touches[0]), point(e.touches[1]));
      pinch = next.start;
      update({ zoom: next.zoom, pan: next.pan });
    };
    const onTouchEnd = () => {
      pinch = null;
      if (latest.current.panning) update({ panning: false });
    };
    const active = { passive: false };
    panel.addEventListener('wheel', onWheel, active);
    panel.addEventListener('touchstart', onTouchStart, active);
    panel.addEventListener('touchmove', onTouchMove, active);
    panel.addEventListener('touchend', onTouchEnd);
    panel.addEventListener('touchcancel', onTouchEnd);
    return () => {
      panel.removeEventListener('wheel', onWheel);
      panel.removeEventListener('touchstart', onTouchStart);
      panel.removeEventListener('touchmove', onTouchMove);
      panel.removeEventListener('touchend', onTouchEnd);
      panel.removeEventListener('touchcancel', onTouchEnd);
    };
  }, [panelRef, latest, update]);
}

function useFullscreenFollow(update: (patch: Partial<ViewState>) => void): void {
  useEffect(() => {
    // Leaving full screen with the browser's own key (or from outside the app) is seen here too.
    const onChange = () => update({ isFullscreen: document.fullscreenElement != null });
    document.addEventListener('fullscreenchange', onChange);
    return () => document.removeEventListener('fullscreenchange', onChange);
  }, [update]);
}

export function useViewControls(): ViewControls {
  const [view, setView] = useState<ViewState>(INITIAL_VIEW);
  const latest = useRef(view);
  latest.current = view;
  const panelRef = useRef<HTMLElement>(null);
  const containerRef = useRef<HTMLDivElement>(null);
  const gesture = useRef<{ pointer: Point; pan: ViewState['pan'] } | null>(null);

  const update = useCallback((patch: Partial<ViewState>) => {
    setView((v) => {
      const next = { ...v, ...patch };
      const same = (Object.keys(patch) as (keyof ViewState)[]).every((k) => next[k] === v[k]);
      return same ? v : next;
    });
  }, []);
  useTouchAndWheel(panelRef, latest, update);
  useFullscreenFollow(update);

  const fit = useCallback(() => {
    const panel = panelRef.current;
    const container = containerRef.current;
    if (!panel || !container) return update({ zoom: 100 });
    const size = { width: panel.clientWidth, height: panel.clientHeight };
    const quilt = measureQuilt(container);
    const zoom = fitZoom(size, quilt);
    update(quilt.width > 0 && quilt.height > 0 ? { zoom, pan: { x: 0, y: 0 } } : { zoom });
  }, [update]);

  const toggleFullscreen = useCallback(() => {
    // A refused request or exit changes nothing; the change listener follows what did happen.
    if (document.fullscreenElement) {
      document.exitFullscreen().then(
        () => update({ isFullscreen: false }),
        () => {},
      );
    } else {
      panelRef.current?.requestFullscreen().then(
        () => update({ isFullscreen: true }),
        () => {},
      );
    }
  }, [update]);

  const mouse = useMemo(
    () => ({
      onMouseDown(e: MouseEvent) {
        if (e.button !== MIDDLE && !(e.button === 0 && e.altKey)) return;
        e.preventDefault();
        gesture.current = { pointer: point(e), pan: latest.current.pan };
        update({ panning: true });
      },
      onMouseMove(e: MouseEvent) {
        const g = gesture.current;
        if (g && latest.current.panning) update({ pan: panBy(g.pan, g.pointer, point(e)) });
      },
      onMouseUp() {
        gesture.current = null;
        if (latest.current.panning) update({ panning: false });
      },
      onMouseLeave() {
        gesture.current = null;
        if (latest.current.panning) update({ panning: false });
      },
    }),
    [update],
  );

  return {
    view,
    panelRef,
    containerRef,
    setZoom: (zoom) => update({ zoom: clampZoom(zoom) }),
    zoomIn: () => update({ zoom: clampZoom(latest.current.zoom + ZOOM_STEP) }),
    zoomOut: () => update({ zoom: clampZoom(latest.current.zoom - ZOOM_STEP) }),
    fit,
    resetPan: () => update({ pan: { x: 0, y: 0 } }),
    toggleFullscreen,
    mouse,
  };
}
