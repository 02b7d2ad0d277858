// What the block picker lists: which cards each part of the panel shows for a tab, a search text
// and the design's own templates, the tab counts, the seasonal groups and the card texts. Plain
// functions over the catalogue so the panel's rules are tested without drawing it.
import type { BlockCategory, BlockTemplate } from '../model';
import { BLOCK_TEMPLATES } from './block-templates';
import type { SeasonalTemplate } from './types';

export type BlockCategoryTab = 'all' | BlockCategory;

export const BLOCK_CATEGORIES: readonly { id: BlockCategoryTab; label: string }[] = [
  { id: 'all', label: 'All' },
  { id: '4-patch', label: '4-Patch' },
  { id: '9-patch', label: '9-Patch' },
  { id: '16-patch', label: '16-Patch' },
  { id: 'strip', label: 'Strip' },
  { id: 'foundation', label: 'Foundation' },
];

export const COLLAPSED_BLOCK_COUNT = 4;

const inTab = (t: BlockTemplate, tab: BlockCategoryTab) => tab === 'all' || t.category === tab;

export interface PickerQuery {
  customTemplates: readonly BlockTemplate[];
  tab: BlockCategoryTab;
  search: string;
  expanded: boolean;
}

export interface PickerLists {
  /** Every template of the tab whose name holds the search text (own templates first). */
  matches: readonly BlockTemplate[];
  searching: boolean;
  /** My Blocks: shown at all, its badge (the tab's own templates, search ignored), its cards. */
  showMyBlocks: boolean;
  myBlocksCount: number;
  myBlocks: readonly BlockTemplate[];
  /** The catalogue grid's cards (never an own template: those show under My Blocks). */
  grid: readonly BlockTemplate[];
  /** The Show All / Show Less button. */
  showExpand: boolean;
}

export function pickerLists({ customTemplates, tab, search, expanded }: PickerQuery): PickerLists {
  const needle = search.toLowerCase();
  const searching = search !== '';
  const matchesOf = (list: readonly BlockTemplate[]) =>
    list.filter((t) => inTab(t, tab) && (!searching || t.name.toLowerCase().includes(needle)));
  const ownMatches = matchesOf(customTemplates);
  const matches = [...ownMatches, ...matchesOf(BLOCK_TEMPLATES)];
  const ownIds = new Set(customTemplates.map((t) => t.id));
  const shown = expanded || searching ? matches : matches.slice(0, COLLAPSED_BLOCK_COUNT);
  const myBlocksCount = customTemplates.filter((t) => inTab(t, tab)).length;
  return {
    matches,
    searching,
    showMyBlocks: myBlocksCount > 0,
    myBlocksCount,
    myBlocks: ownMatches,
    grid: shown.filter((t) => !ownIds.has(t.id)),
    showExpand: !searching && matches.length > COLLAPSED_BLOCK_COUNT,
  };
}

/** The catalogue without the templates whose ids the design's own templates take. */
export function catalogueOnly(customTemplates: readonly BlockTemplate[]): readonly BlockTemplate[] {
  const own = new Set(customTemplates.map((t) => t.id));
  return own.size ? BLOCK_TEMPLATES.filter((t) => !own.has(t.id)) : BLOCK_TEMPLATES;
}

/** Each tab's count over the design's own templates and the catalogue; the search is ignored. */
export function tabCounts(customTemplates: readonly BlockTemplate[]): Record<BlockCategoryTab, number> {
  const counts = Object.fromEntries(BLOCK_CATEGORIES.map((c) => [c.id, 0])) as Record<BlockCategoryTab, number>;
  for (const t of [...customTemplates, ...BLOCK_TEMPLATES]) {
    counts.all++;
    if (t.category in counts) counts[t.category]++;
  }
  return counts;
}

export interface SeasonalGroup {
  month: string;
  rows: SeasonalTemplate[];
}

/** Rows grouped by month, the months in the order of their first row. */
export function seasonalGroups(rows: readonly SeasonalTemplate[]): SeasonalGroup[] {
  const groups: SeasonalGroup[] = [];
  for (const row of rows) {
    const group = groups.find((g) => g.month === row.month);
    if (group) group.rows.push(row);
    else groups.push({ month: row.month, rows: [row] });
  }
  return groups;
}

export type CardKind = 'catalogue' | 'custom' | 'seasonal' | 'wildcard';

/** The card's tooltip: what it is and how it is placed. */
export function cardTooltip(template: BlockTemplate, kind: CardKind, month?: string): string {
  if (kind === 'seasonal') return `${template.name} (${month}) — drag onto the grid or click to select`;
  if (kind === 'wildcard') return `${template.name} — drag onto the grid or click to select`;
  return `${template.name} — drag onto the grid, or click to select then click a cell`;
}

export const deleteQuestion = (name: string) => `Delete "${name}"? This cannot be undone.`;

/** The Wild Card's note: its region count and category. */
export const wildCardNote = (t: BlockTemplate) => `${t.regions.length} regions · ${t.category}`;
