// Which fabrics the Fabrics panel shows: the colour filter row with its counts, the swatches that
// pass the filter and the search, and the "Previously Used" fabrics worth offering.
import type { Fabric } from '../model';
import { type ColorFilter, FABRIC_COLOR_GROUPS, type FabricColorGroupInfo } from './color-groups';

export interface FilterButton {
  group: FabricColorGroupInfo;
  count: number;
}

/** "All" with every fabric, then each group that holds at least one, in table order. */
export function filterButtons(fabrics: readonly Fabric[]): FilterButton[] {
  return FABRIC_COLOR_GROUPS.map((group) => ({
    group,
    count: group.id === 'all' ? fabrics.length : fabrics.filter((f) => f.color === group.id).length,
  })).filter((b) => b.group.id === 'all' || b.count > 0);
}

export function visibleFabrics(fabrics: readonly Fabric[], filter: ColorFilter, search: string): Fabric[] {
  const needle = search.toLowerCase();
  return fabrics.filter(
    (f) => (filter === 'all' || f.color === filter) && (needle === '' || f.name.toLowerCase().includes(needle)),
  );
}

/** Library fabrics not in the design and with a picture, in the library's order. */
export function offeredFabrics(library: readonly Fabric[], design: readonly Fabric[]): Fabric[] {
  const ids = new Set(design.map((f) => f.id));
  return library.filter((f) => !ids.has(f.id) && f.imageUrl !== '');
}
