// The designer's drawing: grid, symmetry axes, frame, regions, lines, the line being drawn with its
// mirror copies, the hover dot and the rulers. Pointer positions snap to the grid.
import { useRef, useState, type Dispatch, type PointerEvent } from 'react';
import { PASTEL_PALETTE } from '../../catalogue';
import { DESIGN_SIZE, GRID_STEP, linesWithSymmetry, snapToGrid } from './designer-lines';
import type { DesignerAction, DesignerState, RulerMark } from './designer-state';
import { rulerShapes } from './rulers';

type Pt = { x: number; y: number };
const RED = '#e74c3c';
const BLUE = '#007bff';
const GRID = Array.from({ length: DESIGN_SIZE / GRID_STEP + 1 }, (_, i) => i * GRID_STEP);

function Ruler({ mark, unit, placing }: { mark: RulerMark; unit: DesignerState['unit']; placing: boolean }) {
  const shapes = rulerShapes(mark, unit);
  if (!shapes) return null;
  const { line, ends, ticks, tickLabels, length } = shapes;
  const turn = (l: { x: number; y: number; angle: number }) => `rotate(${l.angle} ${l.x} ${l.y})`;
  return (
    <g className="designer-ruler" pointerEvents={placing ? 'none' : undefined}>
      <line {...line} stroke={RED} strokeWidth={1.5} strokeDasharray="4 2" opacity={placing ? 0.4 : 0.7} />
      {ends.map((e) => (
        <line key={`${e.x1} ${e.y1}`} {...e} stroke={RED} strokeWidth={1.5} />
      ))}
      {ticks.map((t) => (
        <line key={`${t.seg.x1} ${t.seg.y1}`} {...t.seg} stroke={RED} strokeWidth={1} opacity={placing ? 0.5 : 0.8} />
      ))}
      {tickLabels.map((l) => (
        <text
          key={l.text}
          x={l.x}
          y={l.y}
          fontSize={8}
          fill={RED}
          textAnchor="middle"
          dominantBaseline="middle"
          transform={turn(l)}
          opacity={placing ? 0.5 : 0.9}
        >
          {l.text}
        </text>
      ))}
      <text
        x={length.x}
        y={length.y}
        fontSize={10}
        fontWeight={700}
        fill="#c0392b"
        textAnchor="middle"
        dominantBaseline="middle"
        transform={turn(length)}
        opacity={placing ? 0.6 : 1}
      >
        {length.text}
      </text>
    </g>
  );
}

export function DesignerCanvas({ state, dispatch }: { state: DesignerState; dispatch: Dispatch<DesignerAction> }) {
  const svg = useRef<SVGSVGElement>(null);
  const [start, setStart] = useState<Pt | null>(null);
  const [hover, setHover] = useState<Pt | null>(null);
  const { tool, symmetry } = state;

  const at = (e: PointerEvent): Pt | null => {
    const box = svg.current?.getBoundingClientRect();
    if (!box || box.width === 0 || box.height === 0) return null;
    return {
      x: snapToGrid(((e.clientX - box.left) / box.width) * DESIGN_SIZE),
      y: snapToGrid(((e.clientY - box.top) / box.height) * DESIGN_SIZE),
    };
  };
  const down = (e: PointerEvent) => {
    if (tool === 'delete' || e.button !== 0) return;
    setStart(at(e));
  };
  const up = (e: PointerEvent) => {
    const end = at(e);
    if (start && end) {
      const seg = { x1: start.x, y1: start.y, x2: end.x, y2: end.y, now: Date.now() };
      dispatch(tool === 'ruler' ? { type: 'ruler', ...seg } : { type: 'draw', ...seg });
    }
    setStart(null);
  };
  const ghosts =
    start && hover && tool === 'line'
      ? linesWithSymmetry({ x1: start.x, y1: start.y, x2: hover.x, y2: hover.y }, symmetry, 0)
      : [];

  return (
    <svg
      ref={svg}
      className="designer-svg"
      viewBox={`0 0 ${DESIGN_SIZE} ${DESIGN_SIZE}`}
      role="img"
      aria-label="Block drawing"
      onPointerDown={down}
      onPointerMove={(e) => setHover(at(e))}
      onPointerUp={up}
      onPointerLeave={() => {
        setStart(null);
        setHover(null);
      }}
    >
      {GRID.map((v) => (
        <g key={v}>
          <line x1={v} y1={0} x2={v} y2={DESIGN_SIZE} stroke="#e8e4df" strokeWidth={0.5} />
          <line x1={0} y1={v} x2={DESIGN_SIZE} y2={v} stroke="#e8e4df" strokeWidth={0.5} />
        </g>
      ))}
      <g stroke={BLUE} strokeWidth={0.8} strokeDasharray="4 4" opacity={0.4}>
        {(symmetry === 'horizontal' || symmetry === 'quad') && <line x1={150} y1={0} x2={150} y2={300} />}
        {(symmetry === 'vertical' || symmetry === 'quad') && <line x1={0} y1={150} x2={300} y2={150} />}
        {symmetry === 'diagonal' && <line x1={0} y1={0} x2={300} y2={300} />}
      </g>
      <rect x={0} y={0} width={DESIGN_SIZE} height={DESIGN_SIZE} fill="none" stroke="#333" strokeWidth={2} />
      {state.regions.map((r, i) => (
        <path key={r.id} d={r.path} fill={PASTEL_PALETTE[i % 12]} fillOpacity={0.4} stroke="none" />
      ))}
      {state.lines.map((l) => (
        // biome-ignore lint/a11y/noStaticElementInteractions: lines are erased with the pointer; Undo and Clear are the keyboard's way
        <line
          key={l.id}
          x1={l.x1}
          y1={l.y1}
          x2={l.x2}
          y2={l.y2}
          stroke={tool === 'delete' ? RED : '#333'}
          strokeWidth={3}
          strokeLinecap="round"
          className="designer-line"
          onClick={() => tool === 'delete' && dispatch({ type: 'erase', id: l.id })}
        />
      ))}
      {ghosts.map((g, i) => (
        <line
          key={g.id}
          x1={g.x1}
          y1={g.y1}
          x2={g.x2}
          y2={g.y2}
          stroke={BLUE}
          strokeWidth={2}
          strokeLinecap="round"
          opacity={i === 0 ? 0.8 : 0.4}
          strokeDasharray={i === 0 ? undefined : '4'}
          pointerEvents="none"
        />
      ))}
      {hover && tool !== 'delete' && (
        <circle
          cx={hover.x}
          cy={hover.y}
          r={4}
          fill={tool === 'ruler' ? RED : BLUE}
          opacity={0.5}
          pointerEvents="none"
        />
      )}
      {state.rulers.map((r) => (
        // biome-ignore lint/a11y/noStaticElementInteractions: rulers are removed with the pointer; Clear Rulers is the keyboard's way
        <g key={r.id} onClick={() => tool === 'delete' && dispatch({ type: 'removeRuler', id: r.id })}>
          <Ruler mark={r} unit={state.unit} placing={false} />
        </g>
      ))}
      {start && hover && tool === 'ruler' && (
        <Ruler mark={{ id: 'placing', x1: start.x, y1: start.y, x2: hover.x, y2: hover.y }} unit={state.unit} placing />
      )}
    </svg>
  );
}
