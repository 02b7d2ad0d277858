// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { element, mount, unmountAll } from '../../ui/test-support';
import { BlockDesignerView } from './BlockDesignerView';
import {
  canSave,
  designerReducer,
  designerTemplate,
  INITIAL_DESIGNER,
  type DesignerAction,
  type DesignerState,
} from './designer-state';
import { rulerShapes } from './rulers';

const run = (actions: DesignerAction[], from: DesignerState = INITIAL_DESIGNER) =>
  actions.reduce(designerReducer, from);
const draw = (x1: number, y1: number, x2: number, y2: number, now = 1): DesignerAction => ({
  type: 'draw',
  x1,
  y1,
  x2,
  y2,
  now,
});

describe('the designer state', () => {
  it('adds no line and no undo entry for a drag that ends where it started', () => {
    expect(run([draw(50, 50, 50, 50), draw(50, 50, 50, 62.5)])).toBe(INITIAL_DESIGNER);
  });

  it('undoes at most 31 times after 40 lines', () => {
    const lines = Array.from({ length: 40 }, (_, i) => draw(0, 0, 300, 25 * (i % 12) + 25, i));
    let s = run([{ type: 'symmetry', symmetry: 'none' }, ...lines]);
    let undos = 0;
    while (s.undo.length > 0) {
      s = designerReducer(s, { type: 'undo' });
      undos++;
    }
    expect(undos).toBe(31);
    expect(s.lines).toHaveLength(9);
  });

  it('undo puts back lines and regions; preview, rulers and names push nothing', () => {
    const s = run([
      { type: 'preset', key: 'four-patch', now: 3 },
      { type: 'preview' },
      { type: 'ruler', x1: 0, y1: 0, x2: 100, y2: 0, now: 4 },
      { type: 'name', name: 'Kept' },
      { type: 'clear' },
    ]);
    expect(s.undo).toHaveLength(2);
    const back = designerReducer(s, { type: 'undo' });
    expect(back.lines.map((l) => l.id)).toEqual(['preset-3-0', 'preset-3-1']);
    expect(back.regions).toHaveLength(4);
    expect(back.rulers).toEqual([]);
    expect(back.name).toBe('Kept');
  });

  it('erases one line and leaves its mirror copies', () => {
    const s = run([draw(0, 50, 100, 50)]);
    expect(s.lines).toHaveLength(4);
    expect(designerReducer(s, { type: 'erase', id: 'line-1-0' }).lines.map((l) => l.id)).toEqual([
      'line-1-1',
      'line-1-2',
      'line-1-3',
    ]);
  });

  it('saves the regions of the lines as they stand, not of the last Preview', () => {
    const s = run([
      { type: 'preset', key: 'four-patch', now: 1 },
      { type: 'preview' },
      draw(0, 75, 300, 75, 2),
      { type: 'name', name: '  Star  ' },
    ]);
    expect(s.regions).toHaveLength(4);
    const saved = designerTemplate(s, 99);
    expect(saved).toMatchObject({
      id: 'custom-99',
      name: 'Star',
      category: '4-patch',
      gridSize: 2,
      defaultSizeInches: 12,
      viewBox: '0 0 300 300',
    });
    expect(saved?.regions).toHaveLength(8);
  });

  it.each([
    ['no name', run([{ type: 'preset', key: 'diagonal', now: 1 }])],
    [
      'a name of spaces',
      run([
        { type: 'preset', key: 'diagonal', now: 1 },
        { type: 'name', name: '   ' },
      ]),
    ],
    ['nothing drawn', run([{ type: 'name', name: 'Empty' }])],
  ])('does not save with %s', (_what, s) => {
    expect(canSave(s)).toBe(false);
    expect(designerTemplate(s, 1)).toBeNull();
  });

  it.each([
    ['9-patch', 3],
    ['16-patch', 4],
    ['strip', 2],
    ['foundation', 2],
  ] as const)('gives a %s block a grid of %d', (category, gridSize) => {
    const s = run([
      { type: 'preset', key: 'nine-patch', now: 1 },
      { type: 'name', name: 'N' },
      { type: 'category', category },
    ]);
    expect(designerTemplate(s, 1)?.gridSize).toBe(gridSize);
  });
});

describe('rulers', () => {
  it('ticks every quarter inch with whole-inch labels, and shows the length', () => {
    const shapes = rulerShapes({ id: 'r', x1: 0, y1: 100, x2: 100, y2: 100 }, 'in');
    expect(shapes?.ticks).toHaveLength(16);
    expect(shapes?.ticks.filter((t) => t.long)).toHaveLength(4);
    expect(shapes?.tickLabels.map((l) => l.text)).toEqual(['1', '2', '3', '4']);
    expect(shapes?.length.text).toBe('4.00"');
  });

  it('ticks every centimetre, keeps labels upright, and draws nothing under one unit', () => {
    const shapes = rulerShapes({ id: 'r', x1: 100, y1: 0, x2: 0, y2: 0 }, 'cm');
    expect(shapes?.length.text).toBe('10.2 cm');
    expect(shapes?.ticks).toHaveLength(10);
    expect(shapes?.length.angle).toBe(0);
    expect(rulerShapes({ id: 'r', x1: 0, y1: 0, x2: 0.5, y2: 0.5 }, 'in')).toBeNull();
  });
});

describe('the designer window', () => {
  afterEach(unmountAll);
  const button = (root: HTMLElement, text: string) =>
    [...root.querySelectorAll('button')].find((b) => b.textContent === text) as HTMLButtonElement;

  it('asks before Cancel loses a drawing, and closes at once when there is none', async () => {
    const onClose = vi.fn();
    const confirm = vi.spyOn(window, 'confirm').mockReturnValue(false);
    const root = await mount(<BlockDesignerView onSave={vi.fn()} onClose={onClose} />);
    expect(element(root, '.dialog-header').textContent).toContain('Custom Block Designer');
    await act(async () => button(root, 'Cancel').click());
    expect(confirm).not.toHaveBeenCalled();
    expect(onClose).toHaveBeenCalledTimes(1);
    await act(async () => button(root, '4-Patch').click());
    await act(async () => button(root, 'Cancel').click());
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(onClose).toHaveBeenCalledTimes(1);
    confirm.mockReturnValue(true);
    await act(async () => element(root, '.dialog-overlay').click());
    expect(onClose).toHaveBeenCalledTimes(2);
    confirm.mockRestore();
  });

  it('previews the regions, then saves once with a name', async () => {
    const onSave = vi.fn();
    const root = await mount(<BlockDesignerView onSave={onSave} onClose={vi.fn()} embedded />);
    expect(root.querySelector('.dialog-overlay')).toBeNull();
    expect(root.textContent).toContain('Regions (—)');
    await act(async () => button(root, '9-Patch').click());
    await act(async () => button(root, 'Preview').click());
    expect(root.querySelectorAll('.designer-region-item')).toHaveLength(9);
    expect(button(root, 'Save Block').disabled).toBe(true);
    const name = element<HTMLInputElement>(root, 'input[placeholder="My Custom Block"]');
    await act(async () => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
      set?.call(name, 'Nine');
      name.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => button(root, 'Save Block').click());
    expect(onSave).toHaveBeenCalledTimes(1);
    expect(onSave.mock.calls[0][0]).toMatchObject({ name: 'Nine', category: '4-patch' });
  });
});
