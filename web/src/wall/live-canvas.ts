// The interactive pictures' canvases, lent to a block while it is selected or under the pointer
// and taken back after. A canvas made for each hover cost its 2D context and its first bitmap on
// every block the pointer crossed; a handful at most are live at once (the selected block, the
// one under the pointer), so a few kept canvases serve the whole wall.

const KEPT = 4;
const kept: HTMLCanvasElement[] = [];

/** A canvas of class `quilt-block-live`, `box` pixels square on the page, placed right after `own`. */
export function lendLiveCanvas(own: Element, box: number): HTMLCanvasElement {
  const canvas = kept.pop() ?? document.createElement('canvas');
  canvas.className = 'quilt-block-live';
  canvas.style.width = `${box}px`;
  canvas.style.height = `${box}px`;
  own.after(canvas);
  return canvas;
}

/** Takes a lent canvas off the page and keeps it for the next block. */
export function takeBackLiveCanvas(canvas: HTMLCanvasElement): void {
  canvas.remove();
  if (kept.length < KEPT && !kept.includes(canvas)) kept.push(canvas);
}
