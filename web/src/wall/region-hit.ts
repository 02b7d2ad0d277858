// Which region of a template a point of its view box belongs to, by the rules the drawing follows:
// sub-paths add up under the non-zero rule (one wound the other way cuts a hole), and where
// regions overlap the later one is seen and takes the pointer.
import { parsePath } from '../catalogue';
import type { TemplateRegion } from '../model';

type Point = readonly [number, number];

/** Winding number of a closed polygon around a point (crossings counted upwards +1, downwards -1). */
export function winding(polygon: readonly Point[], x: number, y: number): number {
  let w = 0;
  for (let i = 0; i < polygon.length; i++) {
    const [x0, y0] = polygon[i];
    const [x1, y1] = polygon[(i + 1) % polygon.length];
    const side = (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0);
    if (y0 <= y && y1 > y && side > 0) w++;
    else if (y0 > y && y1 <= y && side < 0) w--;
  }
  return w;
}

// The pointer asks on every move; a template's paths are flattened once.
const flattened = new Map<string, Point[][]>();

function polygonsOf(path: string): Point[][] {
  let polys = flattened.get(path);
  if (!polys) {
    if (flattened.size > 4096) flattened.clear();
    polys = parsePath(path);
    flattened.set(path, polys);
  }
  return polys;
}

/** Whether a point lies inside path data under the non-zero rule. */
export function pathContains(path: string, x: number, y: number): boolean {
  return polygonsOf(path).reduce((sum, poly) => sum + winding(poly, x, y), 0) !== 0;
}

type Regions = { regions: readonly Pick<TemplateRegion, 'id' | 'path'>[] };

/** The index of the region seen at a view-box point, or -1 where no region lies. */
export function regionIndexAt(template: Regions, x: number, y: number): number {
  for (let i = template.regions.length - 1; i >= 0; i--) {
    if (pathContains(template.regions[i].path, x, y)) return i;
  }
  return -1;
}

/** The id of the region seen at a view-box point, or null where no region lies. */
export function regionAt(template: Regions, x: number, y: number): string | null {
  const i = regionIndexAt(template, x, y);
  return i < 0 ? null : template.regions[i].id;
}
