// The root's dialogs, named in the order they are drawn. Kept apart from `dialogs.ts`, which reads
// the tool table, so that the table may name its dialogs.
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
