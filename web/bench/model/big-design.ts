// The benchmark design: a 40 x 40 wall of 49-region blocks with a fabric in every region.
import type { BlockTemplate, Fabric, PlacedBlock, Wall } from '../../src/model';
import { createEmptyWall } from '../../src/model';

export const SIDE = 40;
export const REGIONS = 49;
export const FABRICS = 40;

export const TEMPLATE: BlockTemplate = {
  id: 'bench-49',
  name: 'Forty-nine patch',
  category: '16-patch',
  gridSize: 4,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: Array.from({ length: REGIONS }, (_, i) => ({ id: `r${i}`, name: `Patch ${i}`, path: 'M 0 0 H 1 V 1 Z' })),
};

export function bigDesign(): { wall: Wall; fabrics: Fabric[] } {
  const fabrics: Fabric[] = Array.from({ length: FABRICS }, (_, i) => ({
    id: `fabric-${i}`,
    name: `Fabric ${i}`,
    imageUrl: '',
  }));
  const blocks: PlacedBlock[] = [];
  for (let row = 0; row < SIDE; row++) {
    for (let col = 0; col < SIDE; col++) {
      blocks.push({
        id: `block-${row * SIDE + col + 1}`,
        templateId: TEMPLATE.id,
        rotation: 0,
        row,
        col,
        fabricAssignments: TEMPLATE.regions.map((r, i) => ({
          regionId: r.id,
          fabricId: fabrics[(row + col + i) % FABRICS].id,
          rotation: 0,
          scale: 1,
        })),
      });
    }
  }
  return {
    wall: {
      ...createEmptyWall(SIDE, SIDE),
      blocks,
      customTemplates: [TEMPLATE],
      applique: [
        {
          id: 'ap-1',
          shapeId: 'heart',
          svgPath: 'M 0 0 L 1 1',
          name: 'Heart',
          fabricId: null,
          x: 10,
          y: 10,
          width: 5,
          height: 5,
          rotation: 0,
          zIndex: 1,
        },
        {
          id: 'ap-2',
          shapeId: 'star',
          svgPath: 'M 0 0 L 1 1',
          name: 'Star',
          fabricId: null,
          x: 20,
          y: 20,
          width: 5,
          height: 5,
          rotation: 0,
          zIndex: 2,
        },
      ],
    },
    fabrics,
  };
}
