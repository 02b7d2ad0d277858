// Small designs for the coach's tests: custom templates of a chosen region count, blocks placed
// by row and column with their first fabrics, and measurements by lightness, hue and flags.
import {
  createEmptyWall,
  type BlockTemplate,
  type Fabric,
  type FabricAnalysis,
  type PlacedBlock,
  type Wall,
} from '../model';

export function template(id: string, regions: number, name = id): BlockTemplate {
  return {
    id,
    name,
    category: '4-patch',
    gridSize: 2,
    defaultSizeInches: 12,
    viewBox: '0 0 100 100',
    regions: Array.from({ length: regions }, (_, i) => ({ id: `r${i}`, name: `r${i}`, path: 'M0 0H1V1Z' })),
  };
}

/** A block of template `t` at (row, col) whose regions r0, r1, ... hold the fabrics given. */
export function block(row: number, col: number, fabricIds: readonly string[], t = 't4'): PlacedBlock {
  return {
    id: `b${row}-${col}`,
    templateId: t,
    rotation: 0,
    row,
    col,
    fabricAssignments: fabricIds.map((fabricId, i) => ({ regionId: `r${i}`, fabricId, rotation: 0, scale: 1 })),
  };
}

export function wallOf(blocks: PlacedBlock[], templates = [template('t4', 4)], over: Partial<Wall> = {}): Wall {
  return { ...createEmptyWall(4, 4), blocks, customTemplates: templates, ...over };
}

export function fabric(id: string, name = id): Fabric {
  return { id, name, imageUrl: `data:image/png;base64,${id}` };
}

export function measured(id: string, over: Partial<FabricAnalysis> = {}): FabricAnalysis {
  return {
    id,
    avgLightness: 50,
    avgSaturation: 0,
    avgHue: 0,
    isWarm: false,
    isCool: false,
    valueCategory: 'medium',
    isBusy: false,
    ...over,
  };
}

export const analysesOf = (...list: FabricAnalysis[]) => new Map(list.map((a) => [a.id, a]));
