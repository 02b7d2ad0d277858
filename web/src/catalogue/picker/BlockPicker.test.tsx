// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { BlockTemplate } from '../../model';
import { element, mount, unmountAll } from '../../ui/test-support';
import { TEMPLATE_DRAG_TYPE } from '../drag-data';
import { BlockPicker, type BlockPickerProps } from './BlockPicker';
import { ownTemplate as own } from '../test-support';

// The whole panel in jsdom is slow on a busy machine; the default five seconds is not enough there.
vi.setConfig({ testTimeout: 20_000 });

afterEach(() => {
  unmountAll();
  vi.restoreAllMocks();
});

function callbacks() {
  return {
    onSelectTemplate: vi.fn(),
    onFillAll: vi.fn(),
    onAlternateFill: vi.fn(),
    onRotateAlternate: vi.fn(),
    onFlipAlternate: vi.fn(),
    onSaveCustomTemplate: vi.fn(),
    onDeleteCustomTemplate: vi.fn(),
  };
}

async function picker(props: Partial<BlockPickerProps> = {}) {
  const calls = callbacks();
  const all = { selectedTemplateId: null, search: '', ...calls, ...props };
  const host = await mount(<BlockPicker {...all} />);
  return { host, calls };
}

const texts = (host: HTMLElement, selector: string) =>
  [...host.querySelectorAll(selector)].map((e) => e.textContent?.trim());
const cardIds = (host: HTMLElement, selector = '.block-picker > .block-grid .block-card:not([hidden])') =>
  [...host.querySelectorAll(selector)].map((e) => e.getAttribute('data-template-id'));
const button = (host: HTMLElement, text: string) => {
  const found = [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === text);
  if (!found) throw new Error(`no button "${text}"`);
  return found;
};
const click = (el: Element) => act(async () => (el as HTMLElement).click());
const pick = (host: HTMLElement, id: string) => click(element(host, `[data-template-id="${id}"] .block-card-pick`));

describe('lists and tabs', () => {
  it('shows the tabs with their counts, the first four blocks and Show All', async () => {
    const { host } = await picker();
    expect(texts(host, '.category-tab')).toEqual([
      'All 80',
      '4-Patch 14',
      '9-Patch 40',
      '16-Patch 4',
      'Strip 9',
      'Foundation 13',
    ]);
    expect(cardIds(host)).toEqual(['nine-patch', 'ohio-star', 'hst-block', 'pinwheel']);
    await click(button(host, 'Show All 80 Blocks'));
    expect(cardIds(host)).toHaveLength(80);
    expect(button(host, 'Show Less').className).toBe('btn expand-blocks-btn expand-blocks-btn-sticky');
    await click(element(host, '.category-tab:nth-child(4)'));
    expect(cardIds(host)).toHaveLength(4);
    expect(host.querySelector('.expand-blocks-btn')).toBeNull();
    expect(element(host, '.panel-header .count-badge').textContent).toBe('4');
  });

  it('with a search shows every match and no Show All, and says when nothing matches', async () => {
    const { host } = await picker({ search: 'geese' });
    expect(cardIds(host)).toEqual([
      'flying-geese',
      'fox-and-geese',
      'four-flying-geese',
      'four-geese-row',
      'four-geese-column',
    ]);
    expect(host.querySelector('.expand-blocks-btn')).toBeNull();
    const none = await picker({ search: 'no such block' });
    expect(element(none.host, '.empty-hint').textContent).toBe('No blocks match your search.');
  });

  it('lists the own blocks under My Blocks with Share only when sharing is offered', async () => {
    const { host } = await picker({ customTemplates: [own('a', 'Alpha'), own('b', 'Beta')] });
    expect(cardIds(host, '.my-blocks-section .block-card:not([hidden])')).toEqual(['a', 'b']);
    expect(cardIds(host)).toEqual(['nine-patch', 'ohio-star']);
    expect(button(host, 'Show All 82 Blocks')).toBeTruthy();
    expect(texts(host, '.custom-block-btn')).toEqual(['×', '×']);
    const shared = await picker({ customTemplates: [own('a', 'Alpha')], onShareBlock: vi.fn() });
    expect(texts(shared.host, '.custom-block-btn')).toEqual(['Share', '×']);
  });
});

