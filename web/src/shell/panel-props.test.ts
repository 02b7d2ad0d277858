import { describe, expect, it, vi } from 'vitest';
import type { BlockTemplate, Wall, WallStore } from '../model';
import { appliqueFabricLibraryProps, blockPickerProps, designFabricLibraryProps, type PanelContext } from './panel-props';

const template = (id: string): BlockTemplate => ({
  id, name: id, category: 'foundation', gridSize: 1, defaultSizeInches: 12, viewBox: '0 0 10 10', regions: [],
});

const wall: Wall = {
  rows: 2, cols: 2, blockSizeInches: 12, layout: 'straight', settingTriangles: [], settingFabricId: null,
  blocks: [{ id: 'block-1', templateId: 'mine', fabricAssignments: [], rotation: 0, row: 0, col: 0 }],
  customTemplates: [template('mine'), template('other')],
};

/** A store whose operations are recording fakes; the panels only call them. */
function context(over: Partial<PanelContext> = {}) {
  const store = new Proxy({ wall, fabrics: [{ id: 'f1', name: 'Navy', imageUrl: '' }], selectedFabricId: 'f1' } as unknown as WallStore, {
    get(target, key) {
      const t = target as unknown as Record<string | symbol, unknown>;
      if (!(key in t)) t[key] = vi.fn();
      return t[key];
    },
  });
  const c: PanelContext = {
    store, user: null, search: 'star', selectedTemplateId: 'mine',
    setSelectedTemplateId: vi.fn(), scrappyMode: true, scrappyFabricIds: ['f1'], setScrappyFabricIds: vi.fn(),
    openAccount: vi.fn(), openShareBlock: vi.fn(), ...over,
  };
  return c;
}

describe('block picker props', () => {
  it('choosing a template clears the selected fabric; clearing the choice does not', () => {
    const c = context();
    blockPickerProps(c).onSelectTemplate('ohio-star');
    expect(c.setSelectedTemplateId).toHaveBeenCalledWith('ohio-star');
    expect(c.store.setSelectedFabricId).toHaveBeenCalledWith(null);
    const d = context();
    blockPickerProps(d).onSelectTemplate(null);
    expect(d.store.setSelectedFabricId).not.toHaveBeenCalled();
  });

  it('fills drop the chosen template afterwards', () => {
    const c = context();
    const p = blockPickerProps(c);
    p.onFillAll('mine');
    p.onAlternateFill('mine', 'other');
    expect(c.store.fillAllBlocks).toHaveBeenCalledWith('mine');
    expect(c.store.alternateBlocks).toHaveBeenCalledWith('mine', 'other');
    expect(c.setSelectedTemplateId).toHaveBeenNthCalledWith(2, null);
  });

  it('sharing asks a signed-out user to sign in first', () => {
    const out = context();
    blockPickerProps(out).onShareBlock(template('mine'));
    expect(out.openAccount).toHaveBeenCalled();
    expect(out.openShareBlock).not.toHaveBeenCalled();
    const signedIn = context({ user: { uid: 'u1', displayName: 'Ada', email: null, photoURL: null } });
    blockPickerProps(signedIn).onShareBlock(template('mine'));
    expect(signedIn.openShareBlock).toHaveBeenCalledWith(template('mine'));
  });

  it('deleting a custom template replaces the design, keeping its placed blocks and fabrics', () => {
    const c = context();
    blockPickerProps(c).onDeleteCustomTemplate('mine');
    const [nextWall, fabrics] = vi.mocked(c.store.loadProjectState).mock.calls[0];
    expect(nextWall.customTemplates!.map((t) => t.id)).toEqual(['other']);
    expect(nextWall.blocks).toEqual(wall.blocks);
    expect(fabrics).toBe(c.store.fabrics);
  });
});

describe('fabric library props', () => {
  it('in the Fabrics tab, choosing a fabric drops the chosen template and marks toggle', () => {
    const c = context();
    const p = designFabricLibraryProps(c);
    p.onSelectFabric('f1');
    expect(c.setSelectedTemplateId).toHaveBeenCalledWith(null);
    p.onToggleScrappy('f2');
    p.onToggleScrappy('f1');
    expect(vi.mocked(c.setScrappyFabricIds).mock.calls).toEqual([[['f1', 'f2']], [[]]]);
    expect(p.search).toBe('star');
  });

  it('in appliqué mode, choosing a fabric keeps the chosen template, with no search or marks', () => {
    const c = context();
    const p = appliqueFabricLibraryProps(c);
    p.onSelectFabric('f1');
    expect(c.store.setSelectedFabricId).toHaveBeenCalledWith('f1');
    expect(c.setSelectedTemplateId).not.toHaveBeenCalled();
    expect(p).toMatchObject({ search: '', scrappyMode: false, scrappyFabricIds: [] });
  });
});
