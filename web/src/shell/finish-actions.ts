// The On/Off switches of the Finish panel's sashing and border.
import type { Border, Sashing } from '../model';

/** Off keeps the record; on restores its width and fabrics, or starts at 2 inches. */
export function toggledSashing(current: Sashing | undefined): Sashing {
  if (current?.enabled) return { ...current, enabled: false };
  return {
    enabled: true,
    widthInches: current?.widthInches ?? 2,
    fabricId: current?.fabricId ?? null,
    cornerFabricId: current?.cornerFabricId ?? null,
  };
}

/** Off keeps the record (an inner border stays in it); on starts afresh without an inner border. */
export function toggledBorder(current: Border | undefined): Border {
  if (current?.enabled) return { ...current, enabled: false };
  return { enabled: true, widthInches: current?.widthInches ?? 3, fabricId: current?.fabricId ?? null };
}
