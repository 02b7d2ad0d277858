// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { BlockTemplate } from '../../model';
import { element, mount, unmountAll } from '../../ui/test-support';
import { ColorStudioTab } from './ColorStudioTab';

afterEach(unmountAll);

const block = (id: string, name: string): BlockTemplate => ({
  id,
  name,
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: [
    { id: 'a', name: 'A', path: 'M 0 0 H 150 V 300 H 0 Z' },
    { id: 'b', name: 'B', path: 'M 150 0 H 300 V 300 H 150 Z' },
  ],
});

async function choose(root: HTMLElement, id: string) {
  const select = element<HTMLSelectElement>(root, 'select');
  await act(async () => {
    select.value = id;
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

const click = (el: Element | null | undefined) =>
  act(async () => {
    el?.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  });
const button = (root: HTMLElement, label: string) =>
  [...root.querySelectorAll('button')].find((b) => b.textContent?.trim() === label);

describe('ColorStudioTab', () => {
  it('paints, saves, and clears the colours (not the chip or open families) on another block', async () => {
    const onSave = vi.fn();
    const root = await mount(
      <ColorStudioTab templates={[block('x', 'Halves'), block('y', 'Other')]} onSave={onSave} />,
    );
    expect(root.textContent).toContain('Pick a block to start coloring');
    expect(root.querySelectorAll('.color-chip')).toHaveLength(45);
    await choose(root, 'x');
    expect(button(root, 'Save Block')?.disabled).toBe(true);
    await click(root.querySelector('[title="BLU-16 — #114bbe"]'));
    expect(root.textContent).toMatch(/Selected: +BLU-16/);
    await click(root.querySelector('[data-region="a"]'));
    expect(root.textContent).toContain('1 / 2 regions colored');
    expect(root.querySelector('.color-studio-svg text')?.textContent).toBe('BLU-16');
    expect(root.querySelector('.color-family-selected')).not.toBeNull();
    await click(button(root, 'Save Block'));
    expect(onSave.mock.calls[0][0]).toMatchObject({
      name: 'Halves (Colored)',
      regions: [{ name: 'A [BLU-16]', defaultColor: '#114bbe' }, { name: 'B' }],
    });
    await choose(root, 'y');
    expect(root.textContent).toContain('0 / 2 regions colored');
    expect(root.textContent).toMatch(/Selected: +BLU-16/);
    expect(root.querySelectorAll('.color-chip')).toHaveLength(45);
  }, 20_000);

  it('lists only blocks whose name holds the search text, with one row more than matches', async () => {
    const root = await mount(
      <ColorStudioTab templates={[block('x', 'Halves'), block('y', 'Other')]} onSave={vi.fn()} />,
    );
    const search = element<HTMLInputElement>(root, 'input[type="search"]');
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set?.call(search, 'HAL');
      search.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const select = element<HTMLSelectElement>(root, 'select');
    expect([...select.options].map((o) => o.textContent)).toEqual(['— Choose a block —', 'Halves (2 regions)']);
    expect(select.size).toBe(2);
  });
});
