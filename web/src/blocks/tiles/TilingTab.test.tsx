// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { element, mount, unmountAll } from '../../ui/test-support';
import { computeSewingOrder } from '../geometry/sewing-order';
import { isBackgroundRegion } from '../geometry/piece-geometry';
import { CLASSIC_TILINGS, generateTiling, POPULAR_TILINGS, pointsToPath, type TilingKey } from './tilings';
import { TilingTab } from './TilingTab';

const KEYS = [...POPULAR_TILINGS, ...CLASSIC_TILINGS].map((t) => t.key);
const pathOf = (key: TilingKey, id: string) => generateTiling(key).regions.find((r) => r.id === id)?.path;

describe('the tile generators', () => {
  it.each([
    ['hex', 'hex', 'M 253.9 90.0 L 253.9 210.0 L 150.0 270.0 L 46.1 210.0 L 46.1 90.0 L 150.0 30.0 Z'],
    ['tumbling', 'top', 'M 150.0 70.0 L 219.3 110.0 L 150.0 150.0 L 80.7 110.0 Z'],
    ['tumbling', 'left', 'M 80.7 110.0 L 150.0 150.0 L 150.0 230.0 L 80.7 190.0 Z'],
    ['diamond', 'diamond', 'M 150.0 72.1 L 240.0 150.0 L 150.0 227.9 L 60.0 150.0 Z'],
    ['kaleidoscope', 'wedge-0', 'M 150 150 L 150.0 10.0 L 249.0 51.0 Z'],
    ['clamshell', 'shell-3', 'M 225 120 A 75 60 0 0 1 375 120 L 375 240 A 75 45 0 0 0 225 240 Z'],
    ['brick', 'brick-2', 'M 0 75 H 75 V 150 H 0 Z'],
    ['brick', 'brick-4', 'M 225 75 H 300 V 150 H 225 Z'],
    ['hst', 'hst-b-3', 'M 150 150 V 300 H 300 Z'],
    ['chevron', 'chev-v-1', 'M 0 150 L 150 100 L 300 150 L 300 200 L 150 150 L 0 200 Z'],
    ['cathedral', 'window-0', 'M 75 5 A 70 70 0 1 1 75 145 A 70 70 0 1 1 75 5 Z'],
    ['orangepeel', 'peel-1', 'M 150 0 A 150 150 0 0 1 300 150 A 150 150 0 0 1 150 0 Z'],
    ['applecore', 'core-4', 'M 150 100 A 30 50 0 0 1 150 200 A 30 50 0 0 1 150 100 Z'],
    ['winding', 'way-0', 'M 0 75 A 75 75 0 0 1 75 0 A 75 75 0 0 1 150 75 A 75 75 0 0 1 75 150 A 75 75 0 0 1 0 75 Z'],
  ] as const)('%s %s', (key, id, path) => {
    expect(pathOf(key, id)).toBe(path);
  });

  it.each(KEYS)('%s: a whole template in the 300-unit square, absolute commands only', (key) => {
    const t = generateTiling(key);
    expect(t.id.startsWith(`tiling-${key}-`)).toBe(true);
    expect(t).toMatchObject({ category: 'foundation', gridSize: 1, viewBox: '0 0 300 300' });
    expect(t.defaultSizeInches).toBe(['hex', 'tumbling', 'diamond'].includes(key) ? 6 : 12);
    expect(t.regions[0]).toEqual({ id: 'bg', name: 'Background', path: 'M 0 0 H 300 V 300 H 0 Z' });
    expect(isBackgroundRegion(t, t.regions[0])).toBe(true);
    for (const r of t.regions) {
      expect(r.path).toMatch(/^[MLHVAZ0-9. -]+$/);
      expect(r).not.toHaveProperty('defaultColor');
    }
    expect(new Set(t.regions.map((r) => r.id)).size).toBe(t.regions.length);
  });

  it('cuts the bricks to the square: ten, row by row', () => {
    const bricks = generateTiling('brick').regions.slice(1);
    expect(bricks.map((r) => r.name)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map((n) => `Brick ${n}`));
  });

  it('gives a new id on every call, even within one millisecond', () => {
    expect(generateTiling('hex', 5).id).not.toBe(generateTiling('hex', 5).id);
  });

  it('writes one decimal, and no path under two points', () => {
    expect(pointsToPath([[1, 2.25]])).toBe('');
    expect(
      pointsToPath([
        [0, 0],
        [1.25, 2],
      ]),
    ).toBe('M 0.0 0.0 L 1.3 2.0 Z');
  });

  it.each([
    ['pinwheel', 'Blade 1, Fill 4, Fill 1, Blade 2, Blade 4, Fill 3, Fill 2, Blade 3'],
    ['hst', 'Triangle A1, Triangle B1, Triangle B2, Triangle A2, Triangle A3, Triangle B3, Triangle A4, Triangle B4'],
  ] as const)('sews the %s tile in its order', (key, order) => {
    const pieces = generateTiling(key).regions.slice(1);
    expect(
      computeSewingOrder(pieces)
        .map((i) => pieces[i].name)
        .join(', '),
    ).toBe(order);
  });
});

describe('the Tiling tab', () => {
  afterEach(unmountAll);

  it('previews, keeps the preview while another shape is chosen, and saves what it shows', async () => {
    const onSave = vi.fn();
    const root = await mount(<TilingTab onSave={onSave} />);
    const hint = () => element(root, '.studio-hint').textContent;
    const button = (text: string) =>
      [...root.querySelectorAll('button')].find((b) => b.textContent === text) as HTMLButtonElement;
    expect(hint()).toContain('Offset rectangles');
    expect(element(root, '.studio-pattern-selected').textContent).toBe('Brick');
    expect(element<HTMLSelectElement>(root, 'select').value).toBe('');
    expect(root.querySelector('.studio-tiling-preview')).toBeNull();
    await act(async () => button('Generate Preview').click());
    expect(element(root, '.studio-tiling-info').textContent).toBe('Brick — 10 pieces + background');
    const select = element<HTMLSelectElement>(root, 'select');
    await act(async () => {
      select.value = 'hex';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(hint()).toContain('Classic hexagon');
    expect(root.querySelector('.studio-pattern-selected')).toBeNull();
    expect(element(root, '.studio-tiling-info').textContent).toBe('Brick — 10 pieces + background');
    await act(async () => button('Save to Block Library').click());
    expect(onSave.mock.calls[0][0].id).toMatch(/^tiling-brick-/);
    await act(async () => button('Generate Preview').click());
    expect(element(root, '.studio-tiling-info').textContent).toBe('Hexagon — 1 piece + background');
    expect(root.querySelectorAll('.studio-tiling-preview path')).toHaveLength(2);
  });
});
