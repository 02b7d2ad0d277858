// The zoom row at the top of the centre panel.
import type { ViewControls } from '../use-view-controls';
import { MAX_ZOOM, MIN_ZOOM } from '../view-controls';
import { ViewSymbol } from './view-symbols';

export function ZoomControls({ controls }: { controls: ViewControls }) {
  const { view } = controls;
  const panned = view.pan.x !== 0 || view.pan.y !== 0;
  return (
    <div className="zoom-controls">
      <button type="button" className="btn btn-sm" title="Fit quilt to screen" onClick={controls.fit}>
        Fit
      </button>
      <button type="button" className="btn btn-sm" title="Zoom out" onClick={controls.zoomOut}>
        -
      </button>
      <input
        type="range"
        className="zoom-slider"
        min={MIN_ZOOM}
        max={MAX_ZOOM}
        step={5}
        value={view.zoom}
        title="Drag to zoom in or out"
        aria-label="Zoom"
        onChange={(e) => controls.setZoom(Number(e.target.value))}
      />
      <button type="button" className="btn btn-sm" title="Zoom in" onClick={controls.zoomIn}>
        +
      </button>
      <span className="zoom-label">{view.zoom}%</span>
      {panned && (
        <button
          type="button"
          className="btn-icon"
          title="Reset pan position"
          aria-label="Reset pan position"
          onClick={controls.resetPan}
        >
          <ViewSymbol name="reset-pan" />
        </button>
      )}
      <button
        type="button"
        className="btn-icon"
        title={view.isFullscreen ? 'Exit fullscreen' : 'Fullscreen'}
        aria-label={view.isFullscreen ? 'Exit fullscreen' : 'Fullscreen'}
        onClick={controls.toggleFullscreen}
      >
        <ViewSymbol name={view.isFullscreen ? 'exit-fullscreen' : 'fullscreen'} />
      </button>
    </div>
  );
}
