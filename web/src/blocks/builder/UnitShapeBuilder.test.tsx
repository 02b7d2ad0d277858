// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { mount, unmountAll } from '../../ui/test-support';
import { UnitShapeBuilder } from './UnitShapeBuilder';

afterEach(unmountAll);

const button = (root: HTMLElement, label: string) =>
  [...root.querySelectorAll('button')].find((b) => b.textContent?.trim() === label);
const click = (el: Element | null | undefined) => act(async () => (el as HTMLElement).click());

describe('UnitShapeBuilder', () => {
  it('keeps its buttons disabled until they can act, and saves the composed block', async () => {
    const onSave = vi.fn();
    const root = await mount(<UnitShapeBuilder embedded onSave={onSave} onClose={vi.fn()} />);
    expect(button(root, 'Cancel')).toBeUndefined();
    for (const label of ['↺ CCW', 'CW ↻', '↔ Flip', 'Clear', 'Fill All', 'Clear All', 'Save Block']) {
      expect(button(root, label)?.disabled, label).toBe(true);
    }
    expect(root.querySelectorAll('.builder-unit-item')).toHaveLength(23);
    await click(button(root, 'Center'));
    expect(root.querySelectorAll('.builder-unit-item')).toHaveLength(4);
    await click(button(root, 'All'));
    await click(root.querySelector('[title="Half Square Triangle (corner)"]'));
    expect(root.querySelector('.last-placed')?.getAttribute('title')).toBe('Half Square Triangle (corner)');
    expect(root.textContent).toContain('Composed Block Preview');
    await click(button(root, 'Fill All'));
    expect(button(root, 'Fill All')?.disabled).toBe(true);
    expect(button(root, 'Save Block')?.disabled).toBe(true);
    const name = root.querySelector<HTMLInputElement>('.builder-name-input');
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set?.call(name, ' Stars ');
      name?.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await click(button(root, 'Save Block'));
    expect(onSave.mock.calls[0][0]).toMatchObject({ name: 'Stars', category: '9-patch' });
    expect(onSave.mock.calls[0][0].regions).toHaveLength(18);
  });

  it('offers Cancel outside the studio', async () => {
    const onClose = vi.fn();
    const root = await mount(<UnitShapeBuilder onSave={vi.fn()} onClose={onClose} />);
    await click(button(root, 'Cancel'));
    expect(onClose).toHaveBeenCalled();
  });
});
