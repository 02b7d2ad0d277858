import { describe, expect, it } from 'vitest';
import type { BlockTemplate } from '../model';
import { SEASONAL_TEMPLATES } from './block-templates';
import { cardTooltip, deleteQuestion, pickerLists, seasonalGroups, tabCounts, type PickerQuery } from './picker-lists';
import { ownTemplate as own } from './test-support';

const mine = [own('mine-1', 'Porch Star', '9-patch'), own('mine-2', 'Garden Path')];
const query = (q: Partial<PickerQuery>): PickerQuery => ({
  customTemplates: [],
  tab: 'all',
  search: '',
  expanded: false,
  ...q,
});
const ids = (list: readonly BlockTemplate[]) => list.map((t) => t.id);

describe('pickerLists', () => {
  it('collapsed "all" without own blocks shows the first four and offers all 80', () => {
    const l = pickerLists(query({}));
    expect(ids(l.grid)).toEqual(['nine-patch', 'ohio-star', 'hst-block', 'pinwheel']);
    expect([l.matches.length, l.showExpand, l.showMyBlocks]).toEqual([80, true, false]);
  });

  it('own blocks show under My Blocks and take their places among the first four', () => {
    const l = pickerLists(query({ customTemplates: mine }));
    expect(ids(l.myBlocks)).toEqual(['mine-1', 'mine-2']);
    expect(ids(l.grid)).toEqual(['nine-patch', 'ohio-star']);
    expect([l.matches.length, l.myBlocksCount]).toEqual([82, 2]);
  });

  it('a search expands to every match, hides Show All and keeps My Blocks counted by tab', () => {
    const l = pickerLists(query({ customTemplates: mine, search: 'STAR' }));
    expect(l.searching).toBe(true);
    expect(l.showExpand).toBe(false);
    expect(ids(l.myBlocks)).toEqual(['mine-1']);
    expect(l.myBlocksCount).toBe(2);
    expect(l.grid.length).toBeGreaterThan(4);
    expect(l.grid.every((t) => t.name.toLowerCase().includes('star'))).toBe(true);
  });

  it('expanded shows every match of the tab, own blocks only under My Blocks', () => {
    const l = pickerLists(query({ customTemplates: mine, tab: '9-patch', expanded: true }));
    expect(l.grid).toHaveLength(40);
    expect(ids(l.myBlocks)).toEqual(['mine-1']);
    expect([l.myBlocksCount, l.matches.length]).toEqual([1, 41]);
  });

  it.each<[string, Partial<PickerQuery>, boolean, number]>([
    ['16-Patch has four and no Show All', { tab: '16-patch' }, false, 4],
    ['Strip has nine', { tab: 'strip' }, true, 9],
    ['no match at all', { search: 'zzz' }, false, 0],
  ])('%s', (_name, q, showExpand, count) => {
    const l = pickerLists(query(q));
    expect([l.showExpand, l.matches.length]).toEqual([showExpand, count]);
  });

  it('My Blocks is not shown on a tab none of the own blocks belongs to', () => {
    expect(pickerLists(query({ customTemplates: mine, tab: 'strip' })).showMyBlocks).toBe(false);
  });
});

describe('tabCounts', () => {
  it('counts the catalogue and the own blocks by category, whatever the search', () => {
    expect(tabCounts([])).toEqual({ all: 80, '4-patch': 14, '9-patch': 40, '16-patch': 4, strip: 9, foundation: 13 });
    expect(tabCounts(mine)).toMatchObject({ all: 82, '9-patch': 41, foundation: 14 });
  });
});

describe('seasonalGroups', () => {
  it('groups rows by month in the order of their first row', () => {
    const march = [
      ...SEASONAL_TEMPLATES.filter((s) => s.month === 'March'),
      ...SEASONAL_TEMPLATES.filter((s) => s.month !== 'March'),
    ];
    const groups = seasonalGroups(march);
    expect(groups.map((g) => g.month)).toEqual([
      'March',
      'January',
      'February',
      'April',
      'May',
      'June',
      'July',
      'August',
      'September',
      'October',
      'November',
      'December',
    ]);
    expect(groups[0].rows.map((r) => r.template.name)).toEqual(['Shamrock', 'Spring Bird']);
    expect(groups[11].rows).toHaveLength(4);
  });
});

describe('card texts', () => {
  const t = own('x', 'Porch Star');
  it.each<[Parameters<typeof cardTooltip>[1], string | undefined, string]>([
    ['catalogue', undefined, 'Porch Star — drag onto the grid, or click to select then click a cell'],
    ['custom', undefined, 'Porch Star — drag onto the grid, or click to select then click a cell'],
    ['seasonal', 'May', 'Porch Star (May) — drag onto the grid or click to select'],
    ['wildcard', undefined, 'Porch Star — drag onto the grid or click to select'],
  ])('%s card', (kind, month, text) => {
    expect(cardTooltip(t, kind, month)).toBe(text);
  });

  it('asks before deleting with the name in straight quotes', () => {
    expect(deleteQuestion('Porch Star')).toBe('Delete "Porch Star"? This cannot be undone.');
  });
});
