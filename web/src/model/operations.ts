// Every named operation of the design store, once, with its undo policy. The store applies the
// policy; the operations themselves are pure functions of the state, the context and the arguments.
import type { SewnBlockIds, WallStore } from './types';
import type { DesignState, OpContext } from './design-state';
import * as fabrics from './ops-fabrics';
import * as blocks from './ops-blocks';
import * as whole from './ops-wall';

/**
 * record: records the wall published before the batch, then runs;
 * record-if-changed: records only when the operation gives a new wall;
 * none: leaves both stacks alone; clear: empties both stacks;
 * undo, redo: the history steps themselves.
 */
export type UndoPolicy = 'record' | 'record-if-changed' | 'none' | 'clear' | 'undo' | 'redo';

type Fn = (...args: never[]) => unknown;
type ArgsOf<K extends OperationName> = WallStore[K] extends Fn ? Parameters<WallStore[K]> : never;
type ResultOf<K extends OperationName> = WallStore[K] extends Fn ? ReturnType<WallStore[K]> : never;

export type OperationName =
  | 'addFabric'
  | 'importFabric'
  | 'removeFabric'
  | 'updateFabric'
  | 'placeBlock'
  | 'placeBlockRange'
  | 'removeBlock'
  | 'assignFabric'
  | 'clearRegionFabric'
  | 'clearBlockFabrics'
  | 'resetBlock'
  | 'rotateBlock'
  | 'swapBlocks'
  | 'resizeWall'
  | 'scaleWall'
  | 'duplicateBlock'
  | 'stampBlockToAll'
  | 'toggleLayout'
  | 'setSettingFabric'
  | 'setBlockSize'
  | 'newProject'
  | 'loadProjectState'
  | 'rotateQuilt'
  | 'addSewnBlock'
  | 'setBorder'
  | 'setSashing'
  | 'fillAllBlocks'
  | 'scrappyFill'
  | 'flipBlock'
  | 'flipAllBlocks'
  | 'alternateBlocks'
  | 'rotateAlternate'
  | 'addCustomTemplate'
  | 'addApplique'
  | 'updateApplique'
  | 'removeApplique'
  | 'reorderApplique'
  | 'undo'
  | 'redo';

export interface OperationSpec<K extends OperationName> {
  undo: UndoPolicy;
  run: (state: DesignState, ctx: OpContext, ...args: ArgsOf<K>) => DesignState;
  /** What the operation hands back to its caller, read from the state it produced. */
  result?: (state: DesignState) => ResultOf<K>;
}

const same = (s: DesignState) => s;
const lastBlockId = (s: DesignState) => s.wall.blocks[s.wall.blocks.length - 1].id;
const lastFabricId = (s: DesignState) => s.fabrics[s.fabrics.length - 1].id;
const sewnIds = (s: DesignState): SewnBlockIds => {
  const templates = s.wall.customTemplates ?? [];
  return { templateId: templates[templates.length - 1].id, fabricId: lastFabricId(s) };
};

export const OPERATIONS: { [K in OperationName]: OperationSpec<K> } = {
  addFabric: { undo: 'none', run: fabrics.addFabric, result: lastFabricId },
  importFabric: { undo: 'none', run: fabrics.importFabric },
  removeFabric: { undo: 'none', run: fabrics.removeFabric },
  updateFabric: { undo: 'none', run: fabrics.updateFabric },
  placeBlock: { undo: 'record', run: blocks.placeBlock, result: lastBlockId },
  placeBlockRange: { undo: 'record', run: blocks.placeBlockRange },
  removeBlock: { undo: 'record', run: blocks.removeBlock },
  assignFabric: { undo: 'record', run: blocks.assignFabric },
  clearRegionFabric: { undo: 'record', run: blocks.clearRegionFabric },
  clearBlockFabrics: { undo: 'record', run: blocks.clearBlockFabrics },
  resetBlock: { undo: 'record', run: blocks.resetBlock },
  rotateBlock: { undo: 'record', run: blocks.rotateBlock },
  swapBlocks: { undo: 'record', run: blocks.swapBlocks },
  resizeWall: { undo: 'record', run: whole.resizeWall },
  scaleWall: { undo: 'record', run: whole.scaleWall },
  duplicateBlock: { undo: 'record', run: blocks.duplicateBlock },
  stampBlockToAll: { undo: 'record-if-changed', run: blocks.stampBlockToAll },
  toggleLayout: { undo: 'record', run: whole.toggleLayout },
  setSettingFabric: { undo: 'record', run: whole.setSettingFabric },
  setBlockSize: { undo: 'record', run: whole.setBlockSize },
  newProject: { undo: 'clear', run: whole.newProject },
  loadProjectState: { undo: 'clear', run: whole.loadProjectState },
  rotateQuilt: { undo: 'record', run: whole.rotateQuilt },
  addSewnBlock: { undo: 'none', run: whole.addSewnBlock, result: sewnIds },
  setBorder: { undo: 'record', run: whole.setBorder },
  setSashing: { undo: 'record', run: whole.setSashing },
  fillAllBlocks: { undo: 'record', run: blocks.fillAllBlocks },
  scrappyFill: { undo: 'record-if-changed', run: blocks.scrappyFill },
  flipBlock: { undo: 'record', run: blocks.flipBlock },
  flipAllBlocks: { undo: 'record', run: blocks.flipAllBlocks },
  alternateBlocks: { undo: 'record', run: blocks.alternateBlocks },
  rotateAlternate: { undo: 'record', run: blocks.rotateAlternate },
  addCustomTemplate: { undo: 'none', run: whole.addCustomTemplate },
  addApplique: { undo: 'record', run: whole.addApplique },
  updateApplique: { undo: 'none', run: whole.updateApplique },
  removeApplique: { undo: 'record', run: whole.removeApplique },
  reorderApplique: { undo: 'none', run: whole.reorderApplique },
  undo: { undo: 'undo', run: same },
  redo: { undo: 'redo', run: same },
};

export const OPERATION_NAMES = Object.keys(OPERATIONS) as OperationName[];
