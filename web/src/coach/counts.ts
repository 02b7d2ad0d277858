// The counts the local rules and the adviser's request share, in one walk over the wall. The walk
// runs on every change while the coach is on, over up to 1,600 blocks of 49 regions, so each
// template's regions are indexed once per walk rather than once per block.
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

interface TemplateIndex {
  name: string;
  /** Region id -> its position in the template. */
  regions: Map<string, number>;
  /** The last block (numbered from 1) that filled each region, so a repeated assignment counts once. */
  filledBy: Int32Array;
}

const BUILT_IN = new Map(BLOCK_TEMPLATES.map((t) => [t.id, t]));

function templateIndex(wall: Wall): (id: string) => TemplateIndex | undefined {
  const custom = new Map<string, BlockTemplate>();
  for (const t of wall.customTemplates ?? []) if (!custom.has(t.id)) custom.set(t.id, t);
  const indexes = new Map<string, TemplateIndex | undefined>();
  return (id) => {
    if (indexes.has(id)) return indexes.get(id);
    // Built-in templates first, then the design's own.
    const t = BUILT_IN.get(id) ?? custom.get(id);
    const index = t && {
      name: t.name,
      regions: new Map(t.regions.map((r, i) => [r.id, i])),
      filledBy: new Int32Array(t.regions.length),
    };
    indexes.set(id, index);
    return index;
  };
}

/**
 * Walks the placed blocks in wall order. A region counts as filled only when it exists in the
 * block's template, and once however many assignments name it: scrappy fill can leave assignments
 * to regions a template no longer has, and counting those would make "empty" run negative.
 */
export function coachCounts(wall: Wall): CoachCounts {
  const find = templateIndex(wall);
  // One counter object per fabric, so each assignment costs a single map lookup.
  const counters = new Map<string, { n: number }>();
  const usedIds: string[] = [];
  const names = new Set<string>();
  let assignments = 0;
  let filled = 0;
  let total = 0;
  wall.blocks.forEach((block, b) => {
    const template = find(block.templateId);
    names.add(template ? template.name : 'Unknown');
    if (template) total += template.regions.size;
    for (const a of block.fabricAssignments) {
      assignments++;
      const counter = counters.get(a.fabricId);
      if (counter) counter.n++;
      else {
        counters.set(a.fabricId, { n: 1 });
        usedIds.push(a.fabricId);
      }
      const at = template?.regions.get(a.regionId);
      if (template && at !== undefined && template.filledBy[at] !== b + 1) {
        template.filledBy[at] = b + 1;
        filled++;
      }
    }
  });
  const usage = new Map(usedIds.map((id) => [id, (counters.get(id) as { n: number }).n]));
  return { usage, usedIds, assignments, filled, total, templateNames: [...names] };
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
