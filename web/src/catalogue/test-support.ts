// For tests: builders shared by the catalogue's and the picker's unit tests, and the catalogue's
// raster of what each region paints, for other rooms' measurements.
import type { BlockCategory, BlockTemplate } from '../model';

export { coverage } from './checks/coverage';

/** A one-region template of the design's own, named as given. */
export function ownTemplate(id: string, name = id, category: BlockCategory = 'foundation'): BlockTemplate {
  return {
    id,
    name,
    category,
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [{ id: 'fill', name: 'Fill', path: 'M 0 0 H 300 V 300 H 0 Z' }],
  };
}
