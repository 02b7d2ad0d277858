// The measurement graphic of one segment: dashed line, end bars, ticks, labels and length.
import type { RulerUnit } from '../trace/board-ops';
import { rulerGeometry } from '../trace/ruler';

const RED = '#ff6b6b';

interface Props {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  unit: RulerUnit;
  faint?: boolean;
  onClick?: () => void;
}

export function RulerGraphic({ x1, y1, x2, y2, unit, faint = false, onClick }: Props) {
  const g = rulerGeometry(x1, y1, x2, y2, unit);
  if (!g) return null;
  const turn = (x: number, y: number) => `rotate(${g.angle} ${x} ${y})`;
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: a pointer gesture of the board's erase tool
    <g className="ruler-graphic" onClick={onClick} pointerEvents={onClick ? 'visiblePainted' : 'none'}>
      <line
        x1={x1}
        y1={y1}
        x2={x2}
        y2={y2}
        stroke={RED}
        strokeWidth={2}
        strokeDasharray="6 3"
        opacity={faint ? 0.4 : 0.7}
      />
      {g.ends.map((e, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: the two end bars
        <line key={i} {...e} stroke={RED} strokeWidth={2} opacity={faint ? 0.4 : 0.7} />
      ))}
      {g.ticks.map((t, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: ticks are positional
        <g key={i}>
          <line x1={t.x1} y1={t.y1} x2={t.x2} y2={t.y2} stroke={RED} strokeWidth={1.5} opacity={faint ? 0.5 : 0.8} />
          {t.label && (
            <text
              x={t.label.x}
              y={t.label.y}
              fontSize={10}
              fill={RED}
              textAnchor="middle"
              dominantBaseline="middle"
              opacity={faint ? 0.5 : 0.9}
              transform={turn(t.label.x, t.label.y)}
            >
              {t.label.text}
            </text>
          )}
        </g>
      ))}
      <text
        x={g.text.x}
        y={g.text.y}
        fontSize={13}
        fontWeight="bold"
        fill="#ff4444"
        textAnchor="middle"
        dominantBaseline="middle"
        opacity={faint ? 0.6 : 1}
        transform={turn(g.text.x, g.text.y)}
      >
        {g.text.text}
      </text>
    </g>
  );
}
