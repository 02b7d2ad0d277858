// The counts the local rules and the adviser's request share, in one walk over the wall.
import type { BlockTemplate, FabricAnalysis, Wall } from '../model';
import { BLOCK_TEMPLATES } from '../catalogue';

export interface CoachCounts {
  /** Assignments naming each fabric id, over all placed blocks. */
  usage: Map<string, number>;
  /** Fabric ids with a use count, in order of first use. */
  usedIds: string[];
  /** Every assignment, for shares of use. */
  assignments: number;
  /** Regions that exist and hold a fabric. */
  filled: number;
  /** Regions of the placed blocks whose template is found. */
  total: number;
  /** Distinct template names in order first met; "Unknown" for a missing template. */
  templateNames: string[];
}

function templateLookup(wall: Wall): (id: string) => BlockTemplate | undefined {
  const byId = new Map<string, BlockTemplate>();
  for (const t of wall.customTemplates ?? []) byId.set(t.id, t);
  // Built-in templates win over a custom one with the same id.
  for (const t of BLOCK_TEMPLATES) byId.set(t.id, t);
  return (id) => byId.get(id);
}

/**
 * Walks the placed blocks in wall order. A region counts as filled only when it exists in the
 * block's template, and once however many assignments name it: scrappy fill can leave assignments
 * to regions a template no longer has, and counting those would make "empty" run negative.
 */
export function coachCounts(wall: Wall): CoachCounts {
  const find = templateLookup(wall);
  const usage = new Map<string, number>();
  const usedIds: string[] = [];
  const names: string[] = [];
  let assignments = 0;
  let filled = 0;
  let total = 0;
  for (const block of wall.blocks) {
    const template = find(block.templateId);
    const name = template ? template.name : 'Unknown';
    if (!names.includes(name)) names.push(name);
    const regionIds = new Set(template?.regions.map((r) => r.id));
    total += regionIds.size;
    const seen = new Set<string>();
    for (const a of block.fabricAssignments) {
      assignments++;
      const n = usage.get(a.fabricId);
      if (n === undefined) usedIds.push(a.fabricId);
      usage.set(a.fabricId, (n ?? 0) + 1);
      if (regionIds.has(a.regionId) && !seen.has(a.regionId)) {
        seen.add(a.regionId);
        filled++;
      }
    }
  }
  return { usage, usedIds, assignments, filled, total, templateNames: names };
}

/** The measurements of the used fabrics that have one, in order of first use. */
export function measuredUsed(counts: CoachCounts, analyses: ReadonlyMap<string, FabricAnalysis>): FabricAnalysis[] {
  const out: FabricAnalysis[] = [];
  for (const id of counts.usedIds) {
    const a = analyses.get(id);
    if (a) out.push(a);
  }
  return out;
}
