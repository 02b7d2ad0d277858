// What the root hands the block picker: its choices and whole-wall actions mapped onto the
// design store and the interface state.
import type { BlockPickerProps } from '../../catalogue';
import type { BlockTemplate, Wall, WallStore } from '../../model';

/**
 * The wall without one of its own templates and without the blocks placed from it. Blocks of a
 * template the design no longer has would stay as cells that draw nothing yet refuse clicks and
 * drops, so both go in the same replacement of the design.
 */
export function wallWithoutTemplate(wall: Wall, templateId: string): Wall {
  const customTemplates = (wall.customTemplates ?? []).filter((t) => t.id !== templateId);
  const blocks = wall.blocks.filter((b) => b.templateId !== templateId);
  return { ...wall, customTemplates, blocks };
}

interface PickerWiring {
  store: WallStore;
  selectedTemplateId: string | null;
  chooseTemplate: (id: string | null) => void;
  search: string;
  /** Starts sharing one of the user's blocks; absent while that cannot be done in this build. */
  onShareBlock?: (template: BlockTemplate) => void;
}

export function blockPickerProps({
  store,
  selectedTemplateId,
  chooseTemplate,
  search,
  onShareBlock,
}: PickerWiring): BlockPickerProps {
  return {
    selectedTemplateId,
    onSelectTemplate: (id) => {
      chooseTemplate(id);
      if (id !== null) store.setSelectedFabricId(null);
    },
    onFillAll: (id) => {
      store.fillAllBlocks(id);
      chooseTemplate(null);
    },
    onAlternateFill: (a, b) => {
      store.alternateBlocks(a, b);
      chooseTemplate(null);
    },
    onRotateAlternate: store.rotateAlternate,
    onFlipAlternate: store.flipAllBlocks,
    search,
    customTemplates: store.wall.customTemplates,
    onSaveCustomTemplate: store.addCustomTemplate,
    onShareBlock,
    onDeleteCustomTemplate: (id) => {
      store.loadProjectState(wallWithoutTemplate(store.wall, id), store.fabrics);
      if (selectedTemplateId === id) chooseTemplate(null);
    },
  };
}
