// The colour groups a fabric can belong to. A fabric's `color` comes from outside the page as often
// as from the namer (stored designs, project files, shares), so it reaches CSS only through this
// table: an unknown value gets the table's fallback, never its own text.
import type { FabricColorGroup } from '../model';

export type ColorFilter = 'all' | FabricColorGroup;

export interface FabricColorGroupInfo {
  id: ColorFilter;
  label: string;
  /** A CSS background; the "all" filter has none. */
  swatch?: string;
}

export const FABRIC_COLOR_GROUPS: readonly FabricColorGroupInfo[] = [
  { id: 'all', label: 'All' },
  { id: 'red', label: 'Red', swatch: '#dc3545' },
  { id: 'orange', label: 'Orange', swatch: '#fd7e14' },
  { id: 'yellow', label: 'Yellow', swatch: '#ffc107' },
  { id: 'green', label: 'Green', swatch: '#28a745' },
  { id: 'blue', label: 'Blue', swatch: '#007bff' },
  { id: 'purple', label: 'Purple', swatch: '#6f42c1' },
  { id: 'pink', label: 'Pink', swatch: '#e83e8c' },
  { id: 'brown', label: 'Brown', swatch: '#8b4513' },
  { id: 'black', label: 'Black', swatch: '#222' },
  { id: 'white', label: 'White', swatch: '#f8f8f8' },
  { id: 'gray', label: 'Gray', swatch: '#999' },
  { id: 'multi', label: 'Multi', swatch: 'linear-gradient(135deg, #dc3545, #007bff, #28a745)' },
];

/** The groups a fabric can be put in (every one but the "all" filter). */
export const ASSIGNABLE_GROUPS = FABRIC_COLOR_GROUPS.filter((g) => g.id !== 'all');

/** The badge colour of a group; `fallback` for a value outside the table. */
export function groupSwatch(color: string | undefined, fallback: string): string {
  const group = ASSIGNABLE_GROUPS.find((g) => g.id === color);
  return group?.swatch ?? fallback;
}

/** Whether the text names one of the groups a fabric can be put in. */
export function isColorGroup(value: unknown): value is FabricColorGroup {
  return ASSIGNABLE_GROUPS.some((g) => g.id === value);
}