describe('choosing', () => {
  it('a click chooses a card, a click on the chosen card lets it go', async () => {
    const { host, calls } = await picker({ selectedTemplateId: 'ohio-star' });
    await pick(host, 'nine-patch');
    await pick(host, 'ohio-star');
    expect(calls.onSelectTemplate.mock.calls).toEqual([['nine-patch'], [null]]);
    expect(element(host, '[data-template-id="ohio-star"]').className).toBe('block-card selected');
  });

  it('a seasonal card joins the design before it is chosen', async () => {
    const { host, calls } = await picker();
    await click(element(host, '.seasonal-toggle'));
    expect(texts(host, '.seasonal-month-label')).toHaveLength(12);
    await pick(host, 'seasonal-pumpkin');
    expect(calls.onSaveCustomTemplate.mock.calls[0][0].id).toBe('seasonal-pumpkin');
    expect(calls.onSelectTemplate).toHaveBeenCalledWith('seasonal-pumpkin');
    expect(calls.onSaveCustomTemplate.mock.invocationCallOrder[0]).toBeLessThan(
      calls.onSelectTemplate.mock.invocationCallOrder[0],
    );
  });

  it('a drag carries the template id as a copy, adopts a seasonal block and chooses it', async () => {
    const { host, calls } = await picker();
    await click(element(host, '.seasonal-toggle'));
    const data = { setData: vi.fn(), setDragImage: vi.fn(), effectAllowed: 'all' };
    const ev = new Event('dragstart', { bubbles: true });
    Object.defineProperty(ev, 'dataTransfer', { value: data });
    await act(async () => element(host, '[data-template-id="seasonal-tulip"]').dispatchEvent(ev));
    expect(data.setData).toHaveBeenCalledWith(TEMPLATE_DRAG_TYPE, 'seasonal-tulip');
    expect(data.effectAllowed).toBe('copy');
    expect(data.setDragImage).toHaveBeenCalledWith(expect.any(SVGSVGElement), 40, 40);
    expect(calls.onSaveCustomTemplate.mock.calls[0][0].id).toBe('seasonal-tulip');
    expect(calls.onSelectTemplate).toHaveBeenCalledWith('seasonal-tulip');
  });
});

describe('whole-wall actions', () => {
  it('fills the wall; Block A chosen again offers only Fill and Cancel', async () => {
    const { host, calls } = await picker({ selectedTemplateId: 'ohio-star' });
    await click(button(host, 'Fill Entire Wall'));
    expect(calls.onFillAll).toHaveBeenCalledWith('ohio-star');
    await click(button(host, 'Checkerboard: Set as Block A'));
    expect(texts(host, '.block-fill-actions button')).toEqual(['Fill Entire Wall', 'Cancel']);
    await click(button(host, 'Cancel'));
    expect(texts(host, '.block-fill-actions button')).toEqual(['Fill Entire Wall', 'Checkerboard: Set as Block A']);
  });

  it('keeps Block A across a change of the chosen block until it is used', async () => {
    const calls = callbacks();
    const place = document.createElement('div');
    document.body.append(place);
    const root = createRoot(place);
    const show = (chosen: string) =>
      act(async () => root.render(<BlockPicker selectedTemplateId={chosen} search="" {...calls} />));
    await show('ohio-star');
    await click(button(place, 'Checkerboard: Set as Block A'));
    await show('pinwheel');
    expect(texts(place, '.block-fill-actions button')).toEqual([
      'Fill Entire Wall',
      'Fill Checkerboard (A/B)',
      'Cancel',
    ]);
    await click(button(place, 'Fill Checkerboard (A/B)'));
    expect(calls.onAlternateFill).toHaveBeenCalledWith('ohio-star', 'pinwheel');
    expect(texts(place, '.block-fill-actions button')).toEqual(['Fill Entire Wall', 'Checkerboard: Set as Block A']);
    act(() => root.unmount());
    place.remove();
  });

  it('Arrange shows its two rows and each button calls its callback with its pattern', async () => {
    const { host, calls } = await picker();
    await click(button(host, 'Arrange Blocks'));
    expect(texts(host, '.bulk-ops-label')).toEqual(['Spin alternate:', 'Mirror alternate:']);
    const table = [
      ['Quarter Turn', 'onRotateAlternate', ['alternate-checker', 90]],
      ['Flip Rows', 'onRotateAlternate', ['alternate-row', 180]],
      ['Spin Columns', 'onRotateAlternate', ['alternate-col', 90]],
      ['Checker', 'onFlipAlternate', ['h', 'alternate-checker']],
      ['Rows', 'onFlipAlternate', ['v', 'alternate-row']],
      ['Mirror All', 'onFlipAlternate', ['h', 'all']],
    ] as const;
    for (const [label, callback, args] of table) {
      calls[callback].mockClear();
      await click(button(host, label));
      expect(calls[callback], label).toHaveBeenCalledWith(...args);
    }
    await click(button(host, 'Hide Arrange'));
    expect(host.querySelector('.bulk-ops')).toBeNull();
  });

  it('Arrange shows only the labels of rows whose callback is absent', async () => {
    const { host } = await picker({ onRotateAlternate: undefined });
    await click(button(host, 'Arrange Blocks'));
    expect(texts(host, '.bulk-ops-row:first-child button')).toEqual([]);
    expect(texts(host, '.bulk-ops-row:last-child button')).toEqual(['Checker', 'Rows', 'Mirror All']);
  });
});

