// Backing and binding for the design PDF: 4 inches of backing beyond the quilt on every side,
// 44-inch fabric, 2.5-inch binding strips and 20 inches added to the perimeter for the joins.
// Each figure is worked out in this order, so the roundings match the printed examples.

export interface BackingAndBinding {
  backingWidth: number;
  backingHeight: number;
  panels: number;
  backingYards: number;
  strips: number;
  bindingYards: number;
}

const FABRIC_WIDTH = 44;
const EXTRA = 8;
const STRIP_WIDTH = 2.5;
const JOINS = 20;

/** For a quilt top of width by height inches (blocks only, without sashing or borders). */
export function backingAndBinding(width: number, height: number): BackingAndBinding {
  const backingWidth = width + EXTRA;
  const backingHeight = height + EXTRA;
  const panels = Math.ceil(backingWidth / FABRIC_WIDTH);
  const backingYards = Math.ceil((backingHeight / 36) * panels * 8) / 8;
  const perimeter = 2 * (width + height);
  const strips = Math.ceil((perimeter + JOINS) / FABRIC_WIDTH);
  const bindingYards = Math.ceil(((strips * STRIP_WIDTH) / 36) * 8) / 8;
  return { backingWidth, backingHeight, panels, backingYards, strips, bindingYards };
}
