// The partner's pointer over the wall, placed in cells so that both sides see it over the same
// spot whatever their zoom. A pointer outside the wall is not drawn.
import type { CollabCursor } from '../tool-props';
import '../collab.css';

/** The pointer's place in per cent of the wall, or null when it lies outside. */
export function cursorPlace(c: Pick<CollabCursor, 'row' | 'col'>, rows: number, cols: number) {
  if (rows <= 0 || cols <= 0) return null;
  const left = (c.col / cols) * 100;
  const top = (c.row / rows) * 100;
  return left < 0 || left > 100 || top < 0 || top > 100 ? null : { left, top };
}

export function CollabCursors({ cursors, rows, cols }: { cursors: CollabCursor[]; rows: number; cols: number }) {
  if (!cursors.length) return null;
  return (
    <>
      {cursors.map((c) => {
        const place = cursorPlace(c, rows, cols);
        if (!place) return null;
        return (
          <div key={c.userId} className="collab-cursor" style={{ left: `${place.left}%`, top: `${place.top}%` }}>
            <svg width="20" height="24" viewBox="0 0 20 24" aria-hidden="true">
              <path d="M2 0L18 12L10 12L6 22Z" fill={c.color} stroke="#fff" strokeWidth={1.5} />
            </svg>
            <span className="collab-cursor-label" style={{ background: c.color }}>
              {c.displayName.split(/\s+/)[0]}
            </span>
          </div>
        );
      })}
    </>
  );
}
