// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall, type QuiltMathResult, type Wall } from '../../model';
import { element, mount, unmountAll } from '../../ui/test-support';
import QuiltMathWizard from './index';

afterEach(unmountAll);

/** Types into a controlled field as a user would: React reads the native value on input. */
function type(input: HTMLInputElement | HTMLSelectElement, value: string) {
  const proto = input instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(proto, 'value')?.set?.call(input, value);
  act(() => {
    input.dispatchEvent(new Event(input instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));
  });
}

const click = (el: Element) => act(() => (el as HTMLElement).click());
const byLabel = (root: HTMLElement, label: string) => element<HTMLInputElement>(root, `[aria-label="${label}"]`);
const button = (root: HTMLElement, text: string) =>
  [...root.querySelectorAll('button')].find((b) => b.textContent === text) as HTMLButtonElement;
const figures = (root: HTMLElement) => [...root.querySelectorAll('.quilt-math-figure-value')].map((e) => e.textContent);

async function open(wall: Wall) {
  const onApply = vi.fn<(r: QuiltMathResult) => void>();
  const onClose = vi.fn();
  const root = await mount(<QuiltMathWizard wall={wall} onApply={onApply} onClose={onClose} />);
  return { root, onApply, onClose };
}

describe('QuiltMathWizard', () => {
  it('starts from the wall; a block size not offered is in use while the select shows none', async () => {
    const { root } = await open({ ...createEmptyWall(4, 4), blockSizeInches: 2 });
    expect(byLabel(root, 'Block size').value).toBe('');
    // Custom 80 x 90 on 2-inch blocks: 40 x 45.
    expect(figures(root)).toEqual(['45 × 40', '80" × 90"', '2"']);
    expect(root.querySelector('[aria-label="Sashing width in inches"]')).toBeNull();
  });

  it.each([
    ['0', '0.5'],
    ['', '0.5'],
    ['-1', '0.5'],
    ['7', '3'],
    ['1.5', '1.5'],
  ])('a sashing width typed as %j is fitted and applied as %s, and shows so on blur', async (typed, used) => {
    const { root, onApply, onClose } = await open(createEmptyWall(4, 4));
    click(element(root, '.quilt-math-group:nth-of-type(3) input[type="checkbox"]'));
    const field = byLabel(root, 'Sashing width in inches');
    type(field, typed);
    act(() => field.dispatchEvent(new FocusEvent('focusout', { bubbles: true })));
    expect(field.value).toBe(used);
    click(button(root, 'Apply to Design'));
    expect(onApply).toHaveBeenCalledWith(
      expect.objectContaining({ sashing: { enabled: true, widthInches: Number(used) } }),
    );
    expect(onApply.mock.calls[0][0]).not.toHaveProperty('border');
    expect(onClose).toHaveBeenCalled();
  });

  it('a border typed as 0 fits as 1 inch', async () => {
    const { root, onApply } = await open(createEmptyWall(4, 4));
    click(element(root, '.quilt-math-group:nth-of-type(4) input[type="checkbox"]'));
    type(byLabel(root, 'Border width in inches'), '0');
    // 80 x 90 with a 1-inch border on 12-inch blocks: inner 78 x 88 -> 7 x 7 blocks, 86 x 86.
    expect(figures(root)).toEqual(['7 × 7', '86" × 86"', '12"']);
    click(button(root, 'Apply to Design'));
    expect(onApply.mock.calls[0][0].border).toEqual({ enabled: true, widthInches: 1 });
  });

  it('a fit over 200 rows or columns cannot be applied and says why', async () => {
    const { root, onApply } = await open(createEmptyWall(4, 4));
    type(element(root, 'input[title="Target width in inches"]'), '5000');
    const apply = button(root, 'Apply to Design');
    expect(apply.disabled).toBe(true);
    expect(apply.title).toMatch(/at most 200 rows and 200 columns/);
    expect(element(root, '.quilt-math-refusal').textContent).toBe(apply.title);
    type(element(root, 'input[title="Target width in inches"]'), '800');
    expect(button(root, 'Apply to Design').disabled).toBe(false);
    expect(onApply).not.toHaveBeenCalled();
  });

  it('auto fit shows the best size and disables the select; choosing a size turns it off', async () => {
    const { root } = await open(createEmptyWall(4, 4));
    type(byLabel(root, 'Target size'), 'Twin');
    click(element(root, '.quilt-math-group:nth-of-type(2) input[type="checkbox"]'));
    expect(element(root, '.quilt-math-best').textContent).toBe('Best: 4"');
    expect(byLabel(root, 'Block size').disabled).toBe(true);
    expect(figures(root)).toEqual(['23 × 17', '68" × 92"', '4"']);
    expect(element(root, '.quilt-math-difference').textContent).toBe('Difference from target: +0" wide, +2" tall');
  });

  it.each([
    // Queen with the drop: 98 x 122. Border 4 and inner border 1.5 leave 87 x 111; 87 / 14 = 6.2
    // gives 6 columns, 111 / 14 = 7.9 gives 8 rows: 6*12 + 5*2 + 11 = 93, 8*12 + 7*2 + 11 = 121.
    ['straight', '8 × 6', '93" × 121"', 'Difference from target: -5" wide, -1" tall'],
    // The same grid as bricks draws no sashing: 72 + 6 (offset) + 11 = 89 by 96 + 11 = 107.
    ['brick', '8 × 6', '89" × 107"', 'Difference from target: -9" wide, -15" tall'],
  ] as const)(
    'the queen with sashing and both borders on a %s wall shows the finished top',
    async (layout, grid, size, diff) => {
      const wall: Wall = {
        ...createEmptyWall(4, 4),
        layout,
        sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null },
        border: { enabled: true, widthInches: 4, fabricId: null, innerBorder: { widthInches: 1.5, fabricId: null } },
      };
      const { root, onApply } = await open(wall);
      type(byLabel(root, 'Target size'), 'Queen');
      click(element(root, '.quilt-math-group:nth-of-type(1) input[type="checkbox"]'));
      expect(figures(root)).toEqual([grid, size, '12"']);
      expect(element(root, '.quilt-math-difference').textContent).toBe(diff);
      click(button(root, 'Apply to Design'));
      expect(onApply).toHaveBeenCalledWith({
        rows: 8,
        cols: 6,
        blockSizeInches: 12,
        sashing: { enabled: true, widthInches: 2 },
        border: { enabled: true, widthInches: 4 },
      });
    },
  );
});
