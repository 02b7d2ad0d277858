// The draw view: the toolbar, the square board over the photo, and the footer.
import { memo, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import type { BoardPoint, DesignLine, RulerMark } from '../trace/board';
import { lineFromDrag, pointerToBoard, rulerFromDrag, type DrawTool, type RulerUnit } from '../trace/board-ops';
import { RulerGraphic } from './RulerGraphic';
import { BoardPhoto } from './BoardPhoto';
import type { TraceBoardState } from './use-trace-board';
import type { TraceDrafts } from '../trace/use-trace-drafts';

const GRID_FINE = Array.from({ length: 61 }, (_, i) => i * 10);
const GRID_COARSE = Array.from({ length: 13 }, (_, i) => i * 50);

function GridLines({ at, width, opacity }: { at: number[]; width: number; opacity: number }) {
  return (
    <g stroke="#fff" strokeWidth={width} opacity={opacity} pointerEvents="none">
      {at.map((v) => (
        <g key={v}>
          <line x1={v} y1={0} x2={v} y2={600} />
          <line x1={0} y1={v} x2={600} y2={v} />
        </g>
      ))}
    </g>
  );
}

interface LinesProps {
  lines: DesignLine[];
  tool: DrawTool;
  measure: boolean;
  unit: RulerUnit;
  onErase(id: string, click: 'left' | 'right'): void;
}

/** The seams and their measurements, redrawn only when they change (not on every pointer move). */
const LineLayer = memo(function LineLayer({ lines, tool, measure, unit, onErase }: LinesProps) {
  const erase = tool === 'erase';
  return (
    <>
      {lines.map((l) => (
        <g key={l.id}>
          {/* biome-ignore lint/a11y/noStaticElementInteractions: pointer gestures of the board's erase tool */}
          <line
            className="trace-hit"
            x1={l.x1}
            y1={l.y1}
            x2={l.x2}
            y2={l.y2}
            stroke="transparent"
            strokeWidth={12}
            strokeLinecap="round"
            style={{ cursor: erase ? 'pointer' : undefined }}
            onClick={() => erase && onErase(l.id, 'left')}
            onContextMenu={(e) => {
              e.preventDefault();
              onErase(l.id, 'right');
            }}
          />
          <line
            className="trace-line"
            x1={l.x1}
            y1={l.y1}
            x2={l.x2}
            y2={l.y2}
            stroke={erase ? '#e74c3c' : '#ffcc00'}
            strokeWidth={2.5}
            strokeLinecap="round"
            pointerEvents="none"
          />
        </g>
      ))}
      {measure &&
        lines
          .filter((l) => Math.hypot(l.x2 - l.x1, l.y2 - l.y1) >= 20)
          .map((l) => <RulerGraphic key={`m-${l.id}`} {...l} unit={unit} />)}
    </>
  );
});

function Toolbar({ b, onPreview }: { b: TraceBoardState; onPreview(): void }) {
  const on = (active: boolean) => (active ? 'tracer-tool active' : 'tracer-tool');
  return (
    <div className="tracer-toolbar">
      <button type="button" className={on(b.tool === 'draw')} onClick={() => b.setTool('draw')}>
        Draw
      </button>
      <button type="button" className={on(b.tool === 'erase')} onClick={() => b.setTool('erase')}>
        Erase
      </button>
      <button
        type="button"
        className={on(b.tool === 'ruler')}
        title="Measure distances"
        onClick={() => b.setTool('ruler')}
      >
        Ruler
      </button>
      <button type="button" className="tracer-tool" disabled={b.undoStack.length === 0} onClick={b.undo}>
        Undo
      </button>
      <button type="button" className="tracer-tool" onClick={b.clear}>
        Clear
      </button>
      <button type="button" className={on(b.snap)} title="Toggle grid snap" onClick={b.toggleSnap}>
        Snap
      </button>
      <span className="tracer-divider" />
      <button
        type="button"
        className={on(b.measure)}
        title="Show measurements on drawn lines"
        onClick={b.toggleMeasure}
      >
        Measure
      </button>
      <button type="button" className={on(b.unit === 'in')} onClick={() => b.setUnit('in')}>
        in
      </button>
      <button type="button" className={on(b.unit === 'cm')} onClick={() => b.setUnit('cm')}>
        cm
      </button>
      {b.rulers.length > 0 && (
        <button type="button" className="tracer-tool" onClick={b.clearRulers}>
          Clear Rulers
        </button>
      )}
      <span className="tracer-divider" />
      <button type="button" className="tracer-tool" onClick={() => b.setZoom(b.zoom + 0.5)}>
        Zoom +
      </button>
      <button type="button" className="tracer-tool" onClick={() => b.setZoom(b.zoom - 0.5)}>
        Zoom -
      </button>
      <button type="button" className="tracer-tool" onClick={b.fit}>
        Fit
      </button>
      <span className="tracer-zoom">{Math.round(b.zoom * 100)}%</span>
      <span className="tracer-spacer" />
      <span className="tracer-count">{b.lines.length} lines</span>
      <button type="button" className="tracer-btn primary" disabled={b.lines.length === 0} onClick={onPreview}>
        Preview Regions
      </button>
    </div>
  );
}

interface BoardProps {
  b: TraceBoardState;
  drafts: TraceDrafts;
  signedIn: boolean;
}

export function TraceBoard({ b, drafts, signedIn }: BoardProps) {
  const svg = useRef<SVGSVGElement>(null);
  const [start, setStartState] = useState<BoardPoint | null>(null);
  // The release reads the press from here: a quick stroke can end before the press has rendered.
  const startRef = useRef<BoardPoint | null>(null);
  const setStart = (p: BoardPoint | null) => {
    startRef.current = p;
    setStartState(p);
  };
  const [pointer, setPointer] = useState<BoardPoint | null>(null);
  const panStart = useRef<BoardPoint | null>(null);
  const [panning, setPanning] = useState(false);

  const map = (e: ReactPointerEvent) => {
    const r = (svg.current as SVGSVGElement).getBoundingClientRect();
    return pointerToBoard(e.clientX, e.clientY, r, b.snap);
  };
  const down = (e: ReactPointerEvent<SVGSVGElement>) => {
    if (e.button === 1 || (e.button === 0 && e.altKey)) {
      e.preventDefault();
      panStart.current = { x: e.clientX - b.pan.x, y: e.clientY - b.pan.y };
      setPanning(true);
      return;
    }
    if (e.button === 0 && (b.tool === 'draw' || b.tool === 'ruler')) setStart(map(e));
  };
  const move = (e: ReactPointerEvent<SVGSVGElement>) => {
    if (panStart.current) {
      b.setPan({ x: e.clientX - panStart.current.x, y: e.clientY - panStart.current.y });
      return;
    }
    setPointer(map(e));
  };
  const up = (e: ReactPointerEvent<SVGSVGElement>) => {
    if (panStart.current) {
      panStart.current = null;
      setPanning(false);
      return;
    }
    const pressed = startRef.current;
    if (pressed && b.tool === 'draw') {
      const line = lineFromDrag(pressed, map(e));
      if (line) b.addLine(line);
    } else if (pressed && b.tool === 'ruler') {
      const ruler = rulerFromDrag(pressed, map(e));
      if (ruler) b.addRuler(ruler);
    }
    setStart(null);
  };
  const leave = () => {
    setStart(null);
    setPointer(null);
    panStart.current = null;
    setPanning(false);
  };
  const size = 600 * b.zoom;

  return (
    <div className="tracer-draw">
      <Toolbar b={b} onPreview={b.preview} />
      {/* biome-ignore lint/a11y/noStaticElementInteractions: the wheel zooms the board; the zoom buttons are the keyboard's way */}
      <div
        className="tracer-board-area"
        onWheel={(e) => b.setZoom(b.zoom + (e.deltaY < 0 ? 0.2 : -0.2))}
        onContextMenu={(e) => e.preventDefault()}
      >
        <svg
          ref={svg}
          className="tracer-board"
          data-testid="trace-board"
          viewBox="0 0 600 600"
          width={size}
          height={size}
          style={{ transform: `translate(${b.pan.x}px, ${b.pan.y}px)` }}
          onPointerDown={down}
          onPointerMove={move}
          onPointerUp={up}
          onPointerLeave={leave}
          onContextMenu={(e) => e.preventDefault()}
        >
          <title>Trace board</title>
          <BoardPhoto href={b.workingImage} opacity={0.5} />
          {b.snap && b.zoom >= 1.5 && <GridLines at={GRID_FINE} width={0.2} opacity={0.12} />}
          <GridLines at={GRID_COARSE} width={0.4} opacity={0.3} />
          <rect
            x={0}
            y={0}
            width={600}
            height={600}
            fill="none"
            stroke="#5b8fb9"
            strokeWidth={2}
            pointerEvents="none"
          />
          <LineLayer
            lines={b.lines}
            tool={b.tool}
            measure={b.measure}
            unit={b.unit}
            onErase={(id) => b.removeLine(id)}
          />
          {b.tool === 'draw' && start && pointer && (
            <line
              x1={start.x}
              y1={start.y}
              x2={pointer.x}
              y2={pointer.y}
              stroke="#5b8fb9"
              strokeWidth={2}
              strokeDasharray="4"
              strokeLinecap="round"
              opacity={0.8}
              pointerEvents="none"
            />
          )}
          {pointer && (b.tool === 'draw' || b.tool === 'ruler') && !panning && (
            <circle
              cx={pointer.x}
              cy={pointer.y}
              r={3}
              fill={b.tool === 'ruler' ? '#ff6b6b' : '#5b8fb9'}
              opacity={0.7}
              pointerEvents="none"
            />
          )}
          {b.rulers.map((r: RulerMark) => (
            <RulerGraphic
              key={r.id}
              {...r}
              unit={b.unit}
              onClick={b.tool === 'erase' ? () => b.removeRuler(r.id) : undefined}
            />
          ))}
          {b.tool === 'ruler' && start && pointer && (
            <RulerGraphic x1={start.x} y1={start.y} x2={pointer.x} y2={pointer.y} unit={b.unit} faint />
          )}
        </svg>
      </div>
      {/* The hint's row stays when the hint goes, so the board never moves under the pointer. */}
      <div className="tracer-crop-hint">
        {b.sourcePhoto && b.lines.length === 0 && (
          <>
            Tracing a full quilt photo? Crop to a single block for best results.{' '}
            <button type="button" className="tracer-btn" onClick={b.startCrop}>
              Crop Image
            </button>
          </>
        )}
      </div>
      <div className="tracer-footer">
        <button type="button" className="tracer-btn" onClick={b.back}>
          Back
        </button>
        {b.sourcePhoto && (
          <button
            type="button"
            className="tracer-btn"
            title="Crop the image to isolate a single block"
            onClick={b.startCrop}
          >
            Crop
          </button>
        )}
        {signedIn && (
          <>
            <button
              type="button"
              className="tracer-btn"
              disabled={drafts.saving}
              onClick={() => void drafts.save(b.name, b.workingImage, b.lines)}
            >
              {drafts.saving ? 'Saving...' : 'Save Draft'}
            </button>
            <span className="tracer-status">{drafts.status}</span>
          </>
        )}
        <span className="tracer-spacer" />
        <span className="tracer-hint">Scroll=zoom · Alt+drag=pan · Right-click line=delete</span>
      </div>
    </div>
  );
}
