// Every lazily loaded tool the root mounts, one row each, in drawing order: the dialog that opens
// it, the name the user knows it by, the props it gets from the page, and the callbacks through
// which it hands back its result. The props column may not carry a result callback (its type
// leaves them out), so every result goes through the result column, which applies it with the
// store operations of `tool-results.ts` and closes the dialog where the tool is done.
import { Suspense } from 'react';
import type { BlockTemplate, Fabric, RegionFabricMap, RegionImage, Wall, WallStore } from '../../model';
import type { StudioTab } from '../../blocks';
import type { AccountPanelProps } from '../../cloud';
import { isDesktopHost, takeDroppedFile } from '../../host';
import { preparePhotos } from '../../wall';
import {
  addAndChooseTemplate,
  addTemplate,
  applyMosaic,
  applyQuiltMath,
  importDesign,
  saveToolBlock,
} from '../tool-results';
import type { ToolName, ToolPropsMap } from './registry';
import { Tool } from './Tool';
import { paperPiecingFrame, workshopFrame, type ToolFrame } from './tool-frames';

/**
 * Another dialog of the root, named from inside a row. The root's dialog names are read from this
 * table, so a row cannot be typed against them; `tool-table.test.ts` checks every name a row uses.
 */
export type DialogRef = string;

/** What a row may read from the page, and the closer of its own dialog. */
export interface ToolContext {
  store: WallStore;
  /** The selected fabric, followed by `ToolLayer`: the store's record does not change with it. */
  selectedFabricId?: string | null;
  wall: Wall;
  fabrics: Fabric[];
  /** The catalogue's templates followed by the design's own. */
  templates: BlockTemplate[];
  studioTab: StudioTab;
  account: AccountPanelProps;
  chooseTemplate: (id: string) => void;
  onDesignMode: () => void;
  open: (name: DialogRef) => void;
  closer: (name: DialogRef) => () => void;
  canOpen: (name: DialogRef) => boolean;
  /** Closes the row's own dialog. */
  close: () => void;
}

type ResultKey = 'onSave' | 'onApply' | 'onImportBlock' | 'onImportDesign';
type Given<N extends ToolName> = Omit<ToolPropsMap[N], ResultKey>;
type Results<N extends ToolName> = Pick<ToolPropsMap[N], Extract<keyof ToolPropsMap[N], ResultKey>>;

/** A row as the layer reads it. */
export interface ToolRow<D extends string = string> {
  tool: ToolName;
  /** The dialog that shows the tool: its open flag, named by this row alone. */
  dialog: D;
  /** The tool folder that exports the component, when not its own (a tab of another tool). */
  module?: string;
  /** The tool's name as the user knows it, for the notice when it cannot be loaded. */
  label: string;
  /** A tab drawn inline in this frame; without one the tool draws its own dialog. */
  frame?: ToolFrame;
  /**
   * The question asked before the dialog closes while the tool holds unsaved work, which it
   * reports through an `onWork` prop; without one the dialog closes at once.
   */
  askBeforeClose?: string;
  /**
   * "own": a suspense boundary of its own inside the shared one, so the tools around it stay on
   * screen while it loads; "apart": its own boundary, drawn after the shared one.
   */
  boundary?: 'own' | 'apart';
  props: (c: ToolContext) => object;
  result?: (c: ToolContext) => object;
}

/** A row as it is written, checked against its tool's props: a tool with results has a result column. */
type ToolRowOf<N extends ToolName, D extends string> = Omit<ToolRow<D>, 'tool' | 'props' | 'result'> & {
  tool: N;
  props: (c: ToolContext) => Given<N>;
} & (keyof Results<N> extends never ? { result?: undefined } : { result: (c: ToolContext) => Results<N> });

const row = <N extends ToolName, D extends string>(r: ToolRowOf<N, D>): ToolRow<D> => r as ToolRow<D>;

/** Applies a result, then closes the tool's dialog. */
const closing =
  <A extends unknown[]>(c: ToolContext, apply: (...args: A) => void) =>
  (...args: A) => {
    apply(...args);
    c.close();
  };

/**
 * The studio's and tracer's save: a block with pictures is placed, after which the tracer closes
 * and design mode shows; without pictures the template is chosen for placement.
 */
function savePictureBlock(c: ToolContext, template: BlockTemplate, photo?: string, regionImages?: RegionImage[]) {
  if (saveToolBlock(c.store, template, photo, regionImages, c.chooseTemplate)) {
    c.closer('patternTracer')();
    c.onDesignMode();
  }
}

/** Template id and region id to fabric id, later blocks overwriting earlier ones. */
export function regionFabricMap(store: Pick<WallStore, 'wall'>): RegionFabricMap {
  const map: RegionFabricMap = {};
  for (const block of store.wall.blocks) {
    for (const a of block.fabricAssignments) {
      if (a.fabricId) map[`${block.templateId}:${a.regionId}`] = a.fabricId;
    }
  }
  return map;
}

/** The tracer as the studio's photo tab, with the studio's save. */
const tracerTab =
  (c: ToolContext): NonNullable<ToolPropsMap['BlockStudio']['renderPhotoTab']> =>
  (mode, save, onWork) => (
    <Suspense fallback={null}>
      <Tool
        name="PatternTracer"
        label="Pattern Tracer"
        variant="inline"
        props={{ embedded: true, forceMode: mode, onSave: save, onClose: c.close, onWork }}
      />
    </Suspense>
  );

