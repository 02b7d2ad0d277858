// The props the root hands to the side-panel components of other rooms: the block picker, the
// fabric library (design and appliqué modes), the appliqué shapes and overlay, and the project
// manager. Built here as plain records so the rules they carry are tested apart from React.
import type { BlockTemplate, WallStore } from '../model';
import type { ShellUser } from './account';
import { toggleMark, withoutCustomTemplate } from './wall-actions';

/** The root state the panels read and set. */
export interface PanelContext {
  store: WallStore;
  user: ShellUser | null;
  search: string;
  selectedTemplateId: string | null;
  setSelectedTemplateId: (id: string | null) => void;
  scrappyMode: boolean;
  scrappyFabricIds: readonly string[];
  setScrappyFabricIds: (ids: string[]) => void;
  openAccount: () => void;
  /** Opens "Share Block to Community" for the template, with empty description and tags. */
  openShareBlock: (template: BlockTemplate) => void;
}

export function blockPickerProps(c: PanelContext) {
  const { store } = c;
  return {
    selectedTemplateId: c.selectedTemplateId,
    onSelectTemplate: (id: string | null) => {
      c.setSelectedTemplateId(id);
      if (id !== null) store.setSelectedFabricId(null);
    },
    onFillAll: (id: string) => {
      store.fillAllBlocks(id);
      c.setSelectedTemplateId(null);
    },
    onAlternateFill: (a: string, b: string) => {
      store.alternateBlocks(a, b);
      c.setSelectedTemplateId(null);
    },
    onRotateAlternate: store.rotateAlternate,
    onFlipAlternate: (axis: string, pattern: string) => store.flipAllBlocks(axis, pattern),
    search: c.search,
    customTemplates: store.wall.customTemplates ?? [],
    onSaveCustomTemplate: store.addCustomTemplate,
    onShareBlock: (template: BlockTemplate) => (c.user ? c.openShareBlock(template) : c.openAccount()),
    onDeleteCustomTemplate: (id: string) => store.loadProjectState(withoutCustomTemplate(store.wall, id), store.fabrics),
  };
}

/** The fabric library of the design mode's Fabrics tab: choosing a fabric drops the chosen template. */
export function designFabricLibraryProps(c: PanelContext) {
  const { store } = c;
  return {
    fabrics: store.fabrics,
    selectedFabricId: store.selectedFabricId,
    onSelectFabric: (id: string | null) => {
      store.setSelectedFabricId(id);
      if (id !== null) c.setSelectedTemplateId(null);
    },
    onRemoveFabric: store.removeFabric,
    onUpdateFabric: store.updateFabric,
    onImportFabric: store.importFabric,
    search: c.search,
    scrappyMode: c.scrappyMode,
    scrappyFabricIds: c.scrappyFabricIds,
    onToggleScrappy: (id: string) => c.setScrappyFabricIds(toggleMark(c.scrappyFabricIds, id)),
  };
}

/** The fabric library of appliqué mode: selecting only, no search and no scrappy marks. */
export function appliqueFabricLibraryProps(c: PanelContext) {
  const { store } = c;
  return {
    fabrics: store.fabrics,
    selectedFabricId: store.selectedFabricId,
    onSelectFabric: store.setSelectedFabricId,
    onRemoveFabric: store.removeFabric,
    onUpdateFabric: store.updateFabric,
    onImportFabric: store.importFabric,
    search: '',
    scrappyMode: false,
    scrappyFabricIds: [] as string[],
    onToggleScrappy: () => {},
  };
}

export function appliqueShapePanelProps({ store }: Pick<PanelContext, 'store'>) {
  return {
    pieces: store.wall.applique ?? [],
    fabrics: store.fabrics,
    selectedFabricId: store.selectedFabricId,
    onAddPiece: store.addApplique,
    onUpdatePiece: store.updateApplique,
    onRemovePiece: store.removeApplique,
  };
}

export function appliqueOverlayProps({ store }: Pick<PanelContext, 'store'>, wallBox: { width: number; height: number }) {
  return {
    ...appliqueShapePanelProps({ store }),
    onReorderPiece: store.reorderApplique,
    containerWidth: wallBox.width,
    containerHeight: wallBox.height,
  };
}