describe('removing one of My Blocks', () => {
  it.each([
    ['no', false, 0],
    ['yes', true, 1],
    ['yes, later (the desktop host answers through a promise)', Promise.resolve(true), 1],
  ])('answered %s', async (_name, answer, removed) => {
    const confirm = vi.spyOn(window, 'confirm').mockImplementation(() => answer as boolean);
    const { host, calls } = await picker({ customTemplates: [own('a', 'Alpha')] });
    await click(element(host, '.custom-block-btn-delete'));
    await act(async () => {});
    expect(confirm).toHaveBeenCalledWith('Delete "Alpha"? This cannot be undone.');
    expect(calls.onDeleteCustomTemplate).toHaveBeenCalledTimes(removed);
    if (removed) expect(calls.onDeleteCustomTemplate).toHaveBeenCalledWith('a');
    expect(calls.onSelectTemplate).not.toHaveBeenCalled();
  });
});

describe('Wild Card', () => {
  /** A fed source: a 2 x 2 block, no symmetry, four quarter-square cells, the first words. */
  const fed = () => {
    const picks = [0, 0, 5 / 8, 5 / 8, 5 / 8, 5 / 8, 0, 0];
    let i = 0;
    return () => (picks[i++ % picks.length] ?? 0) + 0.01;
  };

  it('generates a preview, keeps it into the design and chooses it', async () => {
    const { host, calls } = await picker({ random: fed() });
    expect(element(host, '.wildcard-hint').textContent).toBe('Generate a random geometric block to shake things up.');
    await click(button(host, 'Generate'));
    const card = element(host, '.wildcard-card');
    expect(card.getAttribute('title')).toBe('Cosmic Crossing — drag onto the grid or click to select');
    // Four quarter-square cells: sixteen triangles merged into top, right, bottom and left.
    expect(element(host, '.wildcard-hint').textContent).toBe('4 regions · 4-patch');
    expect(button(host, 'Regenerate')).toBeTruthy();
    await click(button(host, 'Keep This Block'));
    const kept = calls.onSaveCustomTemplate.mock.calls[0][0] as BlockTemplate;
    expect(kept).toMatchObject({ name: 'Cosmic Crossing', category: '4-patch', viewBox: '0 0 200 200' });
    expect(calls.onSelectTemplate).toHaveBeenCalledWith(kept.id);
    expect(host.querySelector('.wildcard-card')).toBeNull();
    expect(button(host, 'Generate')).toBeTruthy();
  });

  it('offers no Keep button when nothing can keep the block', async () => {
    const { host } = await picker({ onSaveCustomTemplate: undefined, random: fed() });
    await click(button(host, 'Generate'));
    expect(host.querySelector('.wildcard-keep')).toBeNull();
  });
});
