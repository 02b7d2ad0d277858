// The guide's small map of the wall: one labelled square per cell, blue where a block stands.
// Drawn on one canvas: a 40 x 40 wall would otherwise be 1600 boxes for the browser to lay out
// each time the guide opens.
import { useLayoutEffect, useMemo, useRef } from 'react';
import type { Wall } from '../../model';
import { blockLabel } from '../assembly';

const GAP = 1;
const PAD = 1;
const GROUND = '#e0d8ce';
const FILLED = { back: '#a8c4d8', text: '#1a3a5c' };
const EMPTY = { back: '#f0ebe4', text: '#ccc' };
/**
 * Cells narrower than this cannot show even a two-character label at the 8-pixel floor of the
 * font: they are drawn without one. Drawing 1600 labels that would show only as clipped specks
 * cost more than all the rest of opening the guide.
 */
const SMALLEST_LABELLED = 12;

/** The cells share 280 pixels and are never bigger than 32. */
export function cellSize(rows: number, cols: number): number {
  return Math.min(32, Math.floor(280 / Math.max(rows, cols)));
}

function draw(ctx: CanvasRenderingContext2D, wall: Wall, filled: ReadonlySet<string>, b: number): void {
  ctx.fillStyle = GROUND;
  ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  if (b <= 0) return;
  ctx.font = `600 ${Math.max(8, 0.35 * b)}px monospace`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  for (let r = 0; r < wall.rows; r++) {
    for (let c = 0; c < wall.cols; c++) {
      const x = PAD + c * (b + GAP);
      const y = PAD + r * (b + GAP);
      const look = filled.has(`${r},${c}`) ? FILLED : EMPTY;
      ctx.fillStyle = look.back;
      ctx.fillRect(x, y, b, b);
      if (b < SMALLEST_LABELLED) continue;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, b, b);
      ctx.clip();
      ctx.fillStyle = look.text;
      ctx.fillText(blockLabel(r, c), x + b / 2, y + b / 2);
      ctx.restore();
    }
  }
}

export function CellGrid({ wall }: { wall: Wall }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const b = cellSize(wall.rows, wall.cols);
  const width = PAD * 2 + wall.cols * b + Math.max(0, wall.cols - 1) * GAP;
  const height = PAD * 2 + wall.rows * b + Math.max(0, wall.rows - 1) * GAP;
  const filled = useMemo(() => new Set(wall.blocks.map((bl) => `${bl.row},${bl.col}`)), [wall.blocks]);
  useLayoutEffect(() => {
    const el = canvas.current;
    const ctx = el?.getContext('2d');
    if (!el || !ctx) return;
    const scale = window.devicePixelRatio || 1;
    el.width = Math.round(width * scale);
    el.height = Math.round(height * scale);
    ctx.scale(scale, scale);
    draw(ctx, wall, filled, b);
  }, [wall, filled, b, width, height]);
  return (
    <div className="assembly-grid-wrap">
      <canvas
        ref={canvas}
        className="assembly-grid"
        role="img"
        aria-label={`${wall.rows} × ${wall.cols} grid, ${filled.size} cells with a block`}
        style={{ width, height }}
      />
    </div>
  );
}
