// The colour workshop's rules over plain records: which blocks the search lists, what "Auto
// Complete" paints, and the template a coloured block saves as.
import type { BlockTemplate } from '../../model';
import { autoCompleteColors, type AutoCompleteMode } from './auto-complete';
import type { ColorChip } from './color-chips';

export type RegionColors = Readonly<Record<string, ColorChip>>;

export function matchingTemplates(templates: readonly BlockTemplate[], search: string): BlockTemplate[] {
  const q = search.trim().toLowerCase();
  if (q === '') return [...templates];
  return templates.filter((t) => t.name.toLowerCase().includes(search.toLowerCase()));
}

/**
 * The colours after "Auto Complete": every region not painted by hand gets the next scheme colour,
 * labelled AC-01 on; hand-painted ones keep theirs. Unchanged when nothing is painted or nothing is left.
 */
export function applyAutoComplete(
  template: BlockTemplate,
  colors: RegionColors,
  painted: ReadonlySet<string>,
  mode: AutoCompleteMode,
): RegionColors {
  const hand = template.regions.filter((r) => painted.has(r.id) && colors[r.id]).map((r) => colors[r.id].hex);
  const targets = template.regions.filter((r) => !painted.has(r.id));
  if (hand.length === 0 || targets.length === 0) return colors;
  const scheme = autoCompleteColors(hand, targets.length, mode);
  const next: Record<string, ColorChip> = { ...colors };
  targets.forEach((r, i) => {
    if (scheme[i]) next[r.id] = { hex: scheme[i], label: `AC-${String(i + 1).padStart(2, '0')}` };
  });
  return next;
}

export function coloredCount(template: BlockTemplate, colors: RegionColors): number {
  return template.regions.filter((r) => colors[r.id]).length;
}

/** The coloured block: a copy whose coloured regions carry their chip in the name and as default colour. */
export function coloredTemplate(template: BlockTemplate, colors: RegionColors, now = Date.now()): BlockTemplate {
  return {
    ...template,
    id: `color-${now}`,
    name: `${template.name} (Colored)`,
    regions: template.regions.map((r) => {
      const chip = colors[r.id];
      return chip ? { ...r, name: `${r.name} [${chip.label}]`, defaultColor: chip.hex } : { ...r };
    }),
  };
}
