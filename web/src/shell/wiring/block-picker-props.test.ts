import { describe, expect, it, vi } from 'vitest';
import type { Fabric, Wall } from '../../model';
import { block, makeStore, wallWith } from '../../model/test-support';
import { blockPickerProps, wallWithoutTemplate } from './block-picker-props';
import { ownTemplate as own } from '../../catalogue/test-support';

const navy: Fabric = { id: 'navy', name: 'Navy', imageUrl: 'data:image/png;base64,bmF2eQ==' };

function wired(wall: Wall, selectedTemplateId: string | null = null) {
  const store = makeStore({ wall, fabrics: [navy] });
  const chooseTemplate = vi.fn();
  const props = () => blockPickerProps({ store: store.api, selectedTemplateId, chooseTemplate, search: '' });
  return { store, chooseTemplate, props };
}

describe('deleting one of My Blocks', () => {
  const wall = wallWith(
    [
      block('b1', 0, 0, { templateId: 'mine' }),
      block('b2', 0, 1, { templateId: 'nine-patch' }),
      block('b3', 1, 1, { templateId: 'mine' }),
      block('b4', 2, 2, { templateId: 'other' }),
    ],
    4,
    4,
    { customTemplates: [own('mine'), own('other')] },
  );

  it('takes the template and every block placed from it out of the wall, nothing else', () => {
    const next = wallWithoutTemplate(wall, 'mine');
    expect(next.customTemplates?.map((t) => t.id)).toEqual(['other']);
    expect(next.blocks.map((b) => b.id)).toEqual(['b2', 'b4']);
    expect({ ...next, blocks: wall.blocks, customTemplates: wall.customTemplates }).toEqual(wall);
  });

  it('replaces the design once, keeping the fabrics, and lets go of the chosen template', () => {
    const { store, chooseTemplate, props } = wired(wall, 'mine');
    store.act(() => props().onDeleteCustomTemplate?.('mine'));
    expect(store.api.wall.blocks.map((b) => b.id)).toEqual(['b2', 'b4']);
    expect(store.api.wall.customTemplates?.map((t) => t.id)).toEqual(['other']);
    expect(store.api.fabrics).toEqual([navy]);
    expect(chooseTemplate).toHaveBeenCalledWith(null);
  });
});

describe('the picker mapped onto the store', () => {
  it('choosing a template lets go of the selected fabric; letting go keeps it', () => {
    const { store, chooseTemplate, props } = wired(wallWith([]));
    store.act((api) => api.setSelectedFabricId('navy'));
    store.act(() => props().onSelectTemplate?.(null));
    expect(store.api.selectedFabricId).toBe('navy');
    store.act(() => props().onSelectTemplate?.('ohio-star'));
    expect(chooseTemplate.mock.calls).toEqual([[null], ['ohio-star']]);
    expect(store.api.selectedFabricId).toBeNull();
  });

  it('fill and checkerboard are one undo step each and let go of the chosen template', () => {
    const { store, chooseTemplate, props } = wired(wallWith([block('keep', 0, 0, { templateId: 'pinwheel' })], 2, 2));
    store.act(() => props().onFillAll?.('ohio-star'));
    expect(store.api.wall.blocks.map((b) => `${b.row},${b.col}:${b.templateId}`).sort()).toEqual([
      '0,0:pinwheel',
      '0,1:ohio-star',
      '1,0:ohio-star',
      '1,1:ohio-star',
    ]);
    expect(chooseTemplate).toHaveBeenLastCalledWith(null);
    store.act((api) => api.undo());
    expect(store.api.wall.blocks).toHaveLength(1);
    store.act(() => props().onAlternateFill?.('nine-patch', 'hst-block'));
    expect(new Set(store.api.wall.blocks.map((b) => b.templateId))).toEqual(new Set(['nine-patch', 'hst-block']));
    expect(store.api.canUndo).toBe(true);
  });

  it('a kept Wild Card or seasonal block joins the design’s own templates once', () => {
    const { store, props } = wired(wallWith([]));
    store.act(() => props().onSaveCustomTemplate?.(own('wildcard-1')));
    store.act(() => props().onSaveCustomTemplate?.(own('wildcard-1')));
    expect(store.api.wall.customTemplates?.map((t) => t.id)).toEqual(['wildcard-1']);
    expect(props().customTemplates?.map((t) => t.id)).toEqual(['wildcard-1']);
  });
});
