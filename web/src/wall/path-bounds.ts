// The box a fabric photo is fitted to inside a region. It is the box of the points the path names,
// not of the curves it draws: an arc's bulge and the control-free S/T shorthands are left out, so a
// region that reaches past its box shows the photo repeating there, the way the pattern tiles.

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The box used when a path names no point at all. */
export const DEFAULT_BOX: Readonly<Box> = { x: 0, y: 0, width: 200, height: 200 };

const COMMAND = /([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)/g;

class Extent {
  minX = Infinity;
  maxX = -Infinity;
  minY = Infinity;
  maxY = -Infinity;
  countX(x: number): void {
    this.minX = Math.min(this.minX, x);
    this.maxX = Math.max(this.maxX, x);
  }
  countY(y: number): void {
    this.minY = Math.min(this.minY, y);
    this.maxY = Math.max(this.maxY, y);
  }
  box(): Box {
    if (this.minX === Infinity) return { ...DEFAULT_BOX };
    const y = this.minY === Infinity ? 0 : this.minY;
    const spanY = this.minY === Infinity ? 0 : this.maxY - this.minY;
    return { x: this.minX, y, width: this.maxX - this.minX || 1, height: spanY || 1 };
  }
}

function numbersOf(text: string): number[] {
  return text
    .trim()
    .split(/[\s,]+/)
    .filter((s) => s !== '')
    .map(Number);
}

/** Groups of `size` numbers; a short tail is dropped, as a browser drops an incomplete segment. */
function groups(nums: number[], size: number): number[][] {
  const out: number[][] = [];
  for (let i = 0; i + size <= nums.length; i += size) out.push(nums.slice(i, i + size));
  return out;
}

/** The bounding box of the points named in SVG path data, in the path's own units. */
export function pathBounds(path: string): Box {
  const ext = new Extent();
  let cx = 0;
  let cy = 0;
  const visit = (x: number, y: number) => {
    cx = x;
    cy = y;
    ext.countX(x);
    ext.countY(y);
  };
  for (const [, letter, rest] of path.matchAll(COMMAND)) {
    const nums = numbersOf(rest);
    const rel = letter === letter.toLowerCase();
    switch (letter.toUpperCase()) {
      case 'M':
      case 'L':
        for (const [x, y] of groups(nums, 2)) visit(rel ? cx + x : x, rel ? cy + y : y);
        break;
      case 'H':
        for (const x of nums) {
          cx = rel ? cx + x : x;
          ext.countX(cx);
        }
        break;
      case 'V':
        for (const y of nums) {
          cy = rel ? cy + y : y;
          ext.countY(cy);
        }
        break;
      case 'A':
        for (const g of groups(nums, 7)) visit(rel ? cx + g[5] : g[5], rel ? cy + g[6] : g[6]);
        break;
      case 'C':
        if (!rel) for (const g of groups(nums, 6)) for (const i of [0, 2, 4]) visit(g[i], g[i + 1]);
        break;
      case 'Q':
        if (!rel) for (const g of groups(nums, 4)) for (const i of [0, 2]) visit(g[i], g[i + 1]);
        break;
      default:
        // Z, S, T and relative curves name no point we count and leave the current point alone.
        break;
    }
  }
  return ext.box();
}
