// The root's dialogs. A tool dialog is named by its row of the tool table alone; the dialogs of the
// main module are listed here, in the order `ToolLayer` draws them (the start window before the
// tools, the rest after them).
import { TOOL_TABLE, type ToolDialogName } from './tools/tool-table';

/** The dialogs of the main module that `ToolLayer` draws; a dialog joins when its component does. */
export const MAIN_DIALOGS = [
  'startCollab',
  'shoppingList',
  'starterTemplates',
  'snapshots',
  'shareLink',
  'help',
  'unsavedWarning',
  'cloudPrompt',
  'colorPalette',
] as const;

export type MainDialogName = (typeof MAIN_DIALOGS)[number];
export type DialogName = ToolDialogName | MainDialogName;
export type DialogFlags = Readonly<Record<DialogName, boolean>>;

/** Every dialog of the root: the tools' in the table's order, then the main module's. */
export const DIALOGS: readonly DialogName[] = [...TOOL_TABLE.map((row) => row.dialog), ...MAIN_DIALOGS];