export const TOOL_TABLE = [
  row({
    tool: 'BlockDesigner',
    dialog: 'blockDesigner',
    label: 'Block Designer',
    props: (c) => ({ onClose: c.close }),
    result: (c) => ({ onSave: closing(c, (t: BlockTemplate) => addTemplate(c.store, t)) }),
  }),
  row({
    tool: 'CuttingInstructions',
    dialog: 'cutList',
    label: 'Cut List',
    props: (c) => ({ wall: c.wall, fabrics: c.fabrics, onClose: c.close }),
  }),
  row({
    tool: 'PatternTracer',
    dialog: 'patternTracer',
    label: 'Pattern Tracer',
    props: (c) => ({ onClose: c.close }),
    result: (c) => ({
      onSave: closing(c, (t: BlockTemplate, photo?: string, images?: RegionImage[]) =>
        savePictureBlock(c, t, photo, images),
      ),
    }),
  }),
  row({
    tool: 'ColorStudioTab',
    dialog: 'colorWorkshop',
    label: 'Color Workshop',
    module: 'BlockStudio',
    frame: workshopFrame,
    askBeforeClose: 'Close the Color Workshop? Your coloring has not been saved.',
    props: (c) => ({ templates: c.templates }),
    result: (c) => ({ onSave: closing(c, (t: BlockTemplate) => addAndChooseTemplate(c.store, t, c.chooseTemplate)) }),
  }),
  row({
    tool: 'BlockStudio',
    dialog: 'blockStudio',
    label: 'Block Studio',
    props: (c) => ({
      onClose: c.close,
      initialTab: c.studioTab,
      renderPhotoTab: c.canOpen('patternTracer') ? tracerTab(c) : undefined,
      customTemplates: c.wall.customTemplates ?? [],
      fabrics: c.fabrics,
      selectedFabricId: c.selectedFabricId ?? null,
      onSelectFabric: c.store.setSelectedFabricId,
    }),
    result: (c) => ({
      onSave: closing(c, (t: BlockTemplate, photo?: string, images?: RegionImage[]) =>
        savePictureBlock(c, t, photo, images),
      ),
    }),
  }),
  row({
    tool: 'YardageCalculator',
    dialog: 'yardage',
    label: 'Yardage Calculator',
    props: (c) => ({
      wall: c.wall,
      fabrics: c.fabrics,
      onClose: c.close,
      onOpenCutList: () => c.open('cutList'),
      cutListAvailable: c.canOpen('cutList'),
    }),
  }),
  row({
    tool: 'PhotoMosaic',
    dialog: 'photoMosaic',
    label: 'Photo Mosaic',
    boundary: 'own',
    props: (c) => ({
      wall: c.wall,
      existingFabrics: c.fabrics,
      takeDroppedFile: isDesktopHost() ? takeDroppedFile : undefined,
      onClose: c.close,
      // Decoding the swatches while the preview shows lets the applied mosaic draw once, filled.
      onPalette: preparePhotos,
    }),
    result: (c) => ({ onApply: closing(c, (patch, newFabrics) => applyMosaic(c.store, patch, newFabrics)) }),
  }),
  row({
    tool: 'QuiltMathWizard',
    dialog: 'quiltMath',
    label: 'Quilt Math Wizard',
    props: (c) => ({ wall: c.wall, onClose: c.close }),
    // The wizard closes itself after applying.
    result: (c) => ({ onApply: (result) => applyQuiltMath(c.store, result) }),
  }),
  row({
    tool: 'AssemblyGuide',
    dialog: 'assembly',
    label: 'Assembly Guide',
    props: (c) => ({ wall: c.wall, fabrics: c.fabrics, onClose: c.close }),
  }),
  row({
    tool: 'PaperPiecingTab',
    dialog: 'paperPiecing',
    label: 'Paper Piecing',
    module: 'BlockStudio',
    frame: paperPiecingFrame,
    boundary: 'own',
    props: (c) => ({ templates: c.templates, fabrics: c.fabrics, fabricAssignments: regionFabricMap(c.store) }),
  }),
  // Places kept for dialogs not in this build yet: coach panel, snapshots, snapshot comparison.
  row({ tool: 'AccountPanel', dialog: 'account', label: 'Account', props: (c) => c.account }),
  row({
    tool: 'CommunityPanel',
    dialog: 'community',
    label: 'Community',
    boundary: 'apart',
    props: (c) => ({
      user: c.account.user ?? null,
      onClose: c.close,
      customTemplates: c.wall.customTemplates ?? [],
      wall: c.wall,
      fabricCount: c.fabrics.length,
      onSignInPrompt: () => c.open('account'),
    }),
    result: (c) => ({
      onImportBlock: closing(c, (t: BlockTemplate) => addTemplate(c.store, t)),
      onImportDesign: closing(c, (w: Wall) => importDesign(c.store, w)),
    }),
  }),
] as const;

/** The dialogs that show a tool, in the table's order. */
export type ToolDialogName = (typeof TOOL_TABLE)[number]['dialog'];
