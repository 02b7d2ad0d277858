// The open flags of the root's dialogs, named in the order they are drawn, and which of them this
// build can show.
import { useCallback, useMemo, useState } from 'react';
import { hasTool, type ToolName } from './tools/registry';

export const DIALOGS = [
  'blockDesigner',
  'cutList',
  'starterTemplates',
  'patternTracer',
  'colorWorkshop',
  'blockStudio',
  'yardage',
  'photoMosaic',
  'quiltMath',
  'assembly',
  'paperPiecing',
  'snapshots',
  'account',
  'community',
  'shoppingList',
  'colorPalette',
  'shareLink',
  'help',
  'startCollab',
  'unsavedWarning',
  'cloudPrompt',
] as const;

export type DialogName = (typeof DIALOGS)[number];
export type DialogFlags = Readonly<Record<DialogName, boolean>>;

/** The lazily loaded tool each tool dialog shows. */
export const DIALOG_TOOLS: Readonly<Partial<Record<DialogName, ToolName>>> = {
  blockDesigner: 'BlockDesigner',
  cutList: 'CuttingInstructions',
  patternTracer: 'PatternTracer',
  colorWorkshop: 'ColorStudioTab',
  blockStudio: 'BlockStudio',
  yardage: 'YardageCalculator',
  photoMosaic: 'PhotoMosaic',
  quiltMath: 'QuiltMathWizard',
  assembly: 'AssemblyGuide',
  paperPiecing: 'PaperPiecingTab',
  account: 'AccountPanel',
  community: 'CommunityPanel',
};

/** The dialogs of the main module that `ToolLayer` draws; a dialog joins when its component does. */
export const MAIN_MODULE_DIALOGS: ReadonlySet<DialogName> = new Set<DialogName>([
  'shoppingList',
  'colorPalette',
  'starterTemplates',
  'snapshots',
  'shareLink',
  'help',
  'startCollab',
  'unsavedWarning',
  'cloudPrompt',
]);

/**
 * Whether opening the dialog shows anything in this build: a tool dialog once its module is in the
 * build, any other once `ToolLayer` draws it. The controls that open a dialog follow this.
 */
export function canOpen(name: DialogName): boolean {
  const tool = DIALOG_TOOLS[name];
  return tool ? hasTool(tool) : MAIN_MODULE_DIALOGS.has(name);
}

const ALL_CLOSED = Object.fromEntries(DIALOGS.map((d) => [d, false])) as DialogFlags;

export interface Dialogs {
  flags: DialogFlags;
  open: (name: DialogName) => void;
  close: (name: DialogName) => void;
  /** A stable closer per dialog, for `onClose` props. */
  closer: (name: DialogName) => () => void;
}

export function useDialogs(): Dialogs {
  const [flags, setFlags] = useState<DialogFlags>(ALL_CLOSED);
  const set = useCallback((name: DialogName, value: boolean) => {
    setFlags((f) => (f[name] === value ? f : { ...f, [name]: value }));
  }, []);
  const closers = useMemo(
    () => Object.fromEntries(DIALOGS.map((d) => [d, () => set(d, false)])) as Record<DialogName, () => void>,
    [set],
  );
  return useMemo(
    () => ({
      flags,
      open: (name: DialogName) => set(name, true),
      close: (name: DialogName) => set(name, false),
      closer: (name: DialogName) => closers[name],
    }),
    [flags, set, closers],
  );
}
