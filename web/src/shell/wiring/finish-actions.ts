// The Finish panel's actions: which dialog each opens, which are not available in this build,
// what each runs, and the On/Off switches of the sashing and border.
import type { Border, Sashing, WallStore } from '../../model';
import type { ExportKind, Exports, ProjectFileHook } from '../../sewing';
import type { DialogName } from '../dialogs';
import type { FinishAction } from '../layout/finish-tools';

/** The dialog each dialog-opening Finish action opens. */
export const FINISH_DIALOGS: Readonly<Partial<Record<FinishAction, DialogName>>> = {
  yardage: 'yardage',
  cutList: 'cutList',
  shoppingList: 'shoppingList',
  assembly: 'assembly',
  paperPiecing: 'paperPiecing',
  snapshots: 'snapshots',
  shareLink: 'shareLink',
  designBlock: 'blockDesigner',
  templates: 'starterTemplates',
  tracePattern: 'patternTracer',
  colorWorkshop: 'colorWorkshop',
  colorPalette: 'colorPalette',
};

/** Actions run by services that are not part of this build yet. */
const UNBUILT_SERVICES: readonly FinishAction[] = [];

const EXPORT_ACTIONS: Readonly<Record<ExportKind, FinishAction>> = {
  png: 'exportPNG',
  pdf: 'exportPDF',
  print: 'print',
};

/** Starts the export an action names, without waiting: each export reports its own failure. */
export function runExport(action: FinishAction, exports: Exports): void {
  if (action === 'exportPNG') void exports.exportPNG();
  if (action === 'exportPDF') void exports.exportPDF();
  if (action === 'print') void exports.printDesign();
}

interface FinishWiring {
  store: WallStore;
  openDialog: (name: DialogName) => void;
  exports: Exports;
  projectFile: Pick<ProjectFileHook, 'exportProject' | 'importProject'>;
}

/** What a Finish action does: opens its dialog, starts its export, or saves or opens the project file. */
export function finishActionRunner({ store, openDialog, exports, projectFile }: FinishWiring) {
  return (action: FinishAction) => {
    const dialog = FINISH_DIALOGS[action];
    if (dialog) openDialog(dialog);
    runExport(action, exports);
    // Failures of the project file are already reported to the user by the hook.
    if (action === 'saveFile') projectFile.exportProject('quilt-design', store.wall, store.fabrics).catch(() => {});
    if (action === 'openFile') {
      projectFile.importProject().then(
        (design) => design && store.loadProjectState(design.wall, design.fabrics),
        () => {},
      );
    }
  };
}

/** The actions that wait for one already running: the file actions while a project file is busy, and each running export. */
export function busyFinishActions(fileBusy: boolean, exportsBusy: ReadonlySet<ExportKind>): ReadonlySet<FinishAction> {
  const busy = new Set<FinishAction>(fileBusy ? ['saveFile', 'openFile'] : []);
  for (const kind of exportsBusy) busy.add(EXPORT_ACTIONS[kind]);
  return busy;
}

/** The Finish actions that would open or run nothing in this build. */
export function unavailableFinishActions(canOpen: (dialog: DialogName) => boolean): ReadonlySet<FinishAction> {
  const dialogsMissing = Object.entries(FINISH_DIALOGS)
    .filter(([, dialog]) => !canOpen(dialog))
    .map(([action]) => action as FinishAction);
  return new Set([...UNBUILT_SERVICES, ...dialogsMissing]);
}

/** Off keeps the record; on restores its width and fabrics, or starts at 2 inches. */
export function toggledSashing(current: Sashing | undefined): Sashing {
  if (current?.enabled) return { ...current, enabled: false };
  return {
    enabled: true,
    widthInches: current?.widthInches ?? 2,
    fabricId: current?.fabricId ?? null,
    cornerFabricId: current?.cornerFabricId ?? null,
  };
}

/** Off keeps the record (an inner border stays in it); on starts afresh without an inner border. */
export function toggledBorder(current: Border | undefined): Border {
  if (current?.enabled) return { ...current, enabled: false };
  return { enabled: true, widthInches: current?.widthInches ?? 3, fabricId: current?.fabricId ?? null };
}
