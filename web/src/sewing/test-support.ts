// Walls for the sewing room's tests: a four-patch template, named fabrics, filled grids, and
// sashing and border records.
import type { BlockTemplate, Border, Fabric, PlacedBlock, Sashing, Wall } from '../model';

export const quad: BlockTemplate = {
  id: 'quad',
  name: 'quad',
  category: 'foundation',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 100 100',
  // Four 50-unit squares: 6" pieces in a 12" block.
  regions: [
    ['a', 'M 0 0 L 50 0 L 50 50 L 0 50 Z'],
    ['b', 'M 50 0 L 100 0 L 100 50 L 50 50 Z'],
    ['c', 'M 0 50 L 50 50 L 50 100 L 0 100 Z'],
    ['d', 'M 50 50 L 100 50 L 100 100 L 50 100 Z'],
  ].map(([id, path]) => ({ id, name: id, path })),
};

const fabric = (id: string): Fabric => ({ id, name: id, imageUrl: '' });
export const FABRICS = ['Blocks', 'Sashing', 'Corners', 'Inner', 'Border', 'Setting'].map(fabric);

export function filled(rows: number, cols: number): PlacedBlock[] {
  const out: PlacedBlock[] = [];
  for (let row = 0; row < rows; row++)
    for (let col = 0; col < cols; col++)
      out.push({
        id: `b${row}-${col}`,
        templateId: 'quad',
        row,
        col,
        rotation: 0,
        fabricAssignments: quad.regions.map((r) => ({ regionId: r.id, fabricId: 'Blocks', rotation: 0, scale: 1 })),
      });
  return out;
}

export function wall(partial: Partial<Wall>): Wall {
  return {
    rows: 4,
    cols: 4,
    blockSizeInches: 12,
    blocks: [],
    layout: 'straight',
    settingTriangles: [],
    settingFabricId: null,
    customTemplates: [quad],
    ...partial,
  };
}

export const sashing = (
  widthInches: number,
  fabricId: string | null,
  cornerFabricId: string | null = null,
): Sashing => ({
  enabled: true,
  widthInches,
  fabricId,
  cornerFabricId,
});
export const border = (widthInches: number, fabricId: string | null, inner?: [number, string | null]): Border => ({
  enabled: true,
  widthInches,
  fabricId,
  ...(inner ? { innerBorder: { widthInches: inner[0], fabricId: inner[1] } } : {}),
});
