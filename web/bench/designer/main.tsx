// The benchmark page of the block tools: the designer's region finding for the Star start with
// forty slanted lines drawn over it; the sewing order of the largest built-in block, of a designer
// block of 144 one-cell regions and of the slanted drawing's pieces; opening the block studio.
// run.mjs calls the functions on window.__designerBench and draws on the open studio.
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { BLOCK_TEMPLATES } from '../../src/catalogue';
import { computeSewingOrder } from '../../src/blocks';
import { BlockStudio } from '../../src/blocks/bench';
import { presetLines } from '../../src/blocks/bench';
import { findDesignerRegions } from '../../src/blocks/bench';
// The app's stylesheet (the shell's benchmark face brings it).
import '../../src/shell/bench';

// Forty slanted lines on the 25-unit grid, each from one edge of the board to another, spread
// by a fixed sequence so every run draws the same board.
function slantedLines(count: number) {
  const lines = [];
  let seed = 7;
  const next = () => {
    seed = (seed * 16807) % 2147483647;
    return Math.round((seed / 2147483647) * 12) * 25;
  };
  for (let i = 0; i < count; i++) {
    const a = next();
    const b = next();
    const horizontal = i % 2 === 0;
    const [x1, y1, x2, y2] = horizontal
      ? [0, a, 300, b === a ? (b + 25) % 300 : b]
      : [a, 0, b === a ? (b + 25) % 300 : b, 300];
    lines.push({ id: `slant-${i}`, x1, y1, x2, y2 });
  }
  return lines;
}

const board = [...presetLines('star-points', 1), ...slantedLines(40)];
const pieces = findDesignerRegions(board);
const largest = BLOCK_TEMPLATES.reduce((a, b) => (b.regions.length > a.regions.length ? b : a));
// Lines every 25 units both ways: the board's 12 x 12 cells, each a region of its own.
const gridLines = Array.from({ length: 22 }, (_, i) => {
  const at = ((i % 11) + 1) * 25;
  return i < 11 ? { id: `v${i}`, x1: at, y1: 0, x2: at, y2: 300 } : { id: `h${i}`, x1: 0, y1: at, x2: 300, y2: at };
});
const cells = findDesignerRegions(gridLines);

const timed = (work: () => unknown) => {
  const start = performance.now();
  work();
  return performance.now() - start;
};

const host = document.getElementById('root') as HTMLElement;
const root = createRoot(host);
const noop = () => {};

(window as unknown as { __designerBench: unknown }).__designerBench = {
  info: () => ({
    lines: board.length,
    pieces: pieces.length,
    largest: largest.name,
    largestPieces: largest.regions.length,
    cells: cells.length,
  }),
  preview: () => timed(() => findDesignerRegions(board)),
  sewingOrderLargest: () => timed(() => computeSewingOrder(largest.regions)),
  sewingOrderCells: () => timed(() => computeSewingOrder(cells)),
  sewingOrderDrawn: () => timed(() => computeSewingOrder(pieces)),
  /** From the render call to the studio on screen with style and layout done. */
  openStudio: () => {
    flushSync(() => root.render(null));
    const start = performance.now();
    flushSync(() => root.render(<BlockStudio onSave={noop} onClose={noop} />));
    void document.body.offsetHeight;
    return performance.now() - start;
  },
};
