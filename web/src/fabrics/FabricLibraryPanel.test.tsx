// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, useState } from 'react';
import type { Fabric, FabricPatch } from '../model';
import { element, mount, unmountAll } from '../ui/test-support';
import { FabricLibraryPanel, type FabricLibraryPanelProps } from './FabricLibraryPanel';

afterEach(unmountAll);

const fab = (id: string, color?: string, name = id): Fabric => ({
  id,
  name,
  imageUrl: `data:image/png;base64,${id}`,
  ...(color === undefined ? {} : { color }),
});

/** The panel over a live fabric list, as the shell holds it. */
function Harness(props: Partial<FabricLibraryPanelProps> & { initial: Fabric[] }) {
  const [fabrics, setFabrics] = useState(props.initial);
  const [selected, setSelected] = useState<string | null>(null);
  const update = (id: string, patch: FabricPatch) =>
    setFabrics((list) =>
      list.map((f) => {
        if (f.id !== id) return f;
        const next: Record<string, unknown> = { ...f, ...patch };
        for (const [k, v] of Object.entries(patch)) if (v === undefined) delete next[k];
        return next as unknown as Fabric;
      }),
    );
  return (
    <FabricLibraryPanel
      fabrics={fabrics}
      selectedFabricId={selected}
      onSelectFabric={setSelected}
      onRemoveFabric={(id) => setFabrics((l) => l.filter((f) => f.id !== id))}
      onUpdateFabric={update}
      onImportFabric={(f) => setFabrics((l) => [...l, f])}
      search=""
      scrappyMode={false}
      listLibrary={async () => []}
      {...props}
    />
  );
}

const click = (el: Element) => act(async () => (el as HTMLElement).click());
const filterTitles = (host: HTMLElement) =>
  [...host.querySelectorAll('.color-filter-btn')].map((b) => b.getAttribute('title'));
const names = (host: HTMLElement) =>
  [...host.querySelectorAll('.fabric-library > .fabric-grid .fabric-name')].map((n) => n.textContent);

describe('FabricLibraryPanel', () => {
  it('shows only the groups that hold fabrics, with counts, and keeps a filter whose last fabric went', async () => {
    const host = await mount(<Harness initial={[fab('r1', 'red'), fab('b1', 'blue'), fab('b2', 'blue')]} />);
    expect(filterTitles(host)).toEqual(['All (3)', 'Red (1)', 'Blue (2)']);
    await click(host.querySelector('[title="Red (1)"]') as Element);
    expect(names(host)).toEqual(['r1']);
    await click(element(host, '.fabric-swatch .remove-btn'));
    expect(filterTitles(host)).toEqual(['All (2)', 'Blue (2)']);
    expect(host.textContent).toContain('No fabrics match your filter.');
  });

  it('shows the starting hint without fabrics', async () => {
    const host = await mount(<Harness initial={[]} />);
    expect(element(host, '.empty-hint').textContent).toBe('Upload photos of your fabrics to get started.');
  });

  it('finds a name in lower case from a search in capitals', async () => {
    const host = await mount(
      <Harness initial={[fab('a', 'red', 'cranberry cotton'), fab('b', 'red', 'Navy')]} search="CRANBERRY" />,
    );
    expect(names(host)).toEqual(['cranberry cotton']);
  });

  it.each([
    ['  New Name  ', 'Enter', 'New Name'],
    ['   ', 'Enter', 'Old'],
    ['Changed', 'Escape', 'Old'],
  ])('renaming to %j with %s leaves %s', async (text, key, expected) => {
    const host = await mount(<Harness initial={[fab('a', undefined, 'Old')]} />);
    const name = element(host, '.fabric-name');
    await act(async () => name.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    const field = element<HTMLInputElement>(host, '.fabric-name-edit');
    expect(field.value).toBe('Old');
    expect(document.activeElement).toBe(field);
    await act(async () => {
      const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
      setter?.call(field, text);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => field.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true })));
    expect(host.querySelector('.fabric-name-edit')).toBeNull();
    expect(element(host, '.fabric-name').textContent).toBe(expected);
    expect(host.querySelector('.fabric-swatch.selected')).toBeNull();
  });

  it('selects, then deselects on a second click; in scrappy mode a click marks instead', async () => {
    const host = await mount(<Harness initial={[fab('a')]} />);
    await click(element(host, '.fabric-swatch'));
    expect(host.querySelector('.fabric-swatch.selected')).not.toBeNull();
    await click(element(host, '.fabric-swatch'));
    expect(host.querySelector('.fabric-swatch.selected')).toBeNull();

    const toggle = vi.fn();
    const scrappy = await mount(
      <Harness initial={[fab('a')]} scrappyMode scrappyFabricIds={['a']} onToggleScrappy={toggle} />,
    );
    const swatch = element(scrappy, '.fabric-swatch');
    expect(swatch.className).toContain('scrappy-selected');
    expect(swatch.title).toBe('a — click to toggle for scrappy randomization');
    await click(swatch);
    expect(toggle).toHaveBeenCalledWith('a');
    expect(scrappy.querySelector('.fabric-swatch.selected')).toBeNull();
  });

  it('changes and removes the colour group through the select without selecting', async () => {
    const host = await mount(<Harness initial={[fab('a', 'red')]} />);
    const select = element<HTMLSelectElement>(host, '.fabric-color-select');
    await act(async () => {
      select.value = 'green';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(filterTitles(host)).toEqual(['All (1)', 'Green (1)']);
    await act(async () => {
      select.value = '';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(filterTitles(host)).toEqual(['All (1)']);
    expect(host.querySelector('.fabric-color-badge')).toBeNull();
    expect(host.querySelector('.fabric-swatch.selected')).toBeNull();
  });

  /** A colour as jsdom writes it back, for comparing styles. */
  const normal = (css: string) => {
    const probe = document.createElement('span');
    probe.style.background = css;
    return probe.style.background;
  };
  const GRADIENT = 'linear-gradient(135deg, #dc3545, #007bff, #28a745)';

  it.each([
    ['multi', GRADIENT, GRADIENT],
    ['red;background:url(https://x.test/t.png)', '#999', '#ccc'],
    ['Lime', '#999', '#ccc'],
    ['blue', '#007bff', '#007bff'],
  ])('paints the group %j from the table: badge %s, picture %s', async (color, badge, picture) => {
    const host = await mount(<Harness initial={[{ id: 'a', name: 'A', imageUrl: '', color }]} />);
    expect(element(host, '.fabric-color-badge').style.background).toBe(normal(badge));
    expect(element(host, '.fabric-swatch-picture').style.background).toBe(normal(picture));
    expect(host.innerHTML).not.toContain('x.test');
  });

  it('offers library fabrics not in the design and with a picture; one added leaves the section', async () => {
    const library = [fab('old1', 'red', 'Old One'), fab('a'), { ...fab('blank'), imageUrl: '' }, fab('old2')];
    const list = vi.fn(async () => library);
    const host = await mount(<Harness initial={[fab('a')]} listLibrary={list} />);
    await act(async () => {});
    const offered = () =>
      [...host.querySelectorAll('.previously-used-fabrics .fabric-swatch')].map((s) => s.getAttribute('title'));
    expect(offered()).toEqual(['Old One — click to add to current project', 'old2 — click to add to current project']);
    await click(element(host, '.previously-used-fabrics .fabric-swatch'));
    await act(async () => {});
    expect(offered()).toEqual(['old2 — click to add to current project']);
    expect(names(host)).toEqual(['a', 'Old One']);
    expect(list).toHaveBeenCalledTimes(2);
  });
});
