// The coach panel's drag by its header: the panel follows the pointer from where it was grabbed.
// The position is neither stored nor held inside the window, as the panel can be dragged anywhere.

export interface Point {
  x: number;
  y: number;
}

export interface DragStart {
  pointer: Point;
  panel: Point;
}

/** Where the panel goes for a pointer at `now`, for a drag begun at `start`. */
export function draggedTo(start: DragStart, now: Point): Point {
  return { x: start.panel.x + (now.x - start.pointer.x), y: start.panel.y + (now.y - start.pointer.y) };
}
