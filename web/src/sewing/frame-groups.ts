// The cut list's groups with the frame's pieces added: each piece under its fabric's group (made
// when the blocks do not use that fabric), and pieces without a fabric under one "No fabric" group.
import type { Fabric } from '../model';
import type { CutListGroup } from './cut-list';
import type { FrameCut } from './strip-cuts';

export const NO_FABRIC = 'No fabric';

export interface CutRow {
  shape: string;
  sizeInches: string;
  count: number;
  /** The pieces those squares are cut into, when `count` counts squares. */
  pieces?: number;
}

export interface CutGroup {
  /** Null for the pieces whose part has no fabric yet. */
  fabric: Fabric | null;
  entries: CutRow[];
}

function frameRow(c: FrameCut, cutView: boolean): CutRow | null {
  if (cutView) return { shape: c.shape, sizeInches: c.cutSize, count: c.count };
  if (c.finishedSize === null) return null;
  return { shape: c.shape, sizeInches: c.finishedSize, count: c.finishedCount ?? c.count };
}

/** The block groups in their order, then groups for fabrics only the frame uses, then "No fabric". */
export function withFrameGroups(
  groups: readonly CutListGroup[],
  frame: readonly FrameCut[],
  fabrics: readonly Fabric[],
  cutView: boolean,
): CutGroup[] {
  const out: CutGroup[] = groups.map((g) => ({ fabric: g.fabric, entries: [...g.entries] }));
  const byId = new Map<string, CutGroup>();
  for (const g of out) if (g.fabric) byId.set(g.fabric.id, g);
  const none: CutGroup = { fabric: null, entries: [] };
  for (const c of frame) {
    const row = frameRow(c, cutView);
    if (!row) continue;
    const named = (id: string | null | undefined) => (id ? fabrics.find((f) => f.id === id) : undefined);
    const fabric = named(c.fabricId) ?? named(c.fallbackFabricId);
    if (!fabric) {
      none.entries.push(row);
      continue;
    }
    let group = byId.get(fabric.id);
    if (!group) {
      group = { fabric, entries: [] };
      byId.set(fabric.id, group);
      out.push(group);
    }
    group.entries.push(row);
  }
  if (none.entries.length > 0) out.push(none);
  return out;
}

/** Said beside the "No fabric" group's heading. */
export const NO_FABRIC_NOTE = 'no fabric is chosen for these pieces yet';
